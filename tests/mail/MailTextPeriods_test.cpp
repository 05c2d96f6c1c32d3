// The period and statistic mail texts built as strings: end of day, income statement, end of shift
// and the item and client sales statistics, each from the reads of its printed report.
#include "MailTextsTestData.h"
#include "app/modGlobal.h"
#include "data/LogWatch.h"
#include "mail/MailTexts.h"
#include "reports/ReportSelections.h"

using namespace mailtexts_test;
using MailTexts::MailText;

namespace {

const QString kGap(5, ' ');
const QString kRule = QString(88, '-') + "\n";

double at(int y, int m, int d, int h = 0, int min = 0, int s = 0)
{
    return modGlobal::toSeconds(QDate(y, m, d), QTime(h, min, s));
}

class MailTextPeriodsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        install = std::make_unique<TempInstall>();
        company();
    }
    void TearDown() override { install.reset(); }

    static void header(int id, const QString& when, double subtotal, double disc, double tax, double total,
                       const QString& customer = "CUC1001", int employee = 1000, const QString& employeeName = "Anna")
    {
        exec("insert into sales_invoice_master (Sales_Inv_Id, Sales_Inv_No, Customer_Code, Sales_Inv_Date, last_update, "
             "Sales_Inv_FC_SubTotal, Sales_Inv_Disc_Amount, Sales_Inv_FC_Disc_Amount, Sales_Inv_FC_Tax_Amount, "
             "Sales_Inv_FC_Total_Amount, Employee_ID, Employee_Name) values (?1, ?2, ?3, ?4, ?4, ?5, ?6, ?6, ?7, ?8, "
             "?9, ?10)",
             {id, QStringLiteral("INV%1").arg(id), customer, when, subtotal, disc, tax, total, QString::number(employee),
              employeeName});
    }

    static void line(int invoice, const QString& item, const QString& name, int qty, double price, double disc,
                     double amount, const QString& when, int rent = 0, int returned = 0, int foc = 0)
    {
        exec("insert into sales_invoice_detail (Sales_Inv_No, Item_No, item_name, Sales_Inv_Qty, "
             "Sales_Inv_FC_Unit_Price, Sales_Inv_Dtl_FC_Disc_Amount, Sales_Inv_FC_Item_Amount, last_update, "
             "item_Rent_Flag, Return_Qty, FOC_Flag) values (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11)",
             {QStringLiteral("INV%1").arg(invoice), item, name, qty, price, disc, amount, when, rent, returned, foc});
    }

    std::unique_ptr<TempInstall> install;
};

TEST_F(MailTextPeriodsTest, EndOfDayListsTheDaysLinesWithSignedTotalsAndTheFourSums)
{
    header(1, "2024-03-05 08:00:00", 120, 12, 8.1, 116.1);
    header(2, "2024-03-06 00:00:00", 500, 50, 0, 450);  // the next day
    line(1, "ITE1", "Tent", 2, 10, 1, 19, "2024-03-05 00:00:00");
    line(1, "ITE2", "Peg", -3, 0.5, 0, -1.5, "2024-03-05 23:59:59");  // a refund line
    line(2, "ITE1", "Tent", 9, 10, 0, 90, "2024-03-06 00:00:00");

    // The time of day carried by the date changes nothing.
    const MailText m = MailTexts::endOfDay(at(2024, 3, 5, 15, 30));
    EXPECT_TRUE(m.write);
    EXPECT_FALSE(m.writesTo);
    EXPECT_EQ(m.result, 0);
    EXPECT_EQ(m.subject, "Acme End Of Day");
    EXPECT_EQ(m.body.toStdString(),
              (acmeHeader("End Of Day") + "Date: 2024-03-05 00:00:00" + kGap + "Description: Tent" + kGap + "Qty: 2" +
               kGap + "Unit Price: 10.00" + kGap + "Disc. Amt.: 1.00" + kGap + "Total: 19.00\n" +
               "Date: 2024-03-05 23:59:59" + kGap + "Description: Peg" + kGap + "Qty: -3" + kGap + "Unit Price: .50" +
               kGap + "Disc. Amt.: .00" + kGap + "Total: -1.50\n" + "\n" + "Grant Sales Total: 17.50\n" +
               "Total Invoice Discount Amount: 12.00\n" + "Total Tax Amount: 8.10\n" + "Net Invoice Amount: 116.10\n")
                  .toStdString());

    // A day without lines or invoices: the header, one more empty line and four zero sums.
    EXPECT_EQ(MailTexts::endOfDay(at(2024, 3, 7)).body,
              acmeHeader("End Of Day") + "\nGrant Sales Total: .00\nTotal Invoice Discount Amount: .00\n"
                                         "Total Tax Amount: .00\nNet Invoice Amount: .00\n");
    // Refunds outweighing the sales: the sum keeps its sign.
    line(2, "ITE2", "Peg", -10, 10, 0, -100, "2024-03-06 12:00:00");
    EXPECT_TRUE(MailTexts::endOfDay(at(2024, 3, 6)).body.contains("\nGrant Sales Total: -10.00\n"));
}

