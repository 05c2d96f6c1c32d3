#include "backoffice/ReferenceEditors.h"

#include "app/modGlobal.h"

#include <map>

namespace ReferenceEditors {

namespace {
std::map<Kind, Opener>& openers()
{
    static std::map<Kind, Opener> registered;
    return registered;
}
}  // namespace

void setOpener(Kind kind, Opener opener)
{
    openers()[kind] = std::move(opener);
}

bool open(Kind kind, const QString& callerType)
{
    const auto it = openers().find(kind);
    if (it == openers().end() || !it->second) {
        modGlobal::WriteLog(QStringLiteral("ReferenceEditors.open()"),
                            QStringLiteral("No window registered for ") + callerType);
        return false;
    }
    it->second(callerType);
    return true;
}

}  // namespace ReferenceEditors
