// The payment posting: receipt, credit row, the document's balance and paid amounts, the sales
// screen reloaded; one transaction that keeps nothing when a step fails.
#include "data/LogWatch.h"
#include "SettlementFixture.h"
#include "data/modDBE_booking.h"
#include "pos/frmPayment.h"

#include <QLineEdit>
#include <QPlainTextEdit>

using testdata::count;
using receipttest::adjustmentColumn;
using receipttest::receiptColumn;

namespace {

class PaymentPosting : public SettlementTest {
protected:
    void SetUp() override
    {
        SettlementTest::SetUp();
        testdata::exec("INSERT INTO company_master (company_ID, Currency_symbol) VALUES (100, 'EUR');");
        screen->lbCust_ID->setText("1009");
        screen->lbCust_Name->setText("Screen Customer");
    }

    // Opens the window, lets `prepare` choose a medium or type notes, then pays `amount`.
    frmPayment* pay(const QString& caller, const QString& code, double balance, const QString& amount,
                    const std::function<void(frmPayment*)>& prepare = {})
    {
        frmPayment* w = frmPayment::instance();
        w->setPaymentMediaCallerType(caller, code, balance);
        if (prepare)
            prepare(w);
        w->txtPaymentAmount->setText(amount);
        w->lbPay_MouseDown();
        return frmPayment::existing();  // null once the posting closed the window
    }

    void storeBooking(int id, double balance)
    {
        modDataType::Bkg_Master b;
        b.Booking_No = QStringLiteral("BKG%1").arg(id);
        b.Booking_Id = id;
        b.Customer_Code = "CUC1009";
        b.Customer_Name = "Screen Customer";
        b.Booking_Total_Amount = b.Booking_FC_Total_Amount = balance;
        b.Balance_Amount = balance;
        b.Booking_Date = b.Last_Update = testdata::at(2024, 5, 1, 10);
        ASSERT_EQ(modDBE::Insert_Booking_Master(b), 1) << App::RSysDB().errorText().toStdString();
    }

    double bookingColumn(const char* column, int id)
    {
        return testdata::value(
                   QStringLiteral("SELECT %1 FROM booking_master WHERE Booking_Id = ?1").arg(QLatin1String(column)), id)
            .toDouble();
    }
};

}  // namespace

TEST_F(PaymentPosting, APartialCashPaymentOnAnInvoice)
{
    storeInvoice(1000, 100, 100);
    EXPECT_EQ(pay("INVOICE", "INV1000", 100, "40", [](frmPayment* w) { w->txtComment->setPlainText("first part"); }),
              nullptr);

    EXPECT_EQ(receiptColumn(1000, "Receipt_No").toString(), "REC1000");
    EXPECT_EQ(receiptColumn(1000, "receipt_type").toString(), "Cash");
    EXPECT_EQ(receiptColumn(1000, "receipt_to_code").toString(), "INV1000");
    EXPECT_EQ(receiptColumn(1000, "receipt_to_name").toString(), "Ann Lee");  // from the invoice
    EXPECT_EQ(receiptColumn(1000, "Receipt_to_name_code").toString(), "CUC1007");
    EXPECT_EQ(receiptColumn(1000, "receipt_comments").toString(), "first part");
    EXPECT_DOUBLE_EQ(receiptColumn(1000, "receipt_FC_amount").toDouble(), 40);
    EXPECT_DOUBLE_EQ(receiptColumn(1000, "adjusted_FC_amount").toDouble(), 100);
    EXPECT_DOUBLE_EQ(receiptColumn(1000, "balance_fc_amount").toDouble(), 60);
    EXPECT_EQ(receiptColumn(1000, "processed_flag").toInt(), 1);
    EXPECT_EQ(receiptColumn(1000, "company_prefix").toString(), "");
    EXPECT_EQ(receiptColumn(1000, "employee_code").toString(), "1000");
    EXPECT_DOUBLE_EQ(receiptColumn(1000, "exchange_rate").toDouble(), 0);

    EXPECT_EQ(adjustmentColumn("REC1000", "adj_document_type").toString(), "Credit");
    EXPECT_EQ(adjustmentColumn("REC1000", "adj_document_identity").toInt(), 1000);
    EXPECT_DOUBLE_EQ(adjustmentColumn("REC1000", "adj_document_amount").toDouble(), 100);
    EXPECT_DOUBLE_EQ(adjustmentColumn("REC1000", "adj_document_adjusted_FC_amount").toDouble(), 40);
    EXPECT_DOUBLE_EQ(adjustmentColumn("REC1000", "adj_document_bal_fc_amount").toDouble(), 60);
    EXPECT_DOUBLE_EQ(adjustmentColumn("REC1000", "exchange_rate").toDouble(), 1.0);
    EXPECT_EQ(adjustmentColumn("REC1000", "currency_symbol").toString(), "EUR");
    EXPECT_EQ(adjustmentColumn("REC1000", "customer_code").toString(), "CUC1009");  // the screen's customer
    EXPECT_EQ(adjustmentColumn("REC1000", "customer_name").toString(), "Screen Customer");

    EXPECT_DOUBLE_EQ(invoiceColumn("balance_amount"), 60);
    EXPECT_DOUBLE_EQ(invoiceColumn("paid_amount"), 40);
    EXPECT_DOUBLE_EQ(invoiceColumn("paid_FC_amount"), 40);
    EXPECT_EQ(screen->lbBalanceAmt->text(), "60.00");
    EXPECT_EQ(screen->lbInv_No->text(), "1000");
}

