// Purchase order lines and the quantity on order of items.
#include "BookingTestData.h"
#include "support/TestEnv.h"

using namespace bookingtest;

namespace {

// A line as the checkout fills it.
modDataType::LPO_Detail_Structure poLine(int id, int orderId, int itemId, int qty)
{
    modDataType::LPO_Detail_Structure d;
    d.lpo_detail_id = id;
    d.LPO_No = QStringLiteral("LPO%1").arg(orderId);
    d.Item_Code = QStringLiteral("ITE%1").arg(itemId);
    d.Item_Name = "Blue shirt";
    d.Vendor_Item_Code = "P-1";
    d.Unit_Code = "0";
    d.unit_qty = 1;
    d.lpo_qty = qty;
    d.LPO_unit_price = 2.5;
    d.LPO_item_amount = 2.5 * qty;
    d.LPO_fc_item_amount = 2.5 * qty;
    d.TaxType = "TAXABLE";
    d.Item_Type = "STOCK_SALES";
    d.Item_Part_No = "P-1";
    d.Item_Desc = "Blue shirt - cotton";
    d.last_update = at(2001, 1, 1);
    return d;
}

void addPOLine(const modDataType::LPO_Detail_Structure& d)
{
    ASSERT_EQ(modDBE::Insert_LPO_Detail(d), 1) << db().errorText().toStdString();
}

void setLine(int id, int received, int voided)
{
    SqlStatement q = db().prepare("UPDATE LPO_Detail SET received_qty = ?1, void_qty = ?2 WHERE lpo_detail_id = ?3");
    q.bindAll(received, voided, id);
    ASSERT_TRUE(q.exec());
}

}  // namespace

TEST(PurchaseLines, NextIdAndInsert)
{
    TempInstall install;
    EXPECT_EQ(modDBE::getTheLast_PO_Detail_ID(), 1000);
    modDataType::LPO_Detail_Structure d = poLine(1004, 1000, 1005, 4);
    const QString messy = "Kid's  chair ";
    d.Item_Name = messy;
    d.Unit_Name = messy;
    d.Item_Part_No = messy;
    d.Item_Desc = messy;
    d.Unit_Code = messy;
    d.Proj_No = "a'b ";
    d.Account_No = messy;
    d.Period_Type = messy;
    d.Item_Type = messy;
    d.LPO_item_amount = 9;
    d.LPO_fc_item_amount = 10.25;
    d.LPO_item_discount_percent = 1.5;
    d.LPO_FC_item_discount_amount = 0.125;
    const double before = std::floor(modGlobal::nowSeconds());
    addPOLine(d);
    EXPECT_EQ(modDBE::getTheLast_PO_Detail_ID(), 1005);

    const QStringList row = rowText("SELECT * FROM LPO_Detail WHERE lpo_detail_id = 1004");
    EXPECT_EQ(without(row, {"last_update"}),
              (QStringList{"lpo_detail_id=1004", "lpo_no=LPO1000", "item_code=ITE1005", "item_name=Kid s  chair",
                           "vendor_item_code=P-1", "Unit_code=Kid s  chair", "unit_name=Kid s  chair", "unit_qty=1",
                           "lpo_qty=4", "received_qty=0", "SL_no=0", "processed_flag=0", "LPO_unit_price=2.5",
                           "LPO_item_amount=9.0", "LPO_fc_item_amount=10.25", "LPO_item_discount_percent=1.5",
                           "LPO_item_discount_amount=0.0", "LPO_FC_item_discount_amount=0.13", "proj_no=a'b ",
                           "account_no=Kid's  chair ", "FOC_flag=0", "Period_Type=Kid's  chair ", "LPO_overall_disc=0.0",
                           "lpo_overall_fc_disc=0.0", "taxtype=TAXABLE", "item_type=Kid's  chair ",
                           "item_part_no=Kid s  chair", "item_desc=Kid s  chair", "void_qty=0"}));
    const double stamp = modGlobal::ConvertSQLDateTimeToDouble(
        value("SELECT last_update FROM LPO_Detail WHERE lpo_detail_id = 1004").toString());
    EXPECT_GE(stamp, before);
    EXPECT_LE(stamp, modGlobal::nowSeconds() + 1);

    EXPECT_EQ(logged(install.logText(), "modDBE.Insert_LPO_Detail:"),
              (QStringList{"PO No:LPO1000, Item Code:ITE1005, PO Qty:4, Unit Price:2.5, Item Amt:10.25, "
                           "Disc Rate:1.5, Disc amt:0.125"}));
}

TEST(PurchaseLines, FailedInsertAndNextIdErrors)
{
    TempInstall install;
    addPOLine(poLine(1000, 1000, 1005, 4));
    EXPECT_EQ(modDBE::Insert_LPO_Detail(poLine(1000, 1000, 1005, 9)), 0);
    EXPECT_EQ(modDBE::Insert_LPO_Detail(poLine(0, 1000, 1005, 9)), 0);
    EXPECT_EQ(count("SELECT count(*) FROM LPO_Detail"), 1);
    EXPECT_EQ(logged(install.logText(), "modDBE.Insert_LPO_Detail:").size(), 3);
    EXPECT_TRUE(loggedError(install.logText(), "modDBE.Insert_LPO_Detail()", 19));

    dropTable("LPO_Detail");
    EXPECT_EQ(modDBE::getTheLast_PO_Detail_ID(), 0);
    EXPECT_TRUE(loggedError(install.logText(), "modDBE.getTheLast_PO_Detail_ID()", 1));
}

