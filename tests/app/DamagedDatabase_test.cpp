// A database damaged in its middle pages: the start-up meets the damage, tells the user once and
// ends without writing a byte; a statement that meets damage later stops every write of the run.
#include "app/App.h"
#include "app/ProgramExit_ui.h"
#include "app/Startup_ui.h"
#include "data/DatabaseDamage.h"
#include "pos/frmSalesInvoice.h"
#include "support/DamagedFile.h"
#include "support/TestEnv.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>

using damagedfile::fileHash;
using damagedfile::kMalformed;

// Through the start-up the program's main runs: the read of the customer table meets the damage,
// the user sees the engine's error once, the start-up ends, and the file is left exactly as it was
// with no -wal beside it.
TEST(DamagedDatabase, StartUpMeetingDamageInTheMiddleEndsAndLeavesTheFileUnchanged)
{
    ScriptedMessages messages;
    TempInstall install;
    ASSERT_TRUE(install.opened());
    const qint64 offset = damagedfile::fillShop();
    ASSERT_GE(offset, 0) << App::RSysDB().errorText().toStdString();
    App::Event_Close();
    const qint64 size = QFileInfo(install.databasePath()).size();
    ASSERT_GT(offset, size / 4);  // the middle of the file, not its schema page
    ASSERT_LT(offset + 4096, size * 3 / 4);
    ASSERT_TRUE(damagedfile::writeNoise(install.databasePath(), offset, 4096, 40));  // 4 KiB of random bytes
    const QByteArray before = fileHash(install.databasePath());
    const QStringList filesBefore = QDir(install.folder()).entryList(QDir::Files);

    int exits = 0;
    ProgramExit::setHook([&exits](int) { ++exits; });
    AppStartup::prepare();
    frmSalesInvoice* screen = frmSalesInvoice::instance();
    screen->hide();
    EXPECT_FALSE(AppStartup::open());
    QCoreApplication::processEvents();  // the damage's queued stop finds it handled
    EXPECT_FALSE(screen->isVisible());
    EXPECT_EQ(messages.boxes(), QStringList{kMalformed});
    EXPECT_TRUE(messages.dialogs().empty());
    EXPECT_EQ(exits, 0);  // the start-up's caller ends the program

    // The log names the statement that met the damage (its text, no bound value) and the reader's tag.
    const QString log = install.logText();
    const QString damaged = "\tDatabase damaged, writing stopped: : " + kMalformed + "\n\nStatement: ";
    EXPECT_EQ(log.count(damaged), 1) << log.toStdString();
    const QString statement = log.mid(log.indexOf(damaged) + damaged.size()).section('\n', 0, 0);
    EXPECT_TRUE(statement.startsWith("select ", Qt::CaseInsensitive)) << statement.toStdString();
    EXPECT_TRUE(log.contains("() : " + kMalformed + "\n")) << log.toStdString();

    App::Event_Close();
    DatabaseDamage::reset();
    ProgramExit::setHook({});
    QApplication::setQuitOnLastWindowClosed(false);
    EXPECT_EQ(fileHash(install.databasePath()), before);
    EXPECT_EQ(QDir(install.folder()).entryList(QDir::Files), filesBefore);
}
