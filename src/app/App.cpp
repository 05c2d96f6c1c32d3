#include "app/App.h"

#include "app/InstallationKey.h"
#include "app/modGlobal.h"
#include "app/MessageService.h"
#include "app/PrivateFile.h"
#include "data/DatabaseDamage.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <atomic>
#include <memory>
#include <mutex>
#include <vector>

#include <sqlite3.h>

namespace {

struct CloseStep {
    int id;
    std::function<void()> run;
};

struct OpenSettings {
    std::mutex mutex;
    QString folder;
    bool open = false;  // the main connection is open: other threads may open theirs
    bool usedKey = false;
    QByteArray key;  // kept in memory only to open the other threads' connections
    std::atomic<int> generation{0};
    std::vector<CloseStep> closeSteps;
    int nextStep = 0;
};

OpenSettings& settings()
{
    static OpenSettings s;
    return s;
}

SqlConnection& mainConnection()
{
    static SqlConnection c;
    return c;
}

QThread* g_mainThread = nullptr;

// What a read-only look at the database file found, before anything may write to it.
struct FileCheck {
    enum Kind { Ours, NotOurs, Refused };
    Kind kind = Refused;
    int code = 0;  // the engine's error when the file is not accepted
    QString message;
};

FileCheck notADatabase()
{
    return {FileCheck::NotOurs, SQLITE_NOTADB, QString::fromUtf8(sqlite3_errstr(SQLITE_NOTADB))};
}

// Opens the file read-only, with the key when given, and looks for the program's version table. A
// file that is empty, not a database or another program's database is never opened for writing:
// the engine would turn an empty file into a new database.
FileCheck checkFile(const QString& path, const QByteArray* key)
{
    if (QFileInfo(path).size() == 0)
        return notADatabase();
    // A read-only look at a WAL database makes an empty -wal file and a -shm index beside it: the
    // ones it made are taken away again when the file is refused.
    const QString wal = path + QStringLiteral("-wal");
    const QString shm = path + QStringLiteral("-shm");
    const bool hadWal = QFileInfo::exists(wal);
    const bool hadShm = QFileInfo::exists(shm);

    FileCheck result;
    sqlite3* db = nullptr;
    sqlite3_stmt* stmt = nullptr;
    int rc = sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    if (rc == SQLITE_OK && key && !key->isEmpty())
        rc = sqlite3_key(db, key->constData(), int(key->size()));
    if (rc == SQLITE_OK)
        rc = sqlite3_prepare_v2(db, "SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = ?1 COLLATE NOCASE",
                                -1, &stmt, nullptr);
    if (rc == SQLITE_OK) {
        sqlite3_bind_text(stmt, 1, "version_master", -1, SQLITE_STATIC);
        rc = sqlite3_step(stmt);
    }
    if (rc == SQLITE_ROW) {
        if (sqlite3_column_int(stmt, 0) > 0)
            result.kind = FileCheck::Ours;
        else
            result = notADatabase();
    } else {
        result.code = db ? (sqlite3_extended_errcode(db) & 0xff) : rc;
        result.message = QString::fromUtf8(db ? sqlite3_errmsg(db) : sqlite3_errstr(rc));
    }
    sqlite3_finalize(stmt);
    sqlite3_close_v2(db);
    if (result.kind != FileCheck::Ours) {
        if (!hadWal && QFileInfo(wal).size() == 0)
            QFile::remove(wal);
        if (!hadShm)
            QFile::remove(shm);
    }
    return result;
}

// The database and the files the engine keeps beside it hold the shop's data: the owner's alone.
// The WAL and SHM files take the database file's mode when they are made.
void keepPrivate(const QString& path)
{
    for (const QString& p : {path, path + QStringLiteral("-wal"), path + QStringLiteral("-shm")})
        PrivateFile::restrict(p);
}

// Connections of threads other than the main one that are open right now.
std::atomic<int> g_threadConnections{0};

// The connection of a thread other than the main one: closed when the thread asks for it, and at
// the latest when the thread ends.
struct ThreadConnection {
    std::unique_ptr<SqlConnection> connection;
    int generation = -1;

    void close()
    {
        if (connection && connection->isOpen()) {
            connection->close();
            --g_threadConnections;
        }
        connection.reset();
        generation = -1;
    }
    ~ThreadConnection() { close(); }
};

thread_local ThreadConnection t_connection;

}  // namespace

void App::setProgramFolder(const QString& folder)
{
    std::lock_guard lock(settings().mutex);
    settings().folder = QDir(folder).absolutePath();
}

QString App::programFolder()
{
    std::lock_guard lock(settings().mutex);
    if (settings().folder.isEmpty() && QCoreApplication::instance())
        settings().folder = QCoreApplication::applicationDirPath();
    return settings().folder;
}

QString App::databasePath()
{
    return QDir(programFolder()).filePath(QStringLiteral("RSDB.rsd"));
}

SqlConnection& App::RSysDB()
{
    if (g_mainThread == nullptr || QThread::currentThread() == g_mainThread)
        return mainConnection();
    ThreadConnection& local = t_connection;
    const int generation = settings().generation.load();
    if (!local.connection || local.generation != generation) {
        local.close();
        local.connection = std::make_unique<SqlConnection>();
        local.generation = generation;
        QByteArray key;
        bool usedKey;
        bool open;
        {
            std::lock_guard lock(settings().mutex);
            open = settings().open;
            usedKey = settings().usedKey;
            key = settings().key;
        }
        if (open && local.connection->open(databasePath(), usedKey ? &key : nullptr))
            ++g_threadConnections;
        InstallationKey::wipe(key);
    }
    return *local.connection;
}

