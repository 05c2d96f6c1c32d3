// The credit/debit memos of invoices, bookings and purchase orders on every paper: letterhead,
// adjustment table in the order of its rows, status cells, legend, zoom; the failure paths; memos
// over several pages; the report window's lookup of a memo builder.
#include "SalesDocumentFixture.h"

#include "reports/documents/CreditDebitMemoReport.h"
#include "reports/documents/ReportBuilders.h"
#include "reports/documents/SalesInvoiceDocuments.h"
#include "reports/engine/ReportPreview_ui.h"
#include "reports/window/frmReport.h"
#include "app/widgets/ListBox.h"
#include "app/widgets/PopupMenu.h"

#include <QDir>
#include <QFile>
#include <QTest>
#include <array>

using namespace salesdoc;

namespace {

using MemoBuilder = int (*)(int documentId, bool printDirect, VedozAzuzov& report, int companyId);

const QString kLegend =
    "0=Valid, -1=Refunded, Other e.g. : 1002 mean this amount is transfered to receipt ID 1002";

// One drawn table row: the texts of each column (wrapped pieces joined; the last column's pieces
// without a blank, so a status broken between digits reads whole) and the items themselves.
struct DrawnRow {
    QStringList cells;
    QList<ReportTextItem> items;
};

// The rows of the adjustment table, heading first, on every page, up to the legend. A row starts
// at each text of the first column; columns are told apart by the widths (mm) from the left margin.
QList<DrawnRow> tableRows(const VedozAzuzov& report, const QString& headingFirst, const QList<double>& widths)
{
    const int left = report.state().MarginLeft;
    QList<int> bounds;
    double sum = 0;
    for (double w : widths) {
        sum += w;
        bounds << left + report.mm2px(sum);
    }
    const auto columnOf = [&](int x) {
        for (int i = 0; i < bounds.size(); ++i)
            if (x < bounds.at(i))
                return i;
        return int(bounds.size()) - 1;
    };
    QList<DrawnRow> rows;
    bool inTable = false;
    for (int p = 0; p < report.pagesCount(); ++p) {
        const auto& texts = report.page(p).texts();
        QList<int> anchors;
        int end = INT_MAX;
        for (const ReportTextItem& t : texts) {
            if (t.text == "* Status :" && inTable) {
                end = t.top;
                break;
            }
            if (columnOf(t.x) != 0)
                continue;
            if (!inTable && t.text == headingFirst)
                inTable = true;
            if (inTable && !anchors.contains(t.top))
                anchors << t.top;
        }
        for (int a = 0; a < anchors.size(); ++a) {
            const int top = anchors.at(a), next = a + 1 < anchors.size() ? anchors.at(a + 1) : end;
            DrawnRow row;
            for (int i = 0; i < widths.size(); ++i)
                row.cells << QString();
            for (const ReportTextItem& t : texts) {
                if (t.top < top || t.top >= next)
                    continue;
                const int c = columnOf(t.x);
                const bool glued = c == widths.size() - 1 || row.cells[c].isEmpty();
                row.cells[c] += (glued ? QString() : QStringLiteral(" ")) + t.text;
                row.items << t;
            }
            rows << row;
        }
        if (end != INT_MAX)
            break;
    }
    return rows;
}

QList<QStringList> cellsOf(const QList<DrawnRow>& rows)
{
    QList<QStringList> out;
    for (const DrawnRow& r : rows)
        out << r.cells;
    return out;
}

// The legend's two rows as read: the label, then the explanation's wrapped lines joined.
QStringList legendOf(const VedozAzuzov& report)
{
    const QStringList texts = allTexts(report);
    const int at = texts.indexOf("* Status :");
    if (at < 0)
        return {};
    return {texts.at(at), texts.mid(at + 1).join(' ')};
}

// The black rules of a page: bars across the printable width.
QList<QRect> rulesOf(const VedozAzuzov& report, int page)
{
    QList<QRect> out;
    for (const ReportRectItem& r : report.page(page).rects())
        if (r.color == QColor(0, 0, 0) && r.rect.width() >= report.state().MaxWidth - 1)
            out << r.rect;
    return out;
}

struct Paper {
    const char* name;
    MemoBuilder build;
    bool sheet;
    QList<double> widths;
    QStringList heading;
    int size;
    int legendSize;
};

class CreditDebitMemoDocuments : public SalesDocumentTest {
protected:
    void SetUp() override
    {
        SalesDocumentTest::SetUp();
        exec("INSERT INTO booking_master (Booking_Id, Booking_No, Last_Update, Currency_Symbol) VALUES "
             "(1000, 'BKG1000', '2026-04-01 08:30:00', 'EUR');");
        exec("INSERT INTO LPO_master (LPO_identity, LPO_NO, last_update, currency_symbol) VALUES "
             "(1007, 'LPO1007', '2026-05-02 11:00:00', 'GBP');");
        // Receipts written out of order; 3005 has no adjustment row, 3006 is another invoice's.
        for (int id : {3002, 3005, 3001})
            addReceipt(id, "INV1000", "Cash", "Processed", "", 10);
        addReceipt(3006, "INV1001", "Cash", "Processed", "", 5);
        addReceipt(3004, "BKG1000", "Cash", "Processed", "", 5);
        addReceipt(3003, "BKG1000", "Cash", "Processed", "", 5);

        addAr(1010, "INV1000", "Debit", 100, -20, 0);
        addAr(1006, "INV1000", "Credit", 1000.5, 0.5, 0);
        addAr(1004, "REC3002", "Credit", 90, 10, -1);
        addAr(1003, "REC3001", "Credit", 100, 10, 1002);
        addAr(1005, "REC3001", "Credit", 1, 1, 0);  // a receipt's second row: not shown
        addAr(1011, "REC3006", "Credit", 5, 5, 0);
        addAr(1008, "BKG1000", "Credit", 50, 20, 0);
        addAr(1009, "REC3004", "Credit", 45, 5, 3001);
        addAr(1002, "REC3003", "Credit", 50, 5, -1);

        addAp(1001, "LPO1007", "Debit", 100, -25);
        addAp(1000, "LPO1007", "Credit", 125, 12.5);
        addAp(1002, "LPO1008", "Credit", 9, 9);
    }

