#include "data/modDBE_users.h"

#include "app/App.h"

namespace modDBE {

int getUserMaster_User_Identity_with_User_Name(const QString& userName)
{
    SqlConnection& db = App::RSysDB();
    SqlStatement q = db.prepare(QStringLiteral(
        "select user_identity from user_master where user_name = ?1 order by user_identity limit 1"));
    q.bind(1, userName);
    if (q.next())
        return q.intAt(0);
    if (q.failed())
        db.logError(QStringLiteral("modDBE.getUserMaster_User_Identity_with_User_Name()"));
    return 0;
}

int getUserMaster_CashierFlag(int userIdentity)
{
    SqlConnection& db = App::RSysDB();
    SqlStatement q = db.prepare(QStringLiteral(
        "select cashierflag from user_master where user_identity = ?1 order by user_identity limit 1"));
    q.bind(1, userIdentity);
    if (q.next())
        return q.intAt(0);
    if (q.failed())
        db.logError(QStringLiteral("modDBE.getUserMaster_CashierFlag()"));
    return 1;  // unknown users never count as administrators
}

}  // namespace modDBE
