#pragma once
// The company, tax and reference windows check the right where a change happens: the session's
// user id, looked up when the button is pressed. An unknown user or a failed lookup reads as a
// cashier.
#include "app/Session.h"
#include "data/modDBE_users.h"

namespace AdminRights {

inline bool sessionUserIsAdministrator()
{
    const int userId = Session::currentUserId();
    return userId != 0 && modDBE::getUserMaster_CashierFlag(userId) == 0;
}

inline const QString& companyRefusal()
{
    static const QString text = QStringLiteral("Only administrator can change the company information.");
    return text;
}

}  // namespace AdminRights
