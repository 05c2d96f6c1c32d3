// Checkout of a new and of a saved invoice on the real sales screen: one transaction for the
// header and its lines, payment, the acknowledgment mail row, the 80 mm document, start-over.
#include "LinesFixture.h"
#include "backoffice/frmShiftChangePassword.h"
#include "data/DbeSupport.h"
#include "data/modDBE_mail.h"
#include "reports/ReportTestSupport.h"
#include "reports/documents/SalesInvoiceDocuments.h"
#include "reports/engine/frmShowReport.h"
#include "reports/engine/VedozAzuzov.h"

#include <QBuffer>
#include <QDir>
#include <QLineEdit>

using itemtest::count;
using itemtest::value;

namespace {

class CheckoutTest : public LinesTest {
protected:
    void SetUp() override
    {
        LinesTest::SetUp();
        itemtest::insertShop("72mm", true, "shop@example.com");
        itemtest::exec("insert into customer_master (Customer_ID, Customer_Code, Customer_Name, Customer_Email) "
                       "values (1000, 'CUC1000', 'CASH', 'cash@example.com')");
        screen->lbUserName->setText("ADMIN");
    }

    void setCompany(const char* column, const QVariantList& v)
    {
        SqlStatement q = App::RSysDB().prepare(
            QStringLiteral("update company_master set %1 = ?1 where company_id = 100").arg(QLatin1String(column)));
        DbeSupport::bindValues(q, v);
        ASSERT_TRUE(q.exec());
    }

    // A stock item (3 in stock) and a non-stock item on the screen: 2 x 10 + 1 x 20 = 40.
    void listTwoLines()
    {
        itemtest::addItem(2001, "1", "FIFO");
        itemtest::receive(2001, 3, 4.0, "2024-01-01 10:00:00");
        itemtest::addItem(2002, "2");
        listProduct(2001, 3);
        screen->lbInv_Detail->AddRow(lineRow(2001, "STOCK_SALES", 2, 10, 0, 20));
        screen->lbInv_Detail->AddRow(lineRow(2002, "NON_STOCK_SALES", 1, 20, 0, 20));
        for (QLabel* l : {screen->lbSubTotal, screen->lbTotalAmt, screen->lbBalanceAmt})
            l->setText("40.00");
    }

    // The payment window, when it opens, pays `amount` in the medium of `tile`.
    void payWhenAsked(void (frmPayment::*tile)(), const QString& amount)
    {
        onModal = [tile, amount](QWidget* w) {
            if (auto* payment = qobject_cast<frmPayment*>(w)) {
                (payment->*tile)();
                payment->txtCreditCardNo->setText("4111 1111 1111 1234");
                payment->txtPaymentAmount->setText(amount);
                payment->lbPay_MouseDown();
            }
        };
    }

    bool checkOut() { return screen->cmdCheckOut_MouseDown(0, 0); }

    // A new booking of two of item 2001 (20.00), confirmed with an 8.00 cash deposit, printing
    // nothing.
    void bookTwoPayingDeposit()
    {
        itemtest::addItem(2001, "1", "FIFO");
        screen->Current_Form_Type = "BOOKING";
        screen->lbBooking_Detail_List->AddRow(lineRow(2001, "STOCK_SALES", 2, 10, 0, 20));
        for (QLabel* l : {screen->lbSubTotal, screen->lbTotalAmt, screen->lbBalanceAmt})
            l->setText("20.00");
        messages.answer(1);  // Confirm
        messages.answer(1);  // Pay the deposit
        messages.answer(2);  // no print
        payWhenAsked(&frmPayment::lbCash_MouseDown, "8");
        EXPECT_FALSE(checkOut());
        flushDeletes();
    }

    static double invoiceValue(const char* column)
    {
        return value(QStringLiteral("select %1 from sales_invoice_master where sales_inv_id = 1000").arg(column))
            .toDouble();
    }
};

}  // namespace

TEST_F(CheckoutTest, CancelAtTheConfirmationAndNoLinesWriteNothing)
{
    EXPECT_FALSE(checkOut());  // no lines: silent
    EXPECT_TRUE(dialogs().isEmpty());

    listTwoLines();
    messages.answer(2);
    EXPECT_FALSE(checkOut());
    EXPECT_EQ(count("select count(*) from sales_invoice_master"), 0);
    EXPECT_TRUE(screen->lbInv_No->text().isEmpty());
    EXPECT_EQ(screen->lbInv_Detail->ListCount(), 2);
}

