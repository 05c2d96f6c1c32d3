// The purchase order on every paper, read from what it drew: letterhead, vendor and ship-to,
// lines with a voided one, currency amounts, totals, notes beside the buyer's signature field,
// the failure paths and long orders over several pages.
#include "SalesDocumentFixture.h"

#include "reports/documents/OrderAndReceiptDocuments.h"

#include <QDir>
#include <QFileInfo>

using namespace salesdoc;

namespace {

using Builder = int (*)(int, bool, VedozAzuzov&, int);

struct Paper {
    const char* name;
    Builder build;
    const char* tag;
    double height;          // mm
    int zoom;
    double signatureWidth;  // mm
    double signatureHeight; // mm
    bool sheet;
};

const Paper kPapers[] = {
    {"A4", &modDBE::setReport_PO_A4, "modDBE.setReport_PO_A4()", 297, 50, 60, 50, true},
    {"A5", &modDBE::setReport_PO_A5, "modDBE.setReport_PO_A5()", 148, 50, 60, 30, true},
    {"72mm", &modDBE::setReport_PO_72, "modDBE.setReport_PO_72()", 200, 100, 32, 50, false},
    {"60mm", &modDBE::setReport_PO_60, "modDBE.setReport_PO_60()", 200, 100, 25, 50, false},
};

class PurchaseOrderDocuments : public SalesDocumentTest {
protected:
    void SetUp() override
    {
        SalesDocumentTest::SetUp();
        exec("INSERT INTO vendor_master (vendor_id, vendor_name, vendor_address, vendor_postal, vendor_city, "
             "vendor_country) VALUES (1002, 'Nordic Supply', 'Harbour 7', '9020', 'Klagenfurt', 'Carinthia');");
        addOrder(1000, "VEC1002");
        addOrderLine(1000, "ITE2001", "P-77", "Tent poles", "STOCK_SALES", 2, 12.5, 25);
        addOrderLine(1000, "ITE2002", "P-80", "Chair", "refund_stock_sales", 1, 0.5, 0.5);
        addOrderLine(1000, "ITE2003", "P-90", "Lamp", "SERVICE_SALES", 4, 5, 20);
    }

    static void addOrder(int id, const char* vendorCode)
    {
        exec(QStringLiteral("INSERT INTO LPO_master (LPO_identity, LPO_NO, Vendor_code, LPO_Date, last_update, "
                            "currency_symbol, lpo_fc_subtotal, lpo_discount_percent, lpo_fc_discount_amount, "
                            "taxcode, LPO_TaxAmount, LPO_fc_total_Amount, LPO_comments, LPO_PaymentTerm_Name) VALUES "
                            "(%1, 'LPO%1', '%2', '2026-03-01 09:00:00', '2026-03-05 14:22:10', 'US$', 45, 10, 4.5, "
                            "'7', 3.04, 43.54, 'Deliver to the back door', 'Net 30');")
                 .arg(id)
                 .arg(QLatin1String(vendorCode)));
    }

    static void addOrderLine(int order, const char* item, const QString& part, const QString& desc, const char* type,
                             int qty, double price, double amount)
    {
        exec(QStringLiteral("INSERT INTO LPO_Detail (lpo_no, item_code, item_part_no, item_desc, item_type, lpo_qty, "
                            "LPO_unit_price, LPO_fc_item_amount) VALUES ('LPO%1', '%2', '%3', '%4', '%5', %6, %7, %8);")
                 .arg(order)
                 .arg(QLatin1String(item), part, desc, QLatin1String(type))
                 .arg(qty)
                 .arg(price)
                 .arg(amount));
    }

    QStringList taggedLines(const QString& tag) const
    {
        QStringList out;
        for (const QString& line : install->logLines())
            if (line.contains(QStringLiteral("\t") + tag + QStringLiteral(" : ")))
                out << line.mid(line.indexOf(tag) + tag.size() + 3);
        return out;
    }
};

// The page on which `text` is drawn (the first page when none).
const ReportPage& pageWith(const VedozAzuzov& report, const QString& text)
{
    for (int i = 0; i < report.pagesCount(); ++i)
        if (find(report.page(i), text))
            return report.page(i);
    return report.page(0);
}

// The black horizontal border line `width` mm long that stands lowest on the page: the line
// to sign on.
const ReportLineItem* signatureLine(const VedozAzuzov& report, const ReportPage& page, double width)
{
    const ReportLineItem* found = nullptr;
    for (const ReportLineItem& l : page.lines())
        if (l.color == QColor(0, 0, 0) && l.from.y() == l.to.y()
            && std::abs(std::abs(l.to.x() - l.from.x()) - report.mm2px(width)) <= 2
            && (!found || l.from.y() > found->from.y()))
            found = &l;
    return found;
}

}  // namespace

