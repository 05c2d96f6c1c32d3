// A check-out that meets a damaged page after the program opened: the damage message once, nothing
// of the document stored, no later write reaching the file, and the program ended.
#include "EndToEndFixture.h"
#include "app/ProgramExit_ui.h"
#include "app/Startup_ui.h"
#include "data/DatabaseDamage.h"
#include "support/DamagedFile.h"

#include <thread>

using itemtest::count;

namespace {

using damagedfile::fileHash;
using damagedfile::kMalformed;

// Random bytes over the page that holds the root of the table's rows, read from the file by the
// first statement that needs it.
void damageRootPageOf(const QString& path, const char* table)
{
    const qint64 root =
        itemtest::value("select rootpage from sqlite_master where type = 'table' and name = ?1 collate nocase",
                        QString::fromLatin1(table))
            .toLongLong();
    const qint64 pageSize = itemtest::value("PRAGMA page_size").toLongLong();
    ASSERT_GT(root, 1);
    ASSERT_TRUE(damagedfile::writeNoise(path, (root - 1) * pageSize, int(pageSize), 11));
}

// Whatever meets the damage, the program's own watch ends it; here the ending is recorded.
template <typename Base>
class DamageWatch : public Base {
protected:
    void SetUp() override
    {
        Base::SetUp();
        AppStartup::watchForDamage();
        ProgramExit::setHook([this](int status) { exits.push_back(status); });
    }

    void TearDown() override
    {
        DatabaseDamage::setListener({});
        DatabaseDamage::reset();
        ProgramExit::setHook({});
        Base::TearDown();
    }

    QByteArray filesHash() const
    {
        return fileHash(this->install->databasePath()) + fileHash(this->install->databasePath() + "-wal");
    }

    std::vector<int> exits;
};

// The cashier's check-out on the shown sales screen, with the real message boxes.
class DamagedCheckoutTest : public DamageWatch<EndToEndTest> {
protected:
    void SetUp() override
    {
        DamageWatch<EndToEndTest>::SetUp();
        itemtest::insertShop("72mm", true);
        itemtest::exec("insert into customer_master (Customer_ID, Customer_Code, Customer_Name) values (1000, 'CUC1000', 'CASH')");
        itemtest::addItem(2002, "2");
        setMode("By Barcode");
        logIn();
    }
};

using DamageOnAnotherThreadTest = DamageWatch<LinesTest>;

}  // namespace

TEST_F(DamagedCheckoutTest, TheDamageIsShownOnceNothingOfTheInvoiceIsStoredAndNoLaterWriteReachesTheFile)
{
    scan("BC2002");
    ASSERT_NE(frmInvAddItem::existing(), nullptr);
    click(frmInvAddItem::existing()->cmdAdd);
    QCoreApplication::processEvents();
    ASSERT_EQ(screen->lbInv_Detail->ListCount(), 1);
    damageRootPageOf(install->databasePath(), "sales_invoice_detail");

    // The damage box comes over the check-out's own failure message: the program ends at its OK.
    int damageBoxes = 0;
    runWithModals({answer("Do you confirm to create this invoice now ?", "Confirm"),
                   {messageSaying(kMalformed),
                    [&damageBoxes](QWidget* box) {
                        ++damageBoxes;
                        click(buttonCaptioned(box, "OK"));
                    }},
                   answer("Error During Insert Invoice Data", "OK")},
                  [&] { click(screen->cmdCheckOut); });
    QCoreApplication::processEvents();
    const QByteArray afterDamage = filesHash();

    EXPECT_EQ(damageBoxes, 1);
    EXPECT_EQ(exits, std::vector<int>{0});
    EXPECT_EQ(count("select count(*) from sales_invoice_master"), 0);
    EXPECT_EQ(count("select count(*) from non_stock_movement"), 0);
    EXPECT_EQ(count("select count(*) from Email_Query_Pool"), 0);
    // The invoice header was written before the detail table's damaged page was met: it rolled back.
    const QString log = install->logText();
    EXPECT_TRUE(log.contains("Database damaged, writing stopped: : " + kMalformed +
                             "\n\nStatement: select max(Sales_Inv_Dtl_ID) from sales_invoice_detail\n"))
        << log.toStdString();
    EXPECT_LT(log.indexOf("modDBE.Insert_Sale_Inv_Master"), log.indexOf("Database damaged"));

    // From now on nothing is written, on any connection, whether by a transaction or a lone statement;
    // a second check-out fails without a second damage box.
    {
        SqlTransaction tx(App::RSysDB());
        EXPECT_FALSE(tx.started());
        EXPECT_EQ(App::RSysDB().lastErrorCode(), 11);
    }
    EXPECT_FALSE(App::RSysDB().execScript("UPDATE company_master SET company_name = 'Changed'"));
    EXPECT_FALSE(App::RSysDB().prepare("INSERT INTO Currency_Master (currency_ID) VALUES (?1)").bind(1, 2000).exec());
    bool otherThreadWrote = true;
    std::thread([&otherThreadWrote] {
        otherThreadWrote = App::RSysDB().execScript("UPDATE item_master SET Item_Name = 'Changed'");
    }).join();
    EXPECT_FALSE(otherThreadWrote);
    runWithModals({answer("Do you confirm to create this invoice now ?", "Confirm"),
                   answer("Error During Insert Invoice Data", "OK")},
                  [&] { click(screen->cmdCheckOut); });
    QCoreApplication::processEvents();
    EXPECT_EQ(filesHash(), afterDamage);
    EXPECT_EQ(damageBoxes, 1);
    EXPECT_EQ(exits.size(), 1u);
    EXPECT_EQ(count("select count(*) from company_master where company_name = 'Tavlora Shop'"), 1);
}

// Damage met by another thread's connection while the main thread is in the middle of a
// transaction: its next write and its commit are refused, everything rolls back, and the main
// thread shows the message and ends the program.
TEST_F(DamageOnAnotherThreadTest, RollsBackTheMainThreadsTransactionAndEndsTheProgram)
{
    SqlConnection& db = App::RSysDB();
    damageRootPageOf(install->databasePath(), "vendor_master");
    {
        SqlTransaction tx(db);
        ASSERT_TRUE(tx.started());
        ASSERT_TRUE(db.execScript("INSERT INTO Currency_Master (currency_ID, Currency_Code) VALUES (1000, 'CUR1000')"));
        int code = 0;
        std::thread([&code] {
            SqlStatement q = App::RSysDB().prepare("select * from vendor_master");
            q.next();
            code = App::RSysDB().lastErrorCode();
        }).join();
        EXPECT_EQ(code, 11);
        EXPECT_TRUE(messages.boxes().isEmpty());  // the worker touches no widget
        EXPECT_FALSE(db.execScript("INSERT INTO Currency_Master (currency_ID, Currency_Code) VALUES (1001, 'CUR1001')"));
        EXPECT_FALSE(tx.commit());
    }
    EXPECT_FALSE(db.inTransaction());
    EXPECT_EQ(count("select count(*) from Currency_Master"), 0);
    QCoreApplication::processEvents();
    EXPECT_EQ(messages.boxes().join(" | "), kMalformed);
    EXPECT_EQ(exits, std::vector<int>{0});
    EXPECT_TRUE(install->logText().contains(
        "Database damaged, writing stopped: : " + kMalformed + "\n\nStatement: select * from vendor_master\n"));
}