TEST_F(CheckoutTest, AFailedLineRollsTheWholeInvoiceBackAndEmptiesTheNumber)
{
    listTwoLines();
    bookingtest::blockWrites("stock_movement");
    messages.answer(1);
    EXPECT_FALSE(checkOut());

    EXPECT_EQ(messages.boxes(), QStringList{"Error During Insert Invoice Data"});
    EXPECT_EQ(count("select count(*) from sales_invoice_master"), 0);
    EXPECT_EQ(count("select count(*) from sales_invoice_detail"), 0);
    EXPECT_EQ(count("select count(*) from non_stock_movement"), 0);
    EXPECT_EQ(count("select count(*) from Email_Query_Pool"), 0);
    EXPECT_TRUE(screen->lbInv_No->text().isEmpty());
    EXPECT_TRUE(screen->lbInv_Date->text().isEmpty());
    EXPECT_EQ(screen->lbInv_Detail->ListCount(), 2);
    EXPECT_TRUE(install->logText().contains("frmMain.cmdCheckOut: : Error During Insert Invoice Data"));
}

TEST_F(CheckoutTest, ANextIdOfZeroStoresNoDocument)
{
    listTwoLines();
    itemtest::exec("ALTER TABLE sales_invoice_master RENAME TO sim_away");
    messages.answer(1);
    EXPECT_FALSE(checkOut());
    EXPECT_EQ(messages.boxes(), QStringList{"Error During Insert Invoice Data"});
    EXPECT_EQ(count("select count(*) from sim_away"), 0);
    EXPECT_EQ(count("select count(*) from sales_invoice_detail"), 0);
    EXPECT_TRUE(screen->lbInv_No->text().isEmpty());
}

TEST_F(CheckoutTest, QuickSaleAsksNothingPrintsDirectlyAndStartsOver)
{
    RecordingOutput output;
    setQuickSale(true);
    listTwoLines();
    screen->lbBalanceAmt->setText("0.00");  // nothing to pay

    EXPECT_FALSE(checkOut());
    flushDeletes();
    EXPECT_TRUE(dialogs().isEmpty());
    EXPECT_EQ(count("select count(*) from sales_invoice_master"), 1);
    EXPECT_EQ(output.printed.size(), 1u);     // straight to the 80 mm printer
    EXPECT_EQ(frmShowReport::existing(), nullptr);  // and the preview closed
    EXPECT_TRUE(screen->lbInv_No->text().isEmpty());
    EXPECT_EQ(screen->lbInv_Detail->ListCount(), 0);
}

TEST_F(CheckoutTest, APaperWithoutABuilderPrintsNothing)
{
    RecordingOutput output;
    setQuickSale(true);
    setCompany("defaultpapertype", {"80mm"});
    listTwoLines();
    screen->lbBalanceAmt->setText("0.00");
    EXPECT_FALSE(checkOut());
    EXPECT_TRUE(output.printed.empty());
    EXPECT_EQ(frmShowReport::existing(), nullptr);
    EXPECT_TRUE(screen->lbInv_No->text().isEmpty());  // started over all the same
}

TEST_F(CheckoutTest, CancelledShiftPasswordEndsBeforeTheLogLine)
{
    setCompany("prefixID", {1});
    listTwoLines();
    EXPECT_FALSE(checkOut());  // the dialog is recorded, not run: no staff name
    EXPECT_EQ(count("select count(*) from sales_invoice_master"), 0);
    EXPECT_FALSE(install->logText().contains("Checkout click, Current_Form_Type:"));
    EXPECT_EQ(screen->lbUserName->text(), "ADMIN");
    delete frmShiftChangePassword::existing();
    flushDeletes();
}