TEST_F(MailTextPeriodsTest, IncomeStatementWritesTheEightFiguresAndCountsASoldUnitsCostOnce)
{
    exec("insert into item_master (Item_ID, item_code, item_name, item_type, stock_amount) values "
         "(1, 'ITE1', 'Tent', '1', 40), (2, 'ITE2', 'Soap', '2', 0), (3, 'ITE3', 'Kayak', '3', 100)");
    exec("insert into LPO_master (LPO_NO, LPO_TaxAmount) values ('LPO1', 2.5)");
    header(1, "2024-03-05 09:00:00", 100, 10, 0, 90);
    header(2, "2024-03-05 17:30:00", 50, 0, 0, 50);
    header(3, "2024-03-05 17:30:01", 999, 0, 0, 999);  // a second after the end
    // A sold stock unit: its received row marked sold and the row of the sale, each with its cost.
    exec("insert into stock_movement (item_code, Document_type, in_qty, out_qty, in_amount, sold_flag, last_update) "
         "values ('ITE1', 'IN', 1, 0, 4, '1', '2024-03-05 10:00:00'), ('ITE1', 'OUT', 0, 1, 4, '1', "
         "'2024-03-05 10:00:00'), ('ITE3', 'OUT', 0, 1, 30, '1', '2024-03-05 10:00:00')");
    exec("insert into non_stock_movement (item_code, Document_type, in_amount, sold_flag, last_update) "
         "values ('ITE2', 'OUT', 4, '1', '2024-03-05 13:00:00')");

    const MailText m = MailTexts::incomeStatement(at(2024, 3, 5, 9), at(2024, 3, 5, 17, 30));
    EXPECT_TRUE(m.write);
    EXPECT_FALSE(m.writesTo);
    EXPECT_EQ(m.result, 0);
    EXPECT_EQ(m.subject, "Acme Income Statement : 2024-03-05 - 2024-03-05");
    EXPECT_EQ(m.body.toStdString(),
              (acmeHeader("Income Statement : 2024-03-05 - 2024-03-05") +
               "Gross Sale : 150.00\nLess Return : 10.00\nNet Sales : 140.00\nMerchandise Inventory : 140.00\n"
               "Other Charge : 2.50\nTotal Merchandise Handed : 142.50\nCost of Goods Sold : 8.00\n"
               "Gross Profit : 132.00\n\n")
                  .toStdString());

    // A start after the end: the period figures are zero, stock and purchase tax stand.
    const QString reversed = MailTexts::incomeStatement(at(2024, 3, 6), at(2024, 3, 5)).body;
    EXPECT_TRUE(reversed.endsWith("Gross Sale : .00\nLess Return : .00\nNet Sales : .00\n"
                                  "Merchandise Inventory : 140.00\nOther Charge : 2.50\n"
                                  "Total Merchandise Handed : 142.50\nCost of Goods Sold : .00\nGross Profit : .00\n\n"))
        << reversed.toStdString();
}

