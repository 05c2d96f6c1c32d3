#include "GoodsReceiveTestData.h"
#include "LogWatch.h"
#include "support/TestEnv.h"

using namespace grtest;
using modDataType::Goods_Receive_Detail_Structure;

namespace {

Goods_Receive_Detail_Structure receipt(int id)
{
    Goods_Receive_Detail_Structure g;
    g.grn_dtl_id = id;
    g.GRN_No = QStringLiteral("GRN%1").arg(id);
    g.Item_Code = "ITE2000";
    g.Item_Name = "  Chair's Deluxe ";
    g.unit_code = 1;
    g.Unit_Name = "EACH";
    g.unit_qty = 1;
    g.grn_qty = 4;
    g.grn_unit_price = 12.345;
    g.grn_item_amount = 49.38;
    g.grn_fc_item_amount = 49.38;
    g.Item_Desc = "Blue chair's cushion";
    g.Vendor_Delivery_No = "D'1";
    g.lpo_detail_id = 1000;
    g.LPO_No = "LPO1007";
    g.GRN_Remark = " arrived wet'";
    g.last_update = 12345;  // not stored: the insert stamps its own time
    return g;
}

}  // namespace

TEST(GoodsReceiveLines, NextIdsAndTheStoredRow)
{
    TempInstall install;
    EXPECT_EQ(modDBE::getTheLast_Goods_Receive_Detail_ID(), 1000);
    const QString before = modGlobal::nowSqlDateTime();
    ASSERT_EQ(modDBE::Insert_Goods_Receive_Detail(receipt(1000)), 1);
    SqlStatement q = db().prepare(
        "select grn_no, item_name, item_desc, vendor_delivery_no, grn_remark, grn_unit_price, grn_fc_item_amount, "
        "last_update, unit_name, grn_qty from goods_receive_detail where grn_dtl_id = 1000");
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.textAt(0), "GRN1000");
    EXPECT_EQ(q.textAt(1), "Chair s Deluxe");        // cleaned
    EXPECT_EQ(q.textAt(2), "Blue chair's cushion");  // kept as it is
    EXPECT_EQ(q.textAt(3), "D'1");
    EXPECT_EQ(q.textAt(4), "arrived wet");
    EXPECT_DOUBLE_EQ(q.doubleAt(5), 12.345);
    EXPECT_DOUBLE_EQ(q.doubleAt(6), 49.38);
    EXPECT_GE(q.textAt(7), before);
    EXPECT_EQ(q.textAt(7).size(), 19);
    EXPECT_EQ(q.textAt(8), "EACH");
    EXPECT_EQ(q.intAt(9), 4);

    ASSERT_EQ(modDBE::Insert_Goods_Receive_Detail(receipt(1005)), 1);
    EXPECT_EQ(modDBE::getTheLast_Goods_Receive_Detail_ID(), 1006);  // the highest counts, not the rows
    EXPECT_EQ(modDBE::Insert_Goods_Receive_Detail(receipt(0)), 0);
}

TEST(GoodsReceiveLines, FailuresAreLoggedAndWriteNothing)
{
    TempInstall install;
    LogWatch log(install);
    exec("create temp trigger no_grn before insert on goods_receive_detail begin select raise(abort, 'blocked'); end;");
    EXPECT_EQ(modDBE::Insert_Goods_Receive_Detail(receipt(1000)), 0);
    EXPECT_EQ(intOf("select count(*) from goods_receive_detail"), 0);
    ASSERT_EQ(log.entries().size(), 1);
    EXPECT_TRUE(log.entries()[0].contains("\tmodDBE.Insert_Goods_Receive_Detail() : Database Error: "));

    exec("drop table goods_receive_detail;");
    EXPECT_EQ(modDBE::getTheLast_Goods_Receive_Detail_ID(), 0);
    EXPECT_TRUE(log.text().contains("modDBE.getTheLast_Goods_Receive_Detail_ID()"));
}