    static void addAr(int id, const char* code, const char* type, double before, double adjusted, int flag)
    {
        exec(QStringLiteral("INSERT INTO AR_Adjustment_master (adjustment_id, adj_document_no, adj_document_type, "
                            "adj_document_FC_Amount, adj_document_adjusted_FC_amount, adj_document_bal_fc_amount, "
                            "fc_revaluation_flag) VALUES (%1, '%2', '%3', %4, %5, %6, %7);")
                 .arg(id)
                 .arg(QLatin1String(code), QLatin1String(type))
                 .arg(before)
                 .arg(adjusted)
                 .arg(before - adjusted)
                 .arg(flag));
    }

    static void addAp(int id, const char* code, const char* type, double before, double adjusted)
    {
        exec(QStringLiteral("INSERT INTO AP_Adjustment_master (adjustment_Id, adj_document_no, adj_document_type, "
                            "adj_document_fc_amount, adj_document_adjusted_fc_amount, adj_document_bal_fc_amount) "
                            "VALUES (%1, '%2', '%3', %4, %5, %6);")
                 .arg(id)
                 .arg(QLatin1String(code), QLatin1String(type))
                 .arg(before)
                 .arg(adjusted)
                 .arg(before - adjusted));
    }

    QStringList tagged(const QString& tag) const
    {
        QStringList out;
        for (const QString& line : install->logLines())
            if (line.contains(QStringLiteral("\t") + tag + QStringLiteral(" : ")))
                out << line.mid(line.indexOf(tag) + tag.size() + 3);
        return out;
    }

    // Rows as the sheets show them; the rolls drop the type.
    static QList<QStringList> onPaper(const QList<QStringList>& sheetRows, bool sheet)
    {
        QList<QStringList> out;
        for (const QStringList& r : sheetRows)
            out << (sheet ? r : r.mid(1));
        return out;
    }

