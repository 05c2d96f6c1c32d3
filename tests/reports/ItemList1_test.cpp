// "Item List 1" on every paper, read from what it drew; the list blocks under it.
#include "ListReportFixture.h"

#include "reports/documents/ListReports.h"

using namespace listdoc;

namespace {

class ItemList1 : public ListReportTest {
protected:
    void SetUp() override
    {
        ListReportTest::SetUp();
        addItem(2001, "Tent", 4);
        addItem(2002, "Chair", 0, 0, 0, 0, 0, "");  // no family, category, colour or size row
        addItem(2003, "Table", 7);
        addItem(2004, "Lamp", 1);
        addItem(2005, "Stove", 2);
    }

    static SqlStatement items() { return select(QStringLiteral("select * from item_master order by Item_ID")); }
};

// The bottom of the last filled rectangle drawn under a text.
int rowBottom(const ReportPage& page, const QString& first)
{
    const ReportTextItem* t = find(page, first);
    int bottom = -1;
    for (const ReportRectItem& r : page.rects())
        if (t && r.rect.contains(t->x, t->top))
            bottom = r.rect.bottom();
    return bottom;
}

}  // namespace

TEST_F(ItemList1, OnA4FromLetterheadToClosing)
{
    VedozAzuzov report;
    SqlStatement set = items();
    EXPECT_EQ(modDBE::setReport_Item_List_A4(set, false, report, 0), 0);
    ASSERT_TRUE(report.state().finished);
    ASSERT_EQ(report.pagesCount(), 1);
    EXPECT_EQ(report.preview().zoom, 50);
    EXPECT_EQ(report.state().PaperHeight, report.mm2px(297));
    EXPECT_EQ(report.state().MarginTop, report.mm2px(10));
    const ReportPage& page = report.page(0);

    EXPECT_EQ(rowOf(page, "Tavlora Rentals"), (QStringList{"Tavlora Rentals", "Item List 1"}));
    EXPECT_EQ(rowOf(page, "Quay 4"), (QStringList{"Quay 4", printDate()}));
    EXPECT_EQ(rowOf(page, "1010 Vienna"), QStringList{"1010 Vienna"});
    EXPECT_EQ(rowOf(page, "Phone: 555-1      Fax: 555-2"), QStringList{"Phone: 555-1      Fax: 555-2"});
    EXPECT_EQ(find(page, printDate())->points, 11);
    EXPECT_FALSE(find(page, "Item List 1")->bold);

    EXPECT_EQ(rowOf(page, "ID"),
              (QStringList{"ID", "Item Name", "Family", "Category", "Color", "Size", "In Qty.", "Part No"}));
    EXPECT_EQ(rowOf(page, "2001"), (QStringList{"2001", "Tent", "Outdoor", "Tents", "Green", "XL", "4", "P-1"}));
    // Ids without a row print empty; the quantity 0 prints.
    EXPECT_EQ(rowOf(page, "2002"), (QStringList{"2002", "Chair", "0"}));
    EXPECT_TRUE(find(page, "Tent")->bold);
    EXPECT_TRUE(find(page, "ID")->bold);
    EXPECT_EQ(find(page, "Tent")->points, 10);

    // White, grey, white, ... from the first row; the heading is white.
    EXPECT_EQ(shadeOfRow(page, "ID"), kWhite);
    const char* ids[] = {"2001", "2002", "2003", "2004", "2005"};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(shadeOfRow(page, ids[i]), i % 2 ? kGrey : kWhite) << ids[i];

    // The quantity stands right in its 15 mm column, which ends 2 mm past the rules (172 mm).
    const ReportTextItem* qty = find(page, "4");
    const int left = report.state().MarginLeft;
    const int qtyEnd = left + report.mm2px(15) + report.mm2px(32) + 2 * report.mm2px(25) + report.mm2px(20)
                       + report.mm2px(15) + report.mm2px(15);
    EXPECT_GT(qty->x, qtyEnd - report.mm2px(5));
    EXPECT_LE(qty->x + qty->width, qtyEnd);

    // The closing: the table's border width and a 2 mm break under the last row.
    EXPECT_EQ(report.state().CurrentHeight + report.state().MarginTop - rowBottom(page, "2005") - 1,
              report.mm2px(0.5) + report.mm2px(2));
}

