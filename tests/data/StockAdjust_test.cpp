// Quantity adjustments and opening balances, through the data layer and through their windows.
#include "app/Session.h"
#include "app/widgets/PopupMenu.h"
#include "backoffice/frmItemMaster.h"
#include "backoffice/frmItemOB.h"
#include "backoffice/frmItemQtyAdjust.h"
#include "backoffice/modDBE_stock_ui.h"
#include "support/TestEnv.h"
#include "ItemStockFixture.h"

#include <QLabel>
#include <QLineEdit>

using namespace itemtest;

namespace {

int inHand(int itemId)
{
    return count("select stock_in_hand from item_master where item_ID = ?1", itemId);
}

modDBE::QtyAdjustRequest request(int itemId, const QString& type, const QString& qty, const QString& price = "2.5")
{
    modDBE::QtyAdjustRequest r;
    r.itemIdText = QString::number(itemId);
    r.itemName = modDBE::getProductName(itemId);
    r.onHandText = QString::number(inHand(itemId));
    r.quantityText = qty;
    r.costPriceText = price;
    r.adjustType = type;
    return r;
}

// An installation with its owner (an administrator) logged in: the windows check rights at the press.
InstallOptions withOwner()
{
    InstallOptions o;
    o.ownerPassword = QStringLiteral("Owner9pw");
    return o;
}

struct OwnerSession {
    OwnerSession() { Session::logIn(1000, QStringLiteral("Owner")); }
    ~OwnerSession() { Session::logOut(); }
};

void addOB(int itemId, int qty, double price)
{
    SqlStatement q = db().prepare(
        "insert into item_OB (item_code, item_name, Opening_qty, Opening_Price, Opening_Amount, Last_Update) "
        "values (?1, ?2, ?3, ?4, ?5, '2026-01-01 00:00:00')");
    q.bindAll(QStringLiteral("ITE%1").arg(itemId), QStringLiteral("Item %1").arg(itemId), qty, price, qty * price);
    ASSERT_TRUE(q.exec());
}

}  // namespace

TEST(QtyAdjust, NextIdAndInsert)
{
    TempInstall install;
    EXPECT_EQ(modDBE::getTheLast_Item_Qty_Adjust_ID(), 1000);
    modDataType::Item_Qty_Adjust_Structure a;
    a.Adjust_ID = 1004;
    a.Adjust_Code = "IQA1004";
    a.Item_Code = "ITE1001";
    a.Item_Name = "Kid's lamp ";
    a.Adjust_Type = "IN";
    a.in_qty = 5;
    a.in_price = 2.5;
    a.in_amount = 12.5;
    ASSERT_EQ(modDBE::Insert_Item_Qty_Adjust(a), 1);
    EXPECT_EQ(modDBE::getTheLast_Item_Qty_Adjust_ID(), 1005);
    EXPECT_EQ(value("select item_name from item_qty_adjust").toString(), "Kid s lamp");
    EXPECT_EQ(value("select length(last_update) from item_qty_adjust").toInt(), 19);
    a.Adjust_ID = 0;
    EXPECT_EQ(modDBE::Insert_Item_Qty_Adjust(a), 0);  // a failed next id is never stored
    exec("DROP TABLE item_qty_adjust;");
    EXPECT_EQ(modDBE::getTheLast_Item_Qty_Adjust_ID(), 0);
    a.Adjust_ID = 1006;
    EXPECT_EQ(modDBE::Insert_Item_Qty_Adjust(a), 0);
    const QString log = install.logText();
    EXPECT_TRUE(log.contains("\tmodDBE.getTheLast_Item_Qty_Adjust_ID() : Database Error: 1\n\n"));
    EXPECT_TRUE(log.contains("\tmodDBE.Insert_Item_Qty_Adjust() : Database Error: 1\n\n"));
}

