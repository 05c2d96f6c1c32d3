#include "exchange/ExchangeRights.h"

#include "app/Session.h"
#include "app/modGlobal.h"
#include "data/modDBE_users.h"

namespace ExchangeRights {

bool administratorAtPress(const QString& refusal)
{
    const int userId = Session::currentUserId();
    if (userId != 0 && modDBE::getUserMaster_CashierFlag(userId) == 0)
        return true;
    modGlobal::ShowMessageDialog(true, false, false, QStringLiteral("ok"), QString(), QString(), refusal, QString(), 0,
                                 1);
    return false;
}

}  // namespace ExchangeRights
