// Payments and checkouts on the sales screen while another connection (as the mail sender's will)
// commits all the time: each waits its turn for the write lock and is stored; a write that cannot
// get the lock within the busy timeout is refused as any failed write is.
#include "LinesFixture.h"
#include "data/InvoiceTestData.h"

#include <QLineEdit>
#include <atomic>
#include <chrono>
#include <future>
#include <sqlite3.h>
#include <thread>

using itemtest::count;
using itemtest::value;

namespace {

// Another writer on a connection of its own: a transaction that reads the last number and writes
// the next one, again and again until stopped (at most kMaxCommits times).
class OtherWriter {
public:
    // Returns once the writer has committed a few times, so the sales screen meets it at work.
    OtherWriter()
    {
        itemtest::exec("create table other_writes (n integer primary key)");
        thread_ = std::thread([this] { run(); });
        for (int i = 0; i < 10000 && committed_ < 3; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~OtherWriter() { stop(); }

    void stop()
    {
        stop_ = true;
        if (thread_.joinable())
            thread_.join();
    }
    int committed() const { return committed_; }
    int refused() const { return refused_; }

private:
    static constexpr int kMaxCommits = 100000;

    void run()
    {
        SqlConnection& db = App::RSysDB();
        for (int i = 0; i < kMaxCommits && !stop_; ++i) {
            bool ok = false;
            {
                SqlTransaction tx(db);
                SqlStatement last = db.prepare("select coalesce(max(n), 0) from other_writes");
                const int next = tx.started() && last.next() ? last.intAt(0) + 1 : 0;
                SqlStatement write = db.prepare("insert into other_writes (n) values (?1)");
                write.bind(1, next);
                ok = next > 0 && write.exec() && tx.commit();
            }
            ++(ok ? committed_ : refused_);
            // A breath between commits, as any real writer takes: the program's writers must
            // find the lock free now and then, or they would only wait out their busy timeout
            // (SQLite's busy wait polls, it does not queue, so a writer that never pauses can
            // starve the other one on a loaded machine).
            std::this_thread::sleep_for(std::chrono::milliseconds(3));
        }
    }

    std::thread thread_;
    std::atomic<bool> stop_{false};
    std::atomic<int> committed_{0};
    std::atomic<int> refused_{0};
};

class ConcurrentWriters : public LinesTest {
protected:
    void SetUp() override
    {
        LinesTest::SetUp();
        // Quick sale on a paper without a document builder: a checkout asks nothing and prints nothing.
        itemtest::insertShop("80mm", false, QString(), true);
        itemtest::exec("insert into customer_master (Customer_ID, Customer_Code, Customer_Name) "
                       "values (1000, 'CUC1000', 'CASH')");
        screen->lbUserName->setText("ADMIN");
    }

    // A stored invoice of 1000.00 still to be paid.
    static void storeInvoice()
    {
        modDataType::Sales_Inv r = testdata::invoice(1000);
        r.Sales_Inv_Total_Amount = r.Sales_Inv_FC_Total_Amount = 1000;
        r.Balance_Amount = 1000;
        testdata::addInvoice(r);
    }

    // Pays `amount` in cash on invoice 1000 through the payment window; the window is left open
    // only when the payment was refused.
    static frmPayment* pay(double balance, const QString& amount)
    {
        frmPayment* w = frmPayment::instance();
        w->setPaymentMediaCallerType("INVOICE", "INV1000", balance);
        w->txtPaymentAmount->setText(amount);
        w->lbPay_MouseDown();
        flushDeletes();
        return frmPayment::existing();
    }

    // A stock line and a non-stock line, fully paid, checked out.
    void checkOutASale()
    {
        screen->lbInv_Detail->AddRow(lineRow(2001, "STOCK_SALES", 2, 10, 0, 20));
        screen->lbInv_Detail->AddRow(lineRow(2002, "NON_STOCK_SALES", 1, 20, 0, 20));
        screen->lbSubTotal->setText("40.00");
        screen->lbTotalAmt->setText("40.00");
        screen->lbBalanceAmt->setText("0.00");
        screen->cmdCheckOut_MouseDown(0, 0);
        flushDeletes();
    }
};

}  // namespace

TEST_F(ConcurrentWriters, PaymentsWhileAnotherConnectionCommitsAreAllStored)
{
    storeInvoice();
    constexpr int kPayments = 300;
    OtherWriter other;
    int refused = 0;
    for (int i = 0; i < kPayments; ++i)
        if (pay(1000 - i, "1") != nullptr)
            ++refused;
    other.stop();

    EXPECT_EQ(refused, 0);
    EXPECT_TRUE(dialogs().isEmpty()) << dialogs().join(" | ").toStdString();
    EXPECT_EQ(count("select count(*) from receipt_master where receipt_to_code = 'INV1000'"), kPayments);
    EXPECT_DOUBLE_EQ(value("select balance_amount from sales_invoice_master where sales_inv_id = 1000").toDouble(),
                     1000 - kPayments);
    EXPECT_DOUBLE_EQ(value("select paid_amount from sales_invoice_master where sales_inv_id = 1000").toDouble(),
                     kPayments);
    EXPECT_FALSE(install->logText().contains("not saved"));

    EXPECT_EQ(other.refused(), 0);
    EXPECT_EQ(count("select count(*) from other_writes"), other.committed());
}

TEST_F(ConcurrentWriters, CheckoutsWhileAnotherConnectionCommitsAreAllStored)
{
    constexpr int kSales = 200;
    itemtest::addItem(2001, "1", "FIFO");
    itemtest::receive(2001, 2 * kSales, 4.0, "2024-01-01 10:00:00");
    itemtest::addItem(2002, "2");
    OtherWriter other;
    int refused = 0;
    for (int i = 0; i < kSales; ++i) {
        checkOutASale();
        // A stored quick sale starts over; a refused one keeps its lines on the screen.
        if (screen->lbInv_Detail->ListCount() != 0) {
            ++refused;
            resetScreen();
        }
    }
    other.stop();

    EXPECT_EQ(refused, 0);
    EXPECT_TRUE(messages.boxes().isEmpty()) << messages.boxes().join(" | ").toStdString();
    EXPECT_EQ(count("select count(*) from sales_invoice_master"), kSales);
    EXPECT_EQ(count("select count(*) from sales_invoice_detail"), 2 * kSales);
    EXPECT_EQ(count("select count(*) from stock_movement where document_type = 'OUT'"), 2 * kSales);
    EXPECT_EQ(value("select stock_in_hand from item_master where item_id = 2001").toInt(), 0);
    EXPECT_FALSE(install->logText().contains("Error During Insert Invoice Data"));

    EXPECT_EQ(other.refused(), 0);
    EXPECT_EQ(count("select count(*) from other_writes"), other.committed());
}

// With the lock held longer than the busy timeout the payment is refused as any failed write is:
// nothing stored, the failure logged with the engine's message, the cashier told, the window
// left open; once the lock is free the same payment goes through.
TEST_F(ConcurrentWriters, APaymentThatCannotGetTheLockInTimeIsRefusedAndLogged)
{
    storeInvoice();
    sqlite3_busy_timeout(App::RSysDB().handle(), 100);
    std::promise<void> holding;
    std::promise<void> release;
    std::thread holder([&, released = release.get_future()] {
        SqlConnection& db = App::RSysDB();
        SqlTransaction tx(db);
        db.prepare("update company_master set company_name = 'Busy' where company_id = 100").exec();
        holding.set_value();
        released.wait();
        tx.commit();
    });
    holding.get_future().wait();

    frmPayment* w = pay(1000, "40");
    release.set_value();
    holder.join();

    ASSERT_NE(w, nullptr);
    EXPECT_EQ(dialogs(), QStringList{frmPayment::failureMessage()});
    EXPECT_EQ(count("select count(*) from receipt_master"), 0);
    EXPECT_EQ(count("select count(*) from AR_Adjustment_Master"), 0);
    EXPECT_DOUBLE_EQ(value("select balance_amount from sales_invoice_master where sales_inv_id = 1000").toDouble(),
                     1000);
    const QString log = install->logText();
    EXPECT_TRUE(log.contains("Payment to INV1000 of 40 not saved: no transaction\n\nDatabase Error: 5\n\n"
                             "database is locked"))
        << log.right(600).toStdString();

    EXPECT_EQ(pay(1000, "40"), nullptr);
    EXPECT_EQ(count("select count(*) from receipt_master"), 1);
    EXPECT_EQ(value("select company_name from company_master where company_id = 100").toString(), "Busy");
}