TEST(QtyAdjust, InWritesTheJournalRowItsUnitsAndTheFigures)
{
    TempInstall install;
    addItem(1001, "1", "FIFO");
    modDataType::Item_Qty_Adjust_Structure a;
    ASSERT_EQ(modDBE::Process_Item_Qty_Adjust(request(1001, "IN", "5"), a), modDBE::QtyAdjustResult::Done);
    EXPECT_EQ(a.Adjust_Code.Get(), "IQA1000");
    SqlStatement q = db().prepare(
        "select Adjust_ID, Adjust_Code, item_code, item_name, adjust_type, in_qty, in_price, in_amount, out_qty, "
        "out_price, out_amount from item_qty_adjust");
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.intAt(0), 1000);
    EXPECT_EQ(q.textAt(1), "IQA1000");
    EXPECT_EQ(q.textAt(2), "ITE1001");
    EXPECT_EQ(q.textAt(3), "Item 1001");
    EXPECT_EQ(q.textAt(4), "IN");
    EXPECT_EQ(q.intAt(5), 5);
    EXPECT_DOUBLE_EQ(q.doubleAt(6), 2.5);
    EXPECT_DOUBLE_EQ(q.doubleAt(7), 12.5);
    EXPECT_EQ(q.intAt(8), 0);
    EXPECT_DOUBLE_EQ(q.doubleAt(9), 0);
    EXPECT_DOUBLE_EQ(q.doubleAt(10), 0);
    EXPECT_EQ(count("select count(*) from stock_movement where Document_no = 'IQA1000' and Stock_Movement_Ref = "
                    "'IQA1000' and Document_type = 'IN' and in_price = 2.5"),
              5);
    EXPECT_EQ(inHand(1001), 5);
    EXPECT_DOUBLE_EQ(value("select stock_amount from item_master where item_ID = 1001").toDouble(), 12.5);
    EXPECT_DOUBLE_EQ(value("select average_cost from item_master where item_ID = 1001").toDouble(), 2.5);

    // OUT of all 3 of 3 is fine; the consumed units carry the adjustment's code.
    ASSERT_EQ(modDBE::Process_Item_Qty_Adjust(request(1001, "OUT", "3", "4"), a), modDBE::QtyAdjustResult::Done);
    EXPECT_EQ(count("select count(*) from item_qty_adjust where Adjust_Code = 'IQA1001' and out_qty = 3 and "
                    "out_price = 4 and out_amount = 12 and in_qty = 0 and in_amount = 0"),
              1);
    EXPECT_EQ(count("select count(*) from stock_movement where Stock_Movement_Ref = 'IQA1001' and Document_type = 'IN'"), 3);
    EXPECT_EQ(inHand(1001), 2);
    ASSERT_EQ(modDBE::Process_Item_Qty_Adjust(request(1001, "out", "2", "4"), a), modDBE::QtyAdjustResult::Done);
    EXPECT_EQ(inHand(1001), 0);
}

TEST(QtyAdjust, RefusedEntriesWriteNothing)
{
    TempInstall install;
    addItem(1001, "1");
    addItem(1002, "3");
    ASSERT_EQ(modDBE::Update_Item_Master_Stock_In_Hand_Direct(1001, 2), 1);
    modDataType::Item_Qty_Adjust_Structure a;
    using R = modDBE::QtyAdjustResult;
    const struct {
        int item;
        int onHand;
        const char* type;
        const char* qty;
        R expected;
    } kCases[] = {
        {1001, 2, "IN", "", R::NoQuantity},     {1001, 2, "IN", "0", R::NoQuantity},
        {1001, 2, "IN", "abc", R::NoQuantity},  {1001, 2, "IN", "-3", R::NoQuantity},
        {1001, 2, "OUT", "1.5", R::NoQuantity}, {1001, 2, "IN", "1e12", R::NoQuantity},
        {1001, 2, "OUT", "3", R::NotEnough},    // 2 on hand
        {1002, 1, "IN", "1", R::RentLimit},     // a rent item holds one unit
        {1002, 0, "IN", "2", R::RentLimit},
        {1002, 1, "OUT", "2", R::RentLimit},
        {4711, 0, "IN", "1", R::Failed},        // no such item
    };
    for (const auto& c : kCases) {
        modDBE::QtyAdjustRequest r = request(c.item, c.type, c.qty);
        r.onHandText = QString::number(c.onHand);
        EXPECT_EQ(modDBE::Process_Item_Qty_Adjust(r, a), c.expected) << c.item << " " << c.type << " " << c.qty;
    }
    EXPECT_EQ(count("select count(*) from item_qty_adjust"), 0);
    EXPECT_EQ(count("select count(*) from stock_movement"), 0);
    EXPECT_EQ(modDBE::qtyAdjustMessage(R::NoQuantity), "Please enter the Item Qty adjust before confirm");
    EXPECT_EQ(modDBE::qtyAdjustMessage(R::NotEnough), "Don't have enough item to out");

    // A rent item accepts its one unit in, and out again.
    modDBE::QtyAdjustRequest r = request(1002, "IN", "1");
    ASSERT_EQ(modDBE::Process_Item_Qty_Adjust(r, a), R::Done);
    EXPECT_EQ(inHand(1002), 1);
    ASSERT_EQ(modDBE::Process_Item_Qty_Adjust(request(1002, "OUT", "1"), a), R::Done);
    EXPECT_EQ(inHand(1002), 0);
}

