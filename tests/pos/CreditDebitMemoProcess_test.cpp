// Memo processing: the adjustment row, the document's balance and paid amounts, the sales screen
// reloaded, one transaction that keeps nothing when a step fails, and the print offer.
#include "SettlementFixture.h"
#include "data/GoodsReceiveTestData.h"
#include "data/LogWatch.h"
#include "reports/ReportTestSupport.h"
#include "reports/engine/frmShowReport.h"

#include <QLineEdit>
#include <QTest>
#include <QRegularExpression>

using testdata::count;

namespace {

class CreditDebitMemoProcess : public SettlementTest {
protected:
    void SetUp() override
    {
        SettlementTest::SetUp();
        testdata::exec("INSERT INTO company_master (company_ID, company_name, Currency_symbol, defaultpapertype) "
                       "VALUES (100, 'Tavlora Rentals', 'EUR', 'A4');");
    }
    void TearDown() override
    {
        if (frmShowReport* preview = frmShowReport::existing())
            preview->close();
        flushDeletes();
        SettlementTest::TearDown();
    }

    static void setPaper(const char* paper)
    {
        SqlStatement q = App::RSysDB().prepare("UPDATE company_master SET defaultpapertype = ?1");
        q.bind(1, paper);
        ASSERT_TRUE(q.exec());
    }

    // Opens the window as the sales screen's button does, types the amount, picks the type and
    // presses Process with the answers queued: confirmation, completion, print offer.
    frmCreditDebitMemo* process(const QString& callerType, const QString& id, const QString& balance,
                                const QString& amount, const QString& type = "Credit", int confirm = 1,
                                int printAnswer = 2)
    {
        frmCreditDebitMemo* w = frmCreditDebitMemo::openFor(callerType, id, balance);
        w->txtAdjustAmount->setText(amount);
        w->pmTypeName->setListIndex(type == "Debit" ? 1 : 0);
        messages.answer(confirm);
        messages.answer(1);
        messages.answer(printAnswer);
        w->cmdProcess_Action();
        return frmCreditDebitMemo::existing();  // null once a processed memo closed the window
    }

    static QVariant arColumn(const char* column, int id = 1000)
    {
        return testdata::value(
            QStringLiteral("SELECT %1 FROM AR_Adjustment_master WHERE adjustment_id = ?1").arg(QLatin1String(column)), id);
    }
    static QVariant apColumn(const char* column, int id = 1000)
    {
        return testdata::value(
            QStringLiteral("SELECT %1 FROM AP_Adjustment_master WHERE adjustment_Id = ?1").arg(QLatin1String(column)), id);
    }
    static double orderColumn(const char* column, int id = 1007)
    {
        return testdata::value(
                   QStringLiteral("SELECT %1 FROM LPO_master WHERE LPO_identity = ?1").arg(QLatin1String(column)), id)
            .toDouble();
    }
};

const QString kRefusal = "Adjust amount cannot be low or equal to zero";

}  // namespace

TEST_F(CreditDebitMemoProcess, AmountsThatAreNotAboveZeroAreRefused)
{
    storeInvoice(1000, 100, 100);
    for (const char* amount : {"", "0", "-5", "abc", "+.00", "1e999"}) {
        SCOPED_TRACE(amount);
        messages.clear();
        frmCreditDebitMemo* w = frmCreditDebitMemo::openFor("AR_Adjustment_Master", "1000", "100.00");
        w->txtAdjustAmount->setText(amount);
        w->cmdProcess_Action();
        ASSERT_EQ(messages.dialogs().size(), 1u);
        const MessageDialogRequest& d = messages.dialogs().front();
        EXPECT_EQ(d.message, kRefusal);
        EXPECT_EQ(d.actionCaption, "ok");
        EXPECT_FALSE(d.showCancel || d.showAlternate);
        EXPECT_EQ(w->focusWidget(), w->txtAdjustAmount);
        EXPECT_EQ(frmCreditDebitMemo::existing(), w);
    }
    EXPECT_EQ(count("SELECT count(*) FROM AR_Adjustment_master"), 0);
    EXPECT_DOUBLE_EQ(invoiceColumn("balance_amount"), 100);
}

