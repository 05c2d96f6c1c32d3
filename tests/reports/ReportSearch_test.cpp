// The report window's searches, picks and "Send to mail" driven as a user drives them: typing into
// the search fields, Return and Search, double clicks on the result rows. Recording stand-ins in
// the builder and mail tables read what each selection hands over.
#include "ReportTestSupport.h"
#include "app/App.h"
#include "app/widgets/ClickableLabel.h"
#include "app/widgets/ListBox.h"
#include "app/widgets/PopupMenu.h"
#include "app/widgets/TextField.h"
#include "data/DbTestSupport.h"
#include "data/LogWatch.h"
#include "data/modDBE_mail.h"
#include "mail/MailTestSupport.h"
#include "mail/frmSendMail.h"
#include "reports/documents/ReportBuilders.h"
#include "reports/engine/ReportPreview_ui.h"
#include "reports/window/ReportMails_ui.h"
#include "reports/window/frmReport.h"
#include "support/TestEnv.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {

// One call of a builder or mail text: which, the ids or the rows read (first column of each), dates.
struct Call {
    QString what;
    int id = 0;
    QStringList rows;
    double from = 0, to = 0;
};

QStringList firstColumns(SqlStatement& q)
{
    QStringList out;
    while (q.next())
        out << q.textAt(0);
    return out;
}

class ReportSearch : public ::testing::Test {
protected:
    void SetUp() override
    {
        dbtest::exec(
            "insert into sales_invoice_master (Sales_Inv_Id, Customer_Name, Customer_Code, last_update) values "
            "(1000, 'Anna', 'CUC1', '2024-03-01 00:00:00'), (1001, 'Bob', 'CUC2', '2024-03-02 12:00:00'),"
            "(1002, 'Cleo', 'CUC1', '2024-03-03 23:59:59'), (1003, 'Dan', 'CUC2', '2024-03-04 00:00:00');"
            "insert into booking_master (Booking_Id, Customer_Name, Customer_Code, last_update) values "
            "(2000, 'Anna', 'CUC1', '2024-03-01 00:00:00'), (2001, 'Bob', 'CUC2', '2024-03-03 23:59:59');"
            "insert into LPO_master (LPO_identity, vendor_name, last_update) values "
            "(3000, 'Acme', '2024-03-01 00:00:00'), (3001, 'Byte', '2024-03-03 23:59:59');"
            "insert into receipt_master (Receipt_Identity, receipt_to_code, last_update) values "
            "(4000, 'inv1001', '2024-03-02 00:00:00'), (4001, 'BKG2001', '2024-03-02 00:00:00'),"
            "(4002, 'LPO3000', '2024-03-02 00:00:00');"
            "insert into customer_master (Customer_ID, Customer_Code, Customer_Name, customer_company, "
            "customer_email) values (1, 'CUC1', 'Ärger Öl', 'Straße AG', 'anna@example.com'),"
            "(2, 'CUC2', 'Bob', 'Bob Co', 'bob@example.com'), (3, 'CUC3', 'CASH', '', '');");
        auto& b = ReportBuilders::table();
        for (int p = 0; p < 4; ++p) {
            const QString paper = QStringList{"A4", "A5", "72", "60"}[p];
            for (auto [family, name] : {std::pair{&b.invoice, "invoice"}, {&b.invoiceWithReceipt, "invoiceWR"},
                                        {&b.booking, "booking"}, {&b.purchaseOrder, "po"},
                                        {&b.invoiceReceipt, "invoiceReceipt"}, {&b.bookingReceipt, "bookingReceipt"},
                                        {&b.memoInvoice, "memoInvoice"}, {&b.memoBooking, "memoBooking"},
                                        {&b.memoPurchaseOrder, "memoPO"}})
                family->paper[p] = [this, name, paper](int id, bool, VedozAzuzov&, int) {
                    built.push_back({QString(name) + "_" + paper, id, {}});
                    return 0;
                };
            for (auto [family, name] : {std::pair{&b.itemList1, "itemList1"}, {&b.itemList2, "itemList2"},
                                        {&b.itemReserveList, "reserve"}, {&b.customerList, "customers"},
                                        {&b.rentReturn, "returns"}, {&b.purchaseReceive, "receive"}})
                family->paper[p] = [this, name, paper](SqlStatement& rows, bool, VedozAzuzov&, int) {
                    built.push_back({QString(name) + "_" + paper, 0, firstColumns(rows)});
                    return 0;
                };
            b.endOfShift.paper[p] = [this, paper](SqlStatement& rows, double from, double to, bool, VedozAzuzov&, int) {
                built.push_back({"shift_" + paper, 0, firstColumns(rows), from, to});
                return 0;
            };
            b.endOfDay.paper[p] = [this, paper](double day, bool, VedozAzuzov&, int) {
                built.push_back({"day_" + paper, 0, {}, day});
                return 0;
            };
            b.clientSalesStatistic.paper[p] = [this, paper](double from, double to, int id, bool, VedozAzuzov&, int) {
                built.push_back({"client_" + paper, id, {}, from, to});
                return 0;
            };
        }
    }

