// The official receipts of an invoice's and a booking's payments on every paper, read from what
// they drew: letterhead, receipts table with its total, stamp field and closing line; the failure
// paths and many receipts over several pages.
#include "SalesDocumentFixture.h"

#include "reports/documents/OrderAndReceiptDocuments.h"

#include <QDate>

using namespace salesdoc;

namespace {

using Builder = int (*)(int, bool, VedozAzuzov&, int);

struct Paper {
    const char* name;
    Builder build;
    const char* tag;
    bool booking;
    double height;       // mm
    int zoom;
    double stampHeight;  // mm
    const char* closing;
    QStringList heading;
    QStringList refundedRow;
};

const QStringList kSheetHeading{"Rec. ID", "Date", "Doc. No", "Desc.", "Pay Media", "Status", "Ref. No", "Amt(US$)"};
const QStringList kInvoiceRollHeading{"Pay Media", "Status", "Ref. No", "Amt(US$)"};
const QStringList kBookingRollHeading{"Desc.", "Pay Media", "Status", "Amt(US$)"};

const Paper kPapers[] = {
    {"invoice A4", &modDBE::setReport_Receipt_Invoice_A4, "modDBE.setReport_Receipt_Invoice_A4()", false, 297, 50, 50,
     "Thanks for your order !", kSheetHeading,
     {"3002", "2026-03-06", "INV1000", "Card fee", "Card", "Refunded", "REC9", "4.50"}},
    {"invoice A5", &modDBE::setReport_Receipt_Invoice_A5, "modDBE.setReport_Receipt_Invoice_A5()", false, 148, 50, 50,
     "Thank for your business!", kSheetHeading,
     {"3002", "2026-03-06", "INV1000", "Card fee", "Card", "Refunded", "REC9", "4.50"}},
    {"invoice 72mm", &modDBE::setReport_Receipt_Invoice_72, "modDBE.setReport_Receipt_Invoice_72()", false, 200, 100,
     80, "Thanks for your order !", kInvoiceRollHeading, {"Card", "Refunded", "REC9", "4.50"}},
    {"invoice 60mm", &modDBE::setReport_Receipt_Invoice_60, "modDBE.setReport_Receipt_Invoice_60()", false, 200, 100,
     80, "Thanks for your order !", kInvoiceRollHeading, {"Card", "Refunded", "REC9", "4.50"}},
    {"booking A4", &modDBE::setReport_Receipt_Booking_A4, "modDBE.setReport_Receipt_Booking_A4()", true, 297, 50, 50,
     "Thanks for your order !", kSheetHeading,
     {"4002", "2026-03-06", "BKG1000", "Card fee", "Card", "Refunded", "REC9", "4.50"}},
    {"booking A5", &modDBE::setReport_Receipt_Booking_A5, "modDBE.setReport_Receipt_Booking_A5()", true, 148, 50, 50,
     "Thank for your business!", kSheetHeading,
     {"4002", "2026-03-06", "BKG1000", "Card fee", "Card", "Refunded", "REC9", "4.50"}},
    {"booking 72mm", &modDBE::setReport_Receipt_Booking_72, "modDBE.setReport_Receipt_Booking_72()", true, 200, 100,
     80, "Thanks for your order !", kBookingRollHeading, {"Card fee", "Card", "Refunded", "4.50"}},
    {"booking 60mm", &modDBE::setReport_Receipt_Booking_60, "modDBE.setReport_Receipt_Booking_60()", true, 200, 100,
     80, "Thanks for your order !", kBookingRollHeading, {"Card fee", "Card", "Refunded", "4.50"}},
};

class OfficialReceiptDocuments : public SalesDocumentTest {
protected:
    void SetUp() override
    {
        SalesDocumentTest::SetUp();
        exec("INSERT INTO booking_master (Booking_Id, Booking_No, Customer_Code, Currency_Symbol, Last_Update) VALUES "
             "(1000, 'BKG1000', 'CUC1001', 'US$', '2026-03-02 11:00:00');");
        for (const char* code : {"INV1000", "BKG1000"}) {
            addReceipt(code == QLatin1String("INV1000") ? 3001 : 4001, code, "Cash", "Processed", "", 10);
            addReceipt(code == QLatin1String("INV1000") ? 3002 : 4002, code, "Card", "Refunded", "REC9", -4.5);
        }
        exec("UPDATE receipt_master SET receipt_comments = 'Card fee' WHERE receipt_type = 'Card';"
             );
        addReceipt(3005, "INV10001", "Cash", "Processed", "", 77);  // another document's
    }

};

}  // namespace