TEST_F(CreditDebitMemoProcess, CancelOrAnotherCallerWritesNothingAndKeepsTheWindow)
{
    storeInvoice(1000, 100, 100);
    frmCreditDebitMemo* w = process("AR_Adjustment_Master", "1000", "100.00", "30", "Credit", 2);
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(messages.dialogs().size(), 1u);
    const MessageDialogRequest& confirm = messages.dialogs().front();
    EXPECT_EQ(confirm.message, "Are you confirm to process ?");
    EXPECT_EQ(confirm.actionCaption, "Process");
    EXPECT_EQ(confirm.cancelCaption, "Cancel");
    EXPECT_FALSE(confirm.showAlternate);
    EXPECT_EQ(confirm.defaultButton, 1);
    delete w;

    // A caller type of neither side, and an invoice memo whose statement is not "Invoice".
    messages.clear();
    w = process("Booking", "1000", "100.00", "30");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(messages.dialogMessages(), QStringList{"Are you confirm to process ?"});
    delete w;
    messages.clear();
    w = frmCreditDebitMemo::openFor("AR_Adjustment_Master", "1000", "100.00");
    w->pmStatement->setListIndex(-1);
    w->txtAdjustAmount->setText("30");
    messages.answer(1);
    w->cmdProcess_Action();
    EXPECT_EQ(frmCreditDebitMemo::existing(), w);
    EXPECT_EQ(messages.dialogMessages(), QStringList{"Are you confirm to process ?"});
    EXPECT_EQ(w->txtMemoID->text(), "");

    EXPECT_EQ(count("SELECT count(*) FROM AR_Adjustment_master"), 0);
    EXPECT_DOUBLE_EQ(invoiceColumn("balance_amount"), 100);
    EXPECT_DOUBLE_EQ(invoiceColumn("paid_FC_amount"), 0);
}

TEST_F(CreditDebitMemoProcess, InvoiceCreditAndDebitMoveBalanceAndPaidAmount)
{
    struct Case {
        const char* type;
        const char* amount;
        double adjusted;     // stored signed adjustment
        double rowBalance;   // B - S
        double balance;      // the invoice's balance after
        double paid;         // its paid amounts after
    };
    const Case cases[] = {
        {"Credit", "30", 30, 70, 70, 30},
        {"Debit", "+12.50", -12.5, 82.5, 82.5, 17.5},  // as the field displays a typed amount
    };
    storeInvoice(1000, 100, 100);
    screen->lbInv_No->setText("1000");
    int id = 1000;
    QString shown = "100.00";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        messages.clear();
        LogWatch log(*install);
        frmCreditDebitMemo* w = frmCreditDebitMemo::openFor("AR_Adjustment_Master", "1000", shown);
        QPointer<frmCreditDebitMemo> guard(w);
        w->txtAdjustAmount->setText(c.amount);
        w->pmTypeName->setListIndex(QString(c.type) == "Debit" ? 1 : 0);
        messages.answer(1);
        messages.answer(1);
        messages.answer(2);
        const double before = modGlobal::nowSeconds();
        w->cmdProcess_Action();

        EXPECT_EQ(messages.dialogMessages(),
                  (QStringList{"Are you confirm to process ?", "Process compete",
                               "Do you want to print the credit/debit memo ?"}));
        EXPECT_EQ(frmCreditDebitMemo::existing(), nullptr);
        ASSERT_TRUE(guard);  // closed, deleted by the event loop later
        EXPECT_EQ(guard->txtMemoID->text(), QString::number(id));
        const QString date = guard->txtDate->text();
        EXPECT_TRUE(QRegularExpression("^\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d$").match(date).hasMatch()) << date.toStdString();
        EXPECT_NEAR(modGlobal::ConvertSQLDateTimeToDouble(date), before, 2);

        EXPECT_EQ(arColumn("adj_document_type", id).toString(), c.type);
        EXPECT_EQ(arColumn("company_prefix", id).toString(), "DC");
        EXPECT_EQ(arColumn("branch_prefix", id).toString(), "HO");
        EXPECT_EQ(arColumn("adj_document_identity", id).toInt(), 1000);
        EXPECT_EQ(arColumn("adj_document_no", id).toString(), "INV1000");
        EXPECT_EQ(arColumn("adj_document_prefix", id).toString(), "INV");
        EXPECT_DOUBLE_EQ(arColumn("adj_document_amount", id).toDouble(), modGlobal::leadingNumber(shown));
        EXPECT_DOUBLE_EQ(arColumn("adj_document_FC_Amount", id).toDouble(), modGlobal::leadingNumber(shown));
        EXPECT_DOUBLE_EQ(arColumn("adj_document_adjusted_amount", id).toDouble(), c.adjusted);
        EXPECT_DOUBLE_EQ(arColumn("adj_document_adjusted_FC_amount", id).toDouble(), c.adjusted);
        EXPECT_DOUBLE_EQ(arColumn("adj_document_bal_amount", id).toDouble(), c.rowBalance);
        EXPECT_DOUBLE_EQ(arColumn("adj_document_bal_fc_amount", id).toDouble(), c.rowBalance);
        EXPECT_EQ(arColumn("currency_code", id).toString(), "0");
        EXPECT_EQ(arColumn("currency_symbol", id).toString(), "EUR");
        EXPECT_EQ(arColumn("customer_code", id).toString(), "CUC1007");  // the invoice's, not the screen's
        EXPECT_EQ(arColumn("customer_name", id).toString(), "Ann Lee");
        EXPECT_DOUBLE_EQ(arColumn("exchange_rate", id).toDouble(), 1.0);
        EXPECT_EQ(arColumn("fc_revaluation_flag", id).toInt(), 0);
        EXPECT_EQ(arColumn("year_end_flag", id).toInt(), 0);

        EXPECT_DOUBLE_EQ(invoiceColumn("balance_amount"), c.balance);
        EXPECT_DOUBLE_EQ(invoiceColumn("paid_amount"), c.paid);
        EXPECT_DOUBLE_EQ(invoiceColumn("paid_FC_amount"), c.paid);
        EXPECT_EQ(screen->lbInv_No->text(), "1000");
        shown = screen->lbBalanceAmt->text();
        EXPECT_DOUBLE_EQ(modGlobal::leadingNumber(shown), c.balance);
        EXPECT_EQ(frmShowReport::existing(), nullptr);  // "Cancel" on the print offer
        flushDeletes();
        ++id;
    }
    EXPECT_EQ(count("SELECT count(*) FROM AR_Adjustment_master"), 2);
}

