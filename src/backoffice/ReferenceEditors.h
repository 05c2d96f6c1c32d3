#pragma once
// The reference windows (category, colour, size, family, currency) as the item card's and the
// customer card's "Edit" buttons open them: each window registers how it is opened - its instance
// accessor, which creates and shows it, followed by its caller-type setter - so the cards do not
// depend on those windows' headers.
#include <QString>
#include <functional>

namespace ReferenceEditors {

enum class Kind { Category, Color, Size, Family, Currency };

// Opens the window and hands it the caller type.
using Opener = std::function<void(const QString& callerType)>;

void setOpener(Kind kind, Opener opener);
// Opens the registered window; false (and a log line) when no window is registered for the kind.
bool open(Kind kind, const QString& callerType);

}  // namespace ReferenceEditors
