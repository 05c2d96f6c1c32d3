// The program's end closes every connection it opened, the background threads' first, so the last
// close folds the log into the file: RSDB.rsd copied alone holds every committed row.
#include "app/App.h"
#include "app/FileTypes.h"
#include "app/MessageService.h"
#include "app/InstallationKey.h"
#include "app/Startup_ui.h"
#include "app/widgets/Timer.h"
#include "app/widgets/WorkerThread.h"
#include "data/LogWatch.h"
#include "pos/frmSalesInvoice.h"
#include "support/TestEnv.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>
#include <atomic>
#include <future>
#include <gtest/gtest.h>

namespace {

bool exec(SqlConnection& db, const QString& sql)
{
    return db.prepare(sql).exec();
}

// The rows of `sql` in RSDB.rsd copied alone to another folder, read with the installation's key.
QStringList rowsOfLoneCopy(const TempInstall& install, const QString& sql)
{
    QTemporaryDir copyDir;
    const QString copy = copyDir.filePath(QStringLiteral("RSDB.rsd"));
    if (!QFile::copy(install.databasePath(), copy))
        return {QStringLiteral("(no copy)")};
    InstallationKey::ReadResult key = InstallationKey::read();
    SqlConnection db;
    QStringList rows;
    if (!key.ok || !db.open(copy, &key.key))
        rows << QStringLiteral("(copy not opened: %1)").arg(db.errorText());
    InstallationKey::wipe(key.key);
    SqlStatement q = db.prepare(sql);
    while (q.next())
        rows << q.textAt(0);
    return rows;
}

const QString kNotOpen = QStringLiteral("Database Error: 21");

// The start-up up to the sales screen's open event, the screen kept hidden and its log-in timer off.
frmSalesInvoice* startedScreen()
{
    AppStartup::prepare();
    frmSalesInvoice* screen = frmSalesInvoice::instance();
    screen->hide();
    return screen;
}

void endScreen(frmSalesInvoice* screen)
{
    QApplication::setQuitOnLastWindowClosed(false);
    delete screen;
}

// What a shown message's own event loop does to the mail timer: a pass that is due runs (the
// next one is put off), and the message waits for it.
void letDueMailPassRun(frmSalesInvoice* screen)
{
    screen->tmrCallMailThread->setPeriod(0);
    QCoreApplication::processEvents();
    screen->tmrCallMailThread->setPeriod(10000);
    ASSERT_TRUE(screen->MailThread->waitIdle(10000));
}

}  // namespace

TEST(ProgramEnd, WorkerConnectionsCloseFirstAndTheFileAloneHoldsEveryCommittedRow)
{
    TempInstall install;
    ASSERT_TRUE(install.opened());
    SqlConnection& db = App::RSysDB();
    ASSERT_TRUE(db.execScript("CREATE TABLE close_check (what TEXT);"));

    // A thread that wrote a row on its own connection and then stays idle with it open.
    WorkerThread idle;
    std::atomic<bool> idleWrote{false};
    idle.Start([&](const WorkerThread::Run&) -> WorkerThread::Finish {
        idleWrote = exec(App::RSysDB(), "INSERT INTO close_check VALUES ('worker row')");
        return {};
    });
    ASSERT_TRUE(idle.waitIdle(10000));
    ASSERT_TRUE(idleWrote);

    // A thread still in its job, a read statement open, when the program ends: it runs on until it
    // sees it is no longer wanted.
    WorkerThread busy;
    std::promise<void> reading;
    std::atomic<bool> busyFinished{false};
    busy.Start([&](const WorkerThread::Run& run) -> WorkerThread::Finish {
        SqlStatement q = App::RSysDB().prepare("SELECT what FROM close_check");
        q.next();
        reading.set_value();
        for (int spins = 0; !run.cancelled() && spins < 20000; ++spins)
            QThread::msleep(1);
        while (q.next()) {
        }
        busyFinished = true;
        return {};
    });
    reading.get_future().wait();

    ASSERT_TRUE(exec(db, "INSERT INTO close_check VALUES ('last row')"));
    ASSERT_TRUE(QFileInfo::exists(install.databasePath() + "-wal"));

    AppStartup::finish();

    EXPECT_TRUE(busyFinished);
    EXPECT_FALSE(db.isOpen());
    EXPECT_EQ(QDir(install.folder()).entryList(QDir::Files), QStringList({"RSDB.rsd"}));
    EXPECT_EQ(rowsOfLoneCopy(install, "SELECT what FROM close_check ORDER BY what"),
              QStringList({"last row", "worker row"}));
    EXPECT_EQ(install.logText().count("App.Close:"), 0) << install.logText().toStdString();

    // A thread stopped by the end starts anew on the next open, with a connection of its own.
    ASSERT_TRUE(install.reopen());
    std::atomic<int> seen{-1};
    idle.Start([&](const WorkerThread::Run&) -> WorkerThread::Finish {
        SqlStatement q = App::RSysDB().prepare("SELECT count(*) FROM close_check");
        seen = q.next() ? q.intAt(0) : -2;
        return {};
    });
    ASSERT_TRUE(idle.waitIdle(10000));
    EXPECT_EQ(seen, 2);
}