TEST_F(CreditDebitMemoProcess, PurchaseOrderCreditAndDebit)
{
    grtest::addOrder(1007, "VEC1004", "Acme", 10, 100);
    storeInvoice(1000, 100, 100);
    // The customer side already has a memo: the vendor side counts its own ids.
    EXPECT_EQ(process("AR_Adjustment_Master", "1000", "100.00", "5"), nullptr);
    flushDeletes();

    EXPECT_EQ(process("AP_Adjustment_Master", "1007", "100.00", "20"), nullptr);
    flushDeletes();
    EXPECT_DOUBLE_EQ(orderColumn("paid_To_Vendor_Amt"), 30);
    EXPECT_DOUBLE_EQ(orderColumn("balance_amount"), 80);
    EXPECT_EQ(screen->lbPO_No->text(), "1007");
    EXPECT_DOUBLE_EQ(modGlobal::leadingNumber(screen->lbBalanceAmt->text()), 80);

    EXPECT_EQ(apColumn("adj_document_type").toString(), "Credit");
    EXPECT_EQ(apColumn("company_prefix").toString(), "CP");
    EXPECT_EQ(apColumn("branch_prefix").toString(), "BP");
    EXPECT_EQ(apColumn("adj_document_identity").toInt(), 1007);
    EXPECT_EQ(apColumn("adj_document_no").toString(), "LPO1007");
    EXPECT_EQ(apColumn("adj_document_prefix").toString(), "LPO");
    EXPECT_DOUBLE_EQ(apColumn("adj_document_amount").toDouble(), 100);
    EXPECT_DOUBLE_EQ(apColumn("adj_document_adjusted_fc_amount").toDouble(), 20);
    EXPECT_DOUBLE_EQ(apColumn("adj_document_bal_amount").toDouble(), 80);
    EXPECT_DOUBLE_EQ(apColumn("adj_document_bal_fc_amount").toDouble(), 80);
    EXPECT_EQ(apColumn("Currency_code").toString(), "");
    EXPECT_EQ(apColumn("Currency_symbol").toString(), "EUR");
    EXPECT_EQ(apColumn("vendor_code").toString(), "VEN1004");
    EXPECT_EQ(apColumn("vendor_name").toString(), "Acme");
    EXPECT_DOUBLE_EQ(apColumn("exchange_rate").toDouble(), 0);

    // A debit larger than the balance is accepted: the balance goes back up past the start.
    EXPECT_EQ(process("AP_Adjustment_Master", "1007", "80.00", "150", "Debit"), nullptr);
    EXPECT_DOUBLE_EQ(orderColumn("paid_To_Vendor_Amt"), -120);
    EXPECT_DOUBLE_EQ(orderColumn("balance_amount"), 230);
    EXPECT_DOUBLE_EQ(apColumn("adj_document_adjusted_amount", 1001).toDouble(), -150);
    EXPECT_DOUBLE_EQ(apColumn("adj_document_bal_amount", 1001).toDouble(), 230);
}

