// The booking and the booking with its receipts on every paper, read from what they drew.
#include "SalesDocumentFixture.h"

#include "app/widgets/ListBox.h"
#include "app/widgets/PopupMenu.h"
#include "reports/documents/BookingDocuments.h"
#include "reports/documents/DocumentBlocks_booking.h"
#include "reports/engine/ReportPreview_ui.h"
#include "reports/window/frmReport.h"

#include <QDir>
#include <QRegularExpression>
#include <QTest>

using namespace salesdoc;

namespace {

struct Builder {
    modDBE::DocumentBuilder build;
    const char* name;
    bool receipts;
    const char* paper;

    QString tag() const { return QStringLiteral("modDBE.") + QLatin1String(name) + QStringLiteral("()"); }
};

const Builder kBuilders[] = {
    {&modDBE::setReport_Booking_A4, "setReport_Booking_A4", false, "A4"},
    {&modDBE::setReport_Booking_A5, "setReport_Booking_A5", false, "A5"},
    {&modDBE::setReport_Booking_72, "setReport_Booking_72", false, "72mm"},
    {&modDBE::setReport_Booking_60, "setReport_Booking_60", false, "60mm"},
    {&modDBE::setReport_BookingWithReceipt_A4, "setReport_BookingWithReceipt_A4", true, "A4"},
    {&modDBE::setReport_BookingWithReceipt_A5, "setReport_BookingWithReceipt_A5", true, "A5"},
    {&modDBE::setReport_BookingWithReceipt_72, "setReport_BookingWithReceipt_72", true, "72mm"},
    {&modDBE::setReport_BookingWithReceipt_60, "setReport_BookingWithReceipt_60", true, "60mm"},
};

// The shop of the sales documents with booking 1000: a rent line, a voided line (its flag in small
// letters), a line whose five-letter flag is no void flag, and stored totals that do not add up.
class BookingDocumentTest : public SalesDocumentTest {
protected:
    void SetUp() override
    {
        SalesDocumentTest::SetUp();
        addBooking(1000);
        addBookingLine(1000, "ITE2001", "Tent", "RENT_SALES", 4, 10, 6, 34);
        addBookingLine(1000, "ITE2002", "Chair", "refund_stock_sales", 1, 12.5, 0, -12.5);
        addBookingLine(1000, "ITE2003", "Lamp", "REFUN", 2, 0.5, 0, 1);
    }

    static void addBooking(int id, const char* lastUpdate = "2026-03-05 14:22:10")
    {
        exec(QStringLiteral("INSERT INTO booking_master (Booking_Id, Booking_No, Customer_Code, Booking_Date, "
                            "Last_Update, Currency_Symbol, Booking_FC_SubTotal, Booking_Disc_Percent, "
                            "Booking_Disc_Amount, booking_FC_Disc_Amount, TaxCode, Booking_FC_Tax_Amount, "
                            "Booking_FC_Total_Amount, Booking_Comments) VALUES (%1, 'BKG%1', 'CUC1001', "
                            "'2026-03-01 09:00:00', '%2', 'US$', 46.5, 10, 3.4, 9.99, '7', 2.3, -12.5, "
                            "'Pick up at nine');")
                 .arg(id)
                 .arg(QLatin1String(lastUpdate)));
    }

    static void addBookingLine(int booking, const char* item, const QString& name, const char* flag, int qty,
                               double price, double discount, double amount)
    {
        exec(QStringLiteral("INSERT INTO booking_detail (Booking_No, Item_No, Item_Name, Booking_Flag, Booking_Qty, "
                            "Booking_FC_Unit_Price, Booking_Dtl_FC_Disc_Amount, Booking_FC_Item_Amount) VALUES "
                            "('BKG%1', '%2', '%3', '%4', %5, %6, %7, %8);")
                 .arg(booking)
                 .arg(QLatin1String(item), name, QLatin1String(flag))
                 .arg(qty)
                 .arg(price)
                 .arg(discount)
                 .arg(amount));
    }