TEST_F(CheckoutTest, TheMailRowFollowsTheTwoOptions)
{
    screen->lbInv_No->setText("1005");
    struct Case {
        int copy, customer;
        int rows;
        const char* to;
        const char* cc;
    };
    const Case cases[] = {{0, 0, 0, "", ""}, {2, 2, 0, "", ""}, {1, 0, 1, "", "shop@example.com"},
                          {0, 1, 1, "cash@example.com", ""}};
    for (const Case& c : cases) {
        itemtest::exec("delete from Email_Query_Pool");
        setCompany("qtyDigits", {c.copy});
        setCompany("amountDigits", {c.customer});
        screen->Set_Insert_Email_Query_Pool(1, "INV", screen->lbInv_No);
        EXPECT_EQ(count("select count(*) from Email_Query_Pool"), c.rows) << c.copy << c.customer;
        if (c.rows == 1) {
            EXPECT_EQ(value("select To_Email from Email_Query_Pool").toString(), c.to);
            EXPECT_EQ(value("select CC_Email from Email_Query_Pool").toString(), c.cc);
            EXPECT_EQ(value("select EQP_ID from Email_Query_Pool").toInt(), 1000);
        }
    }

    // A customer lookup that fails gives no address, never "0"; a label without a number gives 0.
    itemtest::exec("delete from Email_Query_Pool");
    itemtest::exec("ALTER TABLE customer_master RENAME TO cm_away");
    screen->lbCust_ID->setText("");
    screen->Set_Insert_Email_Query_Pool(2, "BKG", screen->lbInv_No);
    EXPECT_EQ(value("select To_Email || '|' || Customer_ID || '|' || Customer_Code || '|' || Document_Code "
                    "from Email_Query_Pool")
                  .toString(),
              "|0|CUC|BKG1005");
}

TEST_F(CheckoutTest, The80mmDocumentNeverDividesByZeroAndDrawsWithoutACompanyRow)
{
    listTwoLines();
    messages.answer(1);  // Confirm
    messages.answer(2);  // no print
    screen->lbBalanceAmt->setText("0.00");
    EXPECT_FALSE(checkOut());
    ASSERT_EQ(count("select count(*) from sales_invoice_master"), 1);

    // Unit price 10, quantity 2, discount 3: 8.50 a unit; a quantity of 0 prints the unit price.
    itemtest::exec("update sales_invoice_detail set sales_inv_dtl_fc_disc_amount = 3 where item_no = 'ITE2001'");
    itemtest::exec("update sales_invoice_detail set sales_inv_qty = 0, sales_inv_fc_item_amount = -12.5 "
                   "where item_no = 'ITE2002'");
    itemtest::exec("delete from company_master");

    VedozAzuzov report;
    EXPECT_EQ(modDBE::setReport_InvoiceWithReceipt_72(1000, false, report, 100), 0);
    ASSERT_EQ(report.state().PagesCount, 1);
    const QStringList lines = report.page(0).plainText().split('\n');
    EXPECT_TRUE(lines.contains("8.50"));
    EXPECT_TRUE(lines.contains("20.00"));  // the zero-quantity line's unit price
    EXPECT_TRUE(lines.contains("-12.50"));
    EXPECT_TRUE(lines.contains("Email:") || lines.contains("Email: "));
    EXPECT_FALSE(lines.contains("Receipt"));  // nothing paid
    EXPECT_TRUE(lines.contains("Thanks for your order !"));

    // No such invoice: one log line, nothing drawn.
    VedozAzuzov empty;
    EXPECT_EQ(modDBE::setReport_InvoiceWithReceipt_72(999, false, empty, 100), 0);
    EXPECT_FALSE(empty.preview().exists);
    EXPECT_TRUE(install->logText().contains("Sales_Invoice_Master not found with ID: 999"));
}

