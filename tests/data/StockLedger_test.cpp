// The per-unit stock ledger: receiving, consumption by costing type, valuation and refunds,
// checked against ledgers worked out by hand.
#include "support/TestEnv.h"
#include "ItemStockFixture.h"

using namespace itemtest;

namespace {

struct Row {
    int id;
    QString code, itemCode, itemName, docDate, docNo, docType;
    int inQty;
    double inPrice, inAmount;
    int outQty;
    double outPrice, outAmount;
    QString lastUpdate, ref;
    QVariant soldFlag;
    double soldPrice;
    QString transdate;
};

Row movement(int id)
{
    SqlStatement q = db().prepare(
        "select stock_movement_id, Stock_Movement_code, item_code, item_name, Document_Date, Document_no, "
        "Document_type, in_qty, in_price, in_amount, out_qty, out_price, out_amount, last_update, "
        "Stock_Movement_Ref, sold_flag, sold_price, stock_movement_transdate from stock_movement "
        "where stock_movement_id = ?1");
    q.bind(1, id);
    Row r{};
    if (!q.next())
        return r;
    r = Row{q.intAt(0),    q.textAt(1),   q.textAt(2),    q.textAt(3),    q.textAt(4),  q.textAt(5),
            q.textAt(6),   q.intAt(7),    q.doubleAt(8),  q.doubleAt(9),  q.intAt(10),  q.doubleAt(11),
            q.doubleAt(12), q.textAt(13), q.textAt(14),   q.valueAt(15),  q.doubleAt(16), q.textAt(17)};
    return r;
}

// Units received on the 1st to 5th of March at costs 1..5, one receipt each.
void fiveDatedUnits(int itemId)
{
    for (int day = 1; day <= 5; ++day)
        receive(itemId, 1, day, QStringLiteral("2026-03-0%1 10:00:00").arg(day));
}

}  // namespace

TEST(StockLedger, ReceivingWritesOneInRowPerUnit)
{
    TempInstall install;
    addItem(1005);
    EXPECT_EQ(modDBE::getTheLastStock_Movement_ID(), 1000);
    ASSERT_EQ(modDBE::Insert_Stock_Movement_Increase(3, 1005, 12.5, "GRN7", "GRN7"), 1);
    for (int id = 1000; id <= 1002; ++id) {
        const Row r = movement(id);
        EXPECT_EQ(r.code, QStringLiteral("STM%1").arg(id));
        EXPECT_EQ(r.itemCode, "ITE1005");
        EXPECT_EQ(r.itemName, "Item 1005");
        EXPECT_EQ(r.docNo, "GRN7");
        EXPECT_EQ(r.ref, "GRN7");
        EXPECT_EQ(r.docType, "IN");
        EXPECT_EQ(r.inQty, 1);
        EXPECT_DOUBLE_EQ(r.inPrice, 12.5);
        EXPECT_DOUBLE_EQ(r.inAmount, 12.5);
        EXPECT_EQ(r.outQty, 0);
        EXPECT_EQ(r.soldFlag.toInt(), 0);
        EXPECT_EQ(r.docDate, movement(1000).docDate);  // one moment for the whole call
        EXPECT_EQ(r.lastUpdate, r.docDate);
        EXPECT_EQ(r.transdate, r.docDate);
        EXPECT_EQ(r.docDate.size(), 19);
    }
    EXPECT_EQ(modDBE::getTheLastStock_Movement_ID(), 1003);
    EXPECT_EQ(modDBE::Insert_Stock_Movement_Increase(0, 1005, 1, "X", "X"), 1);
    EXPECT_EQ(modDBE::Insert_Stock_Movement_Increase(-2, 1005, 1, "X", "X"), 1);
    EXPECT_EQ(count("select count(*) from stock_movement"), 3);
    // The flag reads the same as a number and as text.
    EXPECT_EQ(count("select count(*) from stock_movement where sold_flag = '0'"), 3);
}