    static void addDeposit(int id, const char* toCode, const char* comment, const char* type, const char* status,
                           const char* ref, double amount)
    {
        exec(QStringLiteral("INSERT INTO receipt_master (Receipt_Identity, receipt_to_code, last_update, "
                            "receipt_comments, receipt_type, receipt_status, adj_ref_no, receipt_FC_amount) VALUES "
                            "(%1, '%2', '2026-03-06 10:00:00', '%3', '%4', '%5', '%6', %7);")
                 .arg(id)
                 .arg(QLatin1String(toCode), QLatin1String(comment), QLatin1String(type), QLatin1String(status),
                      QLatin1String(ref))
                 .arg(amount));
    }

    // Two deposits of the booking, one refunded; one of booking 10000 and one of invoice 1000.
    static void addDeposits()
    {
        addDeposit(4001, "BKG1000", "(Deposit)A", "Cash", "Processed", "", 20);
        addDeposit(4002, "BKG1000", "(Deposit)B", "VisaCard", "Refunded", "REC4100", 5.5);
        addDeposit(4003, "BKG10000", "(Deposit)other", "Cash", "Processed", "", 99);
        addDeposit(4004, "INV1000", "paid", "Cash", "Processed", "", 77);
    }

    // Right end of a drawn text.
    static int rightOf(const ReportTextItem* t) { return t->x + t->width; }
};

}  // namespace

TEST_F(BookingDocumentTest, OnA4BothDocumentsPrintLetterheadPartiesLinesAndStoredTotals)
{
    for (modDBE::DocumentBuilder build : {&modDBE::setReport_Booking_A4, &modDBE::setReport_BookingWithReceipt_A4}) {
        VedozAzuzov report;
        EXPECT_EQ(build(1000, false, report, 5), 0);
        ASSERT_EQ(report.pagesCount(), 1);
        const ReportPage& page = report.page(0);

        EXPECT_EQ(rowOf(page, "Tavlora Rentals"), (QStringList{"Tavlora Rentals", "Booking/Quotation"}));
        EXPECT_FALSE(find(page, "Booking/Quotation")->bold);
        EXPECT_EQ(find(page, "Booking/Quotation")->points, 15);
        // The date the row was last written, not the booking's date.
        EXPECT_EQ(rowOf(page, "Quay 4"), (QStringList{"Quay 4", "Date : 2026-03-05"}));
        EXPECT_EQ(find(page, "Date : 2026-03-05")->points, 11);
        EXPECT_EQ(rowOf(page, "1010 Vienna"), (QStringList{"1010 Vienna", "Booking No :"}));
        EXPECT_EQ(rowOf(page, "W Austria"), (QStringList{"W Austria", "BKG1000"}));
        EXPECT_EQ(rowOf(page, "Phone: 555-1      Fax: 555-2"), QStringList{"Phone: 555-1      Fax: 555-2"});

        EXPECT_EQ(rowOf(page, "Bill To :"), (QStringList{"Bill To :", "Ship To :"}));
        EXPECT_EQ(rowOf(page, "Ada Berg"), (QStringList{"Ada Berg", "Ben Berg"}));
        EXPECT_EQ(rowOf(page, "4020 Linz"), (QStringList{"4020 Linz", "5020 Salzburg"}));

        EXPECT_EQ(rowOf(page, "ID"),
                  (QStringList{"ID", "Description", "Qty", "Unit/Period Price", "Disc. Amount", "Line Total(US$)"}));
        EXPECT_EQ(rowOf(page, "2001"), (QStringList{"2001", "Tent", "4", "10.00", "6.00", "34.00"}));
        // A voided line keeps its stored figures; "#.00" shows no sign.
        EXPECT_EQ(rowOf(page, "2002"), (QStringList{"2002", "Chair (Void)", "1", "12.50", ".00", "12.50"}));
        EXPECT_EQ(rowOf(page, "2003"), (QStringList{"2003", "Lamp", "2", ".50", ".00", "1.00"}));
        EXPECT_TRUE(find(page, "Tent")->bold);

        // The stored totals, every one "#.00"; the discount amount is Booking_Disc_Amount.
        EXPECT_EQ(rowOf(page, "Subtotal: "), (QStringList{"Subtotal: ", "46.50"}));
        EXPECT_EQ(rowOf(page, "Discount % (10.00): "), (QStringList{"Discount % (10.00): ", "-3.40"}));
        EXPECT_EQ(rowOf(page, "Tax % (5.00,2.50): "), (QStringList{"Tax % (5.00,2.50): ", "2.30"}));
        EXPECT_EQ(rowOf(page, "Total: "), (QStringList{"Total: ", "12.50"}));
        EXPECT_TRUE(rowItems(page, "Total: ").at(1).bold);

        // 170 mm between the margins: the line table and the totals end at the right margin.
        const int rightEdge = report.mm2px(190) - report.mm2px(1.5);
        EXPECT_NEAR(rightOf(find(page, "Line Total(US$)")), rightEdge, 2);
        EXPECT_NEAR(rightOf(&rowItems(page, "Total: ").at(1)), rightEdge, 2);

        const QStringList texts = allTexts(report);
        EXPECT_EQ(texts.value(texts.indexOf("Notes :") + 1), "Pick up at nine");
        EXPECT_GT(texts.indexOf("Notes :"), texts.indexOf("Total: "));
        EXPECT_EQ(texts.last(), "Thanks for your order !");
        EXPECT_EQ(find(page, "Thanks for your order !")->points, 12);
        EXPECT_TRUE(report.state().finished);
        EXPECT_EQ(report.preview().zoom, 50);
    }
}