TEST(GoodsReceiveLines, ReceivedQuantityIsAddedAndTheOrderIdFound)
{
    TempInstall install;
    addLine({.id = 1000, .orderId = 1007, .receivedQty = 0});
    addLine({.id = 1001, .orderId = 1007, .receivedQty = 5});
    LogWatch log(install);
    EXPECT_EQ(modDBE::Update_LPO_Detail_Received_Qty(1000, 12), 1);
    EXPECT_EQ(modDBE::Update_LPO_Detail_Received_Qty(1001, 3), 1);
    EXPECT_EQ(intOf("select received_qty from LPO_Detail where lpo_detail_id = 1000"), 12);
    EXPECT_EQ(intOf("select received_qty from LPO_Detail where lpo_detail_id = 1001"), 8);
    EXPECT_EQ(modDBE::Update_LPO_Detail_Received_Qty(4711, 3), 0);  // no such line: nothing changes

    EXPECT_EQ(modDBE::getLPO_Master_ID_From_LPO_Detail(1000), 1007);
    EXPECT_EQ(modDBE::getLPO_Master_ID_From_LPO_Detail(4711), 0);
    EXPECT_EQ(log.text(), "");

    exec("alter table LPO_Detail rename to LPO_Detail_gone;");
    EXPECT_EQ(modDBE::Update_LPO_Detail_Received_Qty(1000, 1), 0);
    EXPECT_EQ(modDBE::getLPO_Master_ID_From_LPO_Detail(1000), 0);
    EXPECT_TRUE(log.text().contains("modDBE.Update_LPO_Detail_Received_Qty() rs.edit: "));
    EXPECT_TRUE(log.text().contains("modDBE.getLPO_Master_ID_From_LPO_Detail()"));
}

namespace {

modDBE::PurchaseReceiveSettle settleOf(int lineId, int itemId, bool withStock)
{
    modDBE::PurchaseReceiveSettle s;
    s.lpoDetailId = lineId;
    s.itemIdText = QString::number(itemId);
    s.itemDesc = "Blue chair's cushion";
    s.vendorDeliveryNo = "DN-7";
    s.remark = " all fine' ";
    s.withStock = withStock;
    return s;
}

int stockRows(int itemId)
{
    return intOf("select count(*) from stock_movement where item_code = ?1", QStringLiteral("ITE%1").arg(itemId));
}

}  // namespace