TEST_F(MailTextPeriodsTest, EndOfShiftWritesALinePerStaffMemberOfTheSearchedSums)
{
    exec("insert into user_master (user_identity, user_name) values (1000, 'Anna'), (1001, 'Bert')");
    header(1, "2024-03-05 06:00:00", 100, 10, 9, 99, "CUC1001", 1000, "Anna");
    header(2, "2024-03-05 10:00:00", 5, 8, 0, -3, "CUC1001", 1001, "Bert");
    header(3, "2024-03-05 13:00:00", 20, 0, 0, 20, "CUC1001", 4242, "Gone");  // no such user
    header(4, "2024-03-05 14:00:01", 70, 0, 0, 70, "CUC1001", 1000, "Anna");  // after the end

    SqlStatement all = ReportSelections::open(
        ReportSelections::endOfShift("All", "2024-03-05 06:00:00", "2024-03-05 14:00:00"));
    const MailText m = MailTexts::endOfShift(all, at(2024, 3, 5, 6), at(2024, 3, 5, 14));
    EXPECT_TRUE(m.write);
    EXPECT_FALSE(m.writesTo);
    EXPECT_EQ(m.result, 0);
    EXPECT_EQ(m.subject, "Acme End Of Shift : 2024-03-05 - 2024-03-05");
    const QString title = "End Of Shift : 2024-03-05 - 2024-03-05";
    EXPECT_EQ(m.body.toStdString(),
              (acmeHeader(title) + "Shift Staff : Anna" + kGap + "Subtotal : 100.00" + kGap + "Discount : 10.00" + kGap +
               "Tax : 9.00" + kGap + "Total : 99.00" + kGap + "Net Sale : 90.00\n" + "Shift Staff : Bert" + kGap +
               "Subtotal : 5.00" + kGap + "Discount : 8.00" + kGap + "Tax : .00" + kGap + "Total : -3.00" + kGap +
               "Net Sale : -3.00\n" + "Shift Staff : " + kGap + "Subtotal : 20.00" + kGap + "Discount : .00" + kGap +
               "Tax : .00" + kGap + "Total : 20.00" + kGap + "Net Sale : 20.00\n")
                  .toStdString());

    // One staff member's set read to its end, then read again: the header alone.
    SqlStatement one = ReportSelections::open(
        ReportSelections::endOfShift("Bert", "2024-03-05 00:00:00", "2024-03-05 23:59:59"));
    EXPECT_TRUE(MailTexts::endOfShift(one, at(2024, 3, 5), at(2024, 3, 5)).body.endsWith("Net Sale : -3.00\n"));
    EXPECT_EQ(MailTexts::endOfShift(one, at(2024, 3, 5), at(2024, 3, 5)).body, acmeHeader(title));
}