TEST_F(CreditDebitMemoProcess, ACreditLargerThanTheBalanceLeavesItNegative)
{
    storeInvoice(1000, 100, 40);
    EXPECT_EQ(process("AR_Adjustment_Master", "1000", "40.00", "55"), nullptr);
    EXPECT_DOUBLE_EQ(invoiceColumn("balance_amount"), -15);
    EXPECT_DOUBLE_EQ(arColumn("adj_document_bal_amount").toDouble(), -15);
}

TEST_F(CreditDebitMemoProcess, AFailedWriteKeepsNothingAndTheWindowStaysOpen)
{
    storeInvoice(1000, 100, 100);
    grtest::addOrder(1007, "VEC1004", "Acme", 10, 100);
    struct Case {
        const char* what;
        const char* callerType;
        const char* id;
        const char* blocked;  // table whose writes fail; nullptr: none
    };
    const Case cases[] = {
        {"the invoice memo row", "AR_Adjustment_Master", "1000", "AR_Adjustment_master"},
        {"the invoice amounts", "AR_Adjustment_Master", "1000", "sales_invoice_master"},
        {"no such invoice", "AR_Adjustment_Master", "4242", nullptr},
        {"the order memo row", "AP_Adjustment_Master", "1007", "AP_Adjustment_master"},
        {"no such order", "AP_Adjustment_Master", "4242", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.blocked)
            testdata::blockWrites(c.blocked);
        messages.clear();
        LogWatch log(*install);
        frmCreditDebitMemo* w = process(c.callerType, c.id, "100.00", "30");
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(messages.dialogMessages(),
                  (QStringList{"Are you confirm to process ?", frmCreditDebitMemo::failureMessage()}));
        EXPECT_EQ(w->txtMemoID->text(), "");
        EXPECT_EQ(w->focusWidget(), w->txtAdjustAmount);
        EXPECT_FALSE(testdata::logged(log.text(), "frmCreditDebitMemo.cmdProcess_Action()").isEmpty());
        EXPECT_EQ(count("SELECT count(*) FROM AR_Adjustment_master"), 0);
        EXPECT_EQ(count("SELECT count(*) FROM AP_Adjustment_master"), 0);
        EXPECT_DOUBLE_EQ(invoiceColumn("balance_amount"), 100);
        EXPECT_DOUBLE_EQ(invoiceColumn("paid_FC_amount"), 0);
        EXPECT_DOUBLE_EQ(orderColumn("balance_amount"), 100);
        EXPECT_DOUBLE_EQ(orderColumn("paid_To_Vendor_Amt"), 10);
        delete w;
        if (c.blocked)
            testdata::exec(QStringLiteral("DROP TRIGGER block_update_%1; DROP TRIGGER block_insert_%1; "
                                          "DROP TRIGGER block_delete_%1;")
                               .arg(QLatin1String(c.blocked)));
    }

    // Once the fault is gone the same memo goes through.
    messages.clear();
    EXPECT_EQ(process("AR_Adjustment_Master", "1000", "100.00", "30"), nullptr);
    EXPECT_TRUE(messages.dialogMessages().contains("Process compete"));
    EXPECT_EQ(arColumn("adjustment_id").toInt(), 1000);
}

