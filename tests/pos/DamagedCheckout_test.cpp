// A check-out that meets a damaged page after the program opened: the damage message once, nothing
// of the document stored, no later write reaching the file, and the program ended.
#include "LinesFixture.h"
#include "app/ProgramExit_ui.h"
#include "app/Startup_ui.h"
#include "data/DatabaseDamage.h"

#include <QCryptographicHash>
#include <QFile>
#include <QRandomGenerator>
#include <thread>

using itemtest::count;

namespace {

const QString kMalformed = QStringLiteral("Database Error: 11\n\ndatabase disk image is malformed");

QByteArray fileHash(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray();
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(&f);
    return hash.result();
}

class DamagedCheckoutTest : public LinesTest {
protected:
    void SetUp() override
    {
        LinesTest::SetUp();
        AppStartup::watchForDamage();
        ProgramExit::setHook([this](int status) { exits.push_back(status); });
        itemtest::exec("insert into company_master (company_ID, company_name, Currency_symbol, defaultpapertype, "
                       "initalSetup, qtyDigits, amountDigits, prefixID) values (100, 'Tavlora Shop', 'EUR', '72mm', "
                       "0, 1, 1, 0)");
        itemtest::exec("insert into customer_master (Customer_ID, Customer_Code, Customer_Name) values (1000, 'CUC1000', 'CASH')");
        screen->lbUserName->setText("ADMIN");
    }

    void TearDown() override
    {
        DatabaseDamage::setListener({});
        DatabaseDamage::reset();
        ProgramExit::setHook({});
        LinesTest::TearDown();
    }

    // Random bytes over the page that holds the root of the table's rows: the check-out's first read
    // of it comes after it has written the invoice header.
    void damageRootPageOf(const char* table)
    {
        const qint64 root = itemtest::value("select rootpage from sqlite_master where type = 'table' and name = ?1 "
                                            "collate nocase",
                                            QString::fromLatin1(table))
                                .toLongLong();
        const qint64 pageSize = itemtest::value("PRAGMA page_size").toLongLong();
        ASSERT_GT(root, 1);
        QByteArray noise(int(pageSize), '\0');
        QRandomGenerator random(11);
        for (char& c : noise)
            c = char(random.bounded(256));
        QFile f(install->databasePath());
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.seek((root - 1) * pageSize));
        ASSERT_EQ(f.write(noise), noise.size());
    }

    QByteArray filesHash() const
    {
        return fileHash(install->databasePath()) + fileHash(install->databasePath() + "-wal");
    }

    std::vector<int> exits;
};

}  // namespace

TEST_F(DamagedCheckoutTest, TheDamageIsShownOnceNothingOfTheInvoiceIsStoredAndNoLaterWriteReachesTheFile)
{
    itemtest::addItem(2002, "2");
    screen->lbInv_Detail->AddRow(lineRow(2002, "NON_STOCK_SALES", 1, 20, 0, 20));
    for (QLabel* l : {screen->lbSubTotal, screen->lbTotalAmt, screen->lbBalanceAmt})
        l->setText("20.00");
    damageRootPageOf("sales_invoice_detail");

    messages.answer(1);  // check out
    EXPECT_FALSE(screen->cmdCheckOut_MouseDown(0, 0));
    const QByteArray afterDamage = filesHash();
    QCoreApplication::processEvents();  // the queued stop

    EXPECT_EQ(messages.boxes().count(kMalformed), 1) << messages.boxes().join(" | ").toStdString();
    EXPECT_EQ(exits, std::vector<int>{0});
    EXPECT_TRUE(DatabaseDamage::found());
    EXPECT_EQ(count("select count(*) from sales_invoice_master"), 0);
    EXPECT_EQ(count("select count(*) from non_stock_movement"), 0);
    EXPECT_EQ(count("select count(*) from Email_Query_Pool"), 0);
    const QString log = install->logText();
    // The invoice header was written before the detail table's damaged page was met: it rolled back.
    EXPECT_TRUE(log.contains("Database damaged, writing stopped: : " + kMalformed +
                             "\n\nStatement: select max(Sales_Inv_Dtl_ID) from sales_invoice_detail\n"))
        << log.toStdString();
    EXPECT_LT(log.indexOf("modDBE.Insert_Sale_Inv_Master"), log.indexOf("Database damaged"));

    // From now on nothing is written, on any connection, whether by a transaction or a lone statement.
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
    messages.answer(1);
    EXPECT_FALSE(screen->cmdCheckOut_MouseDown(0, 0));
    QCoreApplication::processEvents();
    EXPECT_EQ(filesHash(), afterDamage);
    EXPECT_EQ(messages.boxes().count(kMalformed), 1);
    EXPECT_EQ(exits.size(), 1u);
    EXPECT_EQ(count("select count(*) from company_master where company_name = 'Tavlora Shop'"), 1);
}

// Damage met by another thread's connection while the main thread is in the middle of a
// transaction: its next write and its commit are refused, everything rolls back, and the main
// thread shows the message and ends the program.
TEST_F(DamagedCheckoutTest, DamageMetOnAnotherThreadRollsBackTheMainThreadsTransaction)
{
    SqlConnection& db = App::RSysDB();
    damageRootPageOf("vendor_master");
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
