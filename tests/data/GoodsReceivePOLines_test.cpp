#include "GoodsReceiveTestData.h"
#include "LogWatch.h"
#include "support/TestEnv.h"

using namespace grtest;

TEST(POLineQuantities, UpdatersSetOneColumnOfAnExistingLine)
{
    TempInstall install;
    addLine({.id = 1000, .voidQty = 3});
    LogWatch log(install);
    EXPECT_EQ(modDBE::Update_PO_Detail_Void_Qty_Direct(1000, 5), 1);
    EXPECT_EQ(intOf("select void_qty from LPO_Detail"), 5);  // replaced, not added
    EXPECT_EQ(modDBE::Update_PO_Detail_Void_Qty_Direct(1000, 0), 1);
    EXPECT_EQ(intOf("select void_qty from LPO_Detail"), 0);
    for (const char* flag : {"REFUND_STOCK_SALES", " refund_stock_sales "}) {
        EXPECT_EQ(modDBE::Update_PO_Detail_Item_Type(1000, flag), 1);
        EXPECT_EQ(value("select item_type from LPO_Detail").toString(), flag);
    }
    EXPECT_EQ(modDBE::Update_PO_Detail_Void_Qty_Direct(4711, 5), 0);
    EXPECT_EQ(modDBE::Update_PO_Detail_Item_Type(4711, "X"), 0);
    EXPECT_EQ(log.text(), "");

    exec("alter table LPO_Detail rename to LPO_Detail_gone;");
    EXPECT_EQ(modDBE::Update_PO_Detail_Void_Qty_Direct(1000, 5), -1);
    EXPECT_EQ(modDBE::Update_PO_Detail_Item_Type(1000, "X"), -1);
    const QStringList entries = log.entries();
    ASSERT_EQ(entries.size(), 4);
    EXPECT_TRUE(entries[0].contains("\tmodDBE.Update_PO_Detail_Void_Qty_Direct() : Database Error: "));
    EXPECT_TRUE(entries[1].endsWith("\tmodDBE.Update_PO_Detail_Void_Qty_Direct() SQL:  : "
                                    "select count(*) counter from LPO_Detail where lpo_detail_id=1000"));
    EXPECT_TRUE(entries[2].contains("\tmodDBE.Update_PO_Detail_Item_Type() : Database Error: "));
    EXPECT_TRUE(entries[3].contains("\tmodDBE.Update_PO_Detail_Item_Type() SQL:  : select count(*)"));
}

TEST(POLineQuantities, GettersReadOneColumnOrMinusOne)
{
    TempInstall install;
    addLine({.id = 1000, .orderedQty = 6, .receivedQty = 2, .voidQty = 1, .unitPrice = 2.125, .amount = 12.75,
             .homeAmount = 99});
    LogWatch log(install);
    EXPECT_EQ(modDBE::getLPO_Detail_LPO_Qty(1000), 6);
    EXPECT_EQ(modDBE::getLPO_Detail_Received_Qty(1000), 2);
    EXPECT_EQ(modDBE::getLPO_Detail_Void_Qty(1000), 1);
    EXPECT_DOUBLE_EQ(modDBE::getLPO_Detail_Unit_Price(1000), 2.125);
    EXPECT_DOUBLE_EQ(modDBE::getLPO_Detail_Item_Amount(1000), 12.75);  // the fc amount
    EXPECT_EQ(modDBE::getLPO_Detail_LPO_Qty(4711), -1);
    EXPECT_EQ(modDBE::getLPO_Detail_Received_Qty(4711), -1);
    EXPECT_EQ(modDBE::getLPO_Detail_Void_Qty(4711), -1);
    EXPECT_DOUBLE_EQ(modDBE::getLPO_Detail_Unit_Price(4711), -1.0);
    EXPECT_DOUBLE_EQ(modDBE::getLPO_Detail_Item_Amount(4711), -1.0);
    EXPECT_EQ(log.text(), "");

    exec("alter table LPO_Detail rename to LPO_Detail_gone;");
    EXPECT_EQ(modDBE::getLPO_Detail_Received_Qty(1000), -1);
    EXPECT_DOUBLE_EQ(modDBE::getLPO_Detail_Item_Amount(1000), -1.0);
    const QStringList entries = log.entries();
    ASSERT_EQ(entries.size(), 2);
    EXPECT_TRUE(entries[0].contains("\tmodDBE.getLPO_Detail_Received_Qty() : Database Error: "));
    EXPECT_TRUE(entries[1].contains("\tmodDBE.getLPO_Detail_Item_Amount() : Database Error: "));
}

TEST(POLineQuantities, QuantityStillOnOrderAndItsStoredFigure)
{
    TempInstall install;
    addItem(2000);
    addItem(2001);
    addLine({.id = 1000, .itemId = 2000, .orderedQty = 5});
    addLine({.id = 1001, .itemId = 2000, .orderedQty = 4, .receivedQty = 4});
    addLine({.id = 1002, .itemId = 2000, .orderedQty = 7, .voidQty = 7});
    addLine({.id = 1003, .itemId = 2001, .orderedQty = 2, .receivedQty = 3});   // over-received: 0, never -1
    addLine({.id = 1004, .itemId = 2001, .orderedQty = 9, .voidQty = 2});       // partly voided: 7
    EXPECT_EQ(modDBE::getProduct_Remain_Purchase_Order_Qty(2000), 5);
    EXPECT_EQ(modDBE::getProduct_Remain_Purchase_Order_Qty(2001), 7);
    EXPECT_EQ(modDBE::getProduct_Remain_Purchase_Order_Qty(4711), 0);

    EXPECT_EQ(modDBE::Refresh_Item_Master_Purchase_Order_Qty(2000), 1);
    EXPECT_EQ(intOf("select purchase_order_qty from item_master where Item_ID = 2000"), 5);
    EXPECT_EQ(modDBE::Refresh_Item_Master_Purchase_Order_Qty(4711), 0);

    // A failed read is never stored: the figure stays.
    LogWatch log(install);
    exec("alter table LPO_Detail rename to LPO_Detail_gone;");
    EXPECT_EQ(modDBE::getProduct_Remain_Purchase_Order_Qty(2000), 0);
    EXPECT_EQ(modDBE::Refresh_Item_Master_Purchase_Order_Qty(2000), -1);
    EXPECT_EQ(intOf("select purchase_order_qty from item_master where Item_ID = 2000"), 5);
    const QStringList entries = log.entries();
    ASSERT_EQ(entries.size(), 4);
    EXPECT_TRUE(entries[0].contains("\tmodDBE.getProduct_Remain_Purchase_Order_Qty() : SQL: select sum("));
    EXPECT_TRUE(entries[0].contains("item_code = 'ITE2000'"));
    EXPECT_TRUE(entries[1].contains("\tmodDBE.getProduct_Remain_Purchase_Order_Qty() : Database Error: "));
}
