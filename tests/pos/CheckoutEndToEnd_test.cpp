// A sale as a cashier makes it on the shown sales screen: barcodes scanned into the search box, the
// add-line dialog adding the lines, check out, payment in two media, the 80 mm document, start-over,
// all through input events on the real controls and the real modal loops.
#include "EndToEndFixture.h"
#include "reports/CompanyPaper.h"
#include "reports/ReportTestSupport.h"
#include "reports/documents/InvoiceWithReceipt80Report.h"
#include "reports/engine/VedozAzuzov.h"

#include <QLineEdit>
#include <QPushButton>
#include <sqlite3.h>

using itemtest::count;
using itemtest::value;

namespace {

class CheckoutEndToEndTest : public EndToEndTest {
protected:
    void SetUp() override
    {
        EndToEndTest::SetUp();
        // Both acknowledgment-mail options on (copy to the shop, mail to the customer).
        itemtest::insertShop("72mm", true, "shop@example.com");
        itemtest::exec("insert into customer_master (Customer_ID, Customer_Code, Customer_Name, Customer_Email) "
                       "values (1000, 'CUC1000', 'CASH', 'cash@example.com')");

        // A stock item with 3 units and a non-stock item, both at 25.
        itemtest::addItem(2001, "1", "FIFO");
        itemtest::receive(2001, 3, 4.0, "2024-01-01 10:00:00");
        ASSERT_EQ(modDBE::refreshItemStockFigures(2001), 1);
        itemtest::addItem(2002, "2");
        setMode("By Barcode");
        logIn();
    }

    // The scan opened the add-line dialog over the screen: the quantity typed in, then "Add"; the
    // dialog closes and the search box has the focus again.
    void addWithDialog(const QString& qty)
    {
        QPointer<frmInvAddItem> d = frmInvAddItem::existing();
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(QApplication::activeModalWidget(), d.data());
        type(d->txtInv_Qty, qty);
        click(d->cmdAdd);
        QCoreApplication::processEvents();
        EXPECT_TRUE(d.isNull() || !d->isVisible());
        EXPECT_EQ(frmInvAddItem::existing(), nullptr);
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << modalName().toStdString();
        EXPECT_EQ(visibleWindows(), QStringList{"frmSalesInvoice"});
        EXPECT_EQ(QApplication::focusWidget(), screen->txtProdSearch);
    }

    // An aggregate in place of sum() that always fails.
    static void failingStep(sqlite3_context* c, int, sqlite3_value**) { sqlite3_result_error(c, "sum failed", -1); }
    static void failingFinal(sqlite3_context* c) { sqlite3_result_error(c, "sum failed", -1); }

    static QString invoiceText(const char* expression)
    {
        return value(QStringLiteral("select %1 from sales_invoice_master where sales_inv_id = 1000").arg(expression))
            .toString();
    }
};

}  // namespace