// Hand-worked ledgers. Receipts: 2 @ 10 (1 March), 3 @ 20 (2 March), 1 @ 35 (3 March): six rows
// worth 115. A sale adds one "OUT" row per unit at the consumed unit's cost.
TEST(StockLedger, ConsumptionFollowsTheCostingType)
{
    const struct {
        const char* costing;
        int sellQty;
        std::vector<double> outCosts;   // "OUT" rows in the order written
        std::vector<double> leftCosts;  // unsold units
        double value;                   // stock value
        double average;                 // all rows' cost / all rows
    } kCases[] = {
        {"FIFO", 3, {10, 10, 20}, {20, 20, 35}, 75, 17.22},                  // 155 / 9
        {"LIFO", 3, {35, 20, 20}, {10, 10, 20}, 40, 21.11},                  // 190 / 9
        {"AVERAGE", 3, {10, 10, 20}, {20, 20, 35}, 155.0 / 9 * 3, 17.22},    // mean x 3 left, unrounded
        {"fifo", 1, {10}, {10, 20, 20, 20, 35}, 105, 17.86},                 // 125 / 7; letter case ignored
        {"Lifo", 6, {35, 20, 20, 20, 10, 10}, {}, 0, 19.17},                 // 230 / 12
        {"Average", 6, {10, 10, 20, 20, 20, 35}, {}, 0, 19.17},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.costing);
        TempInstall install;
        addItem(1005, "1", c.costing);
        receive(1005, 2, 10, "2026-03-01 09:00:00");
        receive(1005, 3, 20, "2026-03-02 09:00:00");
        receive(1005, 1, 35, "2026-03-03 09:00:00");
        ASSERT_EQ(modDBE::Update_Stock_Movement_INStock_Sold(c.sellQty, 1005, 50, "INV1000", "SID2000"), 1);
        EXPECT_EQ(costs(1005, "Document_type = 'OUT'"), c.outCosts);
        EXPECT_EQ(costs(1005, "sold_flag = 0"), c.leftCosts);
        EXPECT_EQ(modDBE::getProduct_Remain_Qty(1005), int(c.leftCosts.size()));
        EXPECT_NEAR(modDBE::getProduct_Ending_Inventory_Cost(1005), c.value, 1e-9);
        EXPECT_DOUBLE_EQ(modDBE::getProduct_Average_Cost(1005), c.average);
        EXPECT_EQ(modDBE::getNumOfRecordsExist_Stock_Movement(1005), 6 + c.sellQty);
        EXPECT_EQ(modDBE::getProduct_Final_Total_Stock_SoldQty(1005), c.sellQty);
        // Every consumed "IN" row now carries the sale's marks and keeps its date.
        EXPECT_EQ(count("select count(*) from stock_movement where Document_type = 'IN' and sold_flag = 1 and "
                        "Document_no = 'INV1000' and Stock_Movement_Ref = 'SID2000' and sold_price = 50 and "
                        "stock_movement_transdate like '2026-03-0%'"),
                  c.sellQty);
        EXPECT_EQ(count("select count(*) from stock_movement where Document_type = 'OUT' and out_qty = 1 and "
                        "in_qty = 1 and out_price = 50 and out_amount = 50 and sold_price = 50 and sold_flag = '1' "
                        "and Stock_Movement_Ref = 'SID2000' and Document_no = 'INV1000'"),
                  c.sellQty);
    }
}

TEST(StockLedger, ValuationOfTheWorkedExamples)
{
    // One unit at 10, then one at 20, one unit sold.
    const struct {
        const char* costing;
        double value;
        double average;
    } kCases[] = {
        {"FIFO", 20, 13.33},          // sells the 10: rows 10, 20, OUT 10
        {"AVERAGE", 40.0 / 3, 13.33}, // sells the 10; value unrounded
        {"LIFO", 10, 16.67},          // sells the 20: rows 10, 20, OUT 20
        {"", 30, 10},                 // no costing type: nothing consumed, an "OUT" row at cost 0: 30 / 3
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.costing);
        TempInstall install;
        addItem(1000, "1", c.costing);
        EXPECT_EQ(modDBE::getProduct_Remain_Qty(1000), 0);
        EXPECT_DOUBLE_EQ(modDBE::getProduct_Ending_Inventory_Cost(1000), 0);
        EXPECT_DOUBLE_EQ(modDBE::getProduct_Average_Cost(1000), 0);
        EXPECT_EQ(modDBE::getNumOfRecordsExist_Stock_Movement(1000), 0);
        receive(1000, 1, 10, "2026-03-01 09:00:00");
        receive(1000, 1, 20, "2026-03-02 09:00:00");
        ASSERT_EQ(modDBE::Update_Stock_Movement_INStock_Sold(1, 1000, 30, "INV1", "SID1"), 1);
        EXPECT_DOUBLE_EQ(modDBE::getProduct_Ending_Inventory_Cost(1000), c.value);
        EXPECT_DOUBLE_EQ(modDBE::getProduct_Average_Cost(1000), c.average);
        EXPECT_EQ(modDBE::getNumOfRecordsExist_Stock_Movement(1000), 3);
    }
}

