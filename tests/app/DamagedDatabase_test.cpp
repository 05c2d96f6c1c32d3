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

namespace {

using damagedfile::fileHash;
using damagedfile::kMalformed;

int number(const QString& sql)
{
    SqlStatement q = App::RSysDB().prepare(sql);
    return q.next() ? q.intAt(0) : -1;
}

// The defaults a used database holds, then customers, then items. Returns the offset of the first
// page written after the schema: the customer table's first leaf, which every start-up reads.
qint64 fillShop()
{
    SqlConnection& db = App::RSysDB();
    const qint64 firstDataPage = qint64(number("PRAGMA page_count")) * number("PRAGMA page_size");
    SqlTransaction tx(db);
    EXPECT_TRUE(tx.started());
    EXPECT_TRUE(db.execScript("INSERT INTO Currency_Master (currency_ID, Currency_Code, Currency_Name) VALUES (1000, 'CUR1000', 'US$');"
                              "INSERT INTO payment_terms (payment_terms_ID, Payment_Terms_Name) VALUES (1000, 'COD');"
                              "INSERT INTO vendor_master (vendor_id, Vendor_Name) VALUES (1000, 'Default Company Name');"));
    for (int i = 0; i < 200; ++i) {
        SqlStatement c = db.prepare("INSERT INTO Customer_Master (Customer_ID, Customer_Code, Customer_Name, Customer_Address) "
                                    "VALUES (?1, ?2, ?3, ?4)");
        c.bindAll(1000 + i, QStringLiteral("CUC%1").arg(1000 + i), QStringLiteral("Customer %1").arg(i),
                  QStringLiteral("Street %1, a town somewhere with a longer address line").arg(i));
        EXPECT_TRUE(c.exec()) << db.errorText().toStdString();
    }
    for (int i = 0; i < 1000; ++i) {
        SqlStatement it = db.prepare("INSERT INTO item_master (Item_ID, Item_Code, Item_Name, Item_Desc) VALUES (?1, ?2, ?3, ?4)");
        it.bindAll(1000 + i, QStringLiteral("ITE%1").arg(1000 + i), QStringLiteral("Shelf item %1").arg(i),
                   QStringLiteral("A description long enough to fill the pages of the item table %1").arg(i));
        EXPECT_TRUE(it.exec()) << db.errorText().toStdString();
    }
    EXPECT_TRUE(tx.commit());
    return firstDataPage;
}

// 4 KiB of random bytes at the offset.
void damageFrom(const QString& path, qint64 offset)
{
    damagedfile::writeNoise(path, offset, 4096, 40);
}

}  // namespace

// Through the start-up the program's main runs: the read of the customer table meets the damage,
// the user sees the engine's error once, the start-up ends, and the file is left exactly as it was
// with no -wal beside it.
TEST(DamagedDatabase, StartUpMeetingDamageInTheMiddleEndsAndLeavesTheFileUnchanged)
{
    ScriptedMessages messages;
    TempInstall install;
    ASSERT_TRUE(install.opened());
    const qint64 offset = fillShop();
    App::Event_Close();
    const qint64 size = QFileInfo(install.databasePath()).size();
    ASSERT_GT(offset, size / 4);  // the middle of the file, not its schema page
    ASSERT_LT(offset + 4096, size * 3 / 4);
    damageFrom(install.databasePath(), offset);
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