    void TearDown() override
    {
        ReportBuilders::reset();
        ReportMails::reset();
        for (QWidget* w : {static_cast<QWidget*>(frmReport::existing()), static_cast<QWidget*>(frmSendMail::existing())})
            if (w)
                w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Every mail text records its call; the rows mails read their set.
    void recordMails()
    {
        auto& m = ReportMails::table();
        for (auto [text, name] : {std::pair{&m.invoice, "invoice"}, {&m.receiptInvoice, "receiptInvoice"},
                                  {&m.receiptBooking, "receiptBooking"}, {&m.memoInvoice, "memoInvoice"},
                                  {&m.memoBooking, "memoBooking"}})
            *text = [this, name](int id) {
                mailed.push_back({name, id, {}});
                return 0;
            };
        for (auto [text, name] : {std::pair{&m.itemList1, "itemList1"}, {&m.itemReserveList, "reserve"},
                                  {&m.customerList, "customers"}, {&m.purchaseReceive, "receive"}})
            *text = [this, name](SqlStatement& rows) {
                mailed.push_back({name, 0, firstColumns(rows)});
                return 0;
            };
        m.endOfShift = [this](SqlStatement& rows, double from, double to) {
            mailed.push_back({"shift", 0, firstColumns(rows), from, to});
            return 0;
        };
        m.endOfDay = [this](double day) {
            mailed.push_back({"day", 0, {}, day});
            return 0;
        };
    }

    void addAccount(int port = 2525, int authenticate = 0)
    {
        modDataType::Email_Account_Config_Structure a;
        a.EAC_ID = 1000;
        a.Server_Name = "127.0.0.1";
        a.server_port = port;
        a.authenticate_flag = authenticate;
        a.User_Name = "clerk";
        a.User_Password = "s3cret";
        a.From_Email = "shop@example.com";
        ASSERT_EQ(modDBE::Insert_Email_Account_Config(a), 1);
    }

    frmReport* open()
    {
        frmReport* w = frmReport::instance();
        w->show();
        w->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(w));
        return w;
    }

    static void pick(PopupMenu* menu, const QString& text)
    {
        for (int i = 0; i < menu->ListCount(); ++i)
            if (menu->List(i) == text) {
                menu->setListIndex(i);
                return;
            }
        ADD_FAILURE() << "no entry " << text.toStdString();
    }

    static void typeAndReturn(TextField* field, const QString& text)
    {
        field->setFocus();
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Delete);
        for (const QChar ch : text) {
            if (ch.unicode() < 128)
                QTest::keyClick(field, ch.toLatin1());
            else  // letters beyond ASCII arrive as typed text
                QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, QString(ch), Qt::NoModifier);
        }
        QTest::keyClick(field, Qt::Key_Return);
    }

    static QStringList rows(ListBox* list)
    {
        QStringList out;
        for (int r = 0; r < list->ListCount(); ++r)
            out << list->Cell(r, 0) + "|" + list->Cell(r, 1);
        return out;
    }

    static void doubleClickRow(ListBox* list, int row)
    {
        list->setListIndex(row);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(list->model()->index(row, 0)).center());
    }

    ScriptedMessages messages;
    TempInstall install;
    std::vector<Call> built, mailed;
};

// ---- document searches -------------------------------------------------------------------------

