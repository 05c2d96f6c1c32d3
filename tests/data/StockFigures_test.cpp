// The non-stock ledger, the stock figures kept on the item row, sold quantities and availability.
#include "app/modGlobal_lists.h"
#include "app/widgets/ListBox.h"
#include "support/TestEnv.h"
#include "ItemStockFixture.h"

using namespace itemtest;

namespace {

int inHand(int itemId)
{
    return count("select stock_in_hand from item_master where item_ID = ?1", itemId);
}

void setInHand(int itemId, int quantity)
{
    ASSERT_EQ(modDBE::Update_Item_Master_Stock_In_Hand_Direct(itemId, quantity), 1);
}

}  // namespace

TEST(NonStockLedger, SaleWritesOneOutRowPerUnitAndRefundDeletesThem)
{
    TempInstall install;
    addItem(1000, "2");
    addItem(1001, "4");
    EXPECT_EQ(modDBE::getTheLastNon_Stock_Movement_ID(), 1000);
    // Checkout of a 3-unit line worth 30 at purchase cost 4.
    ASSERT_EQ(modDBE::Insert_Non_Stock_Movement_SoldOut(3, 1000, 30.0 / 3, modDBE::getProductPurchaseCost(1000),
                                                        "INV1000", "SID5000"),
              1);
    SqlStatement q = db().prepare(
        "select non_stock_movement_id, Non_Stock_Movement_code, item_code, item_name, Document_no, Document_type, "
        "in_qty, in_price, in_amount, out_qty, out_price, out_amount, non_Stock_Movement_Ref, sold_flag, sold_price, "
        "Document_Date, last_update, Non_stock_movement_transdate from non_stock_movement order by 1");
    int id = 1000;
    QString moment;
    while (q.next()) {
        EXPECT_EQ(q.intAt(0), id);
        EXPECT_EQ(q.textAt(1), QStringLiteral("NSM%1").arg(id));
        EXPECT_EQ(q.textAt(2), "ITE1000");
        EXPECT_EQ(q.textAt(3), "Item 1000");
        EXPECT_EQ(q.textAt(4), "INV1000");
        EXPECT_EQ(q.textAt(5), "OUT");
        EXPECT_EQ(q.intAt(6), 1);
        EXPECT_DOUBLE_EQ(q.doubleAt(7), 4);
        EXPECT_DOUBLE_EQ(q.doubleAt(8), 4);
        EXPECT_EQ(q.intAt(9), 1);
        EXPECT_DOUBLE_EQ(q.doubleAt(10), 10);
        EXPECT_DOUBLE_EQ(q.doubleAt(11), 10);
        EXPECT_EQ(q.textAt(12), "SID5000");
        EXPECT_EQ(q.intAt(13), 1);
        EXPECT_DOUBLE_EQ(q.doubleAt(14), 10);
        if (moment.isEmpty())
            moment = q.textAt(15);
        EXPECT_EQ(q.textAt(15), moment);
        EXPECT_EQ(q.textAt(16), moment);
        EXPECT_EQ(q.textAt(17), moment);
        ++id;
    }
    EXPECT_EQ(id, 1003);
    ASSERT_EQ(modDBE::Insert_Non_Stock_Movement_SoldOut(2, 1000, 12.5, 4, "INV1001", "SID5001"), 1);  // another line
    ASSERT_EQ(modDBE::Insert_Non_Stock_Movement_SoldOut(1, 1001, 12.5, 4, "INV1000", "SID5000"), 1);  // another item
    EXPECT_EQ(count("select count(*) from non_stock_movement where out_price = 12.5 and sold_price = 12.5"), 3);
    EXPECT_EQ(modDBE::Insert_Non_Stock_Movement_SoldOut(0, 1000, 1, 1, "X", "Y"), 1);
    EXPECT_EQ(modDBE::getProduct_Final_Total_Non_Stock_SoldQty(1000), 5);

    EXPECT_EQ(modDBE::Update_Non_Stock_Movement_OutStock_Refund(2, 1000, 5000), 0);
    EXPECT_EQ(count("select count(*) from non_stock_movement where non_Stock_Movement_Ref = 'SID5000' and item_code = 'ITE1000'"), 1);
    EXPECT_EQ(modDBE::getProduct_Final_Total_Non_Stock_SoldQty(1000), 3);
    EXPECT_EQ(modDBE::getProduct_Final_Total_Non_Stock_SoldQty(1001), 1);
    modDBE::Update_Non_Stock_Movement_OutStock_Refund(9, 1000, 5000);  // more than the line has
    EXPECT_EQ(modDBE::getProduct_Final_Total_Non_Stock_SoldQty(1000), 2);
    EXPECT_EQ(modDBE::getProduct_Final_Total_Non_Stock_SoldQty(1001), 1);
}

