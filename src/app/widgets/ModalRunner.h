#pragma once
// Shows a window modally and returns when it closes. Tests replace the runner with a hook that
// records the window and returns at once, so nothing blocks under the offscreen platform.
#include <functional>

class QWidget;

namespace ModalRunner {

using Hook = std::function<void(QWidget* window)>;

// An empty hook restores the real modal loop.
void setHook(Hook hook);
void run(QWidget* window);

}  // namespace ModalRunner
