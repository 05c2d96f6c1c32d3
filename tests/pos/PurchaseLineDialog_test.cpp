// The purchase-order line dialog as the cashier uses it: opened by a product pick in
// purchase-order mode, the quantity typed, added to an unsaved or a saved order, refused, left.
#include "LinesFixture.h"
#include "app/widgets/TextField.h"
#include "data/GoodsReceiveTestData.h"
#include "pos/modDBE_purchase_ui.h"

#include <QApplication>
#include <QCheckBox>

namespace {

class PurchaseLineDialog : public LinesTest {
protected:
    void SetUp() override
    {
        LinesTest::SetUp();
        setQuickSale(false);
        screen->Current_Form_Type = QStringLiteral("PO");
    }

    void addItem(int id, double cost, const QString& type = "1", const QString& desc = "Oak")
    {
        modDataType::Item_Master_Structure r = itemtest::makeItem(id, type);
        r.PO_cost = cost;
        r.Item_Desc = desc;
        r.Part_No = QStringLiteral("PN-%1").arg(id);
        ASSERT_EQ(modDBE::Insert_Item_Master_WithOut_Image(r), 1);
    }

    // Picks the item in the product list as the cashier does (Return on the row).
    frmPOAddItem* pick(int itemId)
    {
        screen->lbPoductList->DeleteAllRows();
        listProduct(itemId);
        screen->lbPoductList->setListIndex(0);
        SalesScreenLinesTestPeer::takeSelectedProduct(screen);
        return frmPOAddItem::existing();
    }

    void typeQuantity(frmPOAddItem* w, const QString& text)
    {
        w->txtOrderQty->selectAll();
        QTest::keyClick(w->txtOrderQty, Qt::Key_Backspace);
        QTest::keyClicks(w->txtOrderQty, text);
    }

    static QVariant cell(const QString& sql) { return itemtest::value(sql); }

    static void addCashier(int id)
    {
        modDataType::User_Master_Structure u;
        u.user_identity = id;
        u.User_No = QStringLiteral("EMP%1").arg(id);
        u.User_ID = QStringLiteral("cashier");
        u.User_Name = QStringLiteral("Cashier");
        u.User_Password = QStringLiteral("pw");
        u.cashierflag = 1;
        ASSERT_EQ(modDBE::Insert_User_Master(u), 1);
    }
};

}  // namespace

TEST_F(PurchaseLineDialog, OpensOnTheItemAndTheAmountFollowsTheQuantity)
{
    addItem(3100, 12.5);
    QPointer<frmPOAddItem> w = pick(3100);
    ASSERT_TRUE(w && w->isVisible());
    EXPECT_EQ(w->windowTitle(), "Add Purchase Order Item");
    EXPECT_EQ(w->callerType(), "PO");
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);  // not modal
    EXPECT_EQ(w->focusWidget(), w->txtOrderQty);
    EXPECT_EQ(w->txtOrderQty->selectedText(), "1");
    EXPECT_EQ(w->txtItemID->text(), "3100");
    EXPECT_EQ(w->txtItemDesc->text(), "Oak");
    EXPECT_EQ(w->txtPurchasePrice->text(), "12.50");
    EXPECT_EQ(w->txtTotalAmount->text(), "12.50");
    EXPECT_TRUE(w->chbTaxable->isChecked());

    // Typed texts: the amount follows a number of 0 or more and keeps its text otherwise.
    const std::pair<const char*, const char*> cases[] = {
        {"3", "37.5"}, {"", "37.5"}, {"abc", "37.5"}, {"-3", "37.5"}, {"0", "0"}, {"2.9", "25"},
    };
    for (const auto& [typed, amount] : cases) {
        typeQuantity(w, QString::fromLatin1(typed));
        EXPECT_EQ(w->txtTotalAmount->text(), amount) << typed;
    }
    w->txtOrderQty->setText("99999999999");  // beyond the whole-number range: no amount
    EXPECT_EQ(w->txtTotalAmount->text(), "25");
    EXPECT_TRUE(screen->lbPO_Detail_List->ListCount() == 0);
}