struct DocumentCase {
    const char* type;
    TextField* frmReport::*field;
    QRadioButton* frmReport::*rangeButton;
    ClickableLabel* frmReport::*from;
    ClickableLabel* frmReport::*to;
    ListBox* frmReport::*list;
    const char* number;
    QStringList byNumber;
    QStringList inRange;  // 2024-03-01 00:00:00 .. 2024-03-03 23:59:59, both ends included
    const char* notFound;
    const char* builder;
};

TEST_F(ReportSearch, DocumentsAreFoundByNumberAndRangeListedFirstRowShownOrNotFoundKeepsTheList)
{
    using R = frmReport;
    const DocumentCase cases[] = {
        {"Invoice", &R::txtInvoiceNo, &R::rbByDateRange, &R::lbStartDate, &R::lbEndDate, &R::lbInvoiceList, "1001",
         {"1001|Bob"}, {"1000|Anna", "1001|Bob", "1002|Cleo"}, "No invoice record found", "invoice_A4"},
        {"Booking", &R::txtBookingNo, &R::rbByBookingDateRange, &R::lbBookingStartDate, &R::lbBookingEndDate,
         &R::lbBookingList, "2001", {"2001|Bob"}, {"2000|Anna", "2001|Bob"}, "No booking record found", "booking_A4"},
        {"Purchase Order", &R::txtPONo, &R::rbByPODateRange, &R::lbPOStartDate, &R::lbPOEndDate, &R::lbPOList, "3000",
         {"3000|Acme"}, {"3000|Acme", "3001|Byte"}, "No PO record found", "po_A4"},
    };
    frmReport* w = open();
    for (const DocumentCase& c : cases) {
        SCOPED_TRACE(c.type);
        pick(w->pmReportType, c.type);
        built.clear();
        messages.clear();
        typeAndReturn(w->*c.field, QString(" '") + c.number + "' ");
        EXPECT_EQ((w->*c.field)->text(), c.number);  // cleaned and written back
        EXPECT_EQ(rows(w->*c.list), c.byNumber);
        EXPECT_EQ((w->*c.list)->ListIndex(), 0);
        EXPECT_EQ(QApplication::focusWidget(), w->*c.list);
        ASSERT_EQ(built.size(), 1u);
        EXPECT_EQ(built[0].what, c.builder);
        EXPECT_EQ(built[0].id, QString(c.number).toInt());

        // Not a number, or the number with its prefix: not found, the list as it was.
        for (const char* typed : {"1e3", "INV1001", "", "12abc"}) {
            messages.clear();
            typeAndReturn(w->*c.field, typed);
            EXPECT_EQ(messages.dialogMessages(), QStringList{c.notFound}) << typed;
            EXPECT_EQ(rows(w->*c.list), c.byNumber);
        }

        (w->*c.rangeButton)->click();
        (w->*c.from)->setText("2024-03-01 00:00:00");
        (w->*c.to)->setText("2024-03-03 23:59:59");
        built.clear();
        QTest::mouseClick(w->cmdSearch, Qt::LeftButton);
        EXPECT_EQ(rows(w->*c.list), c.inRange);
        ASSERT_EQ(built.size(), 1u);
        EXPECT_EQ(built[0].id, c.inRange[0].section('|', 0, 0).toInt());

        // A reversed range finds nothing and leaves the rows.
        (w->*c.from)->setText("2024-03-03 23:59:59");
        (w->*c.to)->setText("2024-03-01 00:00:00");
        messages.clear();
        QTest::mouseClick(w->cmdSearch, Qt::LeftButton);
        EXPECT_EQ(messages.dialogMessages(), QStringList{c.notFound});
        EXPECT_EQ(rows(w->*c.list), c.inRange);
    }
}