    // The checks every memo shares: paper, zoom, heading and rows with their size and weight.
    static void expectTable(const VedozAzuzov& report, const Paper& p, const QList<QStringList>& rows)
    {
        SCOPED_TRACE(p.name);
        EXPECT_TRUE(report.state().finished);
        EXPECT_EQ(report.preview().zoom, p.sheet ? 50 : 100);
        const QList<DrawnRow> drawn = tableRows(report, p.heading.first(), p.widths);
        ASSERT_FALSE(drawn.isEmpty());
        EXPECT_EQ(drawn.first().cells, p.heading);
        EXPECT_EQ(cellsOf(drawn.mid(1)), rows);
        for (const DrawnRow& r : drawn)
            for (const ReportTextItem& t : r.items) {
                EXPECT_EQ(t.points, p.size) << t.text.toStdString();
                EXPECT_EQ(t.font, "Arial");
            }
        // Sheets are bold throughout the table, rolls regular (the 57 mm booking's receipt status aside).
        for (const ReportTextItem& t : drawn.first().items)
            EXPECT_EQ(t.bold, p.sheet) << t.text.toStdString();
    }
};

const QList<double> kSheetWidths{25, 27, 30, 30, 30, 30};

}  // namespace

TEST_F(CreditDebitMemoDocuments, TheInvoiceMemoListsReceiptsThenItsOwnRowsOnEveryPaper)
{
    const QStringList sheetHeading{"Type", "Doc. No", "Bef. Bal. (US$)", "Adj. Amt (US$)", "Final Bal. (US$)",
                                   "Status *"};
    const QList<Paper> papers{
        {"A4", &modDBE::setReport_CRDR_Invoice_A4, true, kSheetWidths, sheetHeading, 10, 10},
        {"A5", &modDBE::setReport_CRDR_Invoice_A5, true, kSheetWidths, sheetHeading, 10, 10},
        {"72", &modDBE::setReport_CRDR_Invoice_72, false, {14, 14, 15, 17, 7},
         {"Doc. No", "Bef. Bal.", "Adj. Amt", "F. Bal.(US$)", "*St"}, 8, 6},
        {"60", &modDBE::setReport_CRDR_Invoice_60, false, {12, 12, 12, 12, 4},
         {"Doc. No", "Bef. Bal.", "Adj. Amt", "F. Bal.(US$)", "*St"}, 6, 6},
    };
    // Receipts by ascending id (3005 has no row, 3001 shows its first row only), then the invoice's
    // rows by ascending adjustment id. Amounts without sign: the type tells the debit.
    const QList<QStringList> rows{{"Credit", "REC3001", "100.00", "10.00", "90.00", "1002"},
                                  {"Credit", "REC3002", "90.00", "10.00", "80.00", "-1"},
                                  {"Credit", "INV1000", "1000.50", ".50", "1000.00", "0"},
                                  {"Debit", "INV1000", "100.00", "20.00", "120.00", "0"}};
    for (const Paper& p : papers) {
        VedozAzuzov report;
        EXPECT_EQ(p.build(1000, false, report, 5), 0);
        ASSERT_EQ(report.pagesCount(), 1) << p.name;
        expectTable(report, p, onPaper(rows, p.sheet));
        const ReportPage& page = report.page(0);
        if (p.sheet) {
            EXPECT_EQ(rowOf(page, "Tavlora Rentals"), (QStringList{"Tavlora Rentals", "Invoice (CR/DR)"}));
            EXPECT_EQ(rowOf(page, "Quay 4"), (QStringList{"Quay 4", "Date : 2026-03-05"}));
            EXPECT_EQ(rowOf(page, "1010 Vienna"), (QStringList{"1010 Vienna", "Invoice No :"}));
            EXPECT_EQ(rowOf(page, "W Austria"), (QStringList{"W Austria", "INV1000"}));
        } else {
            EXPECT_EQ(rowOf(page, "Invoice (CR/DR)"), (QStringList{"Invoice (CR/DR)", "No.: INV1000"}));
            EXPECT_NE(find(page, "Date : 2026-03-05"), nullptr);
            EXPECT_NE(find(page, "Fax: 555-2"), nullptr);
        }
        EXPECT_EQ(legendOf(report), (QStringList{"* Status :", kLegend})) << p.name;
        for (const ReportTextItem& t : page.texts())
            if (t.text == "* Status :") {
                EXPECT_TRUE(t.points == p.legendSize && !t.bold) << p.name;
            }
        // Rules under the letterhead, under the heading and above the legend.
        EXPECT_EQ(rulesOf(report, 0).size(), 3) << p.name;
    }
}

