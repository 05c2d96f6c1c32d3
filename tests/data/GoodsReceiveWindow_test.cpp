#include "GoodsReceiveTestData.h"
#include "LogWatch.h"
#include "app/widgets/ImageWell.h"
#include "app/widgets/ListBox.h"
#include "backoffice/frmPurchaseReceive.h"
#include "backoffice/modDBE_goodsreceive_ui.h"
#include "support/TestEnv.h"

#include <QLabel>

using namespace grtest;

namespace {

class GoodsReceiveWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(install.opened());
        w = frmPurchaseReceive::instance();
        list = w->lbPOItemList;
        list->DeleteAllRows();
    }
    void TearDown() override { delete w; }

    QStringList row(int r) { return list->RowCells(r).mid(0, 12); }

    TempInstall install;
    frmPurchaseReceive* w = nullptr;
    ListBox* list = nullptr;
};

}  // namespace

TEST_F(GoodsReceiveWindow, ListsTheOrdersLinesWithTheirStatus)
{
    addLine({.id = 1000, .orderId = 1007, .itemId = 2000, .orderedQty = 4, .receivedQty = 4, .voidQty = 4});
    addLine({.id = 1001, .orderId = 1007, .itemId = 2001, .orderedQty = 4, .receivedQty = 4, .unitPrice = 2.125,
             .amount = 8.5});
    addLine({.id = 1002, .orderId = 1007, .itemId = 2002, .orderedQty = 4, .receivedQty = 1});
    addLine({.id = 1003, .orderId = 1007, .itemId = 2003, .orderedQty = 2, .receivedQty = 3});
    addLine({.id = 1004, .orderId = 1007, .itemId = 2004, .orderedQty = 0, .receivedQty = 0});
    addLine({.id = 1005, .orderId = 1008, .itemId = 2005});

    ASSERT_EQ(modDBE::setPurchaseReceive_LPO_Detail_List(1007), 1);
    ASSERT_EQ(list->ListCount(), 5);
    EXPECT_EQ(row(1), (QStringList{"1001", "1007", "2001", "P-1", "Chair", "Blue chair's cushion", "4", "2.125", "8.5",
                                   "TAXABLE", "STOCK_SALES", "Settled"}));
    EXPECT_EQ(row(0).last(), "Void");     // voided, though received in full
    EXPECT_EQ(row(2).last(), "Pending");  // less received than ordered
    EXPECT_EQ(row(3).last(), "Pending");  // more received than ordered
    EXPECT_EQ(row(4).last(), "Settled");  // nothing ordered, nothing received
    EXPECT_EQ(row(2)[7], "12.5");         // a plain number, not money text
    EXPECT_EQ(row(2)[8], "50");

    // Searching again lists each line once; an order without lines leaves the list alone.
    ASSERT_EQ(modDBE::setPurchaseReceive_LPO_Detail_List(1007), 1);
    EXPECT_EQ(list->ListCount(), 5);
    EXPECT_EQ(modDBE::setPurchaseReceive_LPO_Detail_List(4711), 0);
    EXPECT_EQ(modDBE::setPurchaseReceive_LPO_Detail_List(0), 0);
    EXPECT_EQ(list->ListCount(), 5);

    // The reload: column 0 in list order, appended one by one, gives the same rows with their
    // status now.
    std::vector<QStringList> before;
    QStringList ids;
    for (int r = 0; r < list->ListCount(); ++r) {
        before.push_back(row(r));
        ids << list->Cell(r, 0);
    }
    exec("update LPO_Detail set received_qty = 4 where lpo_detail_id = 1002;");
    list->DeleteAllRows();
    for (const QString& id : ids)
        EXPECT_EQ(modDBE::setPurchaseReceive_LPO_Detail_List_AddRow(id.toInt()), 1);
    ASSERT_EQ(list->ListCount(), 5);
    before[2][11] = "Settled";
    for (int r = 0; r < 5; ++r)
        EXPECT_EQ(row(r), before[r]);

    // Appending never clears: an unknown line adds nothing, a listed one is listed again.
    EXPECT_EQ(modDBE::setPurchaseReceive_LPO_Detail_List_AddRow(4711), 0);
    EXPECT_EQ(modDBE::setPurchaseReceive_LPO_Detail_List_AddRow(1005), 1);
    EXPECT_EQ(modDBE::setPurchaseReceive_LPO_Detail_List_AddRow(1005), 1);
    EXPECT_EQ(list->ListCount(), 7);
    EXPECT_EQ(list->Cell(6, 1), "1008");
}