TEST_F(BookingDocumentTest, TheA4ReceiptsTableListsEveryDepositOfTheBookingAndTheirSum)
{
    addDeposits();
    VedozAzuzov report;
    modDBE::setReport_BookingWithReceipt_A4(1000, false, report, 100);
    const ReportPage& page = report.page(0);
    const QStringList texts = allTexts(report);
    EXPECT_FALSE(texts.contains("Receipt"));  // no heading row above the table
    EXPECT_EQ(rowOf(page, "Rec. ID"),
              (QStringList{"Rec. ID", "Date", "Doc. No", "Desc.", "Pay Media", "Status", "Ref. No", "Amt(US$)"}));
    EXPECT_EQ(rowOf(page, "4001"),
              (QStringList{"4001", "2026-03-06", "BKG1000", "(Deposit)A", "Cash", "Processed", "", "20.00"})
                  .filter(QRegularExpression(".")));
    EXPECT_EQ(rowOf(page, "4002"), (QStringList{"4002", "2026-03-06", "BKG1000", "(Deposit)B", "VisaCard",
                                                "Refunded", "REC4100", "5.50"}));
    EXPECT_FALSE(texts.contains("4003"));
    EXPECT_FALSE(texts.contains("4004"));
    EXPECT_GT(texts.indexOf("Rec. ID"), texts.indexOf("Pick up at nine"));
    EXPECT_EQ(texts.value(texts.lastIndexOf("Total: ") + 1), "25.50");  // the refunded deposit counts
    EXPECT_EQ(texts.last(), "Thanks for your order !");

    // Desc. is 24 mm and Pay Media 23 mm; "Status" is centred over left-aligned statuses.
    const int b = report.mm2px(0.5), p = report.mm2px(1);
    EXPECT_NEAR(find(page, "Cash")->x, report.mm2px(20 + 15 + 22 + 20 + 24) + b + p, 2);
    const ReportTextItem* status = find(page, "Status");
    EXPECT_NEAR(status->x + status->width / 2, report.mm2px(20 + 104 + 11.5), 2);
    EXPECT_NEAR(find(page, "Refunded")->x, report.mm2px(20 + 104) + b + p, 2);
    EXPECT_TRUE(find(page, "Refunded")->bold);
}