TEST_F(ItemList1, EmptyOrPartReadSetsPrintFromTheirCurrentRow)
{
    struct Case {
        const char* name;
        int alreadyRead;
        QStringList printed;
    };
    const Case cases[] = {
        {"fresh", 0, {"2001", "2002", "2003", "2004", "2005"}},
        {"two read", 2, {"2003", "2004", "2005"}},
        {"at its end", 5, {}},
    };
    for (const Case& c : cases) {
        VedozAzuzov report;
        SqlStatement set = items();
        for (int i = 0; i < c.alreadyRead; ++i)
            ASSERT_TRUE(set.next());
        modDBE::setReport_Item_List_A4(set, false, report, 100);
        ASSERT_TRUE(report.state().finished) << c.name;
        const QStringList texts = allTexts(report);
        QStringList printed;
        for (const char* id : {"2001", "2002", "2003", "2004", "2005"})
            if (texts.contains(id))
                printed << id;
        EXPECT_EQ(printed, c.printed) << c.name;
        EXPECT_TRUE(texts.contains("In Qty.")) << c.name;
        EXPECT_FALSE(set.next()) << c.name;  // left at its end
        // A first row of the rest is white, whatever was read before.
        if (!c.printed.isEmpty()) {
            EXPECT_EQ(shadeOfRow(report.page(0), c.printed.first()), kWhite) << c.name;
        }
    }
}

TEST_F(ItemList1, WithoutACompanyRowTheFixedTextsStay)
{
    exec("DELETE FROM company_master;");
    VedozAzuzov report;
    SqlStatement set = items();
    modDBE::setReport_Item_List_A5(set, false, report, 100);
    ASSERT_TRUE(report.state().finished);
    const QStringList texts = allTexts(report);
    EXPECT_TRUE(texts.contains("Item List 1"));
    EXPECT_TRUE(texts.contains(printDate()));
    EXPECT_TRUE(texts.contains("Email: "));
    EXPECT_TRUE(texts.contains("Phone:       Fax: "));
    EXPECT_TRUE(texts.contains("Tent"));
}

TEST_F(ItemList1, AFailingSetIsLoggedAndNothingIsDrawn)
{
    // The overflow is raised while stepping, after the statement was prepared.
    VedozAzuzov report;
    SqlStatement set = select(QStringLiteral("select abs(-9223372036854775807 - 1) as item_id"));
    EXPECT_EQ(modDBE::setReport_Item_List_A4(set, false, report, 100), 0);
    EXPECT_FALSE(report.state().created);
    const QStringList lines = taggedLines(*install, QStringLiteral("modDBE.setReport_Item_List_A4()"));
    ASSERT_EQ(lines.size(), 1);
    EXPECT_TRUE(lines.first().startsWith("Database Error: ")) << lines.first().toStdString();
}