TEST(NonStockLedger, AFailedRowKeepsNoneOfTheCall)
{
    TempInstall install;
    addItem(1000, "5");
    exec("CREATE TRIGGER third BEFORE INSERT ON non_stock_movement WHEN NEW.non_stock_movement_id = 1002 "
         "BEGIN SELECT RAISE(ABORT, 'boom'); END;");
    EXPECT_EQ(modDBE::Insert_Non_Stock_Movement_SoldOut(5, 1000, 2, 1, "INV1", "SID1"), 0);
    EXPECT_EQ(count("select count(*) from non_stock_movement"), 0);
    EXPECT_TRUE(install.logText().contains("\tmodDBE.Insert_Non_Stock_Movement_SoldOut() : Database Error: "));
    exec("DROP TABLE non_stock_movement;");
    EXPECT_EQ(modDBE::getTheLastNon_Stock_Movement_ID(), 0);
    EXPECT_EQ(modDBE::getProduct_Final_Total_Non_Stock_SoldQty(1000), 0);
    EXPECT_EQ(modDBE::Update_Non_Stock_Movement_OutStock_Refund(1, 1000, 1), 0);
    const QString log = install.logText();
    EXPECT_TRUE(log.contains("\tmodDBE.getTheLastNon_Stock_Movement_ID() : Database Error: 1\n\n"));
    EXPECT_TRUE(log.contains("\tmoddbe.getProduct_Final_Total_Non_Stock_SoldQty() : SQL: select sum(out_qty)"));
    EXPECT_TRUE(log.contains("\tmoddbe.getProduct_Final_Total_Non_Stock_SoldQty() : Database Error: 1\n\n"));
    EXPECT_TRUE(log.contains("\tmoddbe.Update_Non_Stock_Movement_OutStock_Refund() : Database Error: 1\n\n"));
}

TEST(StockFigures, AddingSetterFollowsTheRentRule)
{
    TempInstall install;
    addItem(1000, "1");
    addItem(1001, "3");
    addItem(1002, "2");
    const struct {
        int item;
        int start;
        int add;
        int expected;
    } kCases[] = {
        {1001, 0, 5, 1}, {1001, 0, 0, 1}, {1001, 1, -1, 1},  // rent: always 1
        {1000, 2, -3, -1}, {1000, 2, 4, 6},                  // stock: adds, no bound
        {1002, 0, 3, 3},                                     // non-stock: adds too
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.item << " " << c.start << " " << c.add);
        setInHand(c.item, c.start);
        EXPECT_EQ(modDBE::Update_Item_Master_Stock_In_Hand(c.item, c.add), 1);
        EXPECT_EQ(inHand(c.item), c.expected);
    }
    // The direct setter has no rent rule.
    EXPECT_EQ(modDBE::Update_Item_Master_Stock_In_Hand_Direct(1001, 0), 1);
    EXPECT_EQ(inHand(1001), 0);
    EXPECT_EQ(modDBE::Update_Item_Master_Stock_Amount_Direct(1000, 12.75), 1);
    EXPECT_EQ(modDBE::Update_Item_Master_Average_Cost(1000, -3.5), 1);
    EXPECT_EQ(modDBE::Update_Item_Master_Sold_Qty_Direct(1000, 7), 1);
    EXPECT_DOUBLE_EQ(value("select stock_amount from item_master where item_ID = 1000").toDouble(), 12.75);
    EXPECT_DOUBLE_EQ(value("select average_cost from item_master where item_ID = 1000").toDouble(), -3.5);
    EXPECT_EQ(count("select sold_qty from item_master where item_ID = 1000"), 7);

    // No such item: nothing is written, no row made.
    EXPECT_EQ(modDBE::Update_Item_Master_Stock_In_Hand(4711, 1), 0);
    EXPECT_EQ(modDBE::Update_Item_Master_Sold_Qty_Direct(4711, 1), 0);
    EXPECT_EQ(count("select count(*) from item_master"), 3);

    exec("DROP TABLE item_master;");
    EXPECT_EQ(modDBE::Update_Item_Master_Stock_In_Hand(1000, 1), 0);
    EXPECT_EQ(modDBE::Update_Item_Master_Stock_In_Hand_Direct(1000, 1), 0);
    EXPECT_EQ(modDBE::Update_Item_Master_Stock_Amount_Direct(1000, 1), 0);
    EXPECT_EQ(modDBE::Update_Item_Master_Average_Cost(1000, 1), 0);
    EXPECT_EQ(modDBE::Update_Item_Master_Sold_Qty_Direct(1000, 1), 0);
    const QString log = install.logText();
    for (const char* tag : {"modDBE.Update_Item_Master_Stock_In_Hand() rs.edit: ",
                            "modDBE.Update_Item_Master_Stock_In_Hand_Direct() rs.edit: ",
                            "modDBE.Update_Item_Master_Stock_Amount_Direct() rs.edit: ",
                            "modDBE.Update_Item_Master_Average_Cost() rs.edit: ",
                            "modDBE.Update_Item_Master_Sold_Qty() rs.edit: "})
        EXPECT_TRUE(log.contains(QStringLiteral("\t%1 : Database Error: 1\n\n").arg(tag))) << tag;
}

