#pragma once
// Ends the program with an exit status. Tests replace the ending with a hook that records it.
#include <functional>

namespace ProgramExit {

using Hook = std::function<void(int status)>;

void setHook(Hook hook);  // an empty hook restores the real ending
void exit(int status);

}  // namespace ProgramExit