TEST(QtyAdjust, AFailedJournalInsertWritesNoMovement)
{
    TempInstall install;
    addItem(1001, "1");
    exec("CREATE TRIGGER no_adjust BEFORE INSERT ON item_qty_adjust BEGIN SELECT RAISE(ABORT, 'boom'); END;");
    modDataType::Item_Qty_Adjust_Structure a;
    EXPECT_EQ(modDBE::Process_Item_Qty_Adjust(request(1001, "IN", "4"), a), modDBE::QtyAdjustResult::Failed);
    EXPECT_EQ(count("select count(*) from stock_movement"), 0);
    EXPECT_EQ(inHand(1001), 0);
    exec("DROP TRIGGER no_adjust;");
    // A movement that fails takes the journal row back with it.
    exec("CREATE TRIGGER no_units BEFORE INSERT ON stock_movement BEGIN SELECT RAISE(ABORT, 'boom'); END;");
    EXPECT_EQ(modDBE::Process_Item_Qty_Adjust(request(1001, "IN", "4"), a), modDBE::QtyAdjustResult::Failed);
    EXPECT_EQ(count("select count(*) from item_qty_adjust"), 0);
}

TEST(QtyAdjust, WindowConfirmShowsTheOutcomeAndRefreshesTheCard)
{
    TempInstall install(withOwner());
    OwnerSession owner;
    ScriptedMessages messages;
    addItem(1001, "1");
    ASSERT_EQ(modDBE::setItemQtyAdjustForm_Master(4711), 0);
    ASSERT_EQ(modDBE::setItemQtyAdjustForm_Master(1001), 1);
    frmItemQtyAdjust* w = frmItemQtyAdjust::instance();
    w->setItemQtyAdjustFormCallerType("ItemMasterForm");
    EXPECT_EQ(w->txtItemID->text(), "1001");
    EXPECT_EQ(w->txtItemName->text(), "Item 1001");
    EXPECT_EQ(w->txtOnHandQty->text(), "0");
    EXPECT_EQ(w->txtCostPrice->text(), "4");
    EXPECT_EQ(w->pmAdjustType->Text(), "IN");

    w->txtQtyAdjust->setText("0");
    w->cmdConfirm_Action();
    EXPECT_EQ(messages.boxes(), QStringList{"Please enter the Item Qty adjust before confirm"});
    w->txtQtyAdjust->setText("6");
    w->cmdConfirm_Action();
    EXPECT_EQ(messages.boxes().last(), "Update success");
    EXPECT_EQ(inHand(1001), 6);
    EXPECT_EQ(frmItemMaster::instance()->txtOnHand->text(), "6");
    EXPECT_EQ(frmItemMaster::instance()->txtStockValue->text(), "24.00");
    EXPECT_EQ(frmItemQtyAdjust::existing(), nullptr);  // closed after the adjustment
    delete w;
    delete frmItemMaster::existing();
}

TEST(QtyAdjust, ImportBooksOpeningStock)
{
    TempInstall install;
    addItem(1001, "1");
    addItem(1002, "3");
    addItem(1003, "2");
    EXPECT_EQ(modDBE::bookImportedOpeningStock(1001, "1", "Item 1001", 0, 4), 1);  // nothing due
    EXPECT_EQ(modDBE::bookImportedOpeningStock(1003, "2", "Item 1003", 5, 4), 1);
    EXPECT_EQ(count("select count(*) from item_qty_adjust"), 0);
    EXPECT_EQ(modDBE::bookImportedOpeningStock(1001, "1", "Item 1001", 3, 4), 1);
    EXPECT_EQ(modDBE::bookImportedOpeningStock(1002, "3", "Item 1002", 1, 9), 1);
    EXPECT_EQ(count("select count(*) from item_qty_adjust where adjust_type = 'IN' and out_qty = 0"), 2);
    EXPECT_EQ(count("select in_amount from item_qty_adjust where item_code = 'ITE1001'"), 12);
    EXPECT_EQ(modDBE::getProduct_Remain_Qty(1001), 3);
    EXPECT_EQ(modDBE::getProduct_Remain_Qty(1002), 1);
    EXPECT_EQ(count("select count(*) from stock_movement where Document_no = 'IQA1001'"), 1);
}