TEST_F(OfficialReceiptDocuments, A4InvoiceReceiptFromLetterheadToClosingLine)
{
    VedozAzuzov report;
    EXPECT_EQ(modDBE::setReport_Receipt_Invoice_A4(1000, false, report, 7), 0);
    ASSERT_EQ(report.pagesCount(), 1);
    const ReportPage& page = report.page(0);
    const QString today = QDate::currentDate().toString("yyyy-MM-dd");

    EXPECT_EQ(rowOf(page, "Tavlora Rentals"), (QStringList{"Tavlora Rentals", "Official Receipt"}));
    EXPECT_EQ(rowOf(page, "Quay 4"), (QStringList{"Quay 4", "Print Date : " + today}));
    EXPECT_EQ(rowOf(page, "1010 Vienna"), (QStringList{"1010 Vienna", "Document No :"}));
    EXPECT_EQ(rowOf(page, "W Austria"), (QStringList{"W Austria", "INV1000"}));
    EXPECT_EQ(rowOf(page, "Phone: 555-1      Fax: 555-2"), QStringList{"Phone: 555-1      Fax: 555-2"});

    EXPECT_EQ(rowOf(page, "Rec. ID"), kSheetHeading);
    EXPECT_EQ(rowOf(page, "3001"),
              (QStringList{"3001", "2026-03-06", "INV1000", "Deposit", "Cash", "Processed", "10.00"}));
    // A refunded receipt is listed, its amount without sign; the total is the database's sum.
    EXPECT_EQ(rowOf(page, "3002"), kPapers[0].refundedRow);
    EXPECT_EQ(rowOf(page, "Total: "), (QStringList{"Total: ", "5.50"}));
    EXPECT_FALSE(allTexts(report).contains("77.00"));
    EXPECT_TRUE(find(page, "Deposit")->bold);

    // The status heading is centred over its column, the statuses stand at its left.
    const ReportTextItem* heading = find(page, "Status");
    const ReportTextItem* status = find(page, "Processed");
    EXPECT_GT(heading->x, status->x + report.mm2px(2));

    const ReportTextItem* stamp = find(page, "Official Stamp:");
    const ReportTextItem* closing = find(page, "Thanks for your order !");
    ASSERT_TRUE(stamp && closing);
    EXPECT_TRUE(stamp->bold);
    EXPECT_EQ(closing->points, 12);
    EXPECT_EQ(allTexts(report).last(), "Thanks for your order !");
    EXPECT_EQ(report.preview().zoom, 50);
}

TEST_F(OfficialReceiptDocuments, EveryPaperListsTheReceiptsTheTotalTheStampAndTheClosingLine)
{
    const QString today = QDate::currentDate().toString("yyyy-MM-dd");
    for (const Paper& paper : kPapers) {
        SCOPED_TRACE(paper.name);
        VedozAzuzov report;
        EXPECT_EQ(paper.build(1000, false, report, 100), 0);
        ASSERT_TRUE(report.state().finished);
        EXPECT_EQ(report.preview().zoom, paper.zoom);
        EXPECT_EQ(report.state().PaperHeight, report.mm2px(paper.height));
        const QStringList texts = allTexts(report);
        const QString number = paper.booking ? "BKG1000" : "INV1000";
        const bool sheet = paper.heading.size() == 8;

        if (sheet)
            EXPECT_EQ(rowOf(report.page(0), "W Austria"), (QStringList{"W Austria", number}));
        else
            EXPECT_EQ(rowOf(report.page(0), "Document No :"), (QStringList{"Document No :", number}));
        EXPECT_EQ(texts.contains("Print Date : " + today), sheet);
        EXPECT_EQ(rowOf(report.page(0), paper.heading.first()), paper.heading);
        EXPECT_EQ(rowOf(pageWith(report, "Refunded"), paper.refundedRow.first()), paper.refundedRow);
        EXPECT_EQ(rowOf(pageWith(report, "Total: "), "Total: "), (QStringList{"Total: ", "5.50"}));
        EXPECT_EQ(texts.last(), paper.closing);
        EXPECT_EQ(texts.count(paper.closing), 1);

        // The stamp field is at least its height in millimetres, ruled along the label cell's foot.
        const ReportPage& stampPage = pageWith(report, "Official Stamp:");
        const ReportTextItem* stamp = find(stampPage, "Official Stamp:");
        ASSERT_NE(stamp, nullptr);
        const double labelWidth = sheet ? 50 : QString(paper.name).endsWith("72mm") ? 35 : 27;
        int foot = -1;
        for (const ReportLineItem& l : stampPage.lines())
            if (l.color == QColor(0, 0, 0) && l.from.y() == l.to.y() && l.from.y() > stamp->top
                && std::abs(std::abs(l.to.x() - l.from.x()) - report.mm2px(labelWidth)) <= 2)
                foot = l.from.y();
        EXPECT_GE(foot - stamp->top, report.mm2px(paper.stampHeight - 2));
        EXPECT_LT(foot - stamp->top, report.mm2px(paper.stampHeight + 2));
    }
}