TEST_F(BookingDocumentTest, OnA5TheGreetingStandsInTheLetterheadAndOnlyTheBookingHasAClosingBox)
{
    addDeposits();
    const int b = 2, p = 5;  // 0.5 and 1 mm at 144 dpi
    {
        VedozAzuzov report;
        EXPECT_EQ(modDBE::setReport_Booking_A5(1000, false, report, 100), 0);
        const ReportPage& page = report.page(0);
        EXPECT_EQ(report.state().PaperHeight, report.mm2px(148));
        EXPECT_EQ(rowOf(page, "Phone: 555-1      Fax: 555-2"),
                  (QStringList{"Phone: 555-1      Fax: 555-2", "Thanks for your order !"}));
        // Left-aligned in its 50 mm column at 140 mm.
        EXPECT_NEAR(find(page, "Thanks for your order !")->x, report.mm2px(140) + b + p, 2);
        EXPECT_EQ(rowOf(page, "ID").value(2), "Qty");
        EXPECT_NEAR(rightOf(find(page, "Unit/Period Price")), report.mm2px(20 + 15 + 55 + 9 + 32) - b - p, 2);
        EXPECT_EQ(rowOf(page, "2002"), (QStringList{"2002", "Chair (Void)", "1", "12.50", ".00", "12.50"}));
        EXPECT_EQ(rowOf(page, "Total: "), (QStringList{"Total: ", "12.50"}));
        EXPECT_FALSE(allTexts(report).contains("Bill To :"));
        EXPECT_FALSE(allTexts(report).contains("Rec. ID"));
        // The closing box: 10 pt on a grey band at least 10 mm high.
        const QStringList texts = allTexts(report);
        EXPECT_EQ(texts.count("Thanks for your order !"), 2);
        EXPECT_EQ(texts.last(), "Thanks for your order !");
        const ReportPage& last = report.page(report.pagesCount() - 1);
        bool band = false;
        for (const ReportRectItem& r : last.rects())
            band = band
                || (r.color == QColor(230, 230, 230) && r.rect.width() >= report.mm2px(169)
                    && r.rect.height() >= report.mm2px(9.5) && r.rect.height() < report.mm2px(19));
        EXPECT_TRUE(band);
        EXPECT_EQ(report.preview().zoom, 50);
    }
    {
        VedozAzuzov report;
        EXPECT_EQ(modDBE::setReport_BookingWithReceipt_A5(1000, false, report, 100), 0);
        const ReportPage& first = report.page(0);
        // Right-aligned in its column, which ends at the right margin.
        EXPECT_NEAR(rightOf(find(first, "Thanks for your order !")), report.mm2px(190) - b - p, 3);
        // "Qty." is wider than its 9 mm column: its point wraps under it.
        EXPECT_EQ(rowOf(first, "ID"),
                  (QStringList{"ID", "Description", "Qty", "Unit/Period Price", "Disc. Amount", "Line Total(US$)"}));
        const ReportTextItem* point = find(first, ".");
        ASSERT_TRUE(point);
        EXPECT_EQ(point->top, find(first, "Qty")->top + find(first, "Qty")->height);
        EXPECT_NEAR(rightOf(find(first, "Unit/Period Price")), report.mm2px(20 + 15 + 55 + 9 + 31) - b - p, 2);
        const QStringList texts = allTexts(report);
        EXPECT_FALSE(texts.contains("Bill To :"));
        EXPECT_TRUE(texts.contains("(Deposit)B"));
        EXPECT_FALSE(texts.contains("4003"));
        EXPECT_EQ(texts.count("Thanks for your order !"), 1);
        EXPECT_EQ(texts.last(), "25.50");  // no band after the receipts
    }
}

