#include "app/widgets/HandlerGuard.h"

namespace HandlerGuard {

void logEscaped(const char* tag, const char* what)
{
    modGlobal::WriteLog(QString::fromLatin1(tag), QStringLiteral("Unhandled exception: ") + QString::fromUtf8(what));
}

}  // namespace HandlerGuard