TEST(StockLedger, AllSoldLeavesNoValueButKeepsTheAverage)
{
    for (const char* costing : {"FIFO", "LIFO", "AVERAGE"}) {
        SCOPED_TRACE(costing);
        TempInstall install;
        addItem(1000, "1", costing);
        receive(1000, 1, 1, "2026-03-01 09:00:00");
        receive(1000, 1, 0, "2026-03-02 09:00:00");
        ASSERT_EQ(modDBE::Update_Stock_Movement_INStock_Sold(2, 1000, 9, "INV1", "SID1"), 1);
        EXPECT_EQ(modDBE::getProduct_Remain_Qty(1000), 0);
        EXPECT_DOUBLE_EQ(modDBE::getProduct_Ending_Inventory_Cost(1000), 0);
        EXPECT_DOUBLE_EQ(modDBE::getProduct_Average_Cost(1000), 0.5);  // 2 / 4 rows
    }
}

TEST(StockLedger, UnknownCostingTypeWritesOutRowsAtZeroCost)
{
    TempInstall install;
    addItem(1000, "1", "STANDARD");
    receive(1000, 2, 10, "2026-03-01 09:00:00");
    ASSERT_EQ(modDBE::Update_Stock_Movement_INStock_Sold(2, 1000, 15, "INV1", "SID1"), 1);
    EXPECT_EQ(costs(1000, "Document_type = 'OUT'"), (std::vector<double>{0, 0}));
    EXPECT_EQ(modDBE::getProduct_Remain_Qty(1000), 2);
    EXPECT_EQ(modDBE::Update_Stock_Movement_INStock_Sold(0, 1000, 15, "INV1", "SID1"), 1);
    EXPECT_EQ(count("select count(*) from stock_movement"), 4);
}

TEST(StockLedger, ShortfallConsumesWhatExistsAndReportsFailure)
{
    TempInstall install;
    addItem(1000, "1", "FIFO");
    receive(1000, 2, 10, "2026-03-01 09:00:00");
    EXPECT_EQ(modDBE::Update_Stock_Movement_INStock_Sold(5, 1000, 15, "INV1", "SID1"), 0);
    EXPECT_EQ(modDBE::getProduct_Remain_Qty(1000), 0);
    EXPECT_EQ(costs(1000, "Document_type = 'OUT'"), (std::vector<double>{10, 10}));  // no phantom rows
    EXPECT_TRUE(install.logText().contains(
        "\tmoddbe.Update_Stock_Movement_INStock_Sold() : Not enough stock of ITE1000: 5 units asked, 2 taken out"));
}

TEST(StockLedger, AFailurePartWayLeavesNothingOfTheCall)
{
    TempInstall install;
    addItem(1000, "1", "FIFO");
    receive(1000, 3, 10, "2026-03-01 09:00:00");
    // The second "OUT" row of a sale fails.
    exec("CREATE TRIGGER fail_out BEFORE INSERT ON stock_movement WHEN NEW.Document_type = 'OUT' AND "
         "(SELECT count(*) FROM stock_movement WHERE Document_type = 'OUT') >= 1 BEGIN SELECT RAISE(ABORT, 'boom'); END;");
    EXPECT_EQ(modDBE::Update_Stock_Movement_INStock_Sold(2, 1000, 15, "INV1", "SID1"), 0);
    EXPECT_EQ(modDBE::getProduct_Remain_Qty(1000), 3);
    EXPECT_EQ(count("select count(*) from stock_movement"), 3);
    EXPECT_TRUE(install.logText().contains("\tmodDBE.Insert_Stock_Movement_Decrease() : Database Error: "));
    exec("DROP TRIGGER fail_out;");

    // A receipt whose third row fails keeps none of its rows.
    exec("CREATE TRIGGER fail_in BEFORE INSERT ON stock_movement WHEN NEW.stock_movement_id = 1005 "
         "BEGIN SELECT RAISE(ABORT, 'boom'); END;");
    EXPECT_EQ(modDBE::Insert_Stock_Movement_Increase(4, 1000, 7, "GRN2", "GRN2"), 0);
    EXPECT_EQ(count("select count(*) from stock_movement"), 3);

    // Inside a caller's transaction the rows are the caller's to keep or drop.
    {
        SqlTransaction outer(db());
        ASSERT_EQ(modDBE::Update_Stock_Movement_INStock_Sold(1, 1000, 15, "INV1", "SID1"), 1);
        EXPECT_EQ(modDBE::getProduct_Remain_Qty(1000), 2);
    }  // rolled back
    EXPECT_EQ(modDBE::getProduct_Remain_Qty(1000), 3);

    // A failed selection writes nothing.
    exec("DROP TABLE stock_movement;");
    EXPECT_EQ(modDBE::Update_Stock_Movement_INStock_Sold(1, 1000, 15, "INV1", "SID1"), 0);
    EXPECT_TRUE(install.logText().contains("\tmoddbe.Update_Stock_Movement_INStock_Sold() : Database Error: 1\n\n"
                                           "no such table: stock_movement"));
}