TEST_F(BookingDocumentTest, RollsPrintNetPricesUnsignedAmountsAndTheirOwnSizes)
{
    addDeposits();
    addBookingLine(1000, "ITE2004", "Cup", "STOCK_SALES", 0, 3, 1, 0);  // quantity 0: the unit price
    struct Roll {
        modDBE::DocumentBuilder build;
        bool receipts;
        double width;
        int nameSize, size;
        modDBE::DocumentBuilder invoice;
    };
    for (const Roll& r : {Roll{&modDBE::setReport_Booking_72, false, 80, 10, 8, &modDBE::setReport_Invoice_72},
                          Roll{&modDBE::setReport_Booking_60, false, 57, 8, 6, &modDBE::setReport_Invoice_60},
                          Roll{&modDBE::setReport_BookingWithReceipt_72, true, 80, 10, 8, &modDBE::setReport_Invoice_72},
                          Roll{&modDBE::setReport_BookingWithReceipt_60, true, 57, 8, 6, &modDBE::setReport_Invoice_60}}) {
        VedozAzuzov report;
        EXPECT_EQ(r.build(1000, false, report, 100), 0);
        ASSERT_TRUE(report.state().finished);
        expectRollHead(report, r.width, r.nameSize, "Booking/Quotation", "BKG1000");
        const ReportPage& page = report.page(0);

        // The booking rolls start 0.5 mm under the top, the invoice rolls 2 mm.
        VedozAzuzov invoice;
        r.invoice(1000, false, invoice, 100);
        EXPECT_EQ(find(invoice.page(0), "Tavlora Rentals")->top - find(page, "Tavlora Rentals")->top,
                  report.mm2px(2) - report.mm2px(0.5));

        EXPECT_EQ(rowOf(page, "Tent"), (QStringList{"Tent", "4", "8.50", "34.00"}));
        EXPECT_EQ(rowOf(page, "Chair (Void)"), (QStringList{"Chair (Void)", "1", "12.50", "12.50"}));
        EXPECT_EQ(rowOf(page, "Lamp"), (QStringList{"Lamp", "2", ".50", "1.00"}));
        EXPECT_EQ(rowOf(page, "Cup"), (QStringList{"Cup", "0", "3.00", ".00"}));
        EXPECT_EQ(find(page, "Tent")->points, r.size);
        EXPECT_FALSE(find(page, "Tent")->bold);

        EXPECT_EQ(rowOf(page, "Discount % (10.00): "), (QStringList{"Discount % (10.00): ", "-3.40"}));
        EXPECT_EQ(rowOf(page, "Total: "), (QStringList{"Total: ", "12.50"}));
        EXPECT_FALSE(find(page, "Total: ")->bold);

        const QStringList texts = allTexts(report);
        EXPECT_FALSE(texts.contains("Ada Berg"));
        EXPECT_EQ(texts.value(texts.indexOf("Notes :") + 1), "Pick up at nine");
        EXPECT_EQ(texts.last(), "Thanks for your order !");
        EXPECT_TRUE(find(page, "Thanks for your order !")->bold);
        EXPECT_EQ(find(page, "Thanks for your order !")->points, r.size);
        if (r.receipts) {
            EXPECT_GT(texts.indexOf("Recept :"), texts.indexOf("Pick up at nine"));
            EXPECT_TRUE(find(page, "Recept :")->bold);
            EXPECT_EQ(rowOf(page, "Desc."), (QStringList{"Desc.", "Pay Media", "Status", "Amt(US$)"}));
            EXPECT_FALSE(find(page, "Desc.")->bold);
            EXPECT_EQ(rowOf(page, "(Deposit)A"), (QStringList{"(Deposit)A", "Cash", "Processed", "20.00"}));
            EXPECT_FALSE(texts.contains("(Deposit)other"));
            EXPECT_FALSE(texts.contains("paid"));
            EXPECT_EQ(texts.value(texts.lastIndexOf("Total: ") + 1), "25.50");
        } else {
            EXPECT_FALSE(texts.contains("Recept :"));
        }
    }
}

TEST_F(BookingDocumentTest, TheQuantityColumnOfThe57mmRollWrapsAWideQuantity)
{
    addBookingLine(1000, "ITE2005", "Rope", "STOCK_SALES", 1234, 1, 0, 1234);
    VedozAzuzov roll80, roll57;
    modDBE::setReport_Booking_72(1000, false, roll80, 100);
    modDBE::setReport_Booking_60(1000, false, roll57, 100);
    EXPECT_EQ(rowOf(roll80.page(0), "Rope").value(1), "1234");
    EXPECT_FALSE(allTexts(roll57).contains("1234"));
    const ReportTextItem* rope = find(roll57.page(0), "Rope");
    const ReportTextItem* amount = find(roll57.page(0), "1234.00");
    ASSERT_TRUE(rope && amount);
    EXPECT_EQ(rope->top, amount->top);
}

