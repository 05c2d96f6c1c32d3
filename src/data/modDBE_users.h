#pragma once
// User accounts: log-in checks and user lookups.
#include <QString>

namespace modDBE {

// user_identity of the first user whose user_name equals the name (engine text comparison);
// 0 when none, 0 on a database error.
int getUserMaster_User_Identity_with_User_Name(const QString& userName);

// cashierflag of the user: 0 administrator, non-zero cashier. A missing user or a database error
// gives 1, so nobody unknown counts as administrator.
int getUserMaster_CashierFlag(int userIdentity);

}  // namespace modDBE