TEST_F(CheckoutTest, AnInvoiceFromABookingTakesItsDepositsOverBeforeThePayment)
{
    modDataType::Bkg_Master b;
    b.Booking_No = "BKG7";
    b.Booking_Id = 7;
    b.Customer_Code = "CUC1000";
    b.Customer_Name = "CASH";
    b.Booking_Total_Amount = b.Booking_FC_Total_Amount = b.Balance_Amount = 40;
    b.Booking_Date = b.Last_Update = modGlobal::nowSeconds();
    ASSERT_EQ(modDBE::Insert_Booking_Master(b), 1);
    for (const char* amount : {"10", "5"}) {
        frmPayment* w = frmPayment::instance();
        w->setPaymentMediaCallerType("BOOKING", "BKG7", 40);
        w->txtPaymentAmount->setText(amount);
        w->lbPay_MouseDown();
        flushDeletes();
    }
    ASSERT_DOUBLE_EQ(modDBE::getBooking_Remain_Deposit(7), 15);
    resetScreen();

    listTwoLines();
    screen->lbInv_Ref_No->setText("7");
    screen->lbBalanceAmt->setText("25.00");
    messages.answer(1);  // Confirm
    messages.answer(0);  // the deposit notice closed without its button: confirms all the same
    messages.answer(2);  // no print
    double proposed = -1;
    onModal = [&](QWidget* w) {
        if (auto* payment = qobject_cast<frmPayment*>(w))
            proposed = modGlobal::leadingNumber(payment->txtPaymentAmount->text());
    };
    EXPECT_FALSE(checkOut());
    flushDeletes();

    EXPECT_TRUE(dialogs().contains(
        "The deposit amount from this booking will be transfer to this invoice and create receipt."));
    EXPECT_DOUBLE_EQ(proposed, 25);
    // Deposits 1000 (10) and 1001 (5) became receipts 1002 and 1003 of the invoice.
    EXPECT_EQ(value("select group_concat(receipt_identity || ':' || adjusted_FC_amount || ':' || balance_fc_amount || ':' "
                    "|| adj_ref_no) from (select * from receipt_master where receipt_to_code = 'INV1000' "
                    "order by receipt_identity)")
                  .toString(),
              "1002:40.0:30.0:REC1000,1003:30.0:25.0:REC1001");
    EXPECT_EQ(value("select group_concat(adj_ref_no) from (select adj_ref_no from receipt_master where "
                    "receipt_to_code = 'BKG7' order by receipt_identity)")
                  .toString(),
              "REC1002,REC1003");
    EXPECT_DOUBLE_EQ(modDBE::getBooking_Remain_Deposit(7), 0);
    EXPECT_DOUBLE_EQ(invoiceValue("paid_FC_amount"), 15);
    EXPECT_DOUBLE_EQ(invoiceValue("balance_amount"), 25);
    EXPECT_EQ(count("select count(*) from AR_Adjustment_master where adj_document_no in ('REC1002', 'REC1003') "
                    "and adj_document_type = 'Credit'"),
              2);
}

TEST_F(CheckoutTest, APurchaseOrderIsStoredWithItsLinesAndACashierIsRefused)
{
    itemtest::addItem(2001, "1", "FIFO");
    screen->Current_Form_Type = "PO";
    screen->lbVendor_No->setText("1000");
    screen->lbVendor_Name->setText("Main Vendor");
    screen->lbPO_Detail_List->AddRow(poRow(2001, 3, 5.0));
    for (QLabel* l : {screen->lbSubTotal, screen->lbTotalAmt, screen->lbBalanceAmt})
        l->setText("15.00");

    messages.answer(2);  // Cancel: nothing written, no id used
    EXPECT_FALSE(checkOut());
    EXPECT_EQ(count("select count(*) from lpo_master"), 0);

    messages.answer(1);  // Confirm
    messages.answer(2);  // no print
    EXPECT_FALSE(checkOut());
    EXPECT_EQ(value("select lpo_no || '|' || vendor_code || '|' || lpo_total_amount || '|' || LPO_fc_total_Amount || "
                    "'|' || Currency_code from lpo_master")
                  .toString(),
              "LPO1000|VEC1000|15.0|15.0|0");
    EXPECT_EQ(count("select count(*) from lpo_detail where lpo_no = 'LPO1000'"), 1);
    EXPECT_EQ(screen->lbPO_No->text(), "1000");

    // A second press only offers the print again.
    messages.clear();
    messages.answer(2);
    EXPECT_FALSE(checkOut());
    EXPECT_EQ(dialogs(), QStringList{"Do you want to print the purchase order now ?"});
    EXPECT_EQ(count("select count(*) from lpo_master"), 1);

    // The right is the session user's, checked at checkout.
    itemtest::exec("update user_master set cashierflag = 1 where user_identity = 1000");
    messages.clear();
    EXPECT_FALSE(checkOut());
    EXPECT_EQ(dialogs(), QStringList{"Only administrator can create PO."});
}

TEST_F(CheckoutTest, AFailedPurchaseOrderLineKeepsNoHeader)
{
    itemtest::addItem(2001, "1", "FIFO");
    screen->Current_Form_Type = "po";
    screen->lbVendor_No->setText("1000");
    screen->lbPO_Detail_List->AddRow(poRow(2001, 3, 5.0));
    itemtest::exec("ALTER TABLE lpo_detail RENAME TO lpod_away");
    messages.answer(1);
    EXPECT_FALSE(checkOut());
    EXPECT_EQ(count("select count(*) from lpo_master"), 0);
    EXPECT_TRUE(screen->lbPO_No->text().isEmpty());
    EXPECT_EQ(messages.boxes(), QStringList{"Error During Insert PO Data"});
}