TEST(StockLedger, CostingTypeLookup)
{
    TempInstall install;
    addItem(1000, "1", "AVERAGE");
    EXPECT_EQ(modDBE::getProductCostingType(1000), "AVERAGE");
    EXPECT_EQ(modDBE::getProductCostingType(4711), "");
    exec("DROP TABLE item_master;");
    EXPECT_EQ(modDBE::getProductCostingType(1000), "NULL");
    // Without the costing type nothing is taken out.
    EXPECT_EQ(modDBE::Update_Stock_Movement_INStock_Sold(1, 1000, 1, "INV1", "SID1"), 0);
    EXPECT_EQ(count("select count(*) from stock_movement"), 0);
}

// Units dated 1..5 March. Line SID2000 sells 3, then line SID2002 sells 1 more; refunds of line
// SID2000 give back its units, the unit it took last first.
TEST(StockRefund, PartialRefundsReturnUnitsInReverseOrder)
{
    const struct {
        const char* costing;
        QStringList afterRefundOf1;  // unsold days
        QStringList afterRefundOf3;
    } kCases[] = {
        {"FIFO", {"03", "05"}, {"01", "02", "03", "05"}},     // line took 1, 2, 3; the other line 4
        {"AVERAGE", {"03", "05"}, {"01", "02", "03", "05"}},  // as FIFO
        {"LIFO", {"01", "03"}, {"01", "03", "04", "05"}},     // line took 5, 4, 3; the other line 2
        {"lifo", {"01", "03"}, {"01", "03", "04", "05"}},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.costing);
        TempInstall install;
        addItem(1000, "1", c.costing);
        addItem(1001, "1", c.costing);
        fiveDatedUnits(1000);
        receive(1001, 2, 7, "2026-03-01 08:00:00");
        ASSERT_EQ(modDBE::Update_Stock_Movement_INStock_Sold(3, 1000, 9, "INV1", "SID2000"), 1);
        ASSERT_EQ(modDBE::Update_Stock_Movement_INStock_Sold(1, 1001, 9, "INV1", "SID2001"), 1);
        ASSERT_EQ(modDBE::Update_Stock_Movement_INStock_Sold(1, 1000, 9, "INV2", "SID2002"), 1);
        const auto days = [](const QStringList& d) {
            QStringList out;
            for (const QString& day : d)
                out << "2026-03-" + day;
            return out;
        };

        EXPECT_EQ(modDBE::Update_Stock_Movemenet_OutStock_Refund(1, 1000, 2000), 0);
        EXPECT_EQ(unsoldDates(1000), days(c.afterRefundOf1));
        EXPECT_EQ(count("select count(*) from stock_movement where Stock_Movement_Ref = 'SID2000' and Document_type = 'OUT'"), 2);
        EXPECT_EQ(count("select count(*) from stock_movement where Stock_Movement_Ref = 'SID2000' and Document_type = 'IN'"), 2);
        EXPECT_EQ(modDBE::getProduct_Final_Total_Stock_SoldQty(1000), 3);

        // 2 more: the line is fully back; the other line and the other item keep their rows.
        modDBE::Update_Stock_Movemenet_OutStock_Refund(2, 1000, 2000);
        EXPECT_EQ(unsoldDates(1000), days(c.afterRefundOf3));
        EXPECT_EQ(count("select count(*) from stock_movement where Stock_Movement_Ref = 'SID2000'"), 0);
        EXPECT_EQ(count("select count(*) from stock_movement where Stock_Movement_Ref = 'SID2002'"), 2);
        EXPECT_EQ(count("select count(*) from stock_movement where Stock_Movement_Ref = 'SID2001'"), 2);
        EXPECT_EQ(modDBE::getProduct_Final_Total_Stock_SoldQty(1000), 1);
        EXPECT_EQ(modDBE::getProduct_Final_Total_Stock_SoldQty(1001), 1);
    }
}