TEST_F(CreditDebitMemoDocuments, TheBookingMemoListsItsOwnRowsThenItsReceipts)
{
    const QStringList sheetHeading{"Type", "Doc. No", "Bef. Bal. (EUR)", "Adj. Amt (EUR)", "Final Bal. (EUR)",
                                   "*Status"};
    const Paper a4{"A4", &modDBE::setReport_CRDR_Booking_A4, true, kSheetWidths, sheetHeading, 10, 10};
    const Paper a5{"A5", &modDBE::setReport_CRDR_Booking_A5, true, kSheetWidths, sheetHeading, 10, 10};
    const Paper r80{"72", &modDBE::setReport_CRDR_Booking_72, false, {13, 15, 15, 17, 7},
                    {"Doc. No", "Bef. Bal.", "Adj. Amt.", "F. Bal. (EUR)", "*St"}, 8, 6};
    const Paper r57{"60", &modDBE::setReport_CRDR_Booking_60, false, {12, 12, 12, 12, 4},
                    {"Doc. No", "Bef. Bal.", "Adj. Amt.", "F. Bal.(EUR)", "*St"}, 6, 6};
    const QList<QStringList> rows{{"Credit", "BKG1000", "50.00", "20.00", "30.00", "0"},
                                  {"Credit", "REC3003", "50.00", "5.00", "45.00", "-1"},
                                  {"Credit", "REC3004", "45.00", "5.00", "40.00", "3001"}};
    const auto statusBold = [](const VedozAzuzov& report, const Paper& p) {
        double statusLeft = 0;
        for (int i = 0; i + 1 < p.widths.size(); ++i)
            statusLeft += p.widths.at(i);
        QList<bool> out;
        for (const DrawnRow& r : tableRows(report, p.heading.first(), p.widths).mid(1)) {
            bool bold = false;
            for (const ReportTextItem& t : r.items)
                bold = bold || (t.x >= report.state().MarginLeft + report.mm2px(statusLeft) && t.bold);
            out << bold;
        }
        return out;
    };
    for (const Paper& p : {a4, a5, r80, r57}) {
        VedozAzuzov report;
        EXPECT_EQ(p.build(1000, false, report, 100), 0);
        ASSERT_EQ(report.pagesCount(), 1) << p.name;
        expectTable(report, p, onPaper(rows, p.sheet));
        const ReportPage& page = report.page(0);
        if (p.sheet) {
            EXPECT_EQ(rowOf(page, "Tavlora Rentals"), (QStringList{"Tavlora Rentals", "BKG/QUO(CR/DR)"}));
            EXPECT_EQ(rowOf(page, "Quay 4"), (QStringList{"Quay 4", "Date : 2026-04-01"}));
            EXPECT_EQ(rowOf(page, "1010 Vienna"), (QStringList{"1010 Vienna", "Booking No :"}));
        } else {
            EXPECT_EQ(rowOf(page, "BKG/QUO(CR/DR)"), (QStringList{"BKG/QUO(CR/DR)", "No.: BKG1000"}));
            EXPECT_NE(find(page, "Date : 2026-04-01"), nullptr);
        }
        EXPECT_EQ(legendOf(report), (QStringList{"* Status :", kLegend})) << p.name;
    }
    // On the 57 mm roll a receipt's status is bold after the booking's own rows, regular without them.
    VedozAzuzov report;
    modDBE::setReport_CRDR_Booking_60(1000, false, report, 100);
    EXPECT_EQ(statusBold(report, r57), (QList<bool>{false, true, true}));
    modDBE::setReport_CRDR_Booking_72(1000, false, report, 100);
    EXPECT_EQ(statusBold(report, r80), (QList<bool>{false, false, false}));
    exec("DELETE FROM AR_Adjustment_master WHERE adj_document_no = 'BKG1000';");
    modDBE::setReport_CRDR_Booking_60(1000, false, report, 100);
    EXPECT_EQ(cellsOf(tableRows(report, "Doc. No", r57.widths).mid(1)), onPaper(rows.mid(1), false));
    EXPECT_EQ(statusBold(report, r57), (QList<bool>{false, false}));
}

