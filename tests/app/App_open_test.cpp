#include "app/App.h"
#include "support/TestEnv.h"

#include <QFile>
#include <QFileInfo>
#include <thread>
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

TEST(AppOpen, PlainDatabaseOpensAtFirstTryWithoutLogEntry)
{
    InstallOptions o;
    o.createDatabase = false;
    o.open = false;
    TempInstall install(o);
    {
        SqlConnection plain;
        ASSERT_TRUE(plain.open(install.databasePath(), nullptr, true));
        ASSERT_TRUE(plain.execScript("CREATE TABLE t (x INTEGER);"));
    }
    EXPECT_TRUE(install.reopen());
    EXPECT_EQ(install.logText(), "");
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