TEST(QuantityOnOrder, SumsWhatIsStillToComeByLine)
{
    TempInstall install;
    EXPECT_EQ(modDBE::getProduct_Purchase_Order_Qty(1005), 0);

    addPOLine(poLine(1000, 1000, 1005, 5));
    addPOLine(poLine(1001, 1001, 1005, 3));
    EXPECT_EQ(modDBE::getProduct_Purchase_Order_Qty(1005), 8);
    setLine(1000, 5, 0);  // fully received
    EXPECT_EQ(modDBE::getProduct_Purchase_Order_Qty(1005), 3);

    struct Case {
        int qty, received, voided, contributes;
    };
    const std::vector<Case> cases = {
        {4, 0, 4, 0},   // voided, nothing received
        {4, 6, 0, 0},   // received beyond the order
        {10, 4, 0, 6},  // partly received
        {10, 4, 10, 0}, // partly received and voided: nothing, never a negative share
        {10, 4, 3, 3},
    };
    int id = 2000;
    for (const Case& c : cases) {
        addPOLine(poLine(id, 2000, 1006, c.qty));
        setLine(id, c.received, c.voided);
        EXPECT_EQ(modDBE::getProduct_Purchase_Order_Qty(1006), c.contributes)
            << c.qty << " " << c.received << " " << c.voided;
        EXPECT_EQ(modDBE::getProduct_Remain_Purchase_Order_Qty(1006), c.contributes)
            << c.qty << " " << c.received << " " << c.voided;
        exec("DELETE FROM LPO_Detail WHERE item_code = 'ITE1006';");
        ++id;
    }

    // The states the program makes (a line pending, settled, voided, or voided and then settled),
    // mixed on one item: the figure is the same by either reading, and equals both sums (over
    // lines not fully received: ordered - received - voided; over lines not voided: ordered -
    // received).
    struct State {
        int received, voided;
    };
    const State states[] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};  // 1: the whole ordered quantity
    for (int mask = 0; mask < 256; mask += 37) {
        exec("DELETE FROM LPO_Detail WHERE item_code = 'ITE1007';");
        int sumNotReceived = 0;
        int sumNotVoided = 0;
        for (int line = 0; line < 4; ++line) {
            const int qty = 2 + line;
            const State st = states[(mask >> (2 * line)) & 3];
            const int received = st.received * qty;
            const int voided = st.voided * qty;
            addPOLine(poLine(4000 + line, 4000, 1007, qty));
            setLine(4000 + line, received, voided);
            if (received < qty)
                sumNotReceived += qty - received - voided;
            if (voided == 0)
                sumNotVoided += qty - received;
        }
        EXPECT_EQ(sumNotReceived, sumNotVoided) << mask;
        EXPECT_EQ(modDBE::getProduct_Purchase_Order_Qty(1007), sumNotReceived) << mask;
        EXPECT_EQ(modDBE::getProduct_Remain_Purchase_Order_Qty(1007), sumNotReceived) << mask;
    }

    // Item codes match as whole texts.
    addPOLine(poLine(3000, 3000, 12, 7));
    EXPECT_EQ(modDBE::getProduct_Purchase_Order_Qty(1), 0);
    EXPECT_EQ(modDBE::getProduct_Purchase_Order_Qty(123), 0);
    EXPECT_EQ(modDBE::getProduct_Purchase_Order_Qty(12), 7);

    dropTable("LPO_Detail");
    EXPECT_EQ(modDBE::getProduct_Purchase_Order_Qty(12), 0);
    const QString log = install.logText();
    EXPECT_TRUE(loggedError(log, "modDBE.getProduct_Purchase_Order_Qty()", 1));
    const QStringList lines = logged(log, "modDBE.getProduct_Purchase_Order_Qty()");
    ASSERT_EQ(lines.size(), 2);
    EXPECT_TRUE(lines[0].startsWith("SQL: select sum(")) << lines[0].toStdString();
    EXPECT_TRUE(lines[0].contains("item_code = 'ITE12'"));
}

TEST(QuantityOnOrder, OverwriteStoresTheQuantityAndLogsOnlyAWrite)
{
    TempInstall install;
    addItem(1005, "1");
    exec("UPDATE item_master SET purchase_order_qty = 12 WHERE Item_ID = 1005;");
    EXPECT_EQ(modDBE::Update_Item_Master_Purchase_Order_Qty_Direct(1005, 0), 1);
    EXPECT_EQ(value("SELECT purchase_order_qty FROM item_master WHERE Item_ID = 1005").toInt(), 0);
    EXPECT_EQ(modDBE::Update_Item_Master_Purchase_Order_Qty_Direct(1005, -4), 1);
    EXPECT_EQ(value("SELECT purchase_order_qty FROM item_master WHERE Item_ID = 1005").toInt(), -4);

    EXPECT_EQ(modDBE::Update_Item_Master_Purchase_Order_Qty_Direct(4711, 3), 0);

    blockWrites("item_master");
    EXPECT_EQ(modDBE::Update_Item_Master_Purchase_Order_Qty_Direct(1005, 9), 0);
    EXPECT_EQ(value("SELECT purchase_order_qty FROM item_master WHERE Item_ID = 1005").toInt(), -4);

    const QString log = install.logText();
    EXPECT_EQ(logged(log, "modDBE.Update_Item_Master_Purchase_Order_Qty_Direct:"),
              (QStringList{"Item ID:1005, RemainPurchaseOrderQty:0", "Item ID:1005, RemainPurchaseOrderQty:-4"}));
    EXPECT_TRUE(loggedError(log, "modDBE.Update_Item_Master_Purchase_Order_Qty_Direct()", 19));
}