TEST_F(PurchaseOrderDocuments, A4FromLetterheadToTheBuyersSignature)
{
    VedozAzuzov report;
    EXPECT_EQ(modDBE::setReport_PO_A4(1000, false, report, 7), 0);
    ASSERT_EQ(report.pagesCount(), 1);
    const ReportPage& page = report.page(0);

    EXPECT_EQ(rowOf(page, "Tavlora Rentals"), (QStringList{"Tavlora Rentals", "Purchase Order"}));
    EXPECT_EQ(rowOf(page, "Quay 4"), (QStringList{"Quay 4", "Date : 2026-03-05"}));
    EXPECT_EQ(rowOf(page, "1010 Vienna"), (QStringList{"1010 Vienna", "Purchase Order No :"}));
    EXPECT_EQ(rowOf(page, "W Austria"), (QStringList{"W Austria", "LPO1000"}));
    EXPECT_EQ(rowOf(page, "Email: shop@tavlora.test"), (QStringList{"Email: shop@tavlora.test", "Payment Term :"}));
    EXPECT_EQ(rowOf(page, "Phone: 555-1      Fax: 555-2"), (QStringList{"Phone: 555-1      Fax: 555-2", "Net 30"}));

    EXPECT_EQ(rowOf(page, "To :"), (QStringList{"To :", "Ship To :"}));
    EXPECT_EQ(rowOf(page, "Nordic Supply"), (QStringList{"Nordic Supply", "Tavlora Rentals"}));
    EXPECT_EQ(rowOf(page, "Harbour 7"), (QStringList{"Harbour 7", "Quay 4"}));
    EXPECT_EQ(rowOf(page, "9020 Klagenfurt"), (QStringList{"9020 Klagenfurt", "1010 Vienna"}));
    EXPECT_EQ(rowOf(page, "Carinthia"), (QStringList{"Carinthia", "Austria"}));

    EXPECT_EQ(rowOf(page, "ID"),
              (QStringList{"ID", "Part No", "Description", "Qty", "Unit/Period Price", "Price"}));
    EXPECT_EQ(rowOf(page, "2001"), (QStringList{"2001", "P-77", "Tent poles", "2", "US$12.50", "US$25.00"}));
    // A voided line keeps its stored quantity and amounts; the totals stay the order's own.
    EXPECT_EQ(rowOf(page, "2002"), (QStringList{"2002", "P-80", "Chair (Void)", "1", "US$.50", "US$.50"}));
    EXPECT_EQ(rowOf(page, "2003"), (QStringList{"2003", "P-90", "Lamp", "4", "US$5.00", "US$20.00"}));
    EXPECT_TRUE(find(page, "Lamp")->bold);

    EXPECT_EQ(rowOf(page, "Subtotal: "), (QStringList{"Subtotal: ", "US$45.00"}));
    EXPECT_EQ(rowOf(page, "Discount % (10.00): "), (QStringList{"Discount % (10.00): ", "-US$4.50"}));
    EXPECT_EQ(rowOf(page, "Tax % (5.00,2.50): "), (QStringList{"Tax % (5.00,2.50): ", "US$3.04"}));
    EXPECT_EQ(rowOf(page, "Total: "), (QStringList{"Total: ", "US$43.54"}));
    EXPECT_TRUE(find(page, "Total: ")->bold);

    EXPECT_EQ(rowOf(page, "Notes :"), (QStringList{"Notes :", "Buyer :"}));
    EXPECT_EQ(allTexts(report).last(), "Deliver to the back door");

    // Only the first line row is ruled along its top: no black line between the next two rows.
    const int second = find(page, "Chair (Void)")->top, third = find(page, "Lamp")->top;
    for (const ReportLineItem& l : page.lines())
        if (l.color == QColor(0, 0, 0) && l.from.y() == l.to.y()) {
            EXPECT_FALSE(l.from.y() > second && l.from.y() < third) << l.from.y();
        }
}