TEST_F(GoodsReceiveWindow, ItemPanelShowsTheLineAndAThumbnail)
{
    modDataType::Item_Master_Structure wide = itemtest::makeItem(2000);
    QImage picture(400, 200, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    ASSERT_EQ(modDBE::Insert_Item_Master(wide, picture), 1);
    modDataType::Item_Master_Structure tall = itemtest::makeItem(2001);
    ASSERT_EQ(modDBE::Insert_Item_Master(tall, QImage(100, 300, QImage::Format_RGB32)), 1);
    addItem(2002);
    addLine({.id = 1000, .itemId = 2000, .flag = "RENT_SALES", .desc = "Tent, large"});
    addLine({.id = 1001, .itemId = 2001});
    addLine({.id = 1002, .itemId = 2002});

    ASSERT_EQ(modDBE::setPurchaseReceive_Item_Info(1000), 1);
    EXPECT_EQ(w->lbLPO_DTL_ID->text(), "1000");
    EXPECT_EQ(w->lbItemDesc->text(), "Tent, large");
    EXPECT_EQ(w->lbItem_ID->text(), "2000");
    EXPECT_EQ(w->lbItem_Type->text(), "RENT_SALES");
    EXPECT_EQ(w->ImageWell1->Image().size(), QSize(180, 90));

    ASSERT_EQ(modDBE::setPurchaseReceive_Item_Info(1001), 1);
    EXPECT_EQ(w->ImageWell1->Image().size(), QSize(60, 180));
    ASSERT_EQ(modDBE::setPurchaseReceive_Item_Info(1002), 1);
    EXPECT_FALSE(w->ImageWell1->hasImage());  // no picture: the well is emptied

    ASSERT_EQ(modDBE::setPurchaseReceive_Item_Info(1000), 1);
    EXPECT_EQ(modDBE::setPurchaseReceive_Item_Info(4711), 0);
    EXPECT_EQ(w->lbLPO_DTL_ID->text(), "1000");
    EXPECT_TRUE(w->ImageWell1->hasImage());
}

TEST_F(GoodsReceiveWindow, VendorCodeAndFailuresLeaveTheWindowAsItWas)
{
    addItem(2000);
    addLine({.id = 1000, .itemId = 2000});
    EXPECT_EQ(modDBE::getProduct_Vendor_Item_Code(2000), "V-2000");
    EXPECT_EQ(modDBE::getProduct_Vendor_Item_Code(4711), "");
    ASSERT_EQ(modDBE::setPurchaseReceive_LPO_Detail_List(1007), 1);
    ASSERT_EQ(modDBE::setPurchaseReceive_Item_Info(1000), 1);

    LogWatch log(install);
    exec("alter table LPO_Detail rename to LPO_Detail_gone; alter table item_master rename to item_master_gone;");
    EXPECT_EQ(modDBE::setPurchaseReceive_LPO_Detail_List(1007), 0);
    EXPECT_EQ(modDBE::setPurchaseReceive_LPO_Detail_List_AddRow(1000), 0);
    EXPECT_EQ(modDBE::setPurchaseReceive_Item_Info(1000), 0);
    EXPECT_EQ(modDBE::getProduct_Vendor_Item_Code(2000), "0");
    EXPECT_EQ(list->ListCount(), 1);
    EXPECT_EQ(w->lbItem_ID->text(), "2000");
    const QStringList entries = log.entries();
    ASSERT_EQ(entries.size(), 4);
    EXPECT_TRUE(entries[0].contains("\tmodDBE.setPurchaseReceive_LPO_Detail_List() : Database Error: "));
    EXPECT_TRUE(entries[1].contains("\tmodDBE.setPurchaseReceive_LPO_Detail_List_LPO_DTL_ID() : Database Error: "));
    EXPECT_TRUE(entries[2].contains("\tmodDBE.setPurchaseReceive_Item_Info() : Database Error: "));
    EXPECT_TRUE(entries[3].contains("\tmodDBE.getProduct_Vendor_Item_Code() : Database Error: "));
}
