// The payment window: opening, media, the Pay rule, leaving without a payment.
#include "SettlementFixture.h"
#include "app/widgets/ClickableLabel.h"
#include "app/widgets/PagePanel.h"
#include "pos/frmPayment.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

namespace {

class PaymentWindow : public SettlementTest {
protected:
    frmPayment* open(double balance, const QString& caller = "INVOICE", const QString& code = "INV1000")
    {
        frmPayment* w = frmPayment::instance();
        EXPECT_EQ(w->setPaymentMediaCallerType(caller, code, balance), 0);
        return w;
    }
    qint64 receipts() { return testdata::count("SELECT count(*) FROM receipt_master"); }
};

}  // namespace

TEST_F(PaymentWindow, OpensModallyForTheBalanceWithTheAmountSelected)
{
    frmPayment* w = open(80.5);
    ASSERT_EQ(modal.size(), 1u);
    EXPECT_EQ(modal[0], w);
    EXPECT_EQ(w->windowTitle(), "Payment");
    EXPECT_EQ(w->txtReceiptToCode->text(), "INV1000");
    EXPECT_TRUE(w->txtReceiptToCode->isReadOnly());  // the document is the one the opener named
    EXPECT_EQ(w->txtBalanceAmount->text(), "80.5");
    EXPECT_EQ(w->txtPaymentAmount->text(), "80.5");
    EXPECT_EQ(w->txtPaymentAmount->selectedText(), "80.5");
    EXPECT_EQ(w->PaymentMedia, "Cash");
    EXPECT_EQ(w->PagePanel1->Value(), 0);
    EXPECT_EQ(w->txtChange->text(), "0.00");
    EXPECT_EQ(w->findChild<QLineEdit*>("txtPaymentAmount"), w->txtPaymentAmount);
}

TEST_F(PaymentWindow, TilesChooseTheMediumAndItsPage)
{
    frmPayment* w = open(10);
    struct Case {
        ClickableLabel* tile;
        const char* media;
        int page;
    };
    const Case cases[] = {
        {w->lbVisa_Card, "VisaCard", 2},  {w->lbMaster_Card, "MasterCard", 2}, {w->lbDiscover, "Discover", 2},
        {w->lbAMEX, "AmericanExpress", 2}, {w->lbCheque, "Cheque", 1},        {w->lbPayPal, "PayPal", 3},
        {w->lbOther, "Other", 4},         {w->lbCash, "Cash", 0},
    };
    for (const Case& c : cases) {
        c.tile->click();
        EXPECT_EQ(w->PaymentMedia, c.media);
        EXPECT_EQ(w->PagePanel1->Value(), c.page) << c.media;
    }
    // The card page keeps the last card chosen.
    EXPECT_EQ(w->StaticText6->text(), "AmericanExpress");
}

TEST_F(PaymentWindow, PayRuleRefusesNothingAmountsAndShowsChangeForTooMuch)
{
    storeInvoice(1000, 80, 80);
    frmPayment* w = open(80);
    for (const char* amount : {"", "0", "0.00", "abc"}) {
        w->txtPaymentAmount->setText(amount);
        w->lbPay_MouseDown();
        EXPECT_EQ(frmPayment::existing(), w) << amount;
        EXPECT_EQ(w->txtChange->text(), "0.00");
    }
    w->txtPaymentAmount->setText("80.01");
    w->lbPay_MouseDown();
    EXPECT_EQ(w->txtChange->text(), ".01");
    w->txtPaymentAmount->setText("100");
    w->lbPay_MouseDown();
    EXPECT_EQ(w->txtChange->text(), "20.00");
    EXPECT_EQ(w->txtPaymentAmount->text(), "80");
    EXPECT_EQ(frmPayment::existing(), w);
    EXPECT_EQ(receipts(), 0);
    // The second Pay posts the balance.
    w->lbPay_MouseDown();
    EXPECT_EQ(receipts(), 1);
    EXPECT_DOUBLE_EQ(receipttest::receiptColumn(1000, "receipt_FC_amount").toDouble(), 80);
    EXPECT_EQ(frmPayment::existing(), nullptr);
}

TEST_F(PaymentWindow, NegativeAmountsOnlyTakeANegativeBalanceBackTowardsZero)
{
    struct Case {
        double balance;
        const char* amount;
        bool posted;
    };
    const Case cases[] = {
        {50, "-10", false},   // would raise the balance and lower the paid amount
        {-20, "-30", false},  // past zero
        {-20, "10", false},   // money taken on a negative balance
        {-20, "-10", true},
        {-20, "-20", true},
    };
    int id = 1000;
    for (const Case& c : cases) {
        storeInvoice(id, 100, c.balance);
        const qint64 before = receipts();
        frmPayment* w = open(c.balance, "INVOICE", QStringLiteral("INV%1").arg(id));
        w->txtPaymentAmount->setText(c.amount);
        w->lbPay_MouseDown();
        EXPECT_EQ(receipts() - before, c.posted ? 1 : 0) << c.balance << " " << c.amount;
        EXPECT_EQ(frmPayment::existing() == nullptr, c.posted);
        if (frmPayment::existing())
            frmPayment::existing()->lbCancel_MouseDown();
        flushDeletes();
        ++id;
    }
    EXPECT_DOUBLE_EQ(invoiceColumn("balance_amount", 1003), -10);
    EXPECT_DOUBLE_EQ(invoiceColumn("balance_amount", 1004), 0);
}

TEST_F(PaymentWindow, ReturnAndEnterPayLikeTheButton)
{
    storeInvoice(1000, 100, 100);
    storeInvoice(1001, 100, 100);
    frmPayment* w = open(100);
    w->txtPaymentAmount->setText("40");
    QTest::keyClick(w->txtPaymentAmount, Qt::Key_Return);
    EXPECT_DOUBLE_EQ(invoiceColumn("balance_amount"), 60);
    flushDeletes();
    w = open(100, "INVOICE", "INV1001");
    w->txtPaymentAmount->setText("25");
    QTest::keyClick(w->txtPaymentAmount, Qt::Key_Enter);
    EXPECT_DOUBLE_EQ(invoiceColumn("balance_amount", 1001), 75);
}

TEST_F(PaymentWindow, PendingAndEscLeaveWithoutAPaymentAndTheNextOpeningStartsAfresh)
{
    storeInvoice(1000, 100, 100);
    frmPayment* w = open(100);
    w->lbPayPal_MouseDown();
    w->txtComment->setPlainText("later");
    w->txtPaymentAmount->setText("150");
    w->lbPay_MouseDown();  // shows change
    w->lbCancel_MouseDown();
    EXPECT_EQ(frmPayment::existing(), nullptr);
    flushDeletes();

    w = open(100);
    EXPECT_EQ(w->PaymentMedia, "Cash");
    EXPECT_EQ(w->PagePanel1->Value(), 0);
    EXPECT_EQ(w->txtComment->toPlainText(), "");
    EXPECT_EQ(w->txtChange->text(), "0.00");
    QTest::keyClick(w, Qt::Key_Escape);
    EXPECT_EQ(frmPayment::existing(), nullptr);
    EXPECT_EQ(testdata::count("SELECT count(*) FROM receipt_master"), 0);
    EXPECT_DOUBLE_EQ(invoiceColumn("balance_amount"), 100);
}
