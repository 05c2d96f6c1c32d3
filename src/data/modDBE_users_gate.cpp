// The log-in window's check and the lookups of the user window and the first-start set-up.
// Passwords are verified against their stored hashes; a stored password never leaves this file.
#include "data/modDBE_users.h"

#include "app/App.h"
#include "app/PasswordHash.h"
#include "app/modGlobal.h"
#include "data/modDBE_users_internal.h"
#include "records/FixedText.h"

namespace modDBE {

namespace {
// The widths of the user record: a typed text is cut there before it is stored, so the check cuts
// it the same way.
using LoginIdField = modDataType::FixedText<50>;
using PasswordField = modDataType::FixedText<100>;
}  // namespace

QString storedLoginIdText(const QString& typed)
{
    // Cleaned again after the cut, which may leave a blank at the end.
    return modGlobal::EscapeSQLDataWithTrim(LoginIdField(modGlobal::EscapeSQLDataWithTrim(typed)).Get());
}

QString passwordFieldText(const QString& typed)
{
    return PasswordField(typed).Get();
}

namespace {

// An earlier installation stored passwords as typed: such a value is brought into the stored form
// before it is compared. An account without any password never opens.
bool loginPasswordMatches(const QString& stored, const QString& text)
{
    if (stored.isEmpty() || text.isEmpty())
        return false;
    if (PasswordHash::isHash(stored))
        return PasswordHash::verify(stored, text);
    return storedPasswordText(stored) == text;
}

}  // namespace

void userdetail::renewStoredPassword(SqlConnection& db, int identity, const QString& stored, const QString& text,
                                     const QString& tag)
{
    if (PasswordHash::isHash(stored) && !PasswordHash::needsRehash(stored))
        return;
    // From the first log-in on, only a hash of today's cost is kept.
    const QString hash = PasswordHash::hash(text);
    if (hash.isEmpty())
        return;
    SqlStatement up = db.prepare(
        QStringLiteral("update user_master set user_password = ?1 where user_identity = ?2 and user_password = ?3"));
    up.bindAll(hash, identity, stored);
    if (!up.exec())
        db.logError(tag);
}

int logInUserMaster(const QString& loginId, const QString& password, LoginAccount& account)
{
    const QString tag = QStringLiteral("modDBE.logInUserMaster()");
    account = LoginAccount();
    SqlConnection& db = App::RSysDB();
    // The stored id is brought into the stored form too, so rows of an earlier installation with
    // outer blanks or apostrophes still match. Two rows are enough to see an ambiguous id.
    SqlStatement q = db.prepare(QStringLiteral(
        "select user_identity, user_name, coalesce(void_flag, 0), user_password from user_master "
        "where fold(trim(replace(user_id, '''', ' '))) = ?1 limit 2"));
    q.bind(1, modGlobal::foldCase(storedLoginIdText(loginId)));
    if (!q.next()) {
        if (q.failed()) {
            db.logError(tag);
            return -1;
        }
        return 0;
    }
    LoginAccount found;
    found.user_identity = q.intAt(0);
    found.user_name = q.textAt(1);
    found.void_flag = q.intAt(2);
    const QString stored = q.textAt(3);
    if (q.next())
        return 0;  // the id is not unique: nobody logs in with it
    if (q.failed()) {
        db.logError(tag);
        return -1;
    }
    const QString text = storedPasswordText(passwordFieldText(password));
    if (found.void_flag == 1 || !loginPasswordMatches(stored, text))
        return 0;
    userdetail::renewStoredPassword(db, found.user_identity, stored, text, tag);
    account = found;
    return 1;
}

int getUserMaster_Count()
{
    SqlConnection& db = App::RSysDB();
    SqlStatement q = db.prepare(QStringLiteral("select count(*) counter from user_master"));
    if (q.next())
        return q.intAt(0);
    db.logError(QStringLiteral("modDBE.getUserMaster_Count()"));
    return -1;
}

int getUserMaster_Has_Password(int userIdentity)
{
    SqlConnection& db = App::RSysDB();
    SqlStatement q = db.prepare(QStringLiteral(
        "select count(*) counter from user_master where user_identity = ?1 and coalesce(user_password, '') <> ''"));
    q.bind(1, userIdentity);
    if (q.next())
        return q.intAt(0) > 0 ? 1 : 0;
    db.logError(QStringLiteral("modDBE.getUserMaster_Has_Password()"));
    return -1;
}

}  // namespace modDBE