TEST(StockFigures, RefreshWritesTheLedgersFigures)
{
    TempInstall install;
    addItem(1000, "1", "LIFO");
    receive(1000, 1, 10, "2026-03-01 09:00:00");
    receive(1000, 1, 20, "2026-03-02 09:00:00");
    receive(1000, 3, 5, "2026-03-03 09:00:00");
    ASSERT_EQ(modDBE::Update_Stock_Movement_INStock_Sold(3, 1000, 30, "INV1", "SID1"), 1);  // the three 5s
    // An OUT adjustment counts as sold units too.
    ASSERT_EQ(modDBE::Update_Stock_Movement_INStock_Sold(1, 1000, 30, "IQA1000", "IQA1000"), 1);  // the 20
    ASSERT_EQ(modDBE::refreshItemStockFigures(1000), 1);
    EXPECT_EQ(inHand(1000), 1);
    EXPECT_DOUBLE_EQ(value("select stock_amount from item_master where item_ID = 1000").toDouble(), 10);
    // Rows: 10, 20, 5, 5, 5 and "OUT" 5, 5, 5, 20: 80 over 9 rows.
    EXPECT_DOUBLE_EQ(value("select average_cost from item_master where item_ID = 1000").toDouble(), 8.89);
    EXPECT_EQ(modDBE::getProduct_Final_Total_Stock_SoldQty(1000), 4);
    modDBE::Update_Stock_Movemenet_OutStock_Refund(3, 1000, 1);
    EXPECT_EQ(modDBE::getProduct_Final_Total_Stock_SoldQty(1000), 1);
    EXPECT_EQ(modDBE::getProduct_Final_Total_Stock_SoldQty(4711), 0);
    exec("DROP TABLE stock_movement;");
    EXPECT_EQ(modDBE::getProduct_Final_Total_Stock_SoldQty(1000), 0);
    EXPECT_TRUE(install.logText().contains("\tmoddbe.getProduct_Final_Total_Stock_SoldQty() : SQL: select sum(out_qty)"));
}

TEST(StockFigures, AvailabilityOfABookingLine)
{
    TempInstall install;
    addItem(1000, "1");
    addItem(1001, "3");
    addItem(1002, "3");
    addItem(1003, "2");
    addItem(1004, "4");
    addItem(1005, "5");
    addItem(1006, "1");
    setInHand(1000, 5);
    setInHand(1001, 1);
    setInHand(1002, 0);
    const struct {
        int item;
        int wanted;
        int listed;
        int expected;
    } kCases[] = {
        {1000, 2, 3, 2}, {1000, 3, 3, 0}, {1000, 5, 0, 5}, {1000, 6, 0, 0},  // stock: in hand less listed
        {1006, 0, 0, 0},                                                     // nothing in hand: out of stock
        {1001, 1, 0, 1}, {1001, 2, 0, 0},                                    // rent unit in the shop
        {1002, 1, 0, 0},                                                     // rented out
        {1003, 99, 0, 1}, {1004, 1, 0, 1}, {1005, 7, 0, 1},                  // no stock kept
        {4711, 1, 0, -1},
    };
    for (const auto& c : kCases)
        EXPECT_EQ(modDBE::CheckInventoryItemAvailable(c.item, c.wanted, c.listed), c.expected)
            << c.item << " wanted " << c.wanted << " listed " << c.listed;
    exec("DROP TABLE item_master;");
    EXPECT_EQ(modDBE::CheckInventoryItemAvailable(1000, 1, 0), -1);
    EXPECT_TRUE(install.logText().contains("\tmodDBE.CheckInventoryItemAvailable() : Database Error: 1\n\n"));
}

TEST(StockFigures, ListedQuantityAndProductListStock)
{
    ListBox lines;
    EXPECT_EQ(modGlobal::getSalesInvoiceDetail_Listed_Qty(&lines, 1000), 0);
    // Columns 5, 8 and 9: item id, sales flag, quantity.
    const auto line = [&](const char* id, const char* flag, const char* qty) {
        lines.AddRow({"", "", "", "", id, "", "", flag, qty});
    };
    line("1000", "STOCK_SALES", "3");
    line("1001", "STOCK_SALES", "4");
    line("1000", "STOCK_SALES", "2");
    line("1000", "REFUND_STOCK", "-1");  // refund lines are not listed units
    line("1001", "REFUND_STOCK", "-4");
    EXPECT_EQ(modGlobal::getSalesInvoiceDetail_Listed_Qty(&lines, 1000), 5);
    EXPECT_EQ(modGlobal::getSalesInvoiceDetail_Listed_Qty(&lines, 1001), 4);
    EXPECT_EQ(modGlobal::getSalesInvoiceDetail_Listed_Qty(&lines, 1002), 0);

    ListBox products;
    products.AddRow({"1000", "A", "x", "5"});
    products.AddRow({"1001", "B", "x", "2"});
    products.AddRow({"1001", "B", "x", "9"});
    modGlobal::Update_ProductSearchList_Stock_Qty(&products, 1001, -2);
    modGlobal::Update_ProductSearchList_Stock_Qty(&products, 4711, -2);
    EXPECT_EQ(products.Cell(0, 3), "5");
    EXPECT_EQ(products.Cell(1, 3), "0");
    EXPECT_EQ(products.Cell(2, 3), "9");  // only the first matching row
}