TEST_F(CreditDebitMemoDocuments, ThePurchaseOrderMemoListsItsVendorAdjustmentsWithoutLegend)
{
    const QStringList sheetHeading{"Type", "Doc. No", "Bef. Bal. (GBP)", "Adj. Amt (GBP)", "Final Bal. (GBP)", ""};
    const QList<Paper> papers{
        {"A4", &modDBE::setReport_CRDR_PO_A4, true, kSheetWidths, sheetHeading, 10, 0},
        {"A5", &modDBE::setReport_CRDR_PO_A5, true, kSheetWidths, sheetHeading, 10, 0},
        {"72", &modDBE::setReport_CRDR_PO_72, false, {14, 14, 15, 17, 7},
         {"Doc.", "Bef. Bal.", "Adj. Amt", "F. Bal.(GBP)", ""}, 8, 0},
        {"60", &modDBE::setReport_CRDR_PO_60, false, {12, 12, 12, 12, 4},
         {"Doc.", "Bef. Bal.", "Adj. Amt", "F. Bal.(GBP)", ""}, 6, 0},
    };
    const QList<QStringList> rows{{"Credit", "LPO1007", "125.00", "12.50", "112.50", ""},
                                  {"Debit", "LPO1007", "100.00", "25.00", "125.00", ""}};
    for (const Paper& p : papers) {
        VedozAzuzov report;
        EXPECT_EQ(p.build(1007, false, report, 100), 0);
        ASSERT_EQ(report.pagesCount(), 1) << p.name;
        expectTable(report, p, onPaper(rows, p.sheet));
        const ReportPage& page = report.page(0);
        if (p.sheet) {
            EXPECT_EQ(rowOf(page, "Tavlora Rentals"), (QStringList{"Tavlora Rentals", "PO (CR/DR)"}));
            EXPECT_EQ(rowOf(page, "Quay 4"), (QStringList{"Quay 4", "Date : 2026-05-02"}));
            EXPECT_EQ(rowOf(page, "1010 Vienna"), (QStringList{"1010 Vienna", "PO No :"}));
            EXPECT_EQ(rowOf(page, "W Austria"), (QStringList{"W Austria", "LPO1007"}));
            // The balance-before heading is centred over its right-aligned amounts.
            const ReportTextItem* heading = find(page, "Bef. Bal. (GBP)");
            const ReportTextItem* amount = find(page, "125.00");
            ASSERT_TRUE(heading && amount);
            EXPECT_LT(heading->x + heading->width, amount->x + amount->width - 5);
        } else {
            EXPECT_EQ(rowOf(page, "PO (CR/DR)"), (QStringList{"PO (CR/DR)", "No.: LPO1007"}));
            EXPECT_NE(find(page, "Date : 2026-05-02"), nullptr);
        }
        EXPECT_TRUE(legendOf(report).isEmpty()) << p.name;
        EXPECT_FALSE(allTexts(report).contains("LPO1008"));
        // Rules under the letterhead and under the heading only.
        EXPECT_EQ(rulesOf(report, 0).size(), 2) << p.name;
    }
}