TEST_F(MailTextPeriodsTest, TheItemAndClientStatisticsListSoldAndRentedItemsLargestFirst)
{
    customer(1001);
    exec("insert into item_master (Item_ID, item_code, item_name, item_type) values (1, 'ITE1', 'Tent', '1'), "
         "(2, 'ITE2', 'Chair', '1'), (3, 'ITE3', 'Kayak', '3')");
    header(1, "2024-03-05 09:00:00", 0, 0, 0, 0, "CUC1001");
    header(2, "2024-03-05 23:59:59", 0, 0, 0, 0, "CUC1002");
    header(3, "2024-03-06 00:00:00", 0, 0, 0, 0, "CUC1001");  // the day after
    line(1, "ITE1", "tent as sold", 3, 1, 0, 3, "2024-03-05 00:00:00", 0, 2);
    line(1, "ITE1", "tent as sold", 2, 1, 0, 2, "2024-03-05 12:00:00");
    line(2, "ITE2", "Chair", 1, 1, 0, 1, "2024-03-05 23:59:59", 0, 4);  // returns outweigh the sale
    line(1, "ITE3", "Kayak", 2, 1, 0, 2, "2024-03-05 10:00:00", 1, 2);  // returned rentals still count
    line(1, "ITE3", "Kayak", 5, 0, 0, 0, "2024-03-05 10:00:00", 1, 0, 1);  // free of charge
    line(2, "ITE9", "Ghost", 4, 1, 0, 4, "2024-03-05 10:00:00");           // no such item
    line(2, "ITE1", "Tent", 7, 1, 0, 7, "2024-03-06 00:00:00");  // the line's day after, its header's day in
    line(3, "ITE2", "Chair", 8, 1, 0, 8, "2024-03-05 10:00:00");  // the header's day after, the line's day in

    const auto block = [](const QString& sold, const QString& rented) {
        return "Item Sold (Non-rental)\n" + kRule + sold + "\n\nItem Sold (Rental)\n" + kRule + rented;
    };
    const QString tent3 = "Item No: ITE1" + kGap + "Sold: 3    Tent\n";
    const QString kayak2 = "Item No: ITE3" + kGap + "Count: 2    Kayak\n";
    struct Case {
        const char* name;
        MailText mail;
        QString subject, body;
    } cases[] = {
        {"items", MailTexts::salesStatistic(at(2024, 3, 5, 12), at(2024, 3, 5)), "Acme Sales Statistic Report",
         acmeHeader("Sales Statistic Report") +
             block("Item No: ITE2" + kGap + "Sold: 5    Chair\n" + tent3, kayak2)},
        {"items, start after end", MailTexts::salesStatistic(at(2024, 3, 6), at(2024, 3, 5)),
         "Acme Sales Statistic Report", acmeHeader("Sales Statistic Report") + block("", "")},
        {"client", MailTexts::clientSalesStatistic(at(2024, 3, 5), at(2024, 3, 5, 8), 1001),
         "Acme Client Sales Statistic Report",
         acmeHeader("Client Sales Statistic Report") + "Customer Name: Ann\n" + block(tent3, kayak2)},
        {"client without a customer row", MailTexts::clientSalesStatistic(at(2024, 3, 5), at(2024, 3, 5), 1002),
         "Acme Client Sales Statistic Report",
         acmeHeader("Client Sales Statistic Report") + "Customer Name: \n" +
             block("Item No: ITE1" + kGap + "Sold: 7    Tent\n" + "Item No: ITE2" + kGap + "Sold: -3    Chair\n", "")},
        {"client 0", MailTexts::clientSalesStatistic(at(2024, 3, 1), at(2024, 3, 31), 0),
         "Acme Client Sales Statistic Report",
         acmeHeader("Client Sales Statistic Report") + "Customer Name: \n" + block("", "")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(c.mail.write);
        EXPECT_FALSE(c.mail.writesTo);
        EXPECT_EQ(c.mail.result, 0);
        EXPECT_EQ(c.mail.subject, c.subject);
        EXPECT_EQ(c.mail.body.toStdString(), c.body.toStdString());
    }

    // No company row: empty company texts, the subject keeps its leading blank.
    exec("delete from company_master");
    const MailText bare = MailTexts::salesStatistic(at(2024, 3, 5), at(2024, 3, 5));
    EXPECT_EQ(bare.subject, " Sales Statistic Report");
    EXPECT_TRUE(bare.body.startsWith(QString(16, ' ') + "Sales Statistic Report\n\n \n \nEmail: \nPhone:    Fax: \n"));
}

TEST_F(MailTextPeriodsTest, AFailingStatementIsLoggedUnderTheTextsTagAndLeavesTheWindowAlone)
{
    struct Case {
        const char* table;  // renamed away
        const char* tag;
        std::function<MailText()> text;
    };
    const Case cases[] = {
        {"sales_invoice_master", "modDBE.setSendEmailForm_EndOfDay()",
         [] { return MailTexts::endOfDay(at(2024, 3, 5)); }},
        {"LPO_master", "modDBE.setSendEmailForm_Income_Statement()",
         [] { return MailTexts::incomeStatement(at(2024, 3, 5), at(2024, 3, 6)); }},
        {"sales_invoice_detail", "modDBE.setSendEmailForm_Sales_Statistic_Report()",
         [] { return MailTexts::salesStatistic(at(2024, 3, 5), at(2024, 3, 6)); }},
        {"item_master", "modDBE.setSendEmailForm_Sales_Statistic_Client_Report()",
         [] { return MailTexts::clientSalesStatistic(at(2024, 3, 5), at(2024, 3, 6), 1001); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.table);
        exec(QStringLiteral("alter table %1 rename to gone_table").arg(QLatin1String(c.table)));
        LogWatch log(*install);
        EXPECT_FALSE(c.text().write);
        const QStringList lines = log.entries();
        ASSERT_EQ(lines.size(), 2);
        EXPECT_TRUE(lines[0].contains(QStringLiteral("\t%1 : SQL: ").arg(QLatin1String(c.tag))));
        EXPECT_TRUE(lines[1].contains(QStringLiteral("\t%1 : Database Error: ").arg(QLatin1String(c.tag))));
        exec(QStringLiteral("alter table gone_table rename to %1").arg(QLatin1String(c.table)));
    }

    // The end of shift reads no statement of its own but the company row.
    SqlStatement sums = ReportSelections::open(ReportSelections::endOfShift("All", "2024-03-05 00:00:00",
                                                                            "2024-03-05 23:59:59"));
    exec("alter table company_master rename to gone_table");
    LogWatch log(*install);
    EXPECT_FALSE(MailTexts::endOfShift(sums, at(2024, 3, 5), at(2024, 3, 5)).write);
    ASSERT_EQ(log.entries().size(), 1);
    EXPECT_TRUE(log.entries()[0].contains("\tmodDBE.setSendEmailForm_EndOfShift() : Database Error: "));
    exec("alter table gone_table rename to company_master");

    // A failing name lookup would put its failure text where the name goes: the text is dropped.
    exec("alter table customer_master rename to gone_table");
    EXPECT_FALSE(MailTexts::clientSalesStatistic(at(2024, 3, 5), at(2024, 3, 6), 1001).write);
}

}  // namespace
