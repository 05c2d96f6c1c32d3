#include "app/ProgramExit_ui.h"

#include <QCoreApplication>

namespace ProgramExit {

namespace {
Hook& hook()
{
    static Hook h;
    return h;
}
}  // namespace

void setHook(Hook h)
{
    hook() = std::move(h);
}

void exit(int status)
{
    if (hook()) {
        hook()(status);
        return;
    }
    QCoreApplication::exit(status);
}

}  // namespace ProgramExit