TEST(StockRefund, ReturnedRowIsUnsoldWithItsOwnCostAndDate)
{
    TempInstall install;
    addItem(1000, "1", "FIFO");
    receive(1000, 1, 10, "2026-03-01 09:00:00");
    receive(1000, 1, 20, "2026-03-02 09:00:00");
    receive(1000, 1, 30, "2026-03-03 09:00:00");
    ASSERT_EQ(modDBE::Update_Stock_Movement_INStock_Sold(2, 1000, 50, "INV1", "SID7"), 1);  // takes 10 and 20
    EXPECT_DOUBLE_EQ(modDBE::getProduct_Ending_Inventory_Cost(1000), 30);
    const QString before = modGlobal::nowSqlDateTime();
    modDBE::Update_Stock_Movemenet_OutStock_Refund(1, 1000, 7);

    const Row r = movement(1001);  // the cost-20 unit
    EXPECT_EQ(r.soldFlag.toInt(), 0);
    EXPECT_EQ(r.outQty, 0);
    EXPECT_DOUBLE_EQ(r.outPrice, 0);
    EXPECT_DOUBLE_EQ(r.outAmount, 0);
    EXPECT_DOUBLE_EQ(r.soldPrice, 0);
    EXPECT_EQ(r.docNo, "");
    EXPECT_EQ(r.ref, "");
    EXPECT_GE(r.lastUpdate, before);
    EXPECT_EQ(r.inQty, 1);
    EXPECT_DOUBLE_EQ(r.inPrice, 20);
    EXPECT_DOUBLE_EQ(r.inAmount, 20);
    EXPECT_EQ(r.transdate, "2026-03-02 09:00:00");
    // Left: 20 and 30 unsold; rows IN 10 (sold), 20, 30 and the line's one OUT row at 10.
    EXPECT_EQ(costs(1000, "sold_flag = 0"), (std::vector<double>{20, 30}));
    EXPECT_EQ(costs(1000, "Document_type = 'OUT'"), (std::vector<double>{10}));
    EXPECT_DOUBLE_EQ(modDBE::getProduct_Ending_Inventory_Cost(1000), 50);
    EXPECT_DOUBLE_EQ(modDBE::getProduct_Average_Cost(1000), 17.5);  // 70 / 4

    // The next sale takes the returned unit again (FIFO: 20 before 30).
    ASSERT_EQ(modDBE::Update_Stock_Movement_INStock_Sold(1, 1000, 50, "INV2", "SID8"), 1);
    EXPECT_EQ(costs(1000, "sold_flag = 0"), (std::vector<double>{30}));
}