TEST_F(CheckoutTest, ANewBookingIsStoredTakesADepositAndQueuesItsMail)
{
    bookTwoPayingDeposit();

    EXPECT_EQ(dialogs().at(0), "Do you confirm to create this booking now ?");
    EXPECT_EQ(value("select booking_no || '|' || booking_total_amount || '|' || employee_id from booking_master")
                  .toString(),
              "BKG1000|20.0|1000");
    EXPECT_EQ(count("select count(*) from booking_detail where booking_no = 'BKG1000'"), 1);
    EXPECT_EQ(value("select booked_qty from item_master where item_id = 2001").toInt(), 2);
    EXPECT_DOUBLE_EQ(modDBE::getBooking_Remain_Deposit(1000), 8);
    EXPECT_EQ(screen->lbBkg_No->text(), "1000");
    EXPECT_EQ(screen->lbBalanceAmt->text(), "12.00");
    EXPECT_EQ(value("select Document_Code || '|' || Document_Type from Email_Query_Pool").toString(), "BKG1000|2");
}

TEST_F(CheckoutTest, AFailedBookingLineKeepsNoBooking)
{
    itemtest::addItem(2001, "1", "FIFO");
    screen->Current_Form_Type = "booking";
    screen->lbBooking_Detail_List->AddRow(lineRow(2001, "STOCK_SALES", 2, 10, 0, 20));
    itemtest::exec("ALTER TABLE booking_detail RENAME TO bd_away");
    messages.answer(1);
    EXPECT_FALSE(checkOut());
    EXPECT_EQ(count("select count(*) from booking_master"), 0);
    EXPECT_TRUE(screen->lbBkg_No->text().isEmpty());
    EXPECT_EQ(messages.boxes(), QStringList{"Error During Insert Booking Data"});
}

TEST_F(CheckoutTest, ASavedBookingTakesDepositsRefundsThemAllAndRefusesOnceInvoiced)
{
    bookTwoPayingDeposit();
    ASSERT_EQ(screen->lbBkg_No->text(), "1000");

    // Saved: a second deposit, the receipt print question, one more mail row.
    messages.clear();
    messages.answer(1);  // Pay
    messages.answer(2);  // no print
    payWhenAsked(&frmPayment::lbCash_MouseDown, "4");
    EXPECT_FALSE(checkOut());
    flushDeletes();
    EXPECT_EQ(dialogs(), (QStringList{"Do you want to make a deposit payment now ?", "Do you want to print the receipt  ?"}));
    EXPECT_DOUBLE_EQ(modDBE::getBooking_Remain_Deposit(1000), 12);
    EXPECT_EQ(count("select count(*) from Email_Query_Pool where Document_Code = 'BKG1000'"), 2);

    // A balance below 0: the refund of every open deposit, all in one go.
    screen->lbBalanceAmt->setText("-3.00");
    messages.clear();
    messages.answer(2);  // Cancel: nothing changes
    EXPECT_FALSE(checkOut());
    EXPECT_EQ(dialogs(), QStringList{"Do you want to refund all deposit of this booking (Deposit Amount: 12.00) ?"});
    EXPECT_DOUBLE_EQ(modDBE::getBooking_Remain_Deposit(1000), 12);
    messages.clear();
    messages.answer(1);  // Refund All
    EXPECT_FALSE(checkOut());
    EXPECT_DOUBLE_EQ(modDBE::getBooking_Remain_Deposit(1000), 0);
    EXPECT_EQ(count("select count(*) from receipt_master where receipt_to_code = 'BKG1000' and receipt_status = "
                    "'Refunded' and cancel_flag = 1"),
              2);
    EXPECT_EQ(count("select count(*) from AR_Adjustment_master where fc_revaluation_flag = -1"), 2);
    EXPECT_EQ(value("select paid_FC_amount || '|' || balance_amount from booking_master").toString(), "0.0|20.0");
    EXPECT_EQ(screen->lbBalanceAmt->text(), "20.00");
    EXPECT_EQ(count("select count(*) from Email_Query_Pool where Document_Code = 'BKG1000'"), 3);

    // Once a line is invoiced: only the refusal.
    screen->lbBooking_Detail_List->setCell(0, 14, "1005");
    messages.clear();
    EXPECT_FALSE(checkOut());
    EXPECT_EQ(dialogs(), QStringList{"No more deposit allow"});
    EXPECT_EQ(count("select count(*) from Email_Query_Pool where Document_Code = 'BKG1000'"), 3);
}

