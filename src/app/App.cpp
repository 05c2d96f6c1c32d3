#include "app/App.h"

#include "app/InstallationKey.h"
#include "app/modGlobal.h"
#include "app/MessageService.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QThread>
#include <atomic>
#include <memory>
#include <mutex>

namespace {

struct OpenSettings {
    std::mutex mutex;
    QString folder;
    bool usedKey = false;
    QByteArray key;  // kept in memory only to open the other threads' connections
    std::atomic<int> generation{0};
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

struct ThreadConnection {
    std::unique_ptr<SqlConnection> connection;
    int generation = -1;
};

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
    thread_local ThreadConnection local;
    const int generation = settings().generation.load();
    if (!local.connection || local.generation != generation) {
        local.connection = std::make_unique<SqlConnection>();
        local.generation = generation;
        QByteArray key;
        bool usedKey;
        {
            std::lock_guard lock(settings().mutex);
            usedKey = settings().usedKey;
            key = settings().key;
        }
        if (mainConnection().isOpen())
            local.connection->open(databasePath(), usedKey ? &key : nullptr);
        InstallationKey::wipe(key);
    }
    return *local.connection;
}

bool App::Event_Open()
{
    g_mainThread = QThread::currentThread();
    settings().generation++;
    SqlConnection& db = mainConnection();
    db.close();
    const QString path = databasePath();

    if (!QFileInfo::exists(path)) {
        modGlobal::ShowMessageDialog(true, false, false, QStringLiteral("ok"), QString(), QString(),
                                     QStringLiteral("Missing Database File"), QString(), 0, 1);
        modGlobal::WriteLog(QStringLiteral("App.Open:"), QStringLiteral("Missing Database File"));
        return false;
    }

    if (db.open(path, nullptr)) {
        std::lock_guard lock(settings().mutex);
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
    const bool opened = db.open(path, key.ok ? &key.key : &none);
    if (opened) {
        std::lock_guard lock(settings().mutex);
        settings().usedKey = true;
        InstallationKey::wipe(settings().key);
        settings().key = key.key;
        return true;
    }
    InstallationKey::wipe(key.key);
    if (!key.ok)
        MessageService::showBox(key.error);
    DisplayDatabaseError(false);
    return false;
}

void App::Event_Close()
{
    mainConnection().close();
    settings().generation++;
    std::lock_guard lock(settings().mutex);
    InstallationKey::wipe(settings().key);
    settings().usedKey = false;
}

void App::DisplayDatabaseError(bool rollbackFlag)
{
    SqlConnection& db = mainConnection();
    MessageService::showBox(db.errorText());
    modGlobal::WriteLog(QStringLiteral("DisplayDatabaseError:"), db.errorText());
    if (rollbackFlag)
        db.rollback();
}