TEST(StockRefund, ErrorsLeaveTheLedgerAsItWas)
{
    TempInstall install;
    addItem(1000, "1", "FIFO");
    receive(1000, 3, 10, "2026-03-01 09:00:00");
    ASSERT_EQ(modDBE::Update_Stock_Movement_INStock_Sold(3, 1000, 50, "INV1", "SID7"), 1);
    // Returning an "IN" row fails: the deleted "OUT" rows come back too.
    exec("CREATE TRIGGER fail_return BEFORE UPDATE ON stock_movement WHEN NEW.sold_flag = 0 "
         "BEGIN SELECT RAISE(ABORT, 'boom'); END;");
    modDBE::Update_Stock_Movemenet_OutStock_Refund(2, 1000, 7);
    EXPECT_EQ(count("select count(*) from stock_movement where Document_type = 'OUT'"), 3);
    EXPECT_EQ(modDBE::getProduct_Remain_Qty(1000), 0);
    EXPECT_TRUE(install.logText().contains("\tmoddbe.Update_Stock_Movement_INStock_Return() : Database Error: "));
    exec("DROP TRIGGER fail_return;");

    // Nothing asked, or more than the line has: only the line's rows are touched.
    modDBE::Update_Stock_Movemenet_OutStock_Refund(0, 1000, 7);
    EXPECT_EQ(modDBE::getProduct_Remain_Qty(1000), 0);
    modDBE::Update_Stock_Movemenet_OutStock_Refund(5, 1000, 7);
    EXPECT_EQ(modDBE::getProduct_Remain_Qty(1000), 3);
    EXPECT_EQ(count("select count(*) from stock_movement"), 3);
    EXPECT_TRUE(install.logText().contains(
        "\tmoddbe.Update_Stock_Movemenet_OutStock_Refund() : Refund of 5 units of SID7: 3 OUT and 3 IN rows found"));

    EXPECT_EQ(modDBE::Update_Stock_Movement_INStock_Return(4711), 0);
    EXPECT_EQ(modDBE::Update_Stock_Movement_INStock_StockID(4711, 1, "X", "Y"), 0);
    exec("DROP TABLE stock_movement;");
    EXPECT_EQ(modDBE::Update_Stock_Movemenet_OutStock_Refund(1, 1000, 7), 0);
    EXPECT_EQ(modDBE::Update_Stock_Movement_INStock_Return(1000), 0);
    const QString log = install.logText();
    EXPECT_TRUE(log.contains("\tmoddbe.Update_Stock_Movemenet_OutStock_Refund() : Database Error: 1\n\n"));
    EXPECT_TRUE(log.contains("\tmoddbe.Update_Stock_Movement_INStock_Return() : SQL: select stock_movement_id"));
}

TEST(StockLedger, LookupsOfTheLedgerUseItsIndexes)
{
    TempInstall install;
    const struct {
        const char* sql;
        const char* index;
    } kPlans[] = {
        {"select stock_movement_id, in_price from stock_movement where item_code = ?1 and sold_flag = 0 "
         "order by stock_movement_transdate asc, stock_movement_id asc limit ?2",
         "idx_stock_movement_item_sold"},
        {"select stock_movement_id, in_price from stock_movement where item_code = ?1 and sold_flag = 0 "
         "order by stock_movement_transdate desc, stock_movement_id desc limit ?2",
         "idx_stock_movement_item_sold"},
        // The valuation sums read one item's rows from the index alone.
        {"select sum(in_qty) Sum_In_Qty from stock_movement where item_code = ?1 and sold_flag = '0'",
         "COVERING INDEX idx_stock_movement_item_figures"},
        {"select sum(in_amount) Sum_In_Amount from stock_movement where item_code = ?1 and sold_flag = '0'",
         "COVERING INDEX idx_stock_movement_item_figures"},
        {"select sum(in_qty) Sum_In_Qty, sum(in_Amount) Sum_In_Amount from stock_movement where item_code = ?1",
         "COVERING INDEX idx_stock_movement_item_figures"},
        {"select sum(out_qty) Sum_Out_Qty from stock_movement where item_code = ?1 and Document_type = 'OUT'",
         "COVERING INDEX idx_stock_movement_item_figures"},
        {"select stock_movement_id from stock_movement where Stock_Movement_Ref = ?1 and item_code = ?2 and "
         "Document_type = ?3 order by stock_movement_transdate desc, stock_movement_id desc limit ?4",
         "idx_stock_movement"},
        {"select max(stock_movement_ID) from stock_movement", ""},
        {"select stock_movement_id from stock_movement where Document_no = ?1", "idx_stock_movement_document"},
        {"select non_stock_movement_id from Non_Stock_Movement where non_Stock_Movement_Ref = ?1 and item_code = ?2 "
         "and Document_type = 'OUT' order by Non_stock_movement_transdate desc, non_stock_movement_id desc limit ?3",
         "idx_non_stock_movement"},
    };
    for (const auto& p : kPlans) {
        const QString plan = queryPlan(QString::fromLatin1(p.sql));
        EXPECT_TRUE(plan.contains(QLatin1String(p.index))) << p.sql << "\n" << plan.toStdString();
        EXPECT_FALSE(plan.contains("SCAN TABLE")) << p.sql << "\n" << plan.toStdString();
    }
    // The unsold units come in costing order straight from the index: no sorting pass.
    for (int i = 0; i < 2; ++i)
        EXPECT_FALSE(queryPlan(QString::fromLatin1(kPlans[i].sql)).contains("TEMP B-TREE")) << kPlans[i].sql;
}