TEST_F(PurchaseLineDialog, AddsALineToAnUnsavedOrderOnReturnOnEnterOrByClick)
{
    addItem(3101, 12.5, "3");
    addItem(3102, 4, "1", QString());
    addItem(3103, 2, "1");
    const int storedLines = itemtest::count("select count(*) from LPO_Detail");

    frmPOAddItem* w = pick(3101);
    typeQuantity(w, "3");
    QTest::keyClick(w->txtOrderQty, Qt::Key_Return);
    flushDeletes();
    EXPECT_EQ(frmPOAddItem::existing(), nullptr);
    ListBox* list = screen->lbPO_Detail_List;
    ASSERT_EQ(list->ListCount(), 1);
    EXPECT_EQ(list->RowCells(0), (QStringList{"0", "", "3101", "PN-3101", "Item 3101", "Item 3101 - Oak", "3", "12.50",
                                              "37.50", "TAXABLE", "RENT_SALES"}));

    w = pick(3102);
    w->chbTaxable->setChecked(false);
    typeQuantity(w, "2");
    QTest::keyClick(w->txtOrderQty, Qt::Key_Enter, Qt::KeypadModifier);
    flushDeletes();
    ASSERT_EQ(list->ListCount(), 2);
    EXPECT_EQ(list->Cell(1, 5), "Item 3102");  // no description: the name alone
    EXPECT_EQ(list->Cell(1, 9), "EXEMPTED");

    w = pick(3103);
    QTest::mouseClick(w->cmdAdd, Qt::LeftButton);
    flushDeletes();
    ASSERT_EQ(list->ListCount(), 3);
    EXPECT_EQ(screen->lbSubTotal->text(), "47.50");
    EXPECT_EQ(screen->lbTotalAmt->text(), "47.50");
    EXPECT_EQ(screen->lbBalanceAmt->text(), screen->lbTotalAmt->text());
    EXPECT_EQ(itemtest::count("select count(*) from LPO_Detail"), storedLines);  // nothing stored yet
}

TEST_F(PurchaseLineDialog, AnAmountOfZeroOrLessIsRefusedAndTheDialogStays)
{
    addItem(3104, 12.5);
    addItem(3105, 0);
    const struct {
        int item;
        const char* qty;
    } cases[] = {{3104, "0"}, {3104, "-2"}, {3104, "abc"}, {3105, "5"}};
    for (const auto& c : cases) {
        messages.clear();
        QPointer<frmPOAddItem> w = pick(c.item);
        typeQuantity(w, QString::fromLatin1(c.qty));
        QTest::mouseClick(w->cmdAdd, Qt::LeftButton);
        flushDeletes();
        EXPECT_EQ(messages.boxes(), QStringList{"The purchase order qty cannot be <=0"}) << c.qty;
        ASSERT_FALSE(w.isNull());
        EXPECT_TRUE(w->isVisible());
        EXPECT_EQ(w->focusWidget(), w->txtOrderQty);
        EXPECT_EQ(w->txtOrderQty->selectedText(), w->txtOrderQty->text());
        EXPECT_EQ(screen->lbPO_Detail_List->ListCount(), 0);
        // Esc leaves without adding; the next opening starts over with "1".
        QTest::keyClick(w, Qt::Key_Escape);
        flushDeletes();
        EXPECT_TRUE(w.isNull());
    }
    frmPOAddItem* w = pick(3104);
    EXPECT_EQ(w->txtOrderQty->text(), "1");
    QTest::mouseClick(w->cmdCancel, Qt::LeftButton);
    flushDeletes();
    EXPECT_EQ(frmPOAddItem::existing(), nullptr);
    EXPECT_EQ(screen->lbPO_Detail_List->ListCount(), 0);
}