TEST_F(ReportSearch, AFailingCountOrSelectWritesTheErrorLinesAndKeepsTheList)
{
    frmReport* w = open();
    typeAndReturn(w->txtInvoiceNo, "1000");
    ASSERT_EQ(rows(w->lbInvoiceList), QStringList{"1000|Anna"});

    // The count succeeds, the select cannot read its name column.
    dbtest::exec("alter table sales_invoice_master rename to invoices_kept;"
                 "create view sales_invoice_master as select Sales_Inv_Id, last_update from invoices_kept;");
    LogWatch log(install);
    messages.clear();
    typeAndReturn(w->txtInvoiceNo, "1001");
    EXPECT_TRUE(messages.dialogs().empty());
    EXPECT_EQ(rows(w->lbInvoiceList), QStringList{"1000|Anna"});
    EXPECT_EQ(dbtest::logged(log.text(), "frmReport.ProcessSearch()").size(), 1);
    const QStringList sql = dbtest::logged(log.text(), "frmReport.ProcessSearch.Open() SQL: ");
    ASSERT_EQ(sql.size(), 1);
    EXPECT_TRUE(sql[0].contains("select sales_inv_id, customer_name from sales_invoice_master where sales_inv_id=?1"))
        << sql[0].toStdString();

    // The count itself fails.
    dbtest::exec("drop view sales_invoice_master;");
    LogWatch log2(install);
    typeAndReturn(w->txtInvoiceNo, "1001");
    EXPECT_EQ(rows(w->lbInvoiceList), QStringList{"1000|Anna"});
    const QStringList sql2 = dbtest::logged(log2.text(), "frmReport.ProcessSearch.Open() SQL: ");
    ASSERT_EQ(sql2.size(), 1);
    EXPECT_TRUE(sql2[0].contains("select count(*) counter from sales_invoice_master where sales_inv_id=?1"));
    EXPECT_TRUE(messages.dialogs().empty());
}

// A receipt list keeps the kind it was searched for: a pick and a mail after the kind pop-up changed
// still reach the listed document; the paid-to code matches in any case, another code reaches nothing.
TEST_F(ReportSearch, ReceiptsAndMemosAreReadAsTheKindTheyWereListedAs)
{
    addAccount();
    recordMails();
    frmReport* w = open();
    pick(w->pmReportType, "Receipt");
    pick(w->pmReceiptDocumentType, "Receipt");
    w->rbByReceiptDocumentDataRange->click();
    w->lbReceiptDocumentStartDate->setText("2024-03-02 00:00:00");
    w->lbReceiptDocumentEndDate->setText("2024-03-02 23:59:59");
    QTest::mouseClick(w->cmdSearch, Qt::LeftButton);
    EXPECT_EQ(rows(w->lbReceiptDocumentList), (QStringList{"4000|inv1001", "4001|BKG2001", "4002|LPO3000"}));
    ASSERT_EQ(built.size(), 1u);
    EXPECT_EQ(built[0].what, "invoiceReceipt_A4");  // "inv" in lower case still names an invoice
    EXPECT_EQ(built[0].id, 1001);

    pick(w->pmReceiptDocumentType, "Booking");  // changed after the search
    pick(w->pmPrinterSelect, "60mm");
    built.clear();
    doubleClickRow(w->lbReceiptDocumentList, 1);
    ASSERT_FALSE(built.empty());
    EXPECT_EQ(built.back().what, "bookingReceipt_60");
    EXPECT_EQ(built.back().id, 2001);
    QTest::mouseClick(w->cmdSendToMail, Qt::LeftButton);
    ASSERT_EQ(mailed.size(), 1u);
    EXPECT_EQ(mailed[0].what, "receiptBooking");
    EXPECT_EQ(mailed[0].id, 2001);

    built.clear();
    mailed.clear();
    doubleClickRow(w->lbReceiptDocumentList, 2);  // paid to a purchase order: nothing
    QTest::mouseClick(w->cmdSendToMail, Qt::LeftButton);
    EXPECT_TRUE(built.empty());
    EXPECT_TRUE(mailed.empty());

    // Memos: listed as invoices, the pop-up then on "Booking".
    pick(w->pmReportType, "Credit/Debit Report");
    pick(w->pmCRDRDocumentType, "Invoice");
    typeAndReturn(w->txtCRDRDocumentNo, "1002");
    pick(w->pmCRDRDocumentType, "Booking");
    built.clear();
    doubleClickRow(w->lbCRDRList, 0);
    ASSERT_FALSE(built.empty());
    EXPECT_EQ(built.back().what, "memoInvoice_60");
    EXPECT_EQ(built.back().id, 1002);
    QTest::mouseClick(w->cmdSendToMail, Qt::LeftButton);
    ASSERT_EQ(mailed.size(), 1u);
    EXPECT_EQ(mailed[0].what, "memoInvoice");
    EXPECT_EQ(mailed[0].id, 1002);
}