TEST_F(CreditDebitMemoDocuments, RollMemosStartHalfAMillimetreBelowThePageTop)
{
    VedozAzuzov invoice, memo;
    modDBE::setReport_Invoice_72(1000, false, invoice, 100);  // starts with a 2 mm break
    const ReportTextItem* name = find(invoice.page(0), "Tavlora Rentals");
    ASSERT_NE(name, nullptr);
    const int invoiceTop = name->top;
    for (MemoBuilder build :
         {&modDBE::setReport_CRDR_Invoice_72, &modDBE::setReport_CRDR_Booking_72, &modDBE::setReport_CRDR_PO_72}) {
        build(build == &modDBE::setReport_CRDR_PO_72 ? 1007 : 1000, false, memo, 100);
        const ReportTextItem* first = find(memo.page(0), "Tavlora Rentals");
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(first->top, invoiceTop - memo.mm2px(2) + memo.mm2px(0.5));
    }
}

TEST_F(CreditDebitMemoDocuments, WithoutAdjustmentsTheHeadingIsFollowedByTheLegend)
{
    addInvoice(1001, "7", 10);
    exec("DELETE FROM receipt_master WHERE receipt_to_code = 'INV1001';");
    VedozAzuzov report;
    modDBE::setReport_CRDR_Invoice_A4(1001, false, report, 100);
    EXPECT_EQ(tableRows(report, "Type", kSheetWidths).size(), 1);
    EXPECT_EQ(legendOf(report), (QStringList{"* Status :", kLegend}));
    // The rule under the heading and the one above the legend stand two 2 mm breaks apart.
    const QList<QRect> rules = rulesOf(report, 0);
    ASSERT_EQ(rules.size(), 3);
    EXPECT_EQ(rules.at(2).top() - rules.at(1).top(), report.mm2px(1) + 2 * report.mm2px(2));

    exec("DELETE FROM AP_Adjustment_master;");
    modDBE::setReport_CRDR_PO_60(1007, false, report, 100);
    EXPECT_TRUE(report.state().finished);
    EXPECT_EQ(tableRows(report, "Doc.", {12, 12, 12, 12, 4}).size(), 1);
}