TEST_F(BookingDocumentTest, WithoutDepositsTheClosingFollowsTheNotes)
{
    for (const Builder& b : kBuilders) {
        if (!b.receipts)
            continue;
        VedozAzuzov report;
        b.build(1000, false, report, 100);
        ASSERT_TRUE(report.state().finished) << b.name;
        const QStringList texts = allTexts(report);
        EXPECT_FALSE(texts.contains("Rec. ID")) << b.name;
        EXPECT_FALSE(texts.contains("Recept :")) << b.name;
        const int notes = texts.indexOf("Pick up at nine");
        if (QLatin1String(b.paper) == QLatin1String("A5"))
            EXPECT_EQ(texts.last(), "Pick up at nine");
        else
            EXPECT_EQ(texts.mid(notes + 1), QStringList{"Thanks for your order !"}) << b.name;
    }
}

TEST_F(BookingDocumentTest, NothingIsDrawnForAMissingBookingNoLinesOrADatabaseErrorBeforeThePage)
{
    addBooking(1001);  // no lines
    for (const Builder& b : kBuilders) {
        VedozAzuzov report;
        createA4(report);
        report.writeTextMM("earlier report", Qt::black, 10, "Arial", "left", false, false, false);
        report.finishReportMM();
        report.showReportMM(50);
        RecordingOutput output;

        EXPECT_EQ(b.build(999, true, report, 100), 0);
        EXPECT_EQ(taggedLines(b.tag()), QStringList{"Booking_Master not found with ID: 999"}) << b.name;
        EXPECT_EQ(b.build(-3, true, report, 100), 0);
        EXPECT_EQ(taggedLines(b.tag()).value(1), "Booking_Master not found with ID: -3");
        EXPECT_EQ(b.build(1001, true, report, 100), 0);
        EXPECT_EQ(taggedLines(b.tag()).size(), 2) << b.name;

        exec("ALTER TABLE booking_detail RENAME TO booking_lines_away;");
        EXPECT_EQ(b.build(1000, true, report, 100), 0);
        exec("ALTER TABLE booking_lines_away RENAME TO booking_detail;");
        exec("ALTER TABLE booking_master RENAME TO bookings_away;");
        EXPECT_EQ(b.build(1000, true, report, 100), 0);
        exec("ALTER TABLE bookings_away RENAME TO booking_master;");
        const QStringList lines = taggedLines(b.tag());
        ASSERT_EQ(lines.size(), 6) << b.name;
        EXPECT_EQ(lines.at(2), "SQL: select count(*) as counter from booking_detail where booking_no = 'BKG1000'");
        EXPECT_TRUE(lines.at(3).startsWith("Database Error: "));
        EXPECT_EQ(lines.at(4), "SQL: select count(*) as counter from booking_master where booking_id = 1000");
        EXPECT_TRUE(lines.at(5).startsWith("Database Error: "));

        EXPECT_EQ(allTexts(report), QStringList{"earlier report"}) << b.name;
        EXPECT_TRUE(output.printed.empty());
    }
}

TEST_F(BookingDocumentTest, AReceiptReadErrorLeavesTheReportUnfinishedAndUnprinted)
{
    exec("ALTER TABLE receipt_master RENAME TO receipts_away;");
    for (const Builder& b : kBuilders) {
        if (!b.receipts)
            continue;
        RecordingOutput output;
        VedozAzuzov report;
        EXPECT_EQ(b.build(1000, true, report, 100), 0);
        EXPECT_TRUE(report.state().created) << b.name;
        EXPECT_FALSE(report.state().finished) << b.name;
        EXPECT_FALSE(report.preview().exists);
        EXPECT_TRUE(output.printed.empty());
        const QStringList lines = taggedLines(b.tag());
        ASSERT_EQ(lines.size(), 2) << b.name;
        EXPECT_EQ(lines.at(0), "SQL: select count(*) as counter from receipt_master where receipt_to_code = 'BKG1000'");
        EXPECT_TRUE(lines.at(1).startsWith("Database Error: "));
    }
}