TEST(MailTimer, NoPassWhileMissingDatabaseFileShows)
{
    ScriptedMessages messages;
    InstallOptions o;
    o.createDatabase = false;
    o.open = false;
    TempInstall install(o);
    LogWatch log(install);
    frmSalesInvoice* screen = startedScreen();
    EXPECT_FALSE(screen->tmrCallMailThread->isCounting());
    // The message stays up for as long as the owner takes to read it.
    QStringList shown;
    MessageService::setDialogHandler([&](const MessageDialogRequest& r) {
        shown << r.message;
        letDueMailPassRun(screen);
        return 1;
    });

    EXPECT_FALSE(AppStartup::open());

    EXPECT_EQ(shown, QStringList({"Missing Database File"}));
    EXPECT_FALSE(screen->tmrCallMailThread->isCounting());
    EXPECT_FALSE(log.text().contains(kNotOpen)) << log.text().toStdString();
    EXPECT_FALSE(log.text().contains("getEmail_Query_Pool")) << log.text().toStdString();
    endScreen(screen);
}

TEST(MailTimer, CountsFromTheOpenAndStopsWhenTheProgramEnds)
{
    ScriptedMessages messages;
    InstallOptions o;
    o.open = false;
    TempInstall install(o);
    frmSalesInvoice* screen = startedScreen();
    EXPECT_FALSE(screen->tmrCallMailThread->isCounting());
    ASSERT_TRUE(AppStartup::open());
    screen->hide();
    screen->tmrCallLoginForm->setMode(Timer::Off);
    EXPECT_TRUE(screen->tmrCallMailThread->isCounting());
    EXPECT_EQ(screen->tmrCallMailThread->Period(), 10000);

    // Both threads of the screen read on connections of their own: a mail pass and a type-ahead.
    screen->tmrCallMailThread->onAction();
    ASSERT_TRUE(screen->MailThread->waitIdle(10000));
    screen->txtProdSearch->setText("Lamp");
    screen->tmrCallItemSeachThread->onAction();
    ASSERT_TRUE(screen->ItemSearchThread->waitIdle(10000));
    ASSERT_TRUE(App::RSysDB().execScript("CREATE TABLE close_check (what TEXT); INSERT INTO close_check VALUES ('x');"));
    LogWatch log(install);

    AppStartup::finish();

    EXPECT_FALSE(screen->tmrCallMailThread->isCounting());
    letDueMailPassRun(screen);
    EXPECT_FALSE(log.text().contains(kNotOpen)) << log.text().toStdString();
    EXPECT_FALSE(QFileInfo::exists(install.databasePath() + "-wal"));
    EXPECT_EQ(rowsOfLoneCopy(install, "SELECT what FROM close_check"), QStringList({"x"}));
    FileTypes::registerAll();
    endScreen(screen);
}
