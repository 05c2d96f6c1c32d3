#include "app/App.h"
#include "app/InstallationKey.h"
#include "app/Startup_ui.h"
#include "data/Schema.h"
#include "pos/frmSalesInvoice.h"
#include "support/TestEnv.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <functional>
#include <thread>
#include <vector>
#include <gtest/gtest.h>

#include <sqlite3.h>

TEST(AppOpen, MissingDatabaseFileIsReportedLoggedAndNotCreated)
{
    ScriptedMessages messages;
    InstallOptions o;
    o.createDatabase = false;
    TempInstall install(o);
    EXPECT_FALSE(install.opened());
    ASSERT_EQ(messages.dialogs().size(), 1u);
    EXPECT_EQ(messages.dialogs()[0].message, "Missing Database File");
    EXPECT_EQ(messages.dialogs()[0].actionCaption, "ok");
    EXPECT_FALSE(messages.dialogs()[0].showCancel);
    EXPECT_TRUE(install.logText().contains("\tApp.Open: : Missing Database File\n"));
    EXPECT_FALSE(QFileInfo::exists(install.databasePath()));
}

TEST(AppOpen, EncryptedDatabaseLogsOneFirstTryFailureThenOpens)
{
    ScriptedMessages messages;
    TempInstall install;
    EXPECT_TRUE(install.opened());
    EXPECT_EQ(install.logText().count("First try Connect DB fail"), 1);
    EXPECT_TRUE(messages.dialogs().empty());
    SqlStatement q = App::RSysDB().prepare("SELECT DatabaseVersion FROM version_master WHERE version_ID = ?1");
    q.bind(1, 1000);
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.intAt(0), 4);
}

namespace {

QByteArray fileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A plain SQLite file of some other program, in the journal mode given.
void writeForeignDatabase(const QString& path, const char* journalMode)
{
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr), SQLITE_OK);
    const QByteArray sql = QByteArray("PRAGMA journal_mode=") + journalMode +
                           "; CREATE TABLE contacts (name TEXT); INSERT INTO contacts VALUES ('Ann');";
    EXPECT_EQ(sqlite3_exec(db, sql.constData(), nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
}

}  // namespace

