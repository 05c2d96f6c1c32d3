// Which paths lead to the database files: by identity (links, hard links) or by name in the
// program folder, existing or not.
#include "app/DatabaseFiles.h"
#include "support/TestEnv.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <unistd.h>

namespace {

TEST(DatabaseFiles, PathsThatLeadToTheDatabaseFilesAndOnesThatDoNot)
{
    InstallOptions options;
    options.open = false;  // no connection: the -wal and -shm do not exist yet
    TempInstall install(options);
    QTemporaryDir elsewhere;
    ASSERT_TRUE(elsewhere.isValid());
    const QString folder = install.folder();
    const QString db = install.databasePath();
    const QString other = elsewhere.path();
    const QString oldWorking = QDir::currentPath();
    QDir::setCurrent(folder);

    ASSERT_TRUE(QFile::link(db, other + "/a.png"));
    ASSERT_TRUE(QFile::link(other + "/a.png", other + "/chain.jpg"));
    ASSERT_TRUE(QFile::link(folder + "/RSDB.rsd-journal", other + "/dangling.jpg"));
    ASSERT_TRUE(QFile::link(folder, other + "/program"));
    ASSERT_EQ(::link(QFile::encodeName(db).constData(), QFile::encodeName(other + "/hard.jpg").constData()), 0);
    for (const QString& plain : {other + "/RSDB.rsd", other + "/RSDB.rsd-wal", folder + "/RSDB.rsd.bak"}) {
        QFile f(plain);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }

    const DatabaseFiles::Set set;
    // A -wal made after the set was built is still known by its name.
    {
        QFile wal(folder + "/RSDB.rsd-wal");
        ASSERT_TRUE(wal.open(QIODevice::WriteOnly));
    }
    const struct {
        QString path;
        bool database;
    } cases[] = {
        {db, true},
        {folder + "/RSDB.rsd-wal", true},
        {folder + "/RSDB.rsd-shm", true},      // not there yet
        {folder + "/RSDB.rsd-journal", true},  // not there yet
        {"RSDB.rsd", true},                    // relative to the working folder
        {folder + "/Log/../RSDB.rsd-shm", true},
        {other + "/a.png", true},
        {other + "/chain.jpg", true},
        {other + "/dangling.jpg", true},
        {other + "/program/RSDB.rsd-journal", true},
        {other + "/hard.jpg", true},
        {other + "/RSDB.rsd", false},  // another folder's files of the same names
        {other + "/RSDB.rsd-wal", false},
        {folder + "/RSDB.rsd.bak", false},
        {folder + "/rsdb.rsd", false},
        {folder, false},
        {folder + "/Log", false},
        {QString(), false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(set.contains(c.path), c.database) << c.path.toStdString();
        EXPECT_EQ(DatabaseFiles::isDatabaseFile(c.path), c.database) << c.path.toStdString();
    }
    QDir::setCurrent(oldWorking);
}

}  // namespace