TEST_F(PurchaseOrderDocuments, EveryPaperShowsTheOrderWithItsSignatureField)
{
    for (const Paper& paper : kPapers) {
        SCOPED_TRACE(paper.name);
        VedozAzuzov report;
        EXPECT_EQ(paper.build(1000, false, report, 100), 0);
        ASSERT_TRUE(report.state().finished);
        EXPECT_EQ(report.preview().zoom, paper.zoom);
        EXPECT_EQ(report.state().PaperHeight, report.mm2px(paper.height));
        const QStringList texts = allTexts(report);
        const ReportPage& page = pageWith(report, "Deliver to the back door");

        EXPECT_TRUE(texts.contains("Chair (Void)") || texts.contains("(Void)"));
        EXPECT_EQ(rowOf(pageWith(report, "Total: "), "Total: "), (QStringList{"Total: ", "US$43.54"}));
        EXPECT_EQ(rowOf(pageWith(report, "Total: "), "Discount % (10.00): "),
                  (QStringList{"Discount % (10.00): ", "-US$4.50"}));
        EXPECT_EQ(rowOf(pageWith(report, "Notes :"), "Notes :"), (QStringList{"Notes :", "Buyer :"}));
        EXPECT_EQ(texts.last(), "Deliver to the back door");
        EXPECT_EQ(texts.contains("Nordic Supply") || texts.contains("To : Nordic Supply"), paper.sheet);

        // The field beside the notes is at least its height in millimetres, ruled along its foot.
        const ReportLineItem* line = signatureLine(report, page, paper.signatureWidth);
        ASSERT_NE(line, nullptr);
        const int rowTop = find(page, "Deliver to the back door")->top;
        EXPECT_GE(line->from.y() - rowTop, report.mm2px(paper.signatureHeight - 2));
        EXPECT_LT(line->from.y() - rowTop, report.mm2px(paper.signatureHeight + 2));
    }
}

TEST_F(PurchaseOrderDocuments, SheetsAndRollsKeepTheirOwnHeadingsAndPartyForms)
{
    VedozAzuzov a5;
    modDBE::setReport_PO_A5(1000, false, a5, 100);
    const ReportPage& sheet = a5.page(0);
    EXPECT_EQ(rowOf(sheet, "To : Nordic Supply"), (QStringList{"To : Nordic Supply", "Ship To : Tavlora Rentals"}));
    EXPECT_EQ(rowOf(sheet, "Harbour 7"), (QStringList{"Harbour 7", "Quay 4"}));
    EXPECT_EQ(rowOf(sheet, "ID"), (QStringList{"ID", "Part No", "Description", "Qty", "Unit/Period Price", "Price"}));
    EXPECT_EQ(rowOf(sheet, "2002"), (QStringList{"2002", "P-80", "Chair (Void)", "1", "US$.50", "US$.50"}));

    for (Builder build : {&modDBE::setReport_PO_72, &modDBE::setReport_PO_60}) {
        VedozAzuzov roll;
        build(1000, false, roll, 100);
        const ReportPage& page = roll.page(0);
        EXPECT_EQ(rowOf(page, "Purchase Order"), (QStringList{"Purchase Order", "No.: LPO1000"}));
        EXPECT_TRUE(allTexts(roll).contains("Date : 2026-03-05"));
        EXPECT_EQ(rowOf(page, "Part"), (QStringList{"Part", "Desc.", "Qty", "Unit/$", "US$Price"}));
        // The roll's line amounts carry no symbol; the totals do.
        EXPECT_EQ(rowOf(page, "P-77"), (QStringList{"P-77", "Tent poles", "2", "12.50", "25.00"}));
        // "Chair (Void)" wraps in the 80 mm roll's 11 mm column.
        const QStringList voided = rowOf(page, "P-80");
        EXPECT_EQ(voided.mid(2), (QStringList{"1", ".50", ".50"}));
        EXPECT_TRUE(voided.at(1) == "Chair (Void)" || voided.at(1) == "Chair") << voided.at(1).toStdString();
        EXPECT_TRUE(allTexts(roll).contains("Chair (Void)") || allTexts(roll).contains("(Void)"));
        EXPECT_EQ(rowOf(page, "Subtotal: "), (QStringList{"Subtotal: ", "US$45.00"}));
        EXPECT_FALSE(allTexts(roll).contains("Nordic Supply"));
        EXPECT_FALSE(find(page, "Total: ")->bold);
    }
    // The 80 mm totals run wider than the line table.
    VedozAzuzov roll80;
    modDBE::setReport_PO_72(1000, false, roll80, 100);
    const ReportTextItem* total = find(roll80.page(0), "US$43.54");
    const ReportTextItem* amount = find(roll80.page(0), "25.00");
    EXPECT_GT(total->x + total->width, amount->x + amount->width + roll80.mm2px(8));
}