TEST_F(PurchaseLineDialog, QuickSaleAddsUnseenAndARefusedQuickAddLeavesNoHiddenDialog)
{
    addItem(3106, 6);
    addItem(3107, 0);
    setQuickSale(true);
    pick(3106);
    flushDeletes();
    EXPECT_EQ(frmPOAddItem::existing(), nullptr);
    ASSERT_EQ(screen->lbPO_Detail_List->ListCount(), 1);
    EXPECT_EQ(screen->lbPO_Detail_List->Cell(0, 8), "6.00");

    pick(3107);  // price 0: refused
    flushDeletes();
    EXPECT_EQ(messages.boxes(), QStringList{"The purchase order qty cannot be <=0"});
    EXPECT_EQ(frmPOAddItem::existing(), nullptr);
    for (QWidget* top : QApplication::topLevelWidgets())
        EXPECT_FALSE(top->isVisible() && top->objectName() == "frmPOAddItem");
    EXPECT_EQ(screen->lbPO_Detail_List->ListCount(), 1);
}

TEST_F(PurchaseLineDialog, ASavedOrderStoresTheLineTotalsBalanceAndQuantityOnOrderAndKeepsItsDatesAndCurrency)
{
    using grtest::addLine;
    addItem(3110, 32.5);
    grtest::addOrder(1005, "VEC1000", "Acme", 30, 0);
    itemtest::exec("update LPO_master set LPO_Date = '2024-02-01 08:00:00', LPO_Due_Date = '2024-03-01 08:00:00', "
                   "currency_code = '0', currency_symbol = 'EUR', last_update = '2024-02-01 08:00:00' "
                   "where LPO_identity = 1005");
    // Other lines of the item: open on another order, voided, settled, voided and then settled.
    addLine({.id = 1000, .orderId = 1001, .itemId = 3110, .orderedQty = 2});
    addLine({.id = 1001, .orderId = 1001, .itemId = 3110, .orderedQty = 5, .voidQty = 5});
    addLine({.id = 1002, .orderId = 1001, .itemId = 3110, .orderedQty = 3, .receivedQty = 3});
    addLine({.id = 1003, .orderId = 1001, .itemId = 3110, .orderedQty = 4, .receivedQty = 4, .voidQty = 4});
    modDBE::setPO_Form_Master(1005);
    ASSERT_EQ(screen->lbPO_No->text(), "1005");
    ASSERT_EQ(screen->lbCurrency->text(), "EUR");

    frmPOAddItem* w = pick(3110);
    typeQuantity(w, "4");
    QTest::mouseClick(w->cmdAdd, Qt::LeftButton);
    flushDeletes();
    EXPECT_EQ(frmPOAddItem::existing(), nullptr);
    EXPECT_TRUE(messages.boxes().isEmpty());

    // The stored line and its audit line.
    EXPECT_EQ(itemtest::count("select count(*) from LPO_Detail where lpo_no = 'LPO1005'"), 1);
    const QString where = QStringLiteral(" from LPO_Detail where lpo_detail_id = 1004");
    EXPECT_EQ(cell("select item_code" + where).toString(), "ITE3110");
    EXPECT_EQ(cell("select lpo_qty" + where).toInt(), 4);
    EXPECT_DOUBLE_EQ(cell("select LPO_fc_item_amount" + where).toDouble(), 130);
    EXPECT_DOUBLE_EQ(cell("select LPO_item_amount" + where).toDouble(), 0);
    EXPECT_EQ(cell("select unit_name" + where).toString(), "EACH");
    EXPECT_EQ(cell("select Unit_code" + where).toString(), "0");
    EXPECT_EQ(cell("select unit_qty" + where).toInt(), 1);
    EXPECT_EQ(cell("select received_qty" + where).toInt(), 0);
    EXPECT_EQ(cell("select void_qty" + where).toInt(), 0);
    EXPECT_EQ(cell("select item_type" + where).toString(), "STOCK_SALES");
    EXPECT_TRUE(install->logText().contains(
        "\tmodDBE.Insert_LPO_Detail: : PO No:LPO1005, Item Code:ITE3110, PO Qty:4, Unit Price:32.5, Item Amt:130"));

    // The header: totals and the balance less what was paid; dates and currency as they were.
    const QString header = QStringLiteral(" from LPO_master where LPO_identity = 1005");
    EXPECT_DOUBLE_EQ(cell("select lpo_subtotal" + header).toDouble(), 130);
    EXPECT_DOUBLE_EQ(cell("select LPO_fc_total_Amount" + header).toDouble(), 130);
    EXPECT_DOUBLE_EQ(cell("select balance_amount" + header).toDouble(), 100);
    EXPECT_EQ(cell("select LPO_Date" + header).toString(), "2024-02-01 08:00:00");
    EXPECT_EQ(cell("select LPO_Due_Date" + header).toString(), "2024-03-01 08:00:00");
    EXPECT_EQ(cell("select currency_symbol" + header).toString(), "EUR");
    EXPECT_EQ(cell("select currency_code" + header).toString(), "0");

    // The screen shows what is stored.
    EXPECT_EQ(screen->lbBalanceAmt->text(), "100.00");
    EXPECT_EQ(screen->lbCurrency->text(), "EUR");
    ASSERT_EQ(screen->lbPO_Detail_List->ListCount(), 1);
    EXPECT_EQ(screen->lbPO_Detail_List->Cell(0, 0), "1004");

    // On order: 2 still to come on the other order and the 4 just ordered.
    EXPECT_EQ(itemtest::count("select purchase_order_qty from item_master where item_id = 3110"), 6);

    // The same item again is a second line.
    w = pick(3110);
    QTest::keyClick(w->txtOrderQty, Qt::Key_Return);
    flushDeletes();
    EXPECT_EQ(itemtest::count("select count(*) from LPO_Detail where lpo_no = 'LPO1005'"), 2);
    EXPECT_EQ(itemtest::count("select purchase_order_qty from item_master where item_id = 3110"), 7);
}