TEST(GoodsReceiveSettle, AStockLineIsReceivedWholeWithItsStock)
{
    TempInstall install;
    addItem(2000, "1");
    addLine({.id = 1000, .orderId = 1007, .itemId = 2000, .orderedQty = 3, .unitPrice = 12.5, .amount = 37.5,
             .homeAmount = 99});
    addLine({.id = 1001, .orderId = 1008, .itemId = 2000, .orderedQty = 5});              // still open
    addLine({.id = 1002, .orderId = 1009, .itemId = 2000, .orderedQty = 7, .voidQty = 7});  // voided
    exec("update item_master set purchase_order_qty = 15 where Item_ID = 2000;");

    Goods_Receive_Detail_Structure g;
    ASSERT_EQ(modDBE::settlePurchaseReceiveLine(settleOf(1000, 2000, true), g), modDBE::SettleResult::Done);
    EXPECT_EQ(g.grn_dtl_id, 1000);
    SqlStatement q = db().prepare(
        "select grn_no, item_code, item_name, vendor_item_code, unit_code, unit_name, unit_qty, grn_qty, "
        "grn_unit_price, grn_item_amount, grn_fc_item_amount, taxtype, item_type, item_part_no, item_desc, "
        "vendor_delivery_no, lpo_detail_id, lpo_no, grn_remark from goods_receive_detail");
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.textAt(0), "GRN1000");
    EXPECT_EQ(q.textAt(1), "ITE2000");
    EXPECT_EQ(q.textAt(2), "Chair Deluxe");  // the item's name now, not the line's
    EXPECT_EQ(q.textAt(3), "V-2000");
    EXPECT_EQ(q.intAt(4), 1);
    EXPECT_EQ(q.textAt(5), "EACH");
    EXPECT_EQ(q.intAt(6), 1);
    EXPECT_EQ(q.intAt(7), 3);
    EXPECT_DOUBLE_EQ(q.doubleAt(8), 12.5);
    EXPECT_DOUBLE_EQ(q.doubleAt(9), 37.5);  // the line's LPO_fc_item_amount
    EXPECT_DOUBLE_EQ(q.doubleAt(10), 37.5);
    EXPECT_EQ(q.textAt(11), "TAXABLE");
    EXPECT_EQ(q.textAt(12), "1");            // the item's type code, not the line flag
    EXPECT_EQ(q.textAt(13), "PN-2000");
    EXPECT_EQ(q.textAt(14), "Blue chair's cushion");
    EXPECT_EQ(q.textAt(15), "DN-7");
    EXPECT_EQ(q.intAt(16), 1000);
    EXPECT_EQ(q.textAt(17), "LPO1007");
    EXPECT_EQ(q.textAt(18), "all fine");
    EXPECT_FALSE(q.next());

    EXPECT_EQ(intOf("select received_qty from LPO_Detail where lpo_detail_id = 1000"), 3);
    EXPECT_EQ(intOf("select purchase_order_qty from item_master where Item_ID = 2000"), 5);
    EXPECT_EQ(intOf("select count(*) from stock_movement where item_code = 'ITE2000' and document_no = 'GRN1000' "
                    "and stock_movement_ref = 'GRN1000' and in_qty = 1 and in_price = 12.5"),
              3);
    EXPECT_EQ(intOf("select stock_in_hand from item_master where Item_ID = 2000"), 3);
    EXPECT_DOUBLE_EQ(value("select stock_amount from item_master where Item_ID = 2000").toDouble(), 37.5);

    // Never twice.
    EXPECT_EQ(modDBE::settlePurchaseReceiveLine(settleOf(1000, 2000, true), g), modDBE::SettleResult::AlreadySettled);
    EXPECT_EQ(modDBE::settlePurchaseReceiveLine(settleOf(4711, 2000, true), g), modDBE::SettleResult::AlreadySettled);
    EXPECT_EQ(intOf("select count(*) from goods_receive_detail"), 1);
    EXPECT_EQ(stockRows(2000), 3);
}

TEST(GoodsReceiveSettle, WithoutStockOnlyTheReceiptTheLineAndTheQuantityOnOrder)
{
    TempInstall install;
    addItem(2000, "1");
    addLine({.id = 1000, .itemId = 2000, .orderedQty = 3});
    Goods_Receive_Detail_Structure g;
    ASSERT_EQ(modDBE::settlePurchaseReceiveLine(settleOf(1000, 2000, false), g), modDBE::SettleResult::Done);
    EXPECT_EQ(intOf("select count(*) from goods_receive_detail"), 1);
    EXPECT_EQ(intOf("select received_qty from LPO_Detail"), 3);
    EXPECT_EQ(intOf("select purchase_order_qty from item_master where Item_ID = 2000"), 0);
    EXPECT_EQ(stockRows(2000), 0);
    EXPECT_EQ(intOf("select stock_in_hand from item_master where Item_ID = 2000"), 0);

    // A service item with stock chosen gets no stock either.
    addItem(3000, "4");
    addLine({.id = 1001, .itemId = 3000, .orderedQty = 2});
    ASSERT_EQ(modDBE::settlePurchaseReceiveLine(settleOf(1001, 3000, true), g), modDBE::SettleResult::Done);
    EXPECT_EQ(g.GRN_No.Get(), "GRN1001");
    EXPECT_EQ(stockRows(3000), 0);
}