TEST_F(PurchaseOrderDocuments, NothingIsDrawnForAMissingOrderNoLinesOrADatabaseError)
{
    addOrder(1001, "VEC1002");  // no lines
    for (const Paper& paper : kPapers) {
        SCOPED_TRACE(paper.name);
        VedozAzuzov report;
        createA4(report);
        report.writeTextMM("earlier report", Qt::black, 10, "Arial", "left", false, false, false);
        QFile::remove(QDir(install->folder()).filePath("companylogo.jpg"));

        EXPECT_EQ(paper.build(999, true, report, 100), 0);
        EXPECT_TRUE(QFileInfo::exists(QDir(install->folder()).filePath("companylogo.jpg")));
        EXPECT_EQ(taggedLines(paper.tag), QStringList{"PO_Master not found with ID: 999"});
        EXPECT_EQ(paper.build(1001, true, report, 100), 0);
        EXPECT_EQ(taggedLines(paper.tag).size(), 1);
        EXPECT_EQ(allTexts(report), QStringList{"earlier report"});
        EXPECT_FALSE(report.state().finished);
    }

    exec("ALTER TABLE LPO_Detail RENAME TO lpo_lines_away;");
    for (const Paper& paper : kPapers) {
        VedozAzuzov report;
        EXPECT_EQ(paper.build(1000, false, report, 100), 0);
        const QStringList lines = taggedLines(paper.tag);
        ASSERT_EQ(lines.size(), 3) << paper.name;
        EXPECT_EQ(lines.at(1), "SQL: select count(*) as counter from LPO_Detail where lpo_no = 'LPO1000'");
        EXPECT_TRUE(lines.at(2).startsWith("Database Error: "));
        EXPECT_FALSE(report.state().finished);
        EXPECT_FALSE(report.preview().exists);
    }
}

TEST_F(PurchaseOrderDocuments, AShortVendorCodeAndNoCompanyRowPrintEmptyTexts)
{
    exec("UPDATE LPO_master SET Vendor_code = 'VEC'; DELETE FROM company_master;");
    VedozAzuzov a4;
    modDBE::setReport_PO_A4(1000, false, a4, 100);
    ASSERT_TRUE(a4.state().finished);
    const QStringList texts = allTexts(a4);
    EXPECT_FALSE(texts.contains("Nordic Supply"));
    EXPECT_FALSE(texts.contains("Tavlora Rentals"));
    EXPECT_EQ(rowOf(a4.page(0), "To :"), (QStringList{"To :", "Ship To :"}));
    EXPECT_TRUE(texts.contains("Email:") || texts.contains("Email: "));
    EXPECT_TRUE(texts.contains("Purchase Order"));
    EXPECT_TRUE(texts.contains("Chair (Void)"));

    VedozAzuzov a5;
    modDBE::setReport_PO_A5(1000, false, a5, 100);
    EXPECT_EQ(rowOf(a5.page(0), "To : "), (QStringList{"To : ", "Ship To : "}));
}

TEST_F(PurchaseOrderDocuments, ALongOrderRunsOverSeveralPagesOnA5AndThe57mmRoll)
{
    exec("DELETE FROM LPO_Detail;");
    for (int i = 0; i < 60; ++i)
        addOrderLine(1000, "ITE3000", QStringLiteral("L%1").arg(i, 2, 10, QLatin1Char('0')), "Rope", "STOCK_SALES", 1,
                     3, 3);
    for (Builder build : {&modDBE::setReport_PO_A5, &modDBE::setReport_PO_60}) {
        VedozAzuzov report;
        build(1000, false, report, 100);
        ASSERT_GT(report.pagesCount(), 1);
        const QStringList texts = allTexts(report);
        for (int i = 0; i < 60; ++i)
            EXPECT_EQ(texts.count(QStringLiteral("L%1").arg(i, 2, 10, QLatin1Char('0'))), 1) << i;
        // No heading row on the later pages; the totals and notes follow the last line.
        EXPECT_EQ(texts.count("Qty"), 1);
        const ReportPage& last = report.page(report.pagesCount() - 1);
        EXPECT_NE(find(last, "L59"), nullptr);
        EXPECT_NE(find(last, "Total: "), nullptr);
        EXPECT_NE(find(last, "Buyer :"), nullptr);
        EXPECT_EQ(texts.last(), "Deliver to the back door");
    }
}