TEST_F(CheckoutTest, The80mmDocumentReadsTheLogoInMemoryWhenItsFileCannotBeWritten)
{
    listTwoLines();
    messages.answer(1);
    messages.answer(2);
    screen->lbBalanceAmt->setText("0.00");
    EXPECT_FALSE(checkOut());

    QImage logo(40, 20, QImage::Format_RGB32);
    logo.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    logo.save(&buffer, "PNG");
    SqlStatement q = App::RSysDB().prepare("update company_master set company_logo = ?1 where company_id = 100");
    q.bind(1, bytes);
    ASSERT_TRUE(q.exec());
    // A folder in the file's place: the export cannot write it.
    ASSERT_TRUE(QDir(install->folder()).mkdir("companylogo.jpg"));

    VedozAzuzov report;
    modDBE::setReport_InvoiceWithReceipt_72(1000, false, report, 100);
    ASSERT_EQ(report.state().PagesCount, 1);
    bool logoDrawn = false;
    for (const ReportPictureItem& p : report.page(0).pictures())
        logoDrawn = logoDrawn || p.image.size() == logo.size();
    EXPECT_TRUE(logoDrawn);
}

TEST_F(CheckoutTest, AStaffPasswordNamesTheEmployeeOfTheNewInvoice)
{
    setCompany("prefixID", {1});
    screen->lbUserName->setText("SOMEONE");
    listTwoLines();
    screen->lbBalanceAmt->setText("0.00");
    onModal = [](QWidget* w) {
        if (auto* shift = qobject_cast<frmShiftChangePassword*>(w)) {
            shift->txtPassword->setText(QString::fromLatin1(kOwnerPassword));
            shift->cmdLogin_Action();
        }
    };
    messages.answer(1);  // Confirm
    messages.answer(2);  // no print
    EXPECT_FALSE(checkOut());
    flushDeletes();
    const QString staff = value("select user_name from user_master where user_identity = 1000").toString();
    EXPECT_EQ(screen->lbUserName->text(), staff);
    EXPECT_EQ(value("select employee_id || '|' || employee_name from sales_invoice_master").toString(),
              "1000|" + staff.toUpper());
    delete frmShiftChangePassword::existing();
    flushDeletes();
}

TEST_F(CheckoutTest, TheModeIsComparedIgnoringCaseAndAnUnknownOneOnlyLogs)
{
    listTwoLines();
    screen->Current_Form_Type = "REPORT";
    EXPECT_FALSE(checkOut());
    EXPECT_TRUE(dialogs().isEmpty());
    EXPECT_TRUE(install->logText().contains("frmMain.cmdCheckOut: : Checkout click, Current_Form_Type:REPORT"));

    screen->Current_Form_Type = "invoice";
    messages.answer(2);
    EXPECT_FALSE(checkOut());
    EXPECT_EQ(dialogs(), QStringList{"Do you confirm to create this invoice now ?"});
}

TEST_F(CheckoutTest, The80mmDocumentListsEveryReceiptUnsignedAndTheTaxRates)
{
    listTwoLines();
    screen->lbTaxID->setText("7");
    messages.answer(1);
    messages.answer(2);
    screen->lbBalanceAmt->setText("0.00");
    EXPECT_FALSE(checkOut());
    itemtest::exec("insert into TaxCodeDetails (TaxCodeDetails_ID, TaxCode, TaxAuthorityRate) values (1, 'TCM7', 5)");
    itemtest::exec("insert into TaxCodeDetails (TaxCodeDetails_ID, TaxCode, TaxAuthorityRate) values (2, 'TCM7', 2.5)");
    itemtest::exec("insert into receipt_master (Receipt_Identity, receipt_to_code, receipt_type, receipt_status, "
                   "adj_ref_no, receipt_FC_amount) values (1, 'INV1000', 'Cash', 'Processed', '', 10)");
    itemtest::exec("insert into receipt_master (Receipt_Identity, receipt_to_code, receipt_type, receipt_status, "
                   "adj_ref_no, receipt_FC_amount) values (2, 'INV1000', 'Cash', 'Refunded', 'REC9', -4)");

    VedozAzuzov report;
    modDBE::setReport_InvoiceWithReceipt_72(1000, false, report, 100);
    const QStringList lines = report.page(0).plainText().split('\n');
    EXPECT_TRUE(lines.contains("Tax % (5.00,2.50): ")) << report.page(0).plainText().toStdString();
    EXPECT_TRUE(lines.contains("Refunded"));
    EXPECT_TRUE(lines.contains("REC9"));
    EXPECT_TRUE(lines.contains("10.00"));
    EXPECT_TRUE(lines.contains("4.00"));
    EXPECT_FALSE(lines.contains("-4.00"));
    EXPECT_TRUE(lines.contains("6.00"));  // the total of the receipts
}