void App::closeThreadConnection()
{
    if (g_mainThread == nullptr || QThread::currentThread() == g_mainThread)
        return;
    t_connection.close();
}

bool App::Event_Open()
{
    g_mainThread = QThread::currentThread();
    {
        std::lock_guard lock(settings().mutex);
        settings().open = false;
    }
    settings().generation++;
    SqlConnection& db = mainConnection();
    db.close();
    DatabaseDamage::reset();
    const QString path = databasePath();

    if (!QFileInfo::exists(path)) {
        modGlobal::ShowMessageDialog(true, false, false, QStringLiteral("ok"), QString(), QString(),
                                     QStringLiteral("Missing Database File"), QString(), 0, 1);
        modGlobal::WriteLog(QStringLiteral("App.Open:"), QStringLiteral("Missing Database File"));
        return false;
    }

    // A file that is not this program's database is refused as a damaged one, untouched.
    const auto refuse = [&db](const FileCheck& check) {
        db.recordError(check.code, check.message);
        DisplayDatabaseError(false);
        return false;
    };

    const FileCheck plain = checkFile(path, nullptr);
    if (plain.kind == FileCheck::NotOurs)
        return refuse(plain);
    if (plain.kind == FileCheck::Ours) {
        keepPrivate(path);
        if (!db.open(path, nullptr)) {
            DisplayDatabaseError(false);
            return false;
        }
        modGlobal::WriteLog(QStringLiteral("App.Open:"), QStringLiteral("Database file is not encrypted"));
        std::lock_guard lock(settings().mutex);
        settings().open = true;
        settings().usedKey = false;
        InstallationKey::wipe(settings().key);
        return true;
    }

    modGlobal::WriteLog(QStringLiteral("App.Open:"), QStringLiteral("First try Connect DB fail"));
    InstallationKey::ReadResult key = InstallationKey::read();
    if (!key.ok)
        modGlobal::WriteLog(QStringLiteral("App.Open:"), key.error);
    // A missing or refused key file fails the second connect just as a wrong key does.
    QByteArray none("x");
    const QByteArray& useKey = key.ok ? key.key : none;
    const FileCheck keyed = checkFile(path, &useKey);
    if (keyed.kind == FileCheck::Ours) {
        keepPrivate(path);
        if (db.open(path, &useKey)) {
            std::lock_guard lock(settings().mutex);
            settings().open = true;
            settings().usedKey = true;
            InstallationKey::wipe(settings().key);
            settings().key = key.key;
            return true;
        }
    }
    InstallationKey::wipe(key.key);
    if (!key.ok)
        MessageService::showBox(key.error);
    if (keyed.kind != FileCheck::Ours)
        return refuse(keyed);
    DisplayDatabaseError(false);
    return false;
}

void App::Event_Close()
{
    // The steps may wait for threads that ask for their connection, so each runs unlocked; one
    // that an earlier step removed is skipped.
    std::vector<int> ids;
    {
        std::lock_guard lock(settings().mutex);
        for (const CloseStep& step : settings().closeSteps)
            ids.push_back(step.id);
    }
    for (const int id : ids) {
        std::function<void()> run;
        {
            std::lock_guard lock(settings().mutex);
            for (const CloseStep& step : settings().closeSteps)
                if (step.id == id)
                    run = step.run;
        }
        if (run)
            run();
    }
    {
        std::lock_guard lock(settings().mutex);
        settings().open = false;
        settings().generation++;
        InstallationKey::wipe(settings().key);
        settings().usedKey = false;
    }
    // Only the last connection to close folds the log into the file: one left open keeps the -wal.
    if (const int left = g_threadConnections.load(); left > 0 && mainConnection().isOpen())
        modGlobal::WriteLog(QStringLiteral("App.Close:"),
                            QStringLiteral("%1 connection(s) of other threads still open").arg(left));
    mainConnection().close();
}

int App::addCloseStep(std::function<void()> step)
{
    std::lock_guard lock(settings().mutex);
    const int id = ++settings().nextStep;
    settings().closeSteps.push_back({id, std::move(step)});
    return id;
}

void App::removeCloseStep(int id)
{
    std::lock_guard lock(settings().mutex);
    std::erase_if(settings().closeSteps, [id](const CloseStep& s) { return s.id == id; });
}

void App::DisplayDatabaseError(bool rollbackFlag)
{
    SqlConnection& db = mainConnection();
    // A damaged file is shown once, however many statements meet the damage or are refused after it.
    const bool damage = DatabaseDamage::found() && DatabaseDamage::isDamageCode(db.lastErrorCode());
    if (!damage || DatabaseDamage::takeNotice())
        MessageService::showBox(db.errorText());
    modGlobal::WriteLog(QStringLiteral("DisplayDatabaseError:"), db.errorText());
    if (rollbackFlag)
        db.rollback();
}

void App::showDamageOnce()
{
    SqlConnection& db = mainConnection();
    if (DatabaseDamage::takeNotice()) {
        db.recordError(DatabaseDamage::code(), DatabaseDamage::message());
        // Logged before the box waits for the user: the program may not get further.
        modGlobal::WriteLog(QStringLiteral("DisplayDatabaseError:"), db.errorText());
        MessageService::showBox(db.errorText());
    }
    db.rollback();
}
