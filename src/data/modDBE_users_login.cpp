// Log-in checks, the shift password and the user lookups. Passwords are verified against their
// stored hashes; a stored password is never returned, shown or logged.
#include "data/modDBE_users.h"

#include "app/App.h"
#include "app/PasswordHash.h"
#include "app/modGlobal.h"
#include "data/modDBE_users_internal.h"

#include <algorithm>
#include <atomic>
#include <future>
#include <thread>
#include <vector>

namespace modDBE {

namespace {

// Login ids are matched folded on both sides (here and through the SQL function fold()), after
// apostrophes became blanks and the text was trimmed.
QString loginKey(const QString& loginId)
{
    return modGlobal::foldCase(modGlobal::EscapeSQLDataWithTrim(loginId));
}

// Log text may not start a new line of its own.
QString oneLine(QString text)
{
    text.replace(QLatin1Char('\r'), QLatin1Char(' '));
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return text;
}

const QString kCountByLogin = QStringLiteral("select count(*) counter from user_master where fold(user_id) = ?1");

// Count of the users holding the login id; -1 after a database error, logged with the searched
// login id (never a password) when `withStatement`.
int countByLogin(SqlConnection& db, const QString& key, const QString& tag, bool withStatement)
{
    SqlStatement q = db.prepare(kCountByLogin);
    q.bind(1, key);
    if (q.next())
        return q.intAt(0);
    QString message = db.errorText();
    if (withStatement)
        message += QStringLiteral("  ") + QString(kCountByLogin).replace(QStringLiteral("?1"), QLatin1Char('\'') + oneLine(key) + QLatin1Char('\''));
    modGlobal::WriteLog(tag, message);
    return -1;
}

// A stored value that is no hash comes from an earlier installation: it is the password itself,
// compared ignoring letter case. An account without any stored password opens with nothing.
bool passwordMatches(const QString& stored, const QString& text)
{
    if (stored.isEmpty())
        return false;
    if (PasswordHash::isHash(stored))
        return PasswordHash::verify(stored, text);
    return stored.toUpper() == text;
}

// Verifies `text` against every stored value, several at a time: Argon2id is slow on purpose.
std::vector<char> matchAll(const std::vector<QString>& stored, const QString& text)
{
    std::vector<char> result(stored.size(), 0);
    if (stored.empty())
        return result;
    // One verify per core: 19 MiB each, a few hundred MiB on a large machine for a moment.
    const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    const std::size_t workers = std::min<std::size_t>(stored.size(), cores);
    std::atomic<std::size_t> next{0};
    auto work = [&] {
        for (std::size_t i = next++; i < stored.size(); i = next++)
            result[i] = passwordMatches(stored[i], text) ? 1 : 0;
    };
    std::vector<std::future<void>> running;
    for (std::size_t w = 1; w < workers; ++w)
        running.push_back(std::async(std::launch::async, work));
    work();
    for (auto& f : running)
        f.get();
    return result;
}

struct ShiftUser {
    int identity = 0;
    QString name;
};

// The users that are not void whose password is `text`, by identity. False after a database
// error, logged without any statement.
bool shiftPasswordUsers(const QString& text, const QString& tag, std::vector<ShiftUser>& matches)
{
    SqlConnection& db = App::RSysDB();
    SqlStatement q = db.prepare(QStringLiteral(
        "select user_identity, user_name, user_password from user_master "
        "where coalesce(void_flag, 0) <> 1 order by user_identity"));
    std::vector<ShiftUser> users;
    std::vector<QString> stored;
    while (q.next()) {
        users.push_back({q.intAt(0), q.textAt(1)});
        stored.push_back(q.textAt(2));
    }
    if (q.failed()) {
        db.logError(tag);
        return false;
    }
    const std::vector<char> ok = matchAll(stored, text);
    for (std::size_t i = 0; i < users.size(); ++i)
        if (ok[i])
            matches.push_back(users[i]);
    return true;
}

}  // namespace

QString passwordCase(const QString& text)
{
    return text.toUpper();
}

QString storedPasswordText(const QString& typed)
{
    return passwordCase(modGlobal::EscapeSQLDataWithTrim(typed));
}

QString loginPasswordText(const QString& typed)
{
    return passwordCase(typed);
}

int checkUserLogin(const QString& loginId, const QString& password)
{
    const QString tag = QStringLiteral("modDBE.checkUserLogin()");
    SqlConnection& db = App::RSysDB();
    const QString key = loginKey(loginId);
    if (countByLogin(db, key, tag, true) != 1)
        return 0;
    SqlStatement q = db.prepare(QStringLiteral("select user_identity, user_password from user_master where fold(user_id) = ?1"));
    q.bind(1, key);
    if (!q.next()) {
        if (q.failed())
            db.logError(tag);
        return 0;
    }
    const int identity = q.intAt(0);
    const QString stored = q.textAt(1);
    const QString text = loginPasswordText(password);
    if (!passwordMatches(stored, text))
        return 0;
    userdetail::renewStoredPassword(db, identity, stored, text, tag);
    return 1;
}

int getUserMaster_User_Identity(const QString& loginId)
{
    const QString tag = QStringLiteral("modDBE.getUserMaster_User_Identity()");
    SqlConnection& db = App::RSysDB();
    const QString key = loginKey(loginId);
    if (countByLogin(db, key, tag, false) < 1)
        return 0;
    SqlStatement q = db.prepare(QStringLiteral(
        "select user_identity from user_master where fold(user_id) = ?1 order by user_identity limit 1"));
    q.bind(1, key);
    if (q.next())
        return q.intAt(0);
    if (q.failed())
        db.logError(tag);
    return 0;
}

int CheckUserLogin_ID_Duplicate(const QString& loginId)
{
    const QString tag = QStringLiteral("modDBE.CheckUserLogin_ID_Duplicate()");
    SqlConnection& db = App::RSysDB();
    const QString key = loginKey(loginId);
    if (countByLogin(db, key, tag, true) != 1)
        return 0;
    SqlStatement q = db.prepare(QStringLiteral("select user_identity from user_master where fold(user_id) = ?1"));
    q.bind(1, key);
    if (q.next())
        return q.intAt(0);
    if (q.failed())
        db.logError(tag);
    return 0;
}

QString getUserMaster_User_Name(int userIdentity)
{
    SqlConnection& db = App::RSysDB();
    SqlStatement q = db.prepare(QStringLiteral(
        "select user_name from user_master where user_identity = ?1 order by rowid limit 1"));
    q.bind(1, userIdentity);
    if (q.next())
        return q.textAt(0);
    if (q.failed())
        db.logError(QStringLiteral("modDBE.getUserMaster_User_Name()"));
    return QString();
}

int getUserMaster_Void_Flag(int userIdentity)
{
    SqlConnection& db = App::RSysDB();
    SqlStatement q = db.prepare(QStringLiteral(
        "select void_flag from user_master where user_identity = ?1 order by rowid limit 1"));
    q.bind(1, userIdentity);
    if (q.next())
        return q.intAt(0);
    if (q.failed())
        db.logError(QStringLiteral("modDBE.getUserMaster_Void_Flag()"));
    return 0;
}

int verifyUserMaster_User_Password(int userIdentity, const QString& password)
{
    SqlConnection& db = App::RSysDB();
    SqlStatement q = db.prepare(QStringLiteral(
        "select user_password from user_master where user_identity = ?1 order by rowid limit 1"));
    q.bind(1, userIdentity);
    if (!q.next()) {
        if (q.failed())
            db.logError(QStringLiteral("modDBE.verifyUserMaster_User_Password()"));
        return 0;
    }
    return passwordMatches(q.textAt(0), loginPasswordText(password)) ? 1 : 0;
}

namespace {
int shiftUserIdentity(const QString& password, const QString& tag)
{
    std::vector<ShiftUser> matches;
    if (!shiftPasswordUsers(storedPasswordText(password), tag, matches))
        return 0;
    return matches.size() == 1 ? matches.front().identity : 0;
}
}  // namespace

int getUserMaster_User_Identity_Using_Password(const QString& password)
{
    return shiftUserIdentity(password, QStringLiteral("modDBE.getUserMaster_User_Identity_Using_Password()"));
}

int CheckUserLogin_ShiftChange_Password(const QString& password)
{
    return shiftUserIdentity(password, QStringLiteral("modDBE.CheckUserLogin_ShiftChange_Password()")) > 0 ? 1 : 0;
}

QString getUserMaster_User_Name_Using_Password(const QString& password)
{
    std::vector<ShiftUser> matches;
    if (!shiftPasswordUsers(passwordCase(password).trimmed(),
                            QStringLiteral("modDBE.getUserMaster_User_Name_Using_Password()"), matches))
        return QString();
    return matches.size() == 1 ? matches.front().name : QString();
}

QString getUserMaster_User_Name_Full_List()
{
    const QString tag = QStringLiteral("modDBE.getUserMaster_User_Name_Full_List()");
    SqlConnection& db = App::RSysDB();
    SqlStatement q = db.prepare(QStringLiteral("select user_name from user_master order by user_name"));
    QStringList names;
    while (q.next())
        names << q.textAt(0);
    if (q.failed()) {
        db.logError(tag);
        return QString();
    }
    return names.join(QLatin1Char(','));
}

}  // namespace modDBE