// Through the start-up the program's main runs: the sales screen never opens, the user sees the
// engine's "not a database" error, the log has it, and the file is left exactly as it was.
TEST(StartUpRefusesForeignFile, DamagedOrForeignFilesEndTheProgramUntouched)
{
    struct Case {
        const char* name;
        std::function<void(const QString&)> write;
        bool firstTryLogged;  // the keyless look failed, so the key was tried too
    };
    const std::vector<Case> cases = {
        {"zero-length", [](const QString& p) { QFile f(p); ASSERT_TRUE(f.open(QIODevice::WriteOnly)); }, false},
        {"random bytes",
         [](const QString& p) {
             QByteArray bytes(8192, '\0');
             QRandomGenerator random(19);
             for (char& c : bytes)
                 c = char(random.bounded(256));
             QFile f(p);
             ASSERT_TRUE(f.open(QIODevice::WriteOnly));
             f.write(bytes);
         },
         true},
        {"foreign plain database", [](const QString& p) { writeForeignDatabase(p, "DELETE"); }, false},
        {"foreign WAL database", [](const QString& p) { writeForeignDatabase(p, "WAL"); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedMessages messages;
        InstallOptions o;
        o.createDatabase = false;
        o.open = false;
        TempInstall install(o);
        ASSERT_TRUE(InstallationKey::createIfMissing().ok);
        c.write(install.databasePath());
        const QByteArray before = fileBytes(install.databasePath());
        const QFile::Permissions mode = QFileInfo(install.databasePath()).permissions();

        AppStartup::prepare();
        frmSalesInvoice* screen = frmSalesInvoice::instance();
        screen->hide();
        const bool wasOpened = screen->wasOpened();
        EXPECT_FALSE(AppStartup::open());
        EXPECT_EQ(screen->wasOpened(), wasOpened);
        EXPECT_FALSE(screen->isVisible());
        EXPECT_FALSE(App::RSysDB().isOpen());

        const QString error = "Database Error: 26\n\nfile is encrypted or is not a database";
        EXPECT_EQ(messages.boxes(), QStringList{error});
        EXPECT_TRUE(messages.dialogs().empty());
        EXPECT_EQ(install.logText().count("\tDisplayDatabaseError: : " + error + "\n"), 1) << install.logText().toStdString();
        EXPECT_EQ(install.logText().count("First try Connect DB fail"), c.firstTryLogged ? 1 : 0);
        EXPECT_EQ(fileBytes(install.databasePath()), before);
        EXPECT_EQ(QFileInfo(install.databasePath()).permissions(), mode);
        EXPECT_EQ(QDir(install.folder()).entryList(QDir::Files), QStringList{"RSDB.rsd"});
    }
}

TEST(StartUpRefusesForeignFile, PlainDatabaseWithTheProgramsTablesOpensAndIsLoggedOnce)
{
    ScriptedMessages messages;
    InstallOptions o;
    o.createDatabase = false;
    o.open = false;
    TempInstall install(o);
    {
        SqlConnection plain;
        ASSERT_TRUE(plain.open(install.databasePath(), nullptr, true));
        ASSERT_TRUE(Schema::createAll(plain, App::DatabaseVersion));
    }
    AppStartup::prepare();
    EXPECT_TRUE(AppStartup::open());
    EXPECT_TRUE(frmSalesInvoice::instance()->isVisible());
    EXPECT_TRUE(App::RSysDB().isOpen());
    EXPECT_EQ(install.logText().count("\tApp.Open: : Database file is not encrypted\n"), 1) << install.logText().toStdString();
    EXPECT_EQ(install.logText().count("First try Connect DB fail"), 0);
    EXPECT_TRUE(messages.boxes().isEmpty());
    frmSalesInvoice::instance()->hide();
    QApplication::setQuitOnLastWindowClosed(false);
}

TEST(AppOpen, WrongKeyShowsAndLogsTheEngineError)
{
    ScriptedMessages messages;
    InstallOptions o;
    o.open = false;
    TempInstall install(o);
    QFile key(install.keyPath());
    ASSERT_TRUE(key.open(QIODevice::WriteOnly | QIODevice::Truncate));
    key.write(QByteArray(53, 'A'));
    key.close();
    EXPECT_FALSE(install.reopen());
    ASSERT_EQ(messages.boxes().size(), 1);
    EXPECT_TRUE(messages.boxes()[0].startsWith("Database Error: 26\n\n")) << messages.boxes()[0].toStdString();
    EXPECT_TRUE(install.logText().contains("DisplayDatabaseError: : Database Error: 26\n\n"));
}

TEST(AppOpen, KeyFileReadableByOthersIsRefused)
{
    ScriptedMessages messages;
    InstallOptions o;
    o.open = false;
    TempInstall install(o);
    QFile::setPermissions(install.keyPath(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadOther);
    EXPECT_FALSE(install.reopen());
    EXPECT_TRUE(install.logText().contains("mode 0600"));
    ASSERT_GE(messages.boxes().size(), 1);
    EXPECT_TRUE(messages.boxes().last().startsWith("Database Error: 26"));
}

TEST(AppOpen, WithoutLogFolderNothingIsWritten)
{
    InstallOptions o;
    o.logFolder = false;
    TempInstall install(o);
    EXPECT_TRUE(install.opened());
    EXPECT_FALSE(QFileInfo::exists(install.folder() + "/Log"));
}

TEST(AppOpen, OtherThreadsGetTheirOwnConnectionToTheSameFile)
{
    TempInstall install;
    ASSERT_TRUE(install.opened());
    ASSERT_TRUE(App::RSysDB().execScript("CREATE TABLE shared_check (x INTEGER); INSERT INTO shared_check VALUES (7);"));
    int seen = 0;
    SqlConnection* threadConn = nullptr;
    std::thread t([&] {
        threadConn = &App::RSysDB();
        SqlStatement q = App::RSysDB().prepare("SELECT x FROM shared_check");
        if (q.next())
            seen = q.intAt(0);
    });
    t.join();
    EXPECT_EQ(seen, 7);
    EXPECT_NE(threadConn, &App::RSysDB());
}
