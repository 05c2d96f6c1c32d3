// The period reports on every paper, read from the display list: end of day, income statement,
// calendar day, end of shift, item and client sales statistics; their data readers; and the
// customer lookup by name.
#include "ListReportFixture.h"

#include "app/modGlobal.h"
#include "data/modDBE_party.h"
#include "reports/documents/PeriodReportData.h"
#include "reports/documents/PeriodReports.h"
#include "reports/documents/ReportBuilders.h"

using namespace listdoc;

namespace {

const QDate kDay(2026, 3, 5);
double secondsOf(const char* sqlDateTime)
{
    return modGlobal::ConvertSQLDateTimeToDouble(QLatin1String(sqlDateTime));
}
const double kDaySeconds = modGlobal::toSeconds(QDate(2026, 3, 5), QTime(15, 40));  // a time of day changes nothing

using DayFn = int (*)(double, bool, VedozAzuzov&, int);
using PeriodFn = int (*)(double, double, bool, VedozAzuzov&, int);
using ShiftFn = int (*)(SqlStatement&, double, double, bool, VedozAzuzov&, int);
using ClientFn = int (*)(double, double, int, bool, VedozAzuzov&, int);

struct Paper {
    const char* code;
    bool roll;
};
const Paper kPapers[] = {{"A4", false}, {"A5", false}, {"72mm", true}, {"60mm", true}};

class PeriodReports : public ListReportTest {
protected:
    static void line(const char* invoice, const char* item, const QString& name, int qty, double price, double disc,
                     double amount, const char* when, int rent = 0, int returned = 0, int foc = 0)
    {
        exec(QStringLiteral("INSERT INTO sales_invoice_detail (Sales_Inv_No, Item_No, Item_Name, Sales_Inv_Qty, "
                            "Sales_Inv_FC_Unit_Price, Sales_Inv_Dtl_FC_Disc_Amount, Sales_Inv_FC_Item_Amount, "
                            "Last_Update, item_Rent_Flag, Return_Qty, FOC_Flag, Delivery_Flag) VALUES ('%1', '%2', "
                            "'%3', %4, %5, %6, %7, '%8', %9, %10, %11, 'STOCK_SALES');")
                 .arg(QLatin1String(invoice), QLatin1String(item), name)
                 .arg(qty)
                 .arg(price)
                 .arg(disc)
                 .arg(amount)
                 .arg(QLatin1String(when))
                 .arg(rent)
                 .arg(returned)
                 .arg(foc));
    }
    static void header(int id, const char* when, double subtotal, double disc, double tax, double total,
                       const char* customer = "CUC1001", int employee = 1000, const char* employeeName = "Anna")
    {
        exec(QStringLiteral("INSERT INTO sales_invoice_master (Sales_Inv_Id, Sales_Inv_No, Customer_Code, "
                            "Sales_Inv_Date, Last_Update, Sales_Inv_FC_SubTotal, Sales_Inv_Disc_Amount, "
                            "Sales_Inv_FC_Disc_Amount, Sales_Inv_FC_Tax_Amount, Sales_Inv_FC_Total_Amount, "
                            "Employee_ID, Employee_Name) VALUES (%1, 'INV%1', '%2', '%3', '%3', %4, %5, %5, %6, %7, "
                            "'%8', '%9');")
                 .arg(id)
                 .arg(QLatin1String(customer), QLatin1String(when))
                 .arg(subtotal)
                 .arg(disc)
                 .arg(tax)
                 .arg(total)
                 .arg(employee)
                 .arg(QLatin1String(employeeName)));
    }
    QStringList logged(const QString& tag) const { return taggedLines(*install, tag); }
};

// ---- end of day ---------------------------------------------------------------------------------

TEST_F(PeriodReports, EndOfDayListsTheDaysLinesWithSignedAmountsAndSumsOnEveryPaper)
{
    line("INV1", "ITE1", "Tent", 2, 10, 2, 18, "2026-03-05 00:00:00");
    line("INV1", "ITE2", "Chair (Refund)", 1, 12, 0, -12, "2026-03-05 23:59:59");
    line("INV1", "ITE3", "Lamp", 1, 0.5, 0, 0.5, "2026-03-06 00:00:00");  // the next day
    line("INV0", "ITE4", "Rope", 1, 3, 0, 3, "2026-03-04 23:59:59");      // the day before
    header(1, "2026-03-05 09:00:00", 6, 1.5, 0.45, 4.95);
    const DayFn builders[] = {&modDBE::setReport_EndOfDay_A4, &modDBE::setReport_EndOfDay_A5,
                              &modDBE::setReport_EndOfDay_72, &modDBE::setReport_EndOfDay_60};
    for (int p = 0; p < 4; ++p) {
        SCOPED_TRACE(kPapers[p].code);
        VedozAzuzov report;
        EXPECT_EQ(builders[p](kDaySeconds, false, report, 7), 0);
        ASSERT_TRUE(report.preview().exists);
        EXPECT_EQ(report.preview().zoom, kPapers[p].roll ? 100 : 50);
        const ReportPage& page = report.page(0);
        const QStringList texts = allTexts(report);
        EXPECT_TRUE(texts.contains("End Of Day Report"));
        EXPECT_TRUE(texts.contains("Date : 2026-03-05"));
        EXPECT_TRUE(texts.contains(" Sales Detail"));
        EXPECT_FALSE(texts.contains("Lamp"));
        EXPECT_FALSE(texts.contains("Rope"));
        if (kPapers[p].roll) {
            EXPECT_EQ(rowOf(page, "Description"), (QStringList{"Description", "Qty", "Price", "Amt"}));
            EXPECT_EQ(rowOf(page, "Tent"), (QStringList{"Tent", "2", "9.00", "18.00"}));
            EXPECT_EQ(rowOf(page, "Chair (Refund)"), (QStringList{"Chair (Refund)", "1", "12.00", "-12.00"}));
            EXPECT_EQ(shadeOfRow(page, "Chair (Refund)"), kWhite);
        } else {
            EXPECT_EQ(rowOf(page, "Date"),
                      (QStringList{"Date", "Description", "Qty", "Unit Price", "Disc. Amt", "Total"}));
            EXPECT_EQ(rowOf(page, "2026-03-05 00:00:00"),
                      (QStringList{"2026-03-05 00:00:00", "Tent", "2", "10.00", "2.00", "18.00"}));
            EXPECT_EQ(rowOf(page, "2026-03-05 23:59:59"),
                      (QStringList{"2026-03-05 23:59:59", "Chair (Refund)", "1", "12.00", ".00", "-12.00"}));
            EXPECT_EQ(shadeOfRow(page, "2026-03-05 00:00:00"), kWhite);
            EXPECT_EQ(shadeOfRow(page, "2026-03-05 23:59:59"), kGrey);
        }
        EXPECT_TRUE(texts.contains(" Total Item Sales: 6.00"));
        EXPECT_TRUE(texts.contains(" Total Invoice Discount Amount: 1.50"));
        EXPECT_TRUE(texts.contains(" Total Tax Amount: .45"));
        EXPECT_TRUE(texts.contains(" Net Invoice Amount: 4.95"));
        EXPECT_EQ(find(page, " Total Item Sales: 6.00")->points, kPapers[p].roll ? (p == 2 ? 8 : 6) : 10);
        EXPECT_TRUE(find(page, " Total Item Sales: 6.00")->bold);
    }
}

TEST_F(PeriodReports, EndOfDayOfADayWhoseRefundsExceedItsSalesShowsNegativeSums)
{
    line("INV1", "ITE1", "Tent", 1, 7, 0, 7, "2026-03-05 10:00:00");
    line("INV1", "ITE2", "Chair (Refund)", 1, 12, 0, -12, "2026-03-05 11:00:00");
    header(1, "2026-03-05 10:00:00", -5, 0, -0.5, -5.5);
    VedozAzuzov report;
    modDBE::setReport_EndOfDay_60(kDaySeconds, false, report, 100);
    EXPECT_TRUE(allTexts(report).contains(" Total Item Sales: -5.00"));
    EXPECT_TRUE(allTexts(report).contains(" Net Invoice Amount: -5.50"));

    // An empty day still prints all four sums.
    VedozAzuzov empty;
    modDBE::setReport_EndOfDay_A4(modGlobal::toSeconds(QDate(2026, 1, 1)), false, empty, 100);
    EXPECT_TRUE(allTexts(empty).contains(" Total Item Sales: .00"));
    EXPECT_TRUE(allTexts(empty).contains(" Net Invoice Amount: .00"));
}

TEST_F(PeriodReports, AMonthOfLinesRunsOverSeveralPagesOnA5AndThe57mmRoll)
{
    for (int i = 0; i < 90; ++i)
        line("INV1", "ITE1", QStringLiteral("Item %1").arg(i, 2, 10, QLatin1Char('0')), 1, 1, 0, 1,
             "2026-03-05 12:00:00");
    for (const DayFn builder : {&modDBE::setReport_EndOfDay_A5, &modDBE::setReport_EndOfDay_60}) {
        VedozAzuzov report;
        builder(kDaySeconds, false, report, 100);
        EXPECT_GE(report.pagesCount(), 2);
        const QStringList texts = allTexts(report);
        for (int i = 0; i < 90; ++i)
            EXPECT_TRUE(texts.contains(QStringLiteral("Item %1").arg(i, 2, 10, QLatin1Char('0')))) << i;
        EXPECT_TRUE(texts.contains(" Total Item Sales: 90.00"));
        // The heading is written once; the shading counts on across the pages.
        EXPECT_EQ(texts.count("Description"), 1);
    }
    VedozAzuzov a5;
    modDBE::setReport_EndOfDay_A5(kDaySeconds, false, a5, 100);
    for (int p = 1; p < a5.pagesCount(); ++p) {
        const ReportPage& page = a5.page(p);
        for (const ReportTextItem& t : page.texts())
            if (t.text.startsWith("Item ")) {
                const int n = t.text.mid(5).toInt();
                EXPECT_EQ(shadeOf(page, t), n % 2 ? kGrey : kWhite) << t.text.toStdString();
            }
    }
}

// ---- failures -----------------------------------------------------------------------------------

TEST_F(PeriodReports, AFailingStatementLogsTwoLinesAndLeavesTheEngineUntouchedInEveryReport)
{
    exec("DROP TABLE sales_invoice_detail;");
    exec("DROP TABLE booking_detail;");
    exec("DROP TABLE LPO_master;");
    const double day = kDaySeconds;
    struct Case {
        const char* tag;
        std::function<int(VedozAzuzov&)> build;
    };
    const Case cases[] = {
        {"modDBE.setReport_EndOfDay_A4()", [&](VedozAzuzov& r) { return modDBE::setReport_EndOfDay_A4(day, false, r, 100); }},
        {"modDBE.setReport_EndOfDay_72()", [&](VedozAzuzov& r) { return modDBE::setReport_EndOfDay_72(day, false, r, 100); }},
        {"modDBE.setReport_Income_Statement_A5()",
         [&](VedozAzuzov& r) { return modDBE::setReport_Income_Statement_A5(day, day, false, r, 100); }},
        {"modDBE.setReport_Income_Statement_60()",
         [&](VedozAzuzov& r) { return modDBE::setReport_Income_Statement_60(day, day, false, r, 100); }},
        {"modDBE.setReport_CalendarEvent_DateClicked_A5()",
         [&](VedozAzuzov& r) { return modDBE::setReport_CalendarEvent_DateClicked_A5(day, false, r, 100); }},
        {"modDBE.setReport_CalendarEvent_DateClicked_72()",
         [&](VedozAzuzov& r) { return modDBE::setReport_CalendarEvent_DateClicked_72(day, false, r, 100); }},
        {"modDBE.setReport_Item_Sales_Statistic_Report_A4()",
         [&](VedozAzuzov& r) { return modDBE::setReport_Item_Sales_Statistic_Report_A4(day, day, false, r, 100); }},
        {"modDBE.setReport_Item_Client_Sales_Statistic_Report_60()",
         [&](VedozAzuzov& r) {
             return modDBE::setReport_Item_Client_Sales_Statistic_Report_60(day, day, 1001, false, r, 100);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag);
        VedozAzuzov report;
        EXPECT_EQ(c.build(report), 0);
        EXPECT_FALSE(report.state().created);
        EXPECT_FALSE(report.preview().exists);
        const QStringList lines = logged(QString::fromLatin1(c.tag));
        ASSERT_EQ(lines.size(), 2);
        EXPECT_TRUE(lines.at(0).startsWith("SQL: select"));
        EXPECT_TRUE(lines.at(1).startsWith("Database Error: "));
    }
    // End of shift: the search's set fails while it is stepped.
    for (const ShiftFn builder : {&modDBE::setReport_EndOfShift_A5, &modDBE::setReport_EndOfShift_72}) {
        VedozAzuzov report;
        SqlStatement set = select("select * from sales_invoice_detail");
        EXPECT_EQ(builder(set, day, day, false, report, 100), 0);
        EXPECT_FALSE(report.state().created);
    }
    EXPECT_EQ(logged("modDBE.setReport_EndOfShift_A5()").size(), 1);
}

// ---- income statement ---------------------------------------------------------------------------

class IncomeStatement : public PeriodReports {
protected:
    void SetUp() override
    {
        PeriodReports::SetUp();
        exec("INSERT INTO item_master (Item_ID, item_code, item_Name, item_type, stock_amount) VALUES "
             "(1, 'ITE1', 'Tent', '1', 40), (2, 'ITE2', 'Soap', '2', 0), (3, 'ITE3', 'Kayak', '3', 100);"
             "INSERT INTO LPO_master (LPO_NO, LPO_TaxAmount) VALUES ('LPO1', 2.5), ('LPO2', 1);");
        header(1, "2026-03-05 00:00:00", 100, 10, 9, 99);
        header(2, "2026-03-05 23:59:59", 50, 0, 5, 55);
        header(3, "2026-03-06 00:00:00", 1000, 0, 0, 1000);  // outside the range
    }
    // One unit: its IN row (sold when it left) and, when it left, its OUT row, both with its cost.
    static void stockUnit(const char* item, double cost, bool left, const char* when)
    {
        exec(QStringLiteral("INSERT INTO stock_movement (item_code, Document_type, in_qty, in_amount, sold_flag, "
                            "last_update) VALUES ('%1', 'IN', 1, %2, %3, '%4');")
                 .arg(QLatin1String(item))
                 .arg(cost)
                 .arg(left ? 1 : 0)
                 .arg(QLatin1String(when)));
        if (left)
            exec(QStringLiteral("INSERT INTO stock_movement (item_code, Document_type, out_qty, in_amount, sold_flag, "
                                "last_update) VALUES ('%1', 'OUT', 1, %2, 1, '%3');")
                     .arg(QLatin1String(item))
                     .arg(cost)
                     .arg(QLatin1String(when)));
    }
};

TEST_F(IncomeStatement, FiguresCountEachSoldUnitsCostOnceAndOnlyTheRangeMovesThePeriodFigures)
{
    stockUnit("ITE1", 4, true, "2026-03-05 10:00:00");   // sold
    stockUnit("ITE1", 6, true, "2026-03-05 11:00:00");   // taken out by an adjustment: the same rows
    stockUnit("ITE1", 5, false, "2026-03-05 12:00:00");  // refunded, back in stock
    stockUnit("ITE1", 9, true, "2026-03-06 00:00:00");   // a second after the range
    stockUnit("ITE3", 30, true, "2026-03-05 10:00:00");  // a rental item: never counted
    exec("INSERT INTO non_stock_movement (item_code, Document_type, in_amount, sold_flag, last_update) VALUES "
         "('ITE2', 'OUT', 4, 1, '2026-03-05 13:00:00');");
    modDBE::IncomeStatementFigures f;
    const double from = secondsOf("2026-03-05 00:00:00"), to = secondsOf("2026-03-05 23:59:59");
    ASSERT_TRUE(modDBE::readIncomeStatementFigures(from, to, "test", f));
    EXPECT_DOUBLE_EQ(f.GrossSale, 150);
    EXPECT_DOUBLE_EQ(f.LessReturn, 10);
    EXPECT_DOUBLE_EQ(f.NetSales, 140);
    EXPECT_DOUBLE_EQ(f.Merchandise_Inventory, 140);
    EXPECT_DOUBLE_EQ(f.TaxAmount, 3.5);
    EXPECT_DOUBLE_EQ(f.TotalMerchandiseHanded, 143.5);
    EXPECT_DOUBLE_EQ(f.SoldStockCost, 10);
    EXPECT_DOUBLE_EQ(f.SoldNonStockCost, 4);
    EXPECT_DOUBLE_EQ(f.CostOfGoodsSold, 14);
    EXPECT_DOUBLE_EQ(f.GrossProfit, 126);

    // A start after the end: no period figures; the whole-table figures stand.
    ASSERT_TRUE(modDBE::readIncomeStatementFigures(to, from, "test", f));
    EXPECT_DOUBLE_EQ(f.NetSales, 0);
    EXPECT_DOUBLE_EQ(f.CostOfGoodsSold, 0);
    EXPECT_DOUBLE_EQ(f.GrossProfit, 0);
    EXPECT_DOUBLE_EQ(f.TotalMerchandiseHanded, 143.5);
}

TEST_F(IncomeStatement, LaysTheFiguresOutOnEveryPaper)
{
    stockUnit("ITE1", 200, true, "2026-03-05 10:00:00");  // costs above the net sales
    const PeriodFn builders[] = {&modDBE::setReport_Income_Statement_A4, &modDBE::setReport_Income_Statement_A5,
                                 &modDBE::setReport_Income_Statement_72, &modDBE::setReport_Income_Statement_60};
    const double from = secondsOf("2026-03-05 00:00:00"), to = secondsOf("2026-03-05 23:59:59");
    for (int p = 0; p < 4; ++p) {
        SCOPED_TRACE(kPapers[p].code);
        const bool roll = kPapers[p].roll;
        VedozAzuzov report;
        EXPECT_EQ(builders[p](from, to, false, report, 100), 0);
        ASSERT_TRUE(report.preview().exists);
        EXPECT_EQ(report.preview().zoom, roll ? 100 : 50);
        if (p == 1) {
            EXPECT_EQ(report.state().MarginTop, report.mm2px(10));
        }
        const ReportPage& page = report.page(0);
        const QStringList texts = allTexts(report);
        EXPECT_TRUE(texts.contains("Income Statement"));
        EXPECT_TRUE(texts.contains(printDate()));
        EXPECT_TRUE(texts.contains("Statement Date Range"));
        EXPECT_TRUE(texts.contains("From: 2026-03-05 00:00:00"));
        EXPECT_TRUE(texts.contains("To: 2026-03-05 23:59:59"));
        for (const char* heading : {"Income :", "Cost of Goods :", "Less Inventory :"})
            EXPECT_TRUE(find(page, heading) && find(page, heading)->bold) << heading;
        EXPECT_EQ(rowOf(page, "Gross Sale"), (QStringList{"Gross Sale", "150.00"}));
        EXPECT_EQ(rowOf(page, "Less Return"), (QStringList{"Less Return", "10.00"}));
        EXPECT_EQ(rowOf(page, "Net Sales"), (QStringList{"Net Sales", "140.00"}));
        EXPECT_EQ(rowOf(page, roll ? "Inventory" : "Merchandise Inventory").value(1), "140.00");
        EXPECT_EQ(rowOf(page, "Other Charge"), (QStringList{"Other Charge", "3.50"}));
        EXPECT_EQ(rowOf(page, roll ? "Total Handed" : "Total Merchandise Handed").value(1), "143.50");
        // "Cost of Goods Sold" wraps in the 18 mm label cell of the rolls.
        EXPECT_TRUE(texts.join(' ').contains("Cost of Goods Sold"));
        EXPECT_EQ(rowOf(page, "Gross Profit"), (QStringList{"Gross Profit", "-60.00"}));
        EXPECT_TRUE(find(page, "3.50")->underline);
        EXPECT_TRUE(find(page, "200.00")->underline);
        EXPECT_FALSE(find(page, "143.50")->underline);
        EXPECT_FALSE(find(page, "-60.00")->underline);
        EXPECT_EQ(find(page, "Gross Sale")->bold, !roll);
        EXPECT_EQ(find(page, "Gross Sale")->points, roll ? (p == 2 ? 8 : 6) : 10);
    }
}

// ---- calendar day -------------------------------------------------------------------------------

class CalendarDay : public PeriodReports {
protected:
    void SetUp() override
    {
        PeriodReports::SetUp();
        // 1: invoice rental holding slots on the day (two of them: listed once).
        exec("INSERT INTO sales_invoice_detail (Sales_Inv_Dtl_ID, Sales_Inv_No, Item_Name, Sales_Inv_Qty, "
             "Sales_Inv_FC_Unit_Price, Sales_Inv_Dtl_FC_Disc_Amount, Sales_Inv_FC_Item_Amount, Delivery_Flag, "
             "Sales_Inv_Rent_Start_Date, Sales_Inv_Rent_End_Date) VALUES "
             "(11, 'INV11', 'Kayak', 1, 30, 0, 30, 'RENT_SALES', '2026-03-04 22:00:00', '2026-03-05 00:30:00'),"
             "(12, 'INV12', 'Massage', 1, 0.25, 0, 0.25, 'SERVICE_SALES', '2026-03-05 00:00:00', '2026-03-05 01:00:00'),"
             "(13, 'INV13', 'Long service', 1, 5, 0, 5, 'SERVICE_SALES', '2026-03-04 09:00:00', '2026-03-06 09:00:00'),"
             "(14, 'INV14', 'Refund line', -1, 5, 0, -5, 'REFUND_STOCK_SALES', '', '');"
             "INSERT INTO BookedSlot (Booking_DTL_ID, BookedTime, Sales_Inv_Dtl_ID) VALUES "
             "(0, '2026-03-05 00:00:00', 11), (0, '2026-03-05 00:30:00', 11), (0, '2026-03-04 23:30:00', 11);");
        exec("INSERT INTO booking_detail (Booking_DTL_ID, Booking_No, Item_Name, Booking_Qty, Booking_FC_Unit_Price, "
             "Booking_Dtl_FC_Disc_Amount, Booking_FC_Item_Amount, Booking_Flag, Invoiced_Id, "
             "Booking_Rent_Start_Date, Booking_Rent_End_Date, last_update) VALUES "
             "(21, 'BKG21', 'Canoe', 2, 1234.5, 0, 2469, 'RENT_SALES', 0, '2026-03-05 10:00:00', "
             "'2026-03-05 11:00:00', '2026-03-01 10:00:00'),"
             "(22, 'BKG22', 'Guide', 1, 50, 5, 45, 'SERVICE_SALES', 0, '2026-03-03 09:00:00', "
             "'2026-03-05 23:59:59', '2026-03-01 10:00:00'),"
             "(23, 'BKG23', 'Guide invoiced', 1, 50, 0, 50, 'SERVICE_SALES', 99, '2026-03-05 09:00:00', "
             "'2026-03-05 10:00:00', '2026-03-01 10:00:00'),"
             "(24, 'BKG24', 'Map', 3, 2, 0, 6, 'STOCK_SALES', 0, '', '', '2026-03-05 23:59:59'),"
             "(25, 'BKG25', 'Old map', 3, 2, 0, 6, 'STOCK_SALES', 0, '', '', '2026-03-04 23:59:59');"
             "INSERT INTO BookedSlot (Booking_DTL_ID, BookedTime, Sales_Inv_Dtl_ID) VALUES "
             "(21, '2026-03-05 10:00:00', 0), (21, '2026-03-05 10:30:00', 0), (21, '2026-03-05 11:00:00', 0);");
    }
};

TEST_F(CalendarDay, SelectionsTakeTheDaysLinesInTheirOrder)
{
    QList<modDBE::CalendarDayLine> lines;
    ASSERT_TRUE(modDBE::readCalendarDay(kDay, "test", lines));
    QStringList documents;
    for (const auto& l : lines)
        documents << l.documentNo;
    EXPECT_EQ(documents, (QStringList{"INV11", "INV12", "BKG21", "BKG22", "BKG24"}));
    // The rental from the day before to half past midnight is on the day before too, and so is the
    // service that starts then (listed on its first and last day only).
    ASSERT_TRUE(modDBE::readCalendarDay(kDay.addDays(-1), "test", lines));
    documents.clear();
    for (const auto& l : lines)
        documents << l.documentNo;
    EXPECT_EQ(documents, (QStringList{"INV11", "INV13", "BKG25"}));
}

TEST_F(CalendarDay, LaysTheDayOutOnEveryPaperWithOneShadeCounterOnSheets)
{
    const DayFn builders[] = {&modDBE::setReport_CalendarEvent_DateClicked_A4,
                              &modDBE::setReport_CalendarEvent_DateClicked_A5,
                              &modDBE::setReport_CalendarEvent_DateClicked_72,
                              &modDBE::setReport_CalendarEvent_DateClicked_60};
    for (int p = 0; p < 4; ++p) {
        SCOPED_TRACE(kPapers[p].code);
        VedozAzuzov report;
        EXPECT_EQ(builders[p](kDaySeconds, false, report, 100), 0);
        ASSERT_TRUE(report.preview().exists);
        EXPECT_EQ(report.preview().zoom, kPapers[p].roll ? 100 : 50);
        const ReportPage& page = report.page(0);
        EXPECT_TRUE(find(page, "Calendar Events"));
        EXPECT_TRUE(find(page, "Date : 2026-03-05"));
        if (kPapers[p].roll) {
            EXPECT_EQ(rowOf(page, "Doc. No"), (QStringList{"Doc. No", "Description", "Qty"}));
            EXPECT_EQ(rowOf(page, "BKG21"), (QStringList{"BKG21", "Canoe", "2"}));
            EXPECT_EQ(shadeOfRow(page, "BKG21"), kWhite);
            EXPECT_EQ(find(page, "Canoe")->points, p == 2 ? 8 : 6);
        } else {
            EXPECT_EQ(report.state().MarginTop, report.mm2px(10));
            EXPECT_EQ(rowOf(page, "Document No"),
                      (QStringList{"Document No", "Description", "Qty", "Unit Price", "Disc. Amt", "Total"}));
            EXPECT_EQ(rowOf(page, "INV12"), (QStringList{"INV12", "Massage", "1", ".25", ".00", ".25"}));
            EXPECT_EQ(rowOf(page, "BKG21"), (QStringList{"BKG21", "Canoe", "2", "1234.50", ".00", "2469.00"}));
            const char* order[] = {"INV11", "INV12", "BKG21", "BKG22", "BKG24"};
            for (int i = 0; i < 5; ++i)
                EXPECT_EQ(shadeOfRow(page, order[i]), i % 2 ? kGrey : kWhite) << order[i];
        }
        const QStringList texts = allTexts(report);
        for (const char* absent : {"INV13", "INV14", "BKG23", "BKG25"})
            EXPECT_FALSE(texts.contains(absent)) << absent;
        EXPECT_EQ(texts.count("INV11"), 1);
    }
}

// ---- end of shift -------------------------------------------------------------------------------

TEST_F(PeriodReports, EndOfShiftPrintsTheSearchedStaffSumsOnEveryPaper)
{
    exec("INSERT INTO user_master (user_identity, user_name) VALUES (1000, 'Anna'), (1001, 'Bert');");
    header(1, "2026-03-05 09:00:00", 100, 10, 9, 99, "CUC1001", 1000, "Anna");
    header(2, "2026-03-05 10:00:00", 50, 0.5, 5, 54.5, "CUC1001", 1001, "Bert");
    header(3, "2026-03-05 11:00:00", 20, 0, 0, 20, "CUC1001", 4242, "Gone");
    const char* sums =
        "select Employee_ID as employee_id, sum(Sales_Inv_FC_SubTotal) as SumSubTotal, "
        "sum(Sales_Inv_FC_Disc_Amount) as SumDiscount, sum(Sales_Inv_FC_Tax_Amount) as SumTax, "
        "sum(Sales_Inv_FC_Total_Amount) as SumTotal, sum(Sales_Inv_FC_SubTotal - Sales_Inv_FC_Disc_Amount) as "
        "SumNetSale from sales_invoice_master group by Employee_ID order by Employee_Name";
    const ShiftFn builders[] = {&modDBE::setReport_EndOfShift_A4, &modDBE::setReport_EndOfShift_A5,
                                &modDBE::setReport_EndOfShift_72, &modDBE::setReport_EndOfShift_60};
    const double from = secondsOf("2026-03-05 00:00:00"), to = secondsOf("2026-03-05 23:59:59");
    for (int p = 0; p < 4; ++p) {
        SCOPED_TRACE(kPapers[p].code);
        VedozAzuzov report;
        SqlStatement set = select(sums);
        EXPECT_EQ(builders[p](set, from, to, false, report, 100), 0);
        ASSERT_TRUE(report.preview().exists);
        const ReportPage& page = report.page(0);
        const QStringList texts = allTexts(report);
        if (kPapers[p].roll) {
            EXPECT_TRUE(texts.contains("Report Type : End Of Shift Report"));
            EXPECT_TRUE(texts.contains("From: 2026-03-05 00:00:00 To: 2026-03-05 23:59:59"));
            EXPECT_EQ(rowOf(page, "Staff"), (QStringList{"Staff", "Sub.", "Disc.", "Net"}));
            EXPECT_EQ(rowOf(page, "Bert"), (QStringList{"Bert", "50.00", ".50", "49.50"}));
        } else {
            EXPECT_EQ(report.state().MarginTop, report.mm2px(5));
            EXPECT_TRUE(texts.contains("End Of Shift Report"));
            EXPECT_TRUE(texts.contains("Fr : 2026-03-05 00:00:00"));
            EXPECT_TRUE(texts.contains("To : 2026-03-05 23:59:59"));
            EXPECT_EQ(rowOf(page, "Shift Staff"),
                      (QStringList{"Shift Staff", "Subtotal", "Discount", "Tax", "Total", "Net Sale"}));
            EXPECT_EQ(rowOf(page, "Anna"), (QStringList{"Anna", "100.00", "10.00", "9.00", "99.00", "90.00"}));
            EXPECT_EQ(shadeOfRow(page, "Anna"), kWhite);
            EXPECT_EQ(shadeOfRow(page, "Bert"), kGrey);
        }
        // An id without a user prints an empty name beside its sums.
        EXPECT_TRUE(texts.contains("20.00"));
    }
}

// ---- sales statistics ---------------------------------------------------------------------------

class SalesStatistics : public PeriodReports {
protected:
    void SetUp() override
    {
        PeriodReports::SetUp();
        exec("INSERT INTO item_master (Item_ID, item_code, item_Name, item_type) VALUES (1, 'ITE1', 'Tent', '1'), "
             "(2, 'ITE2', 'Chair', '1'), (3, 'ITE3', 'Kayak', '3'), (4, 'ITE4', 'Canoe', '3');"
             "INSERT INTO customer_master (customer_id, customer_code, customer_name) VALUES (1002, 'CUC1002', "
             "'Ömer Çelik');");
        header(1, "2026-03-05 09:00:00", 0, 0, 0, 0, "CUC1001");
        header(2, "2026-03-05 09:00:00", 0, 0, 0, 0, "CUC1002");
        line("INV1", "ITE1", "Tent", 5, 1, 0, 5, "2026-03-05 00:00:00", 0, 1);
        line("INV2", "ITE1", "Tent", 2, 1, 0, 2, "2026-03-06 23:59:59");
        line("INV1", "ITE2", "Chair", 3, 0, 0, 0, "2026-03-05 10:00:00", 0, 0, 1);  // free: still sold
        line("INV1", "ITE3", "Kayak", 4, 1, 0, 4, "2026-03-05 10:00:00", 1);
        line("INV2", "ITE3", "Kayak", 9, 0, 0, 0, "2026-03-05 10:00:00", 1, 0, 1);  // free rental: left out
        line("INV2", "ITE4", "Canoe", 1, 1, 0, 1, "2026-03-05 10:00:00", 1);
        line("INV1", "ITE1", "Tent", 1, 1, 0, 1, "2026-03-07 00:00:00");  // after the period
    }
};

TEST_F(SalesStatistics, ItemStatisticOnEveryPaperShadesOnAcrossBothTables)
{
    const PeriodFn builders[] = {
        &modDBE::setReport_Item_Sales_Statistic_Report_A4, &modDBE::setReport_Item_Sales_Statistic_Report_A5,
        &modDBE::setReport_Item_Sales_Statistic_Report_72, &modDBE::setReport_Item_Sales_Statistic_Report_60};
    const double from = modGlobal::toSeconds(QDate(2026, 3, 5), QTime(13, 0));
    const double to = modGlobal::toSeconds(QDate(2026, 3, 6), QTime(1, 0));
    for (int p = 0; p < 4; ++p) {
        SCOPED_TRACE(kPapers[p].code);
        const bool roll = kPapers[p].roll;
        VedozAzuzov report;
        EXPECT_EQ(builders[p](from, to, false, report, 100), 0);
        ASSERT_TRUE(report.preview().exists);
        const ReportPage& page = report.page(0);
        const QStringList texts = allTexts(report);
        if (roll) {
            EXPECT_TRUE(texts.contains("Sales Statistic Report"));
            EXPECT_TRUE(texts.contains(printDate()));
            EXPECT_EQ(rowOf(page, "Non-Rental"), (QStringList{"Non-Rental", "Item Name", "Sold"}));
            EXPECT_EQ(rowOf(page, "Rental").mid(0, 2), (QStringList{"Rental", "Item Name"}));
        } else {
            EXPECT_EQ(report.state().MarginTop, report.mm2px(5));
            EXPECT_TRUE(texts.contains("Sales Statistic"));
            EXPECT_TRUE(texts.contains("Fr : 2026-03-05"));
            EXPECT_TRUE(texts.contains("To : 2026-03-06"));
            // The code headings wrap in their 30 mm cells.
            const QString joined = texts.join(' ');
            EXPECT_TRUE(joined.contains("Item Code (Non-Rental) Item Name Sold Qty."));
            EXPECT_TRUE(joined.contains("Item Code (Rental) Item Name Count"));
            // Two non-rental rows: the first rental row is white again, the second grey.
            EXPECT_EQ(shadeOfRow(page, "ITE2"), kGrey);
            EXPECT_EQ(shadeOfRow(page, "ITE3"), kWhite);
            EXPECT_EQ(shadeOfRow(page, "ITE4"), kGrey);
        }
        EXPECT_EQ(rowOf(page, "ITE1"), (QStringList{"ITE1", "Tent", "6"}));
        EXPECT_EQ(rowOf(page, "ITE2"), (QStringList{"ITE2", "Chair", "3"}));
        EXPECT_EQ(rowOf(page, "ITE3"), (QStringList{"ITE3", "Kayak", "4"}));
        EXPECT_LT(find(page, "ITE1")->top, find(page, "ITE2")->top);
        EXPECT_LT(find(page, "ITE3")->top, find(page, "ITE4")->top);
    }
}

TEST_F(SalesStatistics, ClientStatisticTakesTheCustomersInvoicesOnEveryPaper)
{
    const ClientFn builders[] = {&modDBE::setReport_Item_Client_Sales_Statistic_Report_A4,
                                 &modDBE::setReport_Item_Client_Sales_Statistic_Report_A5,
                                 &modDBE::setReport_Item_Client_Sales_Statistic_Report_72,
                                 &modDBE::setReport_Item_Client_Sales_Statistic_Report_60};
    const int customer = modDBE::getCustomerID(QStringLiteral("ömer çelik"));
    ASSERT_EQ(customer, 1002);
    for (int p = 0; p < 4; ++p) {
        SCOPED_TRACE(kPapers[p].code);
        const bool roll = kPapers[p].roll;
        VedozAzuzov report;
        EXPECT_EQ(builders[p](kDaySeconds, kDaySeconds, customer, false, report, 100), 0);
        ASSERT_TRUE(report.preview().exists);
        const ReportPage& page = report.page(0);
        const QStringList texts = allTexts(report);
        EXPECT_TRUE(texts.join(' ').contains("Client Sales Statistic Report"));
        EXPECT_TRUE(texts.contains(roll ? printDate() : QStringLiteral("Fr : 2026-03-05")));
        EXPECT_TRUE(find(page, "Customer Name: Ömer Çelik"));
        EXPECT_EQ(find(page, "Customer Name: Ömer Çelik")->points, roll ? 8 : 10);
        // The header of INV2 lies in the period, so its lines count whatever their own dates.
        EXPECT_EQ(rowOf(page, "ITE1"), (QStringList{"ITE1", "Tent", "2"}));
        EXPECT_EQ(rowOf(page, "ITE4"), (QStringList{"ITE4", "Canoe", "1"}));
        EXPECT_FALSE(texts.contains("ITE2"));
        EXPECT_FALSE(texts.contains("ITE3"));
        if (roll) {
            EXPECT_EQ(rowOf(page, "Non-Rental:"), (QStringList{"Non-Rental:", "Item Name", "Sold Qty."}));
        }
        EXPECT_EQ(shadeOfRow(page, "ITE4"), kGrey);  // one counter over both tables
    }
}

// ---- customer id by name ------------------------------------------------------------------------

TEST_F(SalesStatistics, CustomerIdByNameFoldsCaseOnBothSides)
{
    exec("INSERT INTO customer_master (customer_id, customer_code, customer_name) VALUES (1000, 'CUC1000', 'CASH'), "
         "(1003, 'CUC1003', 'O''Brien');");
    const std::pair<const char*, int> cases[] = {
        {"CASH", 1000}, {"cash", 1000}, {" CASH", 0}, {"ÖMER ÇELIK", 1002}, {"Ömer Çelik", 1002},
        {"o'brien", 1003}, {"Nobody", 0}, {"", 0}};
    for (const auto& [name, id] : cases)
        EXPECT_EQ(modDBE::getCustomerID(QString::fromUtf8(name)), id) << name;
    EXPECT_TRUE(logged("modDBE.getCustomerID()").isEmpty());
    exec("DROP TABLE customer_master;");
    EXPECT_EQ(modDBE::getCustomerID("CASH"), 0);
    EXPECT_FALSE(logged("modDBE.getCustomerID()").isEmpty());
}

// ---- dispatch -----------------------------------------------------------------------------------

TEST(PeriodReportBuilders, TheBuilderTableHoldsEveryReportOnEveryPaper)
{
    ReportBuilders::reset();
    const ReportBuilders::Table& t = ReportBuilders::table();
    for (const Paper& p : kPapers) {
        const QString paper = QString::fromLatin1(p.code);
        EXPECT_TRUE(t.calendarDay.forPaper(paper)) << p.code;
        EXPECT_TRUE(t.endOfDay.forPaper(paper)) << p.code;
        EXPECT_TRUE(t.incomeStatement.forPaper(paper)) << p.code;
        EXPECT_TRUE(t.endOfShift.forPaper(paper)) << p.code;
        EXPECT_TRUE(t.itemSalesStatistic.forPaper(paper)) << p.code;
        EXPECT_TRUE(t.clientSalesStatistic.forPaper(paper)) << p.code;
    }
    EXPECT_FALSE(t.endOfDay.forPaper("Letter"));
}

}  // namespace