TEST_F(CreditDebitMemoDocuments, AMissingDocumentOrADatabaseErrorDrawsNothingAndIsLogged)
{
    struct Case {
        MemoBuilder build;
        const char* tag;
        const char* notFound;
        const char* table;  // the adjustment table whose loss fails the build after the count
    };
    const char* invoice = "AR_Adjustment_Master not found with Invoice ID: 4242";
    const char* booking = "AR_Adjustment_Master not found with Booking ID: 4242";
    const char* order = "AP_Adjustment_Master not found with PO ID: 4242";
    const QList<Case> cases{
        {&modDBE::setReport_CRDR_Invoice_A4, "modDBE.setReport_CRDR_Invoice_A4()", invoice, "AR_Adjustment_master"},
        {&modDBE::setReport_CRDR_Invoice_A5, "modDBE.setReport_CRDR_Invoice_A5()", invoice, "AR_Adjustment_master"},
        {&modDBE::setReport_CRDR_Invoice_72, "modDBE.setReport_CRDR_Invoice_72()", invoice, "AR_Adjustment_master"},
        {&modDBE::setReport_CRDR_Invoice_60, "modDBE.setReport_CRDR_Invoice_60()", invoice, "AR_Adjustment_master"},
        {&modDBE::setReport_CRDR_Booking_A4, "modDBE.setReport_CRDR_Booking_A4()", booking, "AR_Adjustment_master"},
        {&modDBE::setReport_CRDR_Booking_A5, "modDBE.setReport_CRDR_Booking_A5()", booking, "AR_Adjustment_master"},
        {&modDBE::setReport_CRDR_Booking_72, "modDBE.setReport_CRDR_Booking_72()", booking, "AR_Adjustment_master"},
        {&modDBE::setReport_CRDR_Booking_60, "modDBE.setReport_CRDR_Booking_60()", booking, "AR_Adjustment_master"},
        {&modDBE::setReport_CRDR_PO_A4, "modDBE.setReport_CRDR_PO_A4()", order, "AP_Adjustment_master"},
        {&modDBE::setReport_CRDR_PO_A5, "modDBE.setReport_CRDR_PO_A5()", order, "AP_Adjustment_master"},
        {&modDBE::setReport_CRDR_PO_72, "modDBE.setReport_CRDR_PO_72()", order, "AP_Adjustment_master"},
        {&modDBE::setReport_CRDR_PO_60, "modDBE.setReport_CRDR_PO_60()", order, "AP_Adjustment_master"},
    };
    const QString logo = QDir(install->folder()).filePath("companylogo.jpg");
    RecordingOutput output;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag);
        // The engine keeps the document it held; the logo is written all the same.
        VedozAzuzov report;
        modDBE::setReport_CRDR_PO_A5(1007, false, report, 100);
        const QString before = report.page(0).plainText();
        QFile::remove(logo);
        EXPECT_EQ(c.build(4242, true, report, 100), 0);
        EXPECT_EQ(tagged(c.tag), QStringList{c.notFound});
        EXPECT_EQ(report.page(0).plainText(), before);
        EXPECT_TRUE(QFile::exists(logo));

        // A database error after the count: two lines, nothing drawn or printed.
        const int id = QString::fromLatin1(c.table).startsWith("AP") ? 1007 : 1000;
        exec(QStringLiteral("ALTER TABLE %1 RENAME TO adjustments_away;").arg(QLatin1String(c.table)));
        VedozAzuzov fresh;
        EXPECT_EQ(c.build(id, true, fresh, 100), 0);
        exec(QStringLiteral("ALTER TABLE adjustments_away RENAME TO %1;").arg(QLatin1String(c.table)));
        EXPECT_FALSE(fresh.state().created);
        const QStringList lines = tagged(c.tag);
        ASSERT_EQ(lines.size(), 3);
        EXPECT_TRUE(lines.at(1).startsWith("SQL: select ")) << lines.at(1).toStdString();
        EXPECT_TRUE(lines.at(2).startsWith("Database Error: "));
    }
    EXPECT_TRUE(output.printed.empty());
}

TEST_F(CreditDebitMemoDocuments, WithoutACompanyRowTheLetterheadPrintsItsLabelsAlone)
{
    exec("DELETE FROM company_master;");
    VedozAzuzov report;
    modDBE::setReport_CRDR_Booking_A5(1000, false, report, 100);
    const ReportPage& page = report.page(0);
    EXPECT_EQ(rowOf(page, "BKG/QUO(CR/DR)"), QStringList{"BKG/QUO(CR/DR)"});
    EXPECT_NE(find(page, "Email: "), nullptr);
    EXPECT_NE(find(page, "Phone:       Fax: "), nullptr);
    EXPECT_EQ(tableRows(report, "Type", kSheetWidths).size(), 4);

    modDBE::setReport_CRDR_Invoice_60(1000, false, report, 100);
    EXPECT_NE(find(report.page(0), "Fax: "), nullptr);
    EXPECT_TRUE(report.state().finished);
}

TEST_F(CreditDebitMemoDocuments, LongMemosRunOverPagesOnA5AndThe57mmRoll)
{
    ASSERT_TRUE(solidPicture(60, 40).save(QDir(install->folder()).filePath("footer.jpg")));
    exec("DELETE FROM AR_Adjustment_master;");
    for (int i = 1; i <= 200; ++i)
        addAr(5000 + i, "INV1000", "Credit", 5000 + i, 1, 0);
    struct Case {
        MemoBuilder build;
        QString heading;
        QList<double> widths;
        int amountColumn;
    };
    for (const Case& c : {Case{&modDBE::setReport_CRDR_Invoice_A5, "Type", kSheetWidths, 2},
                          Case{&modDBE::setReport_CRDR_Invoice_60, "Doc. No", {12, 12, 12, 12, 4}, 1}}) {
        VedozAzuzov report;
        c.build(1000, false, report, 100);
        ASSERT_GT(report.pagesCount(), 2) << c.heading.toStdString();
        const QList<DrawnRow> rows = tableRows(report, c.heading, c.widths);
        ASSERT_EQ(rows.size(), 201);
        for (int i = 1; i <= 200; ++i)
            EXPECT_EQ(rows.at(i).cells.at(c.amountColumn), QStringLiteral("%1.00").arg(5000 + i));
        const auto& s = report.state();
        const int footerTop = s.PaperHeight - s.MarginBottom - s.FooterHeight;
        ASSERT_GT(s.FooterHeight, 0);
        for (int p = 0; p < report.pagesCount(); ++p)
            for (const ReportTextItem& t : report.page(p).texts())
                EXPECT_LE(t.top + t.height, footerTop) << t.text.toStdString();
        const QStringList texts = allTexts(report);
        EXPECT_EQ(texts.count(c.heading), 1);
        EXPECT_GT(texts.indexOf("* Status :"), texts.indexOf("5200.00"));
    }
}