TEST_F(PaymentPosting, PaymentsInSeveralMediaSettleTheInvoice)
{
    storeInvoice(1000, 100, 100);
    struct Case {
        void (frmPayment::*tile)();
        const char* amount;
        const char* type;
        const char* cardCode;
    };
    const Case cases[] = {
        {&frmPayment::lbVisa_Card_MouseDown, "30", "VisaCard", "VC"},
        {&frmPayment::lbCheque_MouseDown, "20", "Cheque", ""},
        {&frmPayment::lbPayPal_MouseDown, "25", "PayPal", ""},
        {&frmPayment::lbAMEX_MouseDown, "25", "AmericanExpress", "AMEX"},
    };
    double balance = 100;
    int receipt = 1000;
    for (const Case& c : cases) {
        pay("INVOICE", "INV1000", balance, c.amount, [&](frmPayment* w) {
            (w->*c.tile)();
            w->txtCreditCardNo->setText("4111 1111 1111 1234");
            w->txtChequeNo->setText("CHQ-77");
            w->txtPayPalEmail->setText("ann@example.com");
        });
        flushDeletes();
        balance -= modGlobal::leadingNumber(c.amount);
        EXPECT_EQ(receiptColumn(receipt, "receipt_type").toString(), c.type);
        EXPECT_EQ(receiptColumn(receipt, "creditcard_code").toString(), c.cardCode);
        // Only the chosen medium's detail is kept; a card number only masked.
        const bool card = *c.cardCode != 0;
        EXPECT_EQ(receiptColumn(receipt, "creditcard_no").toString(), card ? "**** **** **** 1234" : "");
        EXPECT_EQ(receiptColumn(receipt, "creditcard_name").toString(), card ? c.type : "");
        EXPECT_EQ(receiptColumn(receipt, "receipt_cheque_no").toString(), QString(c.type) == "Cheque" ? "CHQ-77" : "");
        EXPECT_EQ(receiptColumn(receipt, "Receipt_Cheque_ref").toString(),
                  QString(c.type) == "PayPal" ? "ann@example.com" : "");
        EXPECT_DOUBLE_EQ(receiptColumn(receipt, "balance_fc_amount").toDouble(), balance);
        ++receipt;
    }
    EXPECT_DOUBLE_EQ(invoiceColumn("balance_amount"), 0);
    EXPECT_DOUBLE_EQ(invoiceColumn("paid_FC_amount"), 100);
    std::vector<int> ids;
    ASSERT_EQ(modDBE::getSales_Invoice_Master_ReceiptID(1000, ids), 1);
    EXPECT_EQ(ids, (std::vector<int>{1000, 1001, 1002, 1003}));
    EXPECT_EQ(count("SELECT count(*) FROM AR_Adjustment_master"), 4);
}