TEST_F(CheckoutEndToEndTest, ScannedItemsAreAddedCheckedOutPaidInTwoMediaAndPreviewedOn80mm)
{
    RecordingOutput output;

    scan("BC2001");
    addWithDialog("2");
    scan("bc2002");
    addWithDialog("1");
    ASSERT_EQ(screen->lbInv_Detail->ListCount(), 2);
    EXPECT_EQ(screen->lbTotalAmt->text(), "75.00");
    EXPECT_EQ(screen->lbBalanceAmt->text(), "75.00");
    EXPECT_EQ(count("select count(*) from sales_invoice_master"), 0);  // nothing stored before checkout

    // Check out: confirm, pay 30 in cash, preview the document.
    runWithModals({answer("Do you confirm to create this invoice now ?", "Confirm"), pay(&frmPayment::lbCash, "30"),
                   answer("Do you want to print the invoice with receipt now ?", "Preview")},
                  [&] { click(screen->cmdCheckOut); });
    QCoreApplication::processEvents();
    EXPECT_EQ(frmPayment::existing(), nullptr);

    // The header and its two lines.
    EXPECT_EQ(invoiceText("sales_inv_no || '|' || customer_code || '|' || employee_id || '|' || currency_symbol || "
                          "'|' || sales_inv_total_amount"),
              "INV1000|CUC1000|1000|EUR|75.0");
    EXPECT_EQ(value("select group_concat(x) from (select item_no || ':' || sales_inv_qty || ':' || delivery_flag || ':' "
                    "|| sales_inv_fc_item_amount as x from sales_invoice_detail where sales_inv_no = 'INV1000' "
                    "order by item_no)")
                  .toString(),
              "ITE2001:2:STOCK_SALES:50.0,ITE2002:1:NON_STOCK_SALES:25.0");

    // The stock item: two units out of the oldest receipt, one left; the non-stock item its own row.
    EXPECT_EQ(count("select count(*) from stock_movement where item_code = 'ITE2001' and document_type = 'OUT' "
                    "and document_no = 'INV1000'"),
              2);
    EXPECT_EQ(count("select count(*) from stock_movement where item_code = 'ITE2001' and sold_flag = 0 "
                    "and document_type <> 'OUT'"),
              1);
    EXPECT_EQ(value("select stock_in_hand from item_master where item_id = 2001").toInt(), 1);
    EXPECT_EQ(count("select count(*) from stock_movement where item_code = 'ITE2002'"), 0);
    EXPECT_EQ(count("select count(*) from non_stock_movement"), 1);

    // The preview of the 80 mm document over the screen, nothing printed.
    ASSERT_NE(frmShowReport::existing(), nullptr);
    EXPECT_EQ(visibleWindows(), (QStringList{"frmSalesInvoice", "frmShowReport"}));
    VedozAzuzov& report = frmShowReport::existing()->report();
    ASSERT_GE(report.state().PagesCount, 1);
    const QString text = report.page(0).plainText();
    for (const char* expected : {"Tavlora Shop", "Invoice & Receipt", "No.: INV1000", "Item 2001", "Item 2002",
                                 "Amt(EUR)", "75.00", "Receipt", "Cash", "30.00", "Thanks for your order !"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected << "\n" << text.toStdString();
    EXPECT_TRUE(output.printed.empty());
    click(frmShowReport::existing()->cmdExit);
    QCoreApplication::processEvents();
    EXPECT_EQ(frmShowReport::existing(), nullptr);
    EXPECT_EQ(visibleWindows(), QStringList{"frmSalesInvoice"});

    // The rest by card on the saved invoice.
    EXPECT_EQ(screen->lbInv_No->text(), "1000");
    EXPECT_EQ(screen->lbBalanceAmt->text(), "45.00");
    runWithModals({answer("Do you want to make a payment now ?", "Pay"), pay(&frmPayment::lbVisa_Card, "45"),
                   answer("Do you want to print the receipt  ?", "Cancel")},
                  [&] { click(screen->cmdCheckOut); });
    QCoreApplication::processEvents();

    EXPECT_EQ(value("select group_concat(x) from (select receipt_type || ':' || receipt_FC_amount || ':' || "
                    "balance_fc_amount as x from receipt_master where receipt_to_code = 'INV1000' "
                    "order by receipt_identity)")
                  .toString(),
              "Cash:30.0:45.0,VisaCard:45.0:0.0");
    EXPECT_EQ(invoiceText("paid_FC_amount || '|' || balance_amount"), "75.0|0.0");
    EXPECT_EQ(count("select count(*) from sales_invoice_master"), 1);

    // One mail row for each checkout, to the customer with the shop in copy, waiting to be sent.
    EXPECT_EQ(value("select group_concat(x) from (select Document_Code || '|' || Document_ID || '|' || Document_Type || "
                    "'|' || Customer_Code || '|' || To_Email || '|' || CC_Email || '|' || Pool_Status as x "
                    "from Email_Query_Pool order by EQP_ID)")
                  .toString(),
              "INV1000|1000|1|CUC1000|cash@example.com|shop@example.com|0,"
              "INV1000|1000|1|CUC1000|cash@example.com|shop@example.com|0");

    // The paid document draws both receipts and their total.
    VedozAzuzov paid;
    modDBE::setReport_InvoiceWithReceipt_72(1000, false, paid, 100);
    ASSERT_GE(paid.state().PagesCount, 1);
    const QStringList lines = paid.page(0).plainText().split('\n');
    EXPECT_TRUE(lines.contains("VisaCard"));
    EXPECT_TRUE(lines.contains("45.00"));
    const int total = lines.lastIndexOf("Total: ");
    ASSERT_GE(total, 0);
    EXPECT_EQ(lines.value(total + 1), "75.00");

    // Start over: an empty invoice, the stored one untouched.
    click(screen->cmdStartOver);
    EXPECT_TRUE(screen->lbInv_No->text().isEmpty());
    EXPECT_EQ(screen->lbInv_Detail->ListCount(), 0);
    EXPECT_EQ(count("select count(*) from sales_invoice_detail"), 2);
}

TEST_F(CheckoutEndToEndTest, AQuickSaleAddsScannedItemsAtOncePaysPrintsTheRollAndStartsOver)
{
    RecordingOutput output;
    setQuickSale(true);

    scan("BC2001");
    scan("BC2001");  // one more unit on the same line
    scan("BC2002");
    EXPECT_EQ(frmInvAddItem::existing(), nullptr);
    ASSERT_EQ(screen->lbInv_Detail->ListCount(), 2);
    EXPECT_EQ(screen->lbTotalAmt->text(), "75.00");

    // A quick sale asks nothing: the payment window is the only step.
    runWithModals({pay(&frmPayment::lbVisa_Card, "75")}, [&] { click(screen->cmdCheckOut); });
    QCoreApplication::processEvents();
    EXPECT_EQ(invoiceText("sales_inv_total_amount || '|' || paid_FC_amount || '|' || balance_amount"), "75.0|75.0|0.0");
    EXPECT_EQ(count("select count(*) from sales_invoice_detail where sales_inv_no = 'INV1000'"), 2);
    EXPECT_EQ(value("select stock_in_hand from item_master where item_id = 2001").toInt(), 1);
    EXPECT_EQ(value("select receipt_type from receipt_master where receipt_to_code = 'INV1000'").toString(), "VisaCard");
    EXPECT_EQ(count("select count(*) from Email_Query_Pool where Document_Code = 'INV1000'"), 1);

    // Straight to the roll printer, no preview left open, and a fresh invoice on the screen.
    ASSERT_EQ(output.printed.size(), 1u);
    EXPECT_GE(output.printed.front().job.pageCount, 1);
    EXPECT_EQ(frmShowReport::existing(), nullptr);
    EXPECT_TRUE(screen->lbInv_No->text().isEmpty());
    EXPECT_EQ(screen->lbInv_Detail->ListCount(), 0);
    EXPECT_DOUBLE_EQ(modGlobal::leadingNumber(screen->lbTotalAmt->text()), 0);
}

TEST_F(CheckoutEndToEndTest, AFailedReceiptSumLeavesTheRollUnfinishedAndLogsTheStatement)
{
    setQuickSale(true);
    scan("BC2002");
    ASSERT_EQ(screen->lbInv_Detail->ListCount(), 1);
    {
        RecordingOutput output;
        runWithModals({pay(&frmPayment::lbCash, "10")}, [&] { click(screen->cmdCheckOut); });
        QCoreApplication::processEvents();
    }
    ASSERT_EQ(count("select count(*) from receipt_master where receipt_to_code = 'INV1000'"), 1);

    // The count and the receipt rows still read; only the sum fails: no total of 0 is printed, the
    // report stays unfinished and nothing is shown or printed.
    ASSERT_EQ(sqlite3_create_function(App::RSysDB().handle(), "sum", 1, SQLITE_UTF8, nullptr, nullptr, &failingStep,
                                      &failingFinal),
              SQLITE_OK);
    RecordingOutput output;
    VedozAzuzov report;
    EXPECT_EQ(modDBE::setReport_InvoiceWithReceipt_72(1000, true, report, 100), 0);
    EXPECT_TRUE(report.state().created);
    EXPECT_FALSE(report.state().finished);
    EXPECT_FALSE(report.preview().exists);
    EXPECT_TRUE(output.printed.empty());
    EXPECT_FALSE(report.page(0).plainText().contains("Thanks for your order !"));
    const QString log = install->logText();
    EXPECT_TRUE(log.contains("modDBE.setReport_InvoiceWithReceipt_72() : SQL: select sum(receipt_fc_amount) as "
                             "TotalReceiptAmount from receipt_master where receipt_to_code = 'INV1000'"))
        << log.toStdString();
    EXPECT_TRUE(log.contains("modDBE.setReport_InvoiceWithReceipt_72() : Database Error: "));
}

// A new shop sells before Company Information was ever processed: there is no company row and so
// no paper to print on. Preview and Print Direct say so and what to do; the sale and the memo stay.
TEST_F(CheckoutEndToEndTest, BeforeTheCompanyIsSetUpPreviewAndPrintDirectTellTheUserAndKeepTheDocuments)
{
    RecordingOutput output;
    itemtest::exec("delete from company_master");
    const int logBefore = install->logLines().size();

    // The "not set up" message, read as the user reads it and closed with its one button.
    const auto notSetUp = [this] {
        return ModalStep{messageSaying(CompanyPaper::notSetMessage()), [](QWidget* w) {
                             auto* box = static_cast<QMessageBox*>(w);
                             EXPECT_EQ(box->informativeText(), CompanyPaper::notSetExplanation());
                             EXPECT_EQ(box->buttons().size(), 1);
                             QAbstractButton* ok = buttonCaptioned(box, "OK");
                             ASSERT_NE(ok, nullptr);
                             click(ok);
                         }};
    };

    scan("BC2002");
    addWithDialog("2");
    runWithModals({answer("Do you confirm to create this invoice now ?", "Confirm"), pay(&frmPayment::lbCash, "30"),
                   answer("Do you want to print the invoice with receipt now ?", "Preview"), notSetUp()},
                  [&] { click(screen->cmdCheckOut); });
    QCoreApplication::processEvents();
    EXPECT_EQ(invoiceText("sales_inv_total_amount || '|' || paid_FC_amount || '|' || balance_amount"), "50.0|30.0|20.0");
    EXPECT_EQ(count("select count(*) from sales_invoice_detail where sales_inv_no = 'INV1000'"), 1);
    EXPECT_EQ(frmShowReport::existing(), nullptr);
    EXPECT_EQ(screen->lbInv_No->text(), "1000");

    // The credit/debit memo window on the saved invoice: "Print Direct" meets the same message.
    click(screen->cmdDebitCredit);
    QCoreApplication::processEvents();
    frmCreditDebitMemo* memo = frmCreditDebitMemo::existing();
    ASSERT_NE(memo, nullptr);
    EXPECT_TRUE(memo->isVisible());
    type(memo->txtAdjustAmount, "5");
    runWithModals({answer("Are you confirm to process ?", "Process"), answer("Process compete", "ok"),
                   answer("Do you want to print the credit/debit memo ?", "Print Direct"), notSetUp()},
                  [&] { click(memo->cmdProcess); });
    QCoreApplication::processEvents();
    flushDeletes();
    EXPECT_EQ(frmCreditDebitMemo::existing(), nullptr);
    EXPECT_EQ(value("select adj_document_type || '|' || adj_document_adjusted_amount from ar_adjustment_master "
                    "where adj_document_no = 'INV1000' and adj_document_prefix = 'INV'")
                  .toString(),
              "Credit|5.0");
    EXPECT_DOUBLE_EQ(invoiceText("balance_amount").toDouble(), 15);
    EXPECT_EQ(frmShowReport::existing(), nullptr);
    EXPECT_TRUE(output.printed.empty());

    // One log line for each refused print, under the action's own tag.
    QStringList refused;
    for (const QString& line : install->logLines().mid(logBefore))
        if (line.contains("No company paper"))
            refused << line.section(" : ", 0, 0).section('\t', -1);
    EXPECT_EQ(refused, (QStringList{"frmMain.cmdCheckOut:", "frmCreditDebitMemo.cmdProcess_Action()"}))
        << install->logLines().mid(logBefore).join('\n').toStdString();
}