TEST_F(BookingDocumentTest, MissingCompanyCustomerAndDatePrintEmptyTexts)
{
    exec("DELETE FROM company_master; DELETE FROM customer_master;"
         "UPDATE booking_master SET Last_Update = 'not a date';");
    for (const Builder& b : kBuilders) {
        VedozAzuzov report;
        b.build(1000, false, report, 100);
        ASSERT_TRUE(report.state().finished) << b.name;
        const QStringList texts = allTexts(report);
        EXPECT_TRUE(texts.contains("Booking/Quotation")) << b.name;
        EXPECT_TRUE(texts.contains("Date : ") || texts.contains("Date :")) << b.name;
        EXPECT_TRUE(texts.contains("Email: ") || texts.contains("Email:")) << b.name;
        EXPECT_FALSE(texts.contains("Tavlora Rentals"));
        EXPECT_TRUE(texts.contains("Chair (Void)")) << b.name;
        if (QLatin1String(b.paper) == QLatin1String("A4")) {
            EXPECT_EQ(rowOf(report.page(0), "Bill To :"), (QStringList{"Bill To :", "Ship To :"}));
        }
    }
}

TEST_F(BookingDocumentTest, PrintDirectlyShowsThePreviewFirstAndACancelledDialogPrintsNothing)
{
    for (const Builder& b : {kBuilders[0], kBuilders[6]}) {
        RecordingOutput output;
        VedozAzuzov report;
        EXPECT_EQ(b.build(1000, true, report, 100), 0);
        ASSERT_EQ(output.printed.size(), 1u) << b.name;
        EXPECT_EQ(int(output.printed[0].sheets.size()), report.pagesCount());
        EXPECT_TRUE(report.preview().exists);

        output.confirm = false;
        EXPECT_EQ(b.build(1000, true, report, 100), 0);
        EXPECT_EQ(output.printed.size(), 2u);
        EXPECT_TRUE(output.printed[1].sheets.empty());
    }
}

TEST_F(BookingDocumentTest, LongBookingsRunOverPagesWithEveryLineOnceAndTheDepositsAfterTheTotals)
{
    ASSERT_TRUE(solidPicture(60, 40).save(QDir(install->folder()).filePath("footer.jpg")));
    exec("DELETE FROM booking_detail;");
    for (int i = 1; i <= 60; ++i)
        addBookingLine(1000, "ITE3000", QStringLiteral("Item number %1 with a name long enough to wrap in its cell").arg(i),
                       i % 7 == 0 ? "REFUND_RENT_SALES" : "RENT_SALES", 1, 1, 0, 1);
    addDeposits();

    for (modDBE::DocumentBuilder build : {&modDBE::setReport_Booking_A5, &modDBE::setReport_Booking_60,
                                          &modDBE::setReport_BookingWithReceipt_A5,
                                          &modDBE::setReport_BookingWithReceipt_60}) {
        VedozAzuzov report;
        build(1000, false, report, 100);
        ASSERT_GT(report.pagesCount(), 2);
        const auto& s = report.state();
        const int footerTop = s.PaperHeight - s.MarginBottom - s.FooterHeight;
        ASSERT_GT(s.FooterHeight, 0);
        const QStringList texts = allTexts(report);
        for (int i = 1; i <= 60; ++i) {
            const QRegularExpression first(QStringLiteral("^Item number %1 with( |$)").arg(i));
            EXPECT_EQ(texts.filter(first).size(), 1) << i;
        }
        EXPECT_EQ(texts.filter(QRegularExpression("\\(Void\\)$")).size(), 8);
        for (int p = 0; p < report.pagesCount(); ++p) {
            int starts = 0, ends = 0;
            for (const ReportTextItem& t : report.page(p).texts()) {
                EXPECT_LE(t.top + t.height, footerTop) << t.text.toStdString();
                starts += t.text.startsWith(QStringLiteral("Item number")) ? 1 : 0;
                ends += t.text.endsWith(QStringLiteral("cell")) || t.text.endsWith(QStringLiteral("cell (Void)")) ? 1 : 0;
            }
            EXPECT_EQ(starts, ends) << p;  // no row split over two pages
        }
        const int lastLine = texts.lastIndexOf(QRegularExpression("^Item number 60 .*"));
        EXPECT_GT(texts.indexOf("Subtotal: "), lastLine);
        EXPECT_GT(texts.indexOf("Notes :"), texts.indexOf("Subtotal: "));
        if (build == &modDBE::setReport_BookingWithReceipt_A5) {
            EXPECT_GT(texts.indexOf("Rec. ID"), texts.indexOf("Notes :"));
        }
        if (build == &modDBE::setReport_BookingWithReceipt_60) {
            EXPECT_GT(texts.indexOf("Recept :"), texts.indexOf("Notes :"));
        }
    }
}

