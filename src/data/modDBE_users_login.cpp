// Log-in checks, the shift password and the user lookups. Passwords are verified against their
// stored hashes; a stored password is never returned, shown or logged.
#include "data/modDBE_users.h"

#include "app/App.h"
#include "app/PasswordHash.h"
#include "app/modGlobal.h"
#include "data/modDBE_users_internal.h"

#include <algorithm>
#include <cerrno>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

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
// libsodium maps, pre-faults and unmaps the 19 MiB of every verify; within one process those calls
// queue on the address space's lock, so threads gain nothing over one core. Each worker is therefore
// a forked process of its own (it only hashes and answers one byte per value through a pipe); a
// value a worker did not answer is verified here.
std::vector<char> matchAll(const std::vector<QString>& stored, const QString& text)
{
    std::vector<char> result(stored.size(), 0);
    std::vector<char> answered(stored.size(), 0);
    std::vector<std::size_t> hashes;
    for (std::size_t i = 0; i < stored.size(); ++i) {
        if (PasswordHash::isHash(stored[i]))
            hashes.push_back(i);
        else {
            result[i] = passwordMatches(stored[i], text) ? 1 : 0;
            answered[i] = 1;
        }
    }
    const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    const std::size_t workers = std::min<std::size_t>(hashes.size(), cores);
    if (workers > 1) {
        struct Worker {
            pid_t pid = -1;
            int fd = -1;
            std::size_t first = 0;
        };
        std::vector<Worker> running;
        for (std::size_t w = 0; w < workers; ++w) {
            int fds[2];
            if (pipe2(fds, O_CLOEXEC) != 0)
                break;
            const pid_t pid = fork();
            if (pid == 0) {
                ::close(fds[0]);
                for (std::size_t k = w; k < hashes.size(); k += workers) {
                    const char ok = PasswordHash::verify(stored[hashes[k]], text) ? '1' : '0';
                    if (::write(fds[1], &ok, 1) != 1)
                        break;
                }
                _exit(0);  // no exit handlers: the parent's connection and files stay untouched
            }
            ::close(fds[1]);
            if (pid < 0) {
                ::close(fds[0]);
                break;
            }
            running.push_back({pid, fds[0], w});
        }
        for (const Worker& worker : running) {
            for (std::size_t k = worker.first; k < hashes.size(); k += workers) {
                char ok = 0;
                ssize_t n;
                do
                    n = ::read(worker.fd, &ok, 1);
                while (n < 0 && errno == EINTR);
                if (n != 1)
                    break;
                result[hashes[k]] = ok == '1' ? 1 : 0;
                answered[hashes[k]] = 1;
            }
            ::close(worker.fd);
            while (waitpid(worker.pid, nullptr, 0) < 0 && errno == EINTR) {
            }
        }
    }
    for (std::size_t i : hashes)
        if (!answered[i])
            result[i] = passwordMatches(stored[i], text) ? 1 : 0;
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