TEST_F(OfficialReceiptDocuments, TheA5ReceiptsThankInTheLetterheadAndCloseWithTheirOwnLine)
{
    for (Builder build : {&modDBE::setReport_Receipt_Invoice_A5, &modDBE::setReport_Receipt_Booking_A5}) {
        VedozAzuzov report;
        build(1000, false, report, 100);
        EXPECT_EQ(rowOf(report.page(0), "Phone: 555-1      Fax: 555-2"),
                  (QStringList{"Phone: 555-1      Fax: 555-2", "Thanks for your order !"}));
        EXPECT_EQ(allTexts(report).last(), "Thank for your business!");
    }
    for (Builder build : {&modDBE::setReport_Receipt_Invoice_72, &modDBE::setReport_Receipt_Booking_60}) {
        VedozAzuzov report;
        build(1000, false, report, 100);
        const ReportPage& page = report.page(0);
        EXPECT_EQ(rowOf(page, "Official Receipt"), QStringList{"Official Receipt"});
        EXPECT_TRUE(find(page, "Official Receipt")->bold);
        EXPECT_FALSE(find(page, "Document No :")->bold);
        EXPECT_FALSE(find(page, "Official Stamp:")->bold);
        EXPECT_EQ(rowOf(page, "Email: shop@tavlora.test"), QStringList{"Email: shop@tavlora.test"});
    }
}

TEST_F(OfficialReceiptDocuments, NothingIsDrawnForAMissingDocumentNoReceiptsOrADatabaseError)
{
    exec("INSERT INTO sales_invoice_master (Sales_Inv_Id, Sales_Inv_No) VALUES (1001, 'INV1001');"
         "INSERT INTO booking_master (Booking_Id, Booking_No) VALUES (1001, 'BKG1001');");
    for (const Paper& paper : kPapers) {
        SCOPED_TRACE(paper.name);
        VedozAzuzov report;
        EXPECT_EQ(paper.build(999, true, report, 100), 0);
        EXPECT_EQ(taggedLines(paper.tag),
                  QStringList{QString(paper.booking ? "Booking_Master" : "Sales_Invoice_Master")
                              + " not found with ID: 999"});
        EXPECT_EQ(paper.build(1001, true, report, 100), 0);  // no receipts: silent
        EXPECT_EQ(taggedLines(paper.tag).size(), 1);
        EXPECT_FALSE(report.state().finished);
        EXPECT_FALSE(report.preview().exists);
    }

    exec("ALTER TABLE receipt_master RENAME TO receipts_away;");
    for (const Paper& paper : kPapers) {
        SCOPED_TRACE(paper.name);
        VedozAzuzov report;
        EXPECT_EQ(paper.build(1000, false, report, 100), 0);
        const QStringList lines = taggedLines(paper.tag);
        ASSERT_EQ(lines.size(), 3);
        EXPECT_EQ(lines.at(1), QString("SQL: select count(*) as counter from receipt_master where receipt_to_code = '")
                                   + (paper.booking ? "BKG1000'" : "INV1000'"));
        EXPECT_TRUE(lines.at(2).startsWith("Database Error: "));
        EXPECT_FALSE(report.preview().exists);
    }
}

TEST_F(OfficialReceiptDocuments, WithoutACompanyRowTheLetterheadPrintsEmptyTexts)
{
    exec("DELETE FROM company_master;");
    for (const Paper& paper : kPapers) {
        VedozAzuzov report;
        paper.build(1000, false, report, 100);
        ASSERT_TRUE(report.state().finished) << paper.name;
        const QStringList texts = allTexts(report);
        EXPECT_FALSE(texts.contains("Tavlora Rentals")) << paper.name;
        EXPECT_TRUE(texts.contains("Email: ") || texts.contains("Email:")) << paper.name;
        EXPECT_TRUE(texts.contains("Official Receipt")) << paper.name;
    }
}

TEST_F(OfficialReceiptDocuments, ManyReceiptsRunOverSeveralPagesWithoutARepeatedHeading)
{
    for (int i = 0; i < 40; ++i)
        addReceipt(5000 + i, "INV1000", "Cash", "Processed", "", 1);
    for (Builder build : {&modDBE::setReport_Receipt_Invoice_A5, &modDBE::setReport_Receipt_Invoice_60}) {
        VedozAzuzov report;
        build(1000, false, report, 100);
        ASSERT_GT(report.pagesCount(), 1);
        const QStringList texts = allTexts(report);
        EXPECT_EQ(texts.count("Pay Media"), 1);
        EXPECT_EQ(texts.count("Processed"), 41);
        EXPECT_EQ(rowOf(pageWith(report, "Total: "), "Total: "), (QStringList{"Total: ", "45.50"}));
    }
}