// ---- list and period reports ---------------------------------------------------------------------

TEST_F(ReportSearch, ListReportsHandTheSameRowsToTheirBuilderAndTheirMailOnThePaperChosen)
{
    dbtest::exec(
        "insert into item_master (Item_ID, item_code, item_name, item_type, item_Barcode, item_serial, part_no, "
        "Family_code) values (10, 'ITE10', 'Tent', '3', 'ÄBC-1', 'S1', 'P1', 0), (11, 'ITE11', 'Chair', '1', "
        "'äbc-1', 'S2', 'P2', 0), (12, 'ITE12', 'Tent B', '3', 'X', 'S3', 'P3', 0);"
        "insert into sales_invoice_detail (Sales_Inv_No, Item_No, Return_Qty, Delivery_Flag) values "
        "('INV1000', 'ITE12', 0, 'RENT_SALES'), ('INV1000', 'ITE10', 1, 'RENT_SALES');"
        "insert into goods_receive_detail (grn_dtl_id, item_code, LPO_No, last_update) values "
        "(1, 'ITE10', 'LPO3000', '2024-03-01 10:00:00'), (2, 'ITE10', 'LPO3001', '2024-03-02 10:00:00'),"
        "(3, 'ITE11', 'LPO3000', '2024-03-03 10:00:00');");
    addAccount();
    recordMails();
    frmReport* w = open();

    struct ListCase {
        const char* type;
        std::function<void()> set;
        const char* builder;
        const char* mail;
        QStringList rows;
    };
    const ListCase cases[] = {
        {"Customer List", [&] { pick(w->pmByCust, "Full List"); }, "customers_A5", "customers", {"1", "2", "3"}},
        {"Customer List", [&] { pick(w->pmByCust, "By Customer Name"); typeAndReturn(w->txtbyCust, "ärger öl"); },
         "customers_A5", "customers", {"1"}},
        {"Customer List", [&] { pick(w->pmByCust, "By Company Name"); typeAndReturn(w->txtbyCust, "STRASSE"); },
         "customers_A5", "customers", {}},
        {"Customer List", [&] { pick(w->pmByCust, "By Email"); typeAndReturn(w->txtbyCust, "BOB@example.com"); },
         "customers_A5", "customers", {"2"}},
        {"Customer List", [&] { pick(w->pmByCust, "By Customer ID"); typeAndReturn(w->txtbyCust, "0x2"); },
         "customers_A5", "customers", {}},
        {"Item Reserve List", [&] { pick(w->pmByItemReserve, "By Barcode"); typeAndReturn(w->txtItemReserve, "äbc-1"); },
         "reserve_A5", "reserve", {"10"}},  // the chair matches too but is no rent item
        {"Item Reserve List", [&] { pick(w->pmByItemReserve, "By Invoice No"); typeAndReturn(w->txtItemReserve, "1000"); },
         "reserve_A5", "reserve", {"12"}},
        {"Item List", [&] { pick(w->pmItemType, "RENT"); }, "itemList1_A5", "itemList1", {"10", "12"}},
        {"Item List", [&] { pick(w->pmItemType, "ALL"); }, "itemList1_A5", "itemList1", {"10", "11", "12"}},
        {"Purchase Receive Report", [&] { pick(w->pmPReceive, "By Item ID"); typeAndReturn(w->txtPReceive, "10"); },
         "receive_A5", "receive", {"2", "1"}},  // newest first
        {"Purchase Receive Report", [&] { pick(w->pmPReceive, "By PO No"); typeAndReturn(w->txtPReceive, "3000"); },
         "receive_A5", "receive", {"1", "3"}},
        {"Purchase Receive Report",
         [&] {
             w->rbPreceiveDateRange->click();
             w->lbPReceiveStartDate->setText("2024-03-02 10:00:00");
             w->lbPReceiveEndDate->setText("2024-03-03 10:00:00");
         },
         "receive_A5", "receive", {"2", "3"}},
    };
    pick(w->pmPrinterSelect, "A5");
    for (const ListCase& c : cases) {
        SCOPED_TRACE(std::string(c.type) + " " + c.builder);
        pick(w->pmReportType, c.type);
        c.set();
        built.clear();
        mailed.clear();
        QTest::mouseClick(w->cmdSearch, Qt::LeftButton);
        ASSERT_FALSE(built.empty());
        EXPECT_EQ(built.back().what, c.builder);
        EXPECT_EQ(built.back().rows, c.rows);
        QTest::mouseClick(w->cmdSendToMail, Qt::LeftButton);
        ASSERT_EQ(mailed.size(), 1u);
        EXPECT_EQ(mailed[0].what, c.mail);
        EXPECT_EQ(mailed[0].rows, c.rows);
    }
    EXPECT_TRUE(messages.dialogs().empty());

    // A new paper lays the shown list out again; a paper of no builder lays nothing out.
    built.clear();
    pick(w->pmPrinterSelect, "72mm");
    ASSERT_EQ(built.size(), 1u);
    EXPECT_EQ(built[0].what, "receive_72");
}