TEST_F(CreditDebitMemoDocuments, TheReportWindowShowsEachMemoOnThePaperChosen)
{
    const ReportBuilders::Table& t = ReportBuilders::table();
    const std::array<MemoBuilder, 12> expected{
        &modDBE::setReport_CRDR_Invoice_A4, &modDBE::setReport_CRDR_Invoice_A5, &modDBE::setReport_CRDR_Invoice_72,
        &modDBE::setReport_CRDR_Invoice_60, &modDBE::setReport_CRDR_Booking_A4, &modDBE::setReport_CRDR_Booking_A5,
        &modDBE::setReport_CRDR_Booking_72, &modDBE::setReport_CRDR_Booking_60, &modDBE::setReport_CRDR_PO_A4,
        &modDBE::setReport_CRDR_PO_A5,      &modDBE::setReport_CRDR_PO_72,      &modDBE::setReport_CRDR_PO_60};
    for (int i = 0; i < 12; ++i) {
        const auto& family = i < 4 ? t.memoInvoice : i < 8 ? t.memoBooking : t.memoPurchaseOrder;
        const MemoBuilder* target = family.paper[size_t(i % 4)].target<MemoBuilder>();
        ASSERT_NE(target, nullptr) << i;
        EXPECT_EQ(*target, expected[size_t(i)]) << i;
    }

    // The user picks the booking memo on the 57 mm roll and clicks the booking in the list.
    frmReport* w = frmReport::instance();
    w->show();
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    const auto pick = [](PopupMenu* menu, const QString& entry) {
        for (int i = 0; i < menu->ListCount(); ++i)
            if (menu->List(i) == entry)
                menu->setListIndex(i);
        EXPECT_EQ(menu->Text(), entry);
    };
    pick(w->pmReportType, "Credit/Debit Report");
    pick(w->pmCRDRDocumentType, "Booking");
    pick(w->pmPrinterSelect, "60mm");
    w->lbCRDRList->AddRow({"1000", "Ada Berg"});
    QTest::mouseClick(w->lbCRDRList->viewport(), Qt::LeftButton, {},
                      w->lbCRDRList->visualRect(w->lbCRDRList->model()->index(0, 0)).center());
    VedozAzuzov& report = w->TBReport->engine();
    ASSERT_TRUE(report.state().finished);
    EXPECT_EQ(report.preview().zoom, 100);
    EXPECT_EQ(report.state().PaperWidth, report.mm2px(57));
    EXPECT_EQ(rowOf(report.page(0), "BKG/QUO(CR/DR)"), (QStringList{"BKG/QUO(CR/DR)", "No.: BKG1000"}));

    // The purchase order memo on A4 for the same list row id is not found: the roll memo stays.
    pick(w->pmCRDRDocumentType, "Purchase Order");
    pick(w->pmPrinterSelect, "A4");
    EXPECT_EQ(report.state().PaperWidth, report.mm2px(57));
    EXPECT_EQ(tagged("modDBE.setReport_CRDR_PO_A4()"),
              QStringList{"AP_Adjustment_Master not found with PO ID: 1000"});
    w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