TEST_F(CheckoutTest, PrintDirectOnAPaperInCapitalsPrintsTheRollAndClosesThePreview)
{
    RecordingOutput output;
    setCompany("defaultpapertype", {"72MM"});
    listTwoLines();
    screen->lbBalanceAmt->setText("0.00");
    messages.answer(1);  // Confirm
    messages.answer(3);  // Print Direct
    EXPECT_FALSE(checkOut());
    flushDeletes();
    EXPECT_EQ(output.printed.size(), 1u);
    EXPECT_EQ(frmShowReport::existing(), nullptr);
    EXPECT_EQ(screen->lbInv_No->text(), "1000");  // no start-over outside quick sale
}

namespace {

struct CheckoutPaper {
    const char* code;
    double width, height;
};

class CheckoutOnEveryPaper : public CheckoutTest, public ::testing::WithParamInterface<CheckoutPaper> {};

}  // namespace

TEST_P(CheckoutOnEveryPaper, PreviewsTheInvoiceWithReceiptsAndPrintsItDirectlyInQuickSale)
{
    const CheckoutPaper paper = GetParam();
    RecordingOutput output;
    setCompany("defaultpapertype", {paper.code});
    listTwoLines();
    screen->lbBalanceAmt->setText("0.00");
    messages.answer(1);  // Confirm
    messages.answer(1);  // Preview
    EXPECT_FALSE(checkOut());
    frmShowReport* preview = frmShowReport::existing();
    ASSERT_NE(preview, nullptr);
    EXPECT_TRUE(preview->isVisible());
    const VedozAzuzov& shown = preview->report();
    EXPECT_TRUE(shown.state().finished);
    EXPECT_EQ(shown.state().PaperWidth, shown.mm2px(paper.width));
    EXPECT_EQ(shown.state().PaperHeight, shown.mm2px(paper.height));
    EXPECT_TRUE(shown.page(0).plainText().split('\n').contains("Invoice & Receipt"));
    EXPECT_TRUE(shown.page(0).plainText().contains("INV1000"));
    EXPECT_TRUE(output.printed.empty());
    const int paperPixels = shown.mm2px(paper.width);  // the preview and its report go with the close
    preview->close();
    flushDeletes();

    // Quick sale: the next invoice goes straight to the printer on the same paper.
    setQuickSale(true);
    screen->set_Form_Start_Over();
    screen->lbInv_Detail->AddRow(lineRow(2002, "NON_STOCK_SALES", 1, 20, 0, 20));
    for (QLabel* l : {screen->lbSubTotal, screen->lbTotalAmt})
        l->setText("20.00");
    screen->lbBalanceAmt->setText("0.00");
    EXPECT_FALSE(checkOut());
    flushDeletes();
    EXPECT_EQ(count("select count(*) from sales_invoice_master"), 2);
    ASSERT_EQ(output.printed.size(), 1u);
    EXPECT_EQ(output.printed[0].job.pagePixels.width(), paperPixels);
    EXPECT_FALSE(output.printed[0].sheets.empty());
    EXPECT_EQ(frmShowReport::existing(), nullptr);
    EXPECT_TRUE(screen->lbInv_No->text().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Papers, CheckoutOnEveryPaper,
                         ::testing::Values(CheckoutPaper{"A4", 210, 297}, CheckoutPaper{"a5", 210, 148},
                                           CheckoutPaper{"72mm", 80, 200}, CheckoutPaper{"60mm", 57, 200}),
                         [](const ::testing::TestParamInfo<CheckoutPaper>& info) {
                             return std::string(info.param.code[0] == 'A' || info.param.code[0] == 'a' ? "Sheet" : "Roll")
                                 + std::to_string(int(info.param.width)) + "x" + std::to_string(int(info.param.height));
                         });