TEST_F(ReportSearch, EndOfShiftGroupsByStaffOrderedByNameAndReachesBuilderAndMailAlike)
{
    dbtest::exec(
        "insert into user_master (user_identity, user_name) values (7, 'Zoë'), (8, 'Ann');"
        "insert into sales_invoice_master (Sales_Inv_Id, Employee_ID, Employee_Name, Sales_Inv_Date, "
        "sales_inv_fc_subtotal, sales_inv_fc_disc_amount) values "
        "(5000, '7', 'Zoë', '2024-03-01 00:00:00', 10, 1), (5001, '8', 'Ann', '2024-03-01 23:59:59', 20, 2),"
        "(5002, '7', 'Zoë', '2024-03-02 00:00:00', 30, 0);");
    addAccount();
    recordMails();
    frmReport* w = open();
    pick(w->pmReportType, "End Of Shift Report");
    w->lbEndOfShiftStartDate->setText("2024-03-01 00:00:00");
    w->lbEndOfShiftEndDate->setText("2024-03-01 23:59:59");
    built.clear();
    QTest::mouseClick(w->cmdSearch, Qt::LeftButton);
    ASSERT_EQ(built.size(), 1u);
    EXPECT_EQ(built[0].rows, (QStringList{"8", "7"}));  // by name: Ann, Zoë
    EXPECT_EQ(built[0].from, dbtest::at(2024, 3, 1));
    QTest::mouseClick(w->cmdSendToMail, Qt::LeftButton);
    ASSERT_EQ(mailed.size(), 1u);
    EXPECT_EQ(mailed[0].rows, built[0].rows);

    built.clear();
    pick(w->pmStaffName, "Zoë");  // a new staff member lays the report out again
    ASSERT_EQ(built.size(), 1u);
    EXPECT_EQ(built[0].rows, QStringList{"7"});
}

TEST_F(ReportSearch, EndOfDayMailsAfterAnUnrelatedFailureAndAFailingSelectionMailsNothing)
{
    addAccount();
    recordMails();
    frmReport* w = open();
    pick(w->pmReportType, "End OF Day Report");
    App::RSysDB().prepare("select * from no_such_table");  // an earlier, unrelated failure
    LogWatch log(install);
    QTest::mouseClick(w->cmdSendToMail, Qt::LeftButton);
    ASSERT_EQ(mailed.size(), 1u);
    EXPECT_EQ(mailed[0].from, dbtest::at(QDate::currentDate().year(), QDate::currentDate().month(),
                                          QDate::currentDate().day()));
    EXPECT_TRUE(dbtest::logged(log.text(), "frmReport.ProcessSendEmailForm()").isEmpty());
    frmSendMail::existing()->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // The customer list's own statement fails: one line, no window.
    dbtest::dropTable("customer_master");
    pick(w->pmReportType, "Customer List");
    mailed.clear();
    built.clear();
    QTest::mouseClick(w->cmdSendToMail, Qt::LeftButton);
    QTest::mouseClick(w->cmdSearch, Qt::LeftButton);
    EXPECT_TRUE(mailed.empty());
    EXPECT_TRUE(built.empty());
    EXPECT_EQ(frmSendMail::existing(), nullptr);
    EXPECT_EQ(dbtest::logged(log.text(), "frmReport.ProcessSendEmailForm()").size(), 1);
    EXPECT_EQ(dbtest::logged(log.text(), "frmReport.ProcessSearch()").size(), 1);
    EXPECT_TRUE(dbtest::logged(log.text(), "frmReport.ProcessSearch.Open() SQL: ").isEmpty());
}