TEST_F(ItemList1, OnRollsFiveColumnsUnshaded)
{
    struct Paper {
        const char* name;
        modDBE::ListBuilder build;
        double width;
        int nameSize, textSize;
    };
    const Paper papers[] = {{"80 mm", &modDBE::setReport_Item_List_72, 80, 10, 8},
                            {"57 mm", &modDBE::setReport_Item_List_60, 57, 8, 6}};
    for (const Paper& p : papers) {
        VedozAzuzov report;
        SqlStatement set = items();
        p.build(set, false, report, 100);
        ASSERT_TRUE(report.state().finished) << p.name;
        EXPECT_EQ(report.preview().zoom, 100) << p.name;
        EXPECT_EQ(report.state().PaperWidth, report.mm2px(p.width)) << p.name;
        const ReportPage& page = report.page(0);
        EXPECT_EQ(find(page, "Tavlora Rentals")->points, p.nameSize) << p.name;
        EXPECT_EQ(rowOf(page, "Fax: 555-2"), QStringList{"Fax: 555-2"}) << p.name;
        EXPECT_TRUE(find(page, "Item List 1")->bold) << p.name;
        EXPECT_EQ(rowOf(page, printDate()), QStringList{printDate()}) << p.name;
        EXPECT_EQ(rowOf(page, "ID"), (QStringList{"ID", "Item Name", "Color", "Size", "Qty"})) << p.name;
        EXPECT_EQ(rowOf(page, "2001"), (QStringList{"2001", "Tent", "Green", "XL", "4"})) << p.name;
        EXPECT_EQ(rowOf(page, "2002"), (QStringList{"2002", "Chair", "0"})) << p.name;
        EXPECT_FALSE(find(page, "Tent")->bold) << p.name;
        EXPECT_EQ(find(page, "Tent")->points, p.textSize) << p.name;
        EXPECT_EQ(shadeOfRow(page, "2002"), kWhite) << p.name;
        // 1 mm break, the border width, 0.5 mm break under the last row.
        EXPECT_EQ(report.state().CurrentHeight + report.state().MarginTop - rowBottom(page, "2005") - 1,
                  report.mm2px(1) + report.mm2px(0.2) + report.mm2px(0.5))
            << p.name;
    }
}

TEST_F(ItemList1, ALongListRunsOverSeveralPagesWithoutRepeatingItsHeading)
{
    exec("DELETE FROM item_master;");
    for (int i = 0; i < 120; ++i)
        addItem(3000 + i, QStringLiteral("Item %1").arg(i), i);
    const std::pair<const char*, modDBE::ListBuilder> papers[] = {{"A4", &modDBE::setReport_Item_List_A4},
                                                                  {"A5", &modDBE::setReport_Item_List_A5},
                                                                  {"72mm", &modDBE::setReport_Item_List_72},
                                                                  {"60mm", &modDBE::setReport_Item_List_60}};
    int a4Pages = 0;
    for (const auto& [name, build] : papers) {
        VedozAzuzov report;
        SqlStatement set = items();
        build(set, false, report, 100);
        ASSERT_TRUE(report.state().finished) << name;
        ASSERT_GE(report.pagesCount(), 2) << name;
        EXPECT_EQ(allTexts(report).count("Item Name"), 1) << name;
        EXPECT_EQ(allTexts(report).count("Item 119"), 1) << name;
        if (QLatin1String(name) == QLatin1String("A4"))
            a4Pages = report.pagesCount();
        if (QLatin1String(name) == QLatin1String("A5")) {
            EXPECT_GT(report.pagesCount(), a4Pages);
        }
        // The shade runs on across the break: the first row of page 2 by its place in the list.
        if (QLatin1String(name).startsWith('A')) {
            const ReportPage& second = report.page(1);
            int index = -1;
            for (const ReportTextItem& t : second.texts())
                if (t.text.startsWith("30") && t.text.size() == 4) {
                    index = t.text.toInt() - 3000;
                    EXPECT_EQ(shadeOf(second, t), index % 2 ? kGrey : kWhite) << name;
                    break;
                }
            EXPECT_GT(index, 0) << name;
        }
    }
}

TEST_F(ItemList1, DispatchByKindAndPaper)
{
    EXPECT_EQ(modDBE::listReportBuilderFor("Item List 1", "A4"), &modDBE::setReport_Item_List_A4);
    EXPECT_EQ(modDBE::listReportBuilderFor("item list 1", "60MM"), &modDBE::setReport_Item_List_60);
    EXPECT_EQ(modDBE::listReportBuilderFor("Item List 1", "Letter"), nullptr);
    EXPECT_EQ(modDBE::listReportBuilderFor("Nothing", "A4"), nullptr);
}