TEST_F(PurchaseLineDialog, ASavedOrderTakesLinesOnlyFromAnAdministratorAndAFailedStoreKeepsNothing)
{
    addItem(3111, 10);
    grtest::addOrder(1006, "VEC1000", "Acme", 0, 5);
    modDBE::setPO_Form_Master(1006);

    addCashier(1001);
    Session::logIn(1001, QStringLiteral("Cashier"));
    QPointer<frmPOAddItem> w = pick(3111);
    QTest::mouseClick(w->cmdAdd, Qt::LeftButton);
    EXPECT_EQ(messages.boxes(), QStringList{"Only administrator can create PO."});
    EXPECT_EQ(itemtest::count("select count(*) from LPO_Detail"), 0);
    ASSERT_FALSE(w.isNull());
    QTest::keyClick(w, Qt::Key_Escape);
    flushDeletes();

    Session::logIn(1000, QStringLiteral("ADMIN"));
    messages.clear();
    itemtest::exec("create trigger no_qty before update of purchase_order_qty on item_master "
                   "begin select raise(abort, 'locked'); end;");
    w = pick(3111);
    QTest::mouseClick(w->cmdAdd, Qt::LeftButton);
    ASSERT_EQ(messages.boxes().size(), 1);
    EXPECT_TRUE(messages.boxes()[0].startsWith("The item was not added to the purchase order"));
    EXPECT_EQ(itemtest::count("select count(*) from LPO_Detail"), 0);
    EXPECT_DOUBLE_EQ(cell("select balance_amount from LPO_master where LPO_identity = 1006").toDouble(), 5);
    EXPECT_EQ(screen->lbPO_Detail_List->ListCount(), 0);
    EXPECT_TRUE(w && w->isVisible());
}