TEST_F(ReportSearch, ClientStatisticLooksTheCustomerUpFoldedOnlyOnAPaper)
{
    frmReport* w = open();
    pick(w->pmReportType, "Client Sales Statistic Report");
    built.clear();
    pick(w->pmCustomerName, "Ärger Öl");
    ASSERT_EQ(built.size(), 1u);
    EXPECT_EQ(built[0].id, 1);
    pick(w->pmCustomerName, "CASH");
    EXPECT_EQ(built.back().id, 3);  // "CASH" found by its name
}

TEST_F(ReportSearch, WithoutAMailAccountNoCaseWritesOrOpensASecondWindow)
{
    recordMails();
    frmReport* w = open();
    for (const char* type : {"Customer List", "End OF Day Report", "Invoice"}) {
        pick(w->pmReportType, type);
        if (QString(type) == "Invoice")
            typeAndReturn(w->txtInvoiceNo, "1000");
        messages.clear();
        QTest::mouseClick(w->cmdSendToMail, Qt::LeftButton);
        EXPECT_LE(messages.dialogs().size(), 1u) << type;
        EXPECT_TRUE(frmSendMail::existing() == nullptr || !frmSendMail::existing()->isVisible()) << type;
    }
    EXPECT_TRUE(mailed.empty());
}

// ---- over a real SMTP exchange with the least mail texts -----------------------------------------

TEST_F(ReportSearch, ADocumentAndAPeriodReportAreSentAndReceived)
{
    mailtest::TrustTestAuthority trust;
    mailtest::SmtpServer server({true, "clerk", "s3cret"});
    ASSERT_GT(server.port(), 0) << server.startError().toStdString();
    addAccount(server.port(), 1);
    dbtest::exec("insert into company_master (company_name) values ('Tavlora Shop');");
    frmReport* w = open();
    typeAndReturn(w->txtInvoiceNo, "1000");
    QTest::mouseClick(w->cmdSendToMail, Qt::LeftButton);
    frmSendMail* mail = frmSendMail::existing();
    ASSERT_NE(mail, nullptr);
    EXPECT_EQ(mail->toAddressFld->toPlainText(), "anna@example.com");
    EXPECT_EQ(mail->subjectFld->text(), "Tavlora Shop Invoice Order Acknowledgment (1000)");
    QTest::mouseClick(mail->cmdSend, Qt::LeftButton);
    ASSERT_TRUE(mailtest::waitFor([&] { return server.mails().size() == 1; }));

    pick(w->pmReportType, "Income Statement");
    w->lbIncomeStartDate->setText("2024-03-01 00:00:00");
    w->lbIncomeEndDate->setText("2024-03-31 23:59:59");
    QTest::mouseClick(w->cmdSendToMail, Qt::LeftButton);
    EXPECT_EQ(mail->subjectFld->text(), "Tavlora Shop Income Statement : 2024-03-01 - 2024-03-31");
    ASSERT_TRUE(mailtest::waitFor([&] { return mail->cmdSend->isEnabled(); }));
    QTest::mouseClick(mail->cmdSend, Qt::LeftButton);
    ASSERT_TRUE(mailtest::waitFor([&] { return server.mails().size() == 2; }));

    const QList<QJsonObject> got = server.mails();
    EXPECT_EQ(got[0].value("rcpt").toVariant().toStringList(), QStringList{"anna@example.com"});
    EXPECT_EQ(mailtest::headerOf(got[0], "Subject"), "Tavlora Shop Invoice Order Acknowledgment (1000)");
    EXPECT_TRUE(mailtest::bodyOf(got[0]).contains("Tavlora Shop")) << mailtest::bodyOf(got[0]).toStdString();
    EXPECT_EQ(mailtest::headerOf(got[1], "Subject"), "Tavlora Shop Income Statement : 2024-03-01 - 2024-03-31");
    EXPECT_TRUE(mailtest::bodyOf(got[1]).contains("Income Statement : 2024-03-01 - 2024-03-31"));
    EXPECT_EQ(server.logIns().size(), 2);
    for (const QJsonObject& l : server.logIns())
        EXPECT_TRUE(l.value("tls").toBool());
}

}  // namespace
