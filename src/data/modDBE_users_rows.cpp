// User rows: next identity, insert, full update, one-column updates, and the window fill's read.
#include "data/modDBE_users.h"

#include "app/App.h"
#include "app/PasswordHash.h"
#include "app/modGlobal.h"
#include "data/DbeSupport.h"
#include "data/RowWriter.h"

namespace modDBE {

using modDataType::User_Master_Structure;

namespace {
QString cleaned(const QString& text)
{
    return modGlobal::EscapeSQLDataWithTrim(text);
}

// The hash stored for a typed password; "" (logged, refused) when there is nothing to store.
QString storedHashOrRefuse(SqlConnection& db, const QString& typed, const QString& tag)
{
    const QString text = storedPasswordText(typed);
    if (text.isEmpty()) {
        RowWriter::refuse(db, tag, QStringLiteral("the password is empty"));
        return QString();
    }
    const QString hash = PasswordHash::hash(text);
    if (hash.isEmpty())
        RowWriter::refuse(db, tag, QStringLiteral("the password could not be hashed"));
    return hash;
}
}  // namespace

int getTheLast_User_Master_ID()
{
    return DbeSupport::nextKey("user_master", "user_identity", QStringLiteral("modDBE.getTheLast_User_Master_ID()"),
                               DbeSupport::WhenEmptied::StartOver);
}

int Insert_User_Master(User_Master_Structure u)
{
    const QString tag = QStringLiteral("modDBE.Insert_User_Master()");
    SqlConnection& db = App::RSysDB();
    if (u.user_identity == 0)
        return RowWriter::refuse(db, tag, QStringLiteral("no user identity"));
    const QString hash = storedHashOrRefuse(db, u.User_Password, tag);
    if (hash.isEmpty())
        return 0;
    const RowWriter::Values values = {
        {"user_identity", u.user_identity},
        {"user_no", u.User_No.Get()},
        {"company_prefix", u.Company_Prefix.Get()},
        {"branch_prefix", u.Branch_Prefix.Get()},
        {"document_prefix", u.Document_Prefix.Get()},
        {"user_id", u.User_ID.Get()},
        {"user_name", cleaned(u.User_Name)},
        {"user_password", hash},
        {"user_desc", cleaned(u.User_Desc)},
        {"User_email", cleaned(u.User_Email)},
        {"cashierflag", u.cashierflag},
        {"last_update", modGlobal::nowSqlDateTime()},
        {"default_flag", u.default_flag},
        {"void_flag", u.void_flag},
    };
    return RowWriter::insertRow(db, "user_master", values, tag);
}

int Update_User_Master(User_Master_Structure u)
{
    const QString tag = QStringLiteral("moddbe.Update_User_Master()");
    SqlConnection& db = App::RSysDB();
    RowWriter::Values values = {
        {"user_no", QStringLiteral("EMP") + QString::number(u.user_identity)},
        {"company_prefix", u.Company_Prefix.Get()},
        {"branch_prefix", u.Branch_Prefix.Get()},
        {"document_prefix", u.Document_Prefix.Get()},
        {"user_id", u.User_ID.Get()},
        {"user_name", cleaned(u.User_Name)},
        {"user_desc", cleaned(u.User_Desc)},
        {"User_email", cleaned(u.User_Email)},
        {"cashierflag", u.cashierflag},
        {"last_update", modGlobal::nowSqlDateTime()},
        {"default_flag", u.default_flag},
        {"void_flag", u.void_flag},
    };
    // The window never shows the stored password: an empty field keeps it.
    if (!storedPasswordText(u.User_Password).isEmpty()) {
        const QString hash = storedHashOrRefuse(db, u.User_Password, tag);
        if (hash.isEmpty())
            return 0;
        values.insert(values.begin() + 6, {"user_password", hash});
    }
    return RowWriter::updateByKey(db, "user_master", values, "user_identity", u.user_identity, tag);
}

int readUserMaster_Form(int userIdentity, UserFormRow& row, bool* found)
{
    if (found)
        *found = false;
    SqlConnection& db = App::RSysDB();
    // The password column is not read: the window never shows it.
    SqlStatement q = db.prepare(QStringLiteral(
        "select user_identity, user_name, user_desc, User_email, user_id, void_flag, cashierflag "
        "from user_master where user_identity = ?1 order by rowid limit 1"));
    q.bind(1, userIdentity);
    if (!q.next()) {
        if (q.failed()) {
            db.logError(QStringLiteral("modDBE.setUserMaster_Form()"));
            return 0;
        }
        return 1;
    }
    row = UserFormRow();
    row.user_identity = q.intAt(0);
    row.user_name = q.textAt(1);
    row.user_desc = q.textAt(2);
    row.user_email = q.textAt(3);
    row.user_id = q.textAt(4);
    row.void_flag = q.intAt(5);
    row.cashierflag = q.intAt(6);
    if (found)
        *found = true;
    return 1;
}

namespace {
// Count, then set one column of the row. 1 written, 0 no such row, -1 database error (logged
// with the counting statement, which holds only the identity).
int updateOneColumn(const char* column, const QVariant& value, int userIdentity, const QString& tag)
{
    SqlConnection& db = App::RSysDB();
    const QString countSql = QStringLiteral("select count(*) counter from user_master where user_identity = ?1");
    SqlStatement count = db.prepare(countSql);
    count.bind(1, userIdentity);
    if (!count.next()) {
        db.logError(tag);
        modGlobal::WriteLog(tag + QStringLiteral(" SQL: "),
                            QString(countSql).replace(QStringLiteral("?1"), QString::number(userIdentity)));
        return -1;
    }
    if (count.intAt(QStringLiteral("counter")) < 1)
        return 0;
    SqlStatement q = db.prepare(
        QStringLiteral("update user_master set %1 = ?1 where user_identity = ?2").arg(QLatin1String(column)));
    q.bindVariant(1, value);
    q.bind(2, userIdentity);
    if (!q.exec()) {
        db.logError(tag);
        return -1;
    }
    return db.changes() > 0 ? 1 : 0;
}
}  // namespace

int Update_User_Master_User_ID(int userIdentity, const QString& loginId)
{
    return updateOneColumn("user_id", loginId, userIdentity, QStringLiteral("modDBE.Update_User_Master_User_ID()"));
}

int Update_User_Master_User_Password(int userIdentity, const QString& password)
{
    const QString tag = QStringLiteral("modDBE.Update_User_Master_User_Password()");
    SqlConnection& db = App::RSysDB();
    const QString hash = storedHashOrRefuse(db, password, tag);
    if (hash.isEmpty())
        return 0;
    return updateOneColumn("user_password", hash, userIdentity, tag);
}

}  // namespace modDBE