TEST(BookingDocumentValues, TheVoidMarkAndTheDispatchByKindAndPaper)
{
    using DocumentBlocks::nameWithVoidMark;
    EXPECT_EQ(nameWithVoidMark("Tent", "REFUND_RENT_SALES"), "Tent (Void)");
    EXPECT_EQ(nameWithVoidMark("Tent", "Refund_Stock_Sales"), "Tent (Void)");
    EXPECT_EQ(nameWithVoidMark("", "REFUND"), " (Void)");
    for (const char* flag : {"RENT_SALES", "REFUN", "", "STOCK_REFUND"})
        EXPECT_EQ(nameWithVoidMark("Tent", flag), "Tent") << flag;

    for (const Builder& b : kBuilders) {
        const char* kind = b.receipts ? "Booking With Receipt" : "Booking";
        EXPECT_EQ(modDBE::bookingBuilderFor(kind, b.paper), b.build) << b.name;
        EXPECT_EQ(modDBE::bookingBuilderFor(QString::fromLatin1(kind).toUpper(), QString::fromLatin1(b.paper).toLower()),
                  b.build);
    }
    EXPECT_EQ(modDBE::bookingBuilderFor("Booking", "Letter"), nullptr);
    EXPECT_EQ(modDBE::bookingBuilderFor("Invoice", "A4"), nullptr);
}

TEST_F(BookingDocumentTest, TheReportWindowLaysTheChosenBookingOutOnEveryPaper)
{
    addDeposits();
    frmReport* w = frmReport::instance();
    w->show();
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    struct Paper {
        int index;
        double width;
    };
    for (const char* type : {"Booking", "Booking With Receipt"}) {
        PopupMenu* types = w->pmReportType;
        int typeIndex = -1;
        for (int i = 0; i < types->ListCount(); ++i)
            if (types->List(i) == QLatin1String(type))
                typeIndex = i;
        ASSERT_GE(typeIndex, 0) << type;
        types->setListIndex(typeIndex);
        w->pmPrinterSelect->setListIndex(0);
        ListBox* list = w->lbBookingList;
        list->DeleteAllRows();
        list->AddRow({"1000", "Ada Berg"});
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(list->model()->index(0, 0)).center());
        for (const Paper& paper : {Paper{0, 210}, Paper{1, 210}, Paper{2, 80}, Paper{3, 57}}) {
            w->pmPrinterSelect->setListIndex(paper.index);
            const VedozAzuzov& shown = w->TBReport->engine();
            ASSERT_TRUE(shown.state().finished) << type << paper.index;
            EXPECT_EQ(shown.state().PaperWidth, shown.mm2px(paper.width)) << type << paper.index;
            const QStringList texts = allTexts(shown);
            EXPECT_TRUE(texts.contains("Booking/Quotation"));
            EXPECT_TRUE(texts.contains("Chair (Void)"));
            const bool receipts = texts.contains("Rec. ID") || texts.contains("Recept :");
            EXPECT_EQ(receipts, QLatin1String(type) != QLatin1String("Booking")) << type << paper.index;
        }
    }
    w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