TEST_F(CreditDebitMemoProcess, ThePrintOfferPreviewsOrPrintsTheMemoDocumentOnSheetsOnly)
{
    RecordingOutput output;
    storeInvoice(1000, 100, 100);
    grtest::addOrder(1007, "VEC1004", "Acme", 10, 100);

    // The user types the amount and clicks Process; the answers: confirm, done, the print offer.
    const auto processByHand = [&](const QString& callerType, const QString& id, const QString& balance,
                                   const QString& amount, int printAnswer) {
        frmCreditDebitMemo* w = frmCreditDebitMemo::openFor(callerType, id, balance);
        EXPECT_TRUE(w->isVisible());
        QTest::mouseClick(w->txtAdjustAmount, Qt::LeftButton);
        QTest::keyClicks(w->txtAdjustAmount, amount);
        messages.answer(1);
        messages.answer(1);
        messages.answer(printAnswer);
        QTest::mouseClick(w->cmdProcess, Qt::LeftButton);
        EXPECT_EQ(frmCreditDebitMemo::existing(), nullptr);
    };

    // "Preview" on A4: the invoice memo, heading, the new credit row and the status legend, stays
    // shown in the preview window.
    messages.clear();
    processByHand("AR_Adjustment_Master", "1000", "100.00", "30", 1);
    const MessageDialogRequest& offer = messages.dialogs().back();
    EXPECT_EQ(offer.message, "Do you want to print the credit/debit memo ?");
    EXPECT_EQ(offer.explanation, "You can print the it from the report tool later.");
    EXPECT_EQ(offer.actionCaption, "Preview");
    EXPECT_EQ(offer.cancelCaption, "Cancel");
    EXPECT_EQ(offer.alternateCaption, "Print Direct");
    EXPECT_EQ(offer.icon, 3);
    frmShowReport* preview = frmShowReport::existing();
    ASSERT_NE(preview, nullptr);
    EXPECT_TRUE(preview->isVisible());
    EXPECT_EQ(preview->windowTitle(), "Show Report");
    VedozAzuzov& report = preview->report();
    EXPECT_EQ(report.preview().zoom, 50);
    EXPECT_EQ(report.state().PaperHeight, report.mm2px(297));
    const ReportPage& page = report.page(0);
    const QStringList texts = page.plainText().split('\n');
    for (const char* expected : {"Invoice (CR/DR)", "Invoice No :", "INV1000", "Type", "Doc. No", "Bef. Bal. ($)",
                                 "Adj. Amt ($)", "Final Bal. ($)", "Status *", "* Status :"})
        EXPECT_TRUE(texts.contains(expected)) << expected;
    const int row = texts.indexOf("Credit");
    ASSERT_GE(row, 0);
    EXPECT_EQ(texts.mid(row, 6), (QStringList{"Credit", "INV1000", "100.00", "30.00", "70.00", "0"}));
    EXPECT_TRUE(output.printed.empty());
    preview->close();
    flushDeletes();

    // "Print Direct" on A5 for a purchase order: the order memo is printed, the preview window
    // ends closed.
    setPaper("A5");
    processByHand("AP_Adjustment_Master", "1007", "100.00", "20", 3);
    ASSERT_EQ(output.printed.size(), 1u);
    EXPECT_EQ(output.printed[0].job.pageCount, 1);
    EXPECT_EQ(frmShowReport::existing(), nullptr);
    flushDeletes();

    // Rolls: the memo window prints the sheets only; neither answer prints or shows anything.
    for (const char* paper : {"72mm", "60mm"}) {
        setPaper(paper);
        for (int answer : {1, 3}) {
            messages.clear();
            EXPECT_EQ(process("AR_Adjustment_Master", "1000", "70.00", "1", "Credit", 1, answer), nullptr);
            EXPECT_EQ(messages.dialogMessages().back(), "Do you want to print the credit/debit memo ?");
            EXPECT_EQ(frmShowReport::existing(), nullptr);
            flushDeletes();
        }
    }
    EXPECT_EQ(output.printed.size(), 1u);
}