TEST(GoodsReceiveSettle, AFailureAnywhereLeavesNothingWritten)
{
    TempInstall install;
    addItem(2000, "1");
    addLine({.id = 1000, .itemId = 2000, .orderedQty = 3});
    exec("update item_master set purchase_order_qty = 9 where Item_ID = 2000;");
    LogWatch log(install);
    // The last write of the settlement fails: the stock units.
    exec("create temp trigger no_stock before insert on stock_movement begin select raise(abort, 'blocked'); end;");
    Goods_Receive_Detail_Structure g;
    EXPECT_EQ(modDBE::settlePurchaseReceiveLine(settleOf(1000, 2000, true), g), modDBE::SettleResult::Failed);
    EXPECT_EQ(intOf("select count(*) from goods_receive_detail"), 0);
    EXPECT_EQ(intOf("select received_qty from LPO_Detail"), 0);
    EXPECT_EQ(intOf("select purchase_order_qty from item_master where Item_ID = 2000"), 9);
    EXPECT_TRUE(log.text().contains("modDBE.settlePurchaseReceiveLine()"));
    EXPECT_FALSE(db().inTransaction());

    // The line is still pending and settles once the fault is gone.
    exec("drop trigger no_stock;");
    EXPECT_EQ(modDBE::settlePurchaseReceiveLine(settleOf(1000, 2000, true), g), modDBE::SettleResult::Done);
    EXPECT_EQ(g.grn_dtl_id, 1000);
    EXPECT_EQ(stockRows(2000), 3);

    // An item that no longer exists settles nothing.
    addLine({.id = 1001, .itemId = 2999, .orderedQty = 1});
    EXPECT_EQ(modDBE::settlePurchaseReceiveLine(settleOf(1001, 2999, false), g), modDBE::SettleResult::Failed);
    EXPECT_EQ(intOf("select received_qty from LPO_Detail where lpo_detail_id = 1001"), 0);
}

TEST(GoodsReceiveSettle, RentUnitsBecomeItemsOfTheirOwn)
{
    TempInstall install;
    addItem(2000, "3", "Tent");
    addLine({.id = 1000, .itemId = 2000, .orderedQty = 3, .unitPrice = 40, .amount = 120});
    modDBE::PurchaseReceiveSettle s = settleOf(1000, 2000, true);
    s.picture = QImage(30, 20, QImage::Format_RGB32);
    s.picture.fill(Qt::red);
    Goods_Receive_Detail_Structure g;
    ASSERT_EQ(modDBE::settlePurchaseReceiveLine(s, g), modDBE::SettleResult::Done);

    // First receipt: the item takes one unit, two new items the others.
    SqlStatement item = db().prepare("select stock_in_hand, stock_amount, average_cost from item_master where Item_ID = 2000");
    ASSERT_TRUE(item.next());
    EXPECT_EQ(item.intAt(0), 1);
    EXPECT_DOUBLE_EQ(item.doubleAt(1), 40);
    EXPECT_DOUBLE_EQ(item.doubleAt(2), 40);
    EXPECT_EQ(stockRows(2000), 1);
    SqlStatement units = db().prepare(
        "select Item_ID, item_code, item_name, item_serial, stock_in_hand, average_cost, purchase_order_qty, "
        "item_picture is not null from item_master where Item_ID <> 2000 order by Item_ID");
    for (int id : {2001, 2002}) {
        ASSERT_TRUE(units.next());
        EXPECT_EQ(units.intAt(0), id);
        EXPECT_EQ(units.textAt(1), QStringLiteral("ITE%1").arg(id));
        EXPECT_EQ(units.textAt(2), "Tent");
        EXPECT_EQ(units.textAt(3), "SER-2000");
        EXPECT_EQ(units.intAt(4), 1);
        EXPECT_DOUBLE_EQ(units.doubleAt(5), 40);
        EXPECT_EQ(units.intAt(6), 0);
        EXPECT_EQ(units.intAt(7), 1);
        EXPECT_EQ(stockRows(id), 1);
    }
    EXPECT_FALSE(units.next());

    // Received before: every unit is a new item, the item itself unchanged.
    addLine({.id = 1001, .itemId = 2000, .orderedQty = 2, .unitPrice = 50, .amount = 100});
    ASSERT_EQ(modDBE::settlePurchaseReceiveLine(settleOf(1001, 2000, true), g), modDBE::SettleResult::Done);
    EXPECT_EQ(intOf("select count(*) from item_master"), 5);
    EXPECT_EQ(intOf("select stock_in_hand from item_master where Item_ID = 2000"), 1);
    EXPECT_EQ(stockRows(2000), 1);
    EXPECT_EQ(stockRows(2003), 1);
    EXPECT_EQ(stockRows(2004), 1);
}