TEST(OpeningBalance, LookupUpdateAndProcessing)
{
    TempInstall install;
    addItem(1001, "1");
    addItem(1002, "4");
    addOB(1001, 10, 2);
    addOB(1002, 3, 1);
    ASSERT_EQ(modDBE::Update_Item_Master_Stock_In_Hand_Direct(1001, 10), 1);
    EXPECT_EQ(modDBE::get_Item_OB_Opening_Qty(1001), 10);
    EXPECT_EQ(modDBE::get_Item_OB_Opening_Qty(4711), 0);

    const auto process = [](int item, int qty, double price) {
        modDataType::Item_OB_Structure ob;
        ob.Item_Code = QStringLiteral("ITE%1").arg(item);
        ob.Opening_qty = qty;
        ob.Opening_Price = price;
        ob.Opening_Amount = qty * price;
        ob.Last_Update = modGlobal::toSeconds(QDate(2026, 3, 4), QTime(8, 0));
        return modDBE::processItemOB(item, ob);
    };
    // The stock in hand moves by the change of the opening quantity, once per processing.
    const struct {
        int qty;
        int inHand;
    } kSteps[] = {{12, 12}, {7, 7}, {7, 7}, {10, 10}};
    for (const auto& s : kSteps) {
        ASSERT_EQ(process(1001, s.qty, 2.5), 1);
        EXPECT_EQ(inHand(1001), s.inHand);
        EXPECT_EQ(modDBE::get_Item_OB_Opening_Qty(1001), s.qty);
    }
    EXPECT_EQ(value("select Last_Update from item_OB where item_code = 'ITE1001'").toString(), "2026-03-04 08:00:00");
    // A service item's opening figures change, its row does not.
    ASSERT_EQ(process(1002, 5, 1), 1);
    EXPECT_EQ(inHand(1002), 0);
    // No row: nothing written anywhere.
    addItem(1003, "1");
    EXPECT_EQ(process(1003, 5, 1), 0);
    EXPECT_EQ(inHand(1003), 0);
    // A failing stock update takes the opening figures back with it.
    exec("CREATE TRIGGER no_stock BEFORE UPDATE OF stock_in_hand ON item_master BEGIN SELECT RAISE(ABORT, 'boom'); END;");
    EXPECT_EQ(process(1001, 20, 1), 0);
    EXPECT_EQ(modDBE::get_Item_OB_Opening_Qty(1001), 10);
    exec("DROP TRIGGER no_stock;");

    exec("DROP TABLE item_OB;");
    EXPECT_EQ(modDBE::get_Item_OB_Opening_Qty(1001), 0);
    EXPECT_EQ(process(1001, 1, 1), 0);
    const QString log = install.logText();
    EXPECT_TRUE(log.contains("\tmodDBE.get_Item_OB_Opening_Qty() : Database Error: 1\n\n"));
    // An unreadable stored quantity stops the processing before anything is written.
    EXPECT_TRUE(log.contains("\tmodDBE.setItem_OB_Form() : Database Error: 1\n\n"));
    EXPECT_FALSE(log.contains("modDBE.Update_Item_OB()"));
}

TEST(OpeningBalance, WindowFillAndProcess)
{
    TempInstall install(withOwner());
    OwnerSession owner;
    ScriptedMessages messages;
    addItem(1001, "1");
    addItem(1002, "3");
    addOB(1001, 10, 2);
    addOB(1002, 0, 50);
    EXPECT_EQ(modDBE::setItem_OB_Form(4711), 0);
    EXPECT_EQ(frmItemOB::existing(), nullptr);  // not opened

    ASSERT_EQ(modDBE::setItem_OB_Form(1001), 1);
    frmItemOB* w = frmItemOB::instance();
    EXPECT_EQ(w->txtItemID->text(), "1001");
    EXPECT_EQ(w->txtItemName->text(), "Item 1001");
    EXPECT_EQ(w->txtOpeningQty->text(), "10");
    EXPECT_EQ(w->txtCostPrice->text(), "2");
    EXPECT_EQ(w->txtOpeningAmount->text(), "20");
    EXPECT_TRUE(w->txtOpeningQty->isEnabled());
    w->txtOpeningQty->setText("4");
    w->txtCostPrice->setText("2.5");
    w->txtOpeningAmount->setText("999");
    w->cmdProcess_Action();
    EXPECT_EQ(messages.boxes(), QStringList{"Update Item O/B Success"});
    EXPECT_EQ(frmItemOB::existing(), nullptr);  // closed after Process
    delete w;
    EXPECT_DOUBLE_EQ(value("select Opening_Amount from item_OB where item_code = 'ITE1001'").toDouble(), 10);
    EXPECT_EQ(inHand(1001), -6);  // 10 -> 4, from 0 in hand

    ASSERT_EQ(modDBE::setItem_OB_Form(1002), 1);
    w = frmItemOB::instance();
    EXPECT_EQ(w->txtOpeningQty->text(), "1");  // a rent item is one unit
    EXPECT_FALSE(w->txtOpeningQty->isEnabled());
    w->cmdProcess_Action();
    EXPECT_EQ(modDBE::get_Item_OB_Opening_Qty(1002), 1);
    EXPECT_EQ(inHand(1002), 1);
    delete w;
}