TEST_F(PaymentPosting, DepositsOnABookingStayOpenUntilCarriedOver)
{
    storeBooking(7, 200);
    EXPECT_EQ(pay("BOOKING", "BKG7", 200, "50", [](frmPayment* w) { w->txtComment->setPlainText("half now"); }), nullptr);
    flushDeletes();
    EXPECT_EQ(pay("booking", "BKG7", 150, "30"), nullptr);

    EXPECT_EQ(receiptColumn(1000, "receipt_comments").toString(), "(Deposit)half now");
    EXPECT_EQ(receiptColumn(1001, "receipt_comments").toString(), "(Deposit)");
    EXPECT_EQ(receiptColumn(1000, "company_prefix").toString(), "CP");
    EXPECT_EQ(receiptColumn(1000, "branch_prefix").toString(), "BP");
    EXPECT_EQ(receiptColumn(1000, "processed_flag").toInt(), 0);
    EXPECT_EQ(receiptColumn(1000, "currency_symbol").toString(), "EUR");
    EXPECT_EQ(receiptColumn(1000, "receipt_to_code").toString(), "BKG7");
    EXPECT_EQ(receiptColumn(1000, "receipt_to_name").toString(), "Screen Customer");
    EXPECT_EQ(receiptColumn(1000, "Receipt_to_name_code").toString(), "CUC1009");
    EXPECT_DOUBLE_EQ(receiptColumn(1001, "balance_fc_amount").toDouble(), 120);

    EXPECT_DOUBLE_EQ(bookingColumn("balance_amount", 7), 120);
    EXPECT_DOUBLE_EQ(bookingColumn("paid_FC_amount", 7), 80);
    EXPECT_DOUBLE_EQ(modDBE::getBooking_Remain_Deposit(7), 80);
    std::vector<int> open;
    ASSERT_EQ(modDBE::getBooking_Remain_Deposit_ReceiptID(7, open), 1);
    EXPECT_EQ(open, (std::vector<int>{1000, 1001}));
    EXPECT_EQ(screen->lbBkg_No->text(), "7");
    EXPECT_EQ(screen->lbBalanceAmt->text(), "120.00");
}

TEST_F(PaymentPosting, OtherCallerTypesWriteNothingAndClose)
{
    storeInvoice(1000, 100, 100);
    for (const char* caller : {"PO", ""}) {
        EXPECT_EQ(pay(caller, "INV1000", 100, "10"), nullptr);
        flushDeletes();
    }
    EXPECT_EQ(count("SELECT count(*) FROM receipt_master"), 0);
    EXPECT_EQ(pay("invoice", "INV1000", 100, "12.5abc"), nullptr);  // letter case ignored
    EXPECT_DOUBLE_EQ(receiptColumn(1000, "receipt_FC_amount").toDouble(), 12.5);
}

TEST_F(PaymentPosting, AFailedStepKeepsNothingAndTheWindowStaysOpen)
{
    struct Case {
        const char* name;
        std::function<void()> breakIt;
    };
    const Case cases[] = {
        {"adjustment insert", [] { testdata::blockWrites("AR_Adjustment_master"); }},
        {"invoice update", [] { testdata::blockWrites("sales_invoice_master"); }},
        {"next receipt id", [] { testdata::dropTable("receipt_master"); }},
    };
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        storeInvoice(1000, 100, 100);
        c.breakIt();
        LogWatch log(*install);
        frmPayment* w = pay("INVOICE", "INV1000", 100, "40");
        ASSERT_NE(w, nullptr) << c.name;
        EXPECT_EQ(messages.dialogMessages(), QStringList{frmPayment::failureMessage()}) << c.name;
        EXPECT_TRUE(log.text().contains("\tfrmPayment.cmdPay_Click() : Payment to INV1000 of 40 not saved")) << c.name;
        EXPECT_DOUBLE_EQ(invoiceColumn("balance_amount"), 100) << c.name;
        EXPECT_DOUBLE_EQ(invoiceColumn("paid_FC_amount"), 0) << c.name;
        EXPECT_EQ(count("SELECT count(*) FROM AR_Adjustment_master"), 0) << c.name;
        if (QString(c.name) != "next receipt id") {
            EXPECT_EQ(count("SELECT count(*) FROM receipt_master"), 0) << c.name;
        }
        w->lbCancel_MouseDown();
        messages.clear();
    }
}

TEST_F(PaymentPosting, AnInvoiceThatIsNotStoredIsNotPaid)
{
    frmPayment* w = pay("INVOICE", "INV1000", 100, "40");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(count("SELECT count(*) FROM receipt_master"), 0);
    EXPECT_EQ(messages.dialogMessages(), QStringList{frmPayment::failureMessage()});
}
