// The quantity adjustment reached from the item card's "Adjust", and the item pick list.
#include "ItemCardFixture.h"

#include "app/widgets/ListBox.h"

#include <QPainter>

using namespace itemtest;

namespace {

struct Ledger {
    int adjustments;
    int movements;
    int inHand;
    bool operator==(const Ledger&) const = default;
};

Ledger ledger(int itemId)
{
    return {count("select count(*) from item_qty_adjust"), count("select count(*) from stock_movement"),
            count("select stock_in_hand from item_master where item_id = ?1", itemId)};
}

}  // namespace

class QtyAdjustWindow : public ItemWindows {
protected:
    // Loads the item into the card and presses "Adjust".
    frmItemQtyAdjust* openAdjust(int itemId)
    {
        frmItemMaster* card = openCard();
        EXPECT_EQ(modDBE::setItemMasterForm_Master(itemId), 1);
        click(card->cmdAdjustOnHand);
        return frmItemQtyAdjust::existing();
    }
    // Types the quantity, chooses the direction and confirms.
    void confirm(frmItemQtyAdjust* w, const QString& direction, const QString& qty)
    {
        choose(w->pmAdjustType, direction);
        type(w->txtQtyAdjust, qty);
        click(w->cmdConfirm);
    }
};

TEST_F(QtyAdjustWindow, InAndOutWriteTheJournalTheLedgerAndTheItemFigures)
{
    addItem(1001, "1");
    frmItemQtyAdjust* w = openAdjust(1001);
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->windowTitle(), "Item Qty Adjust");
    EXPECT_EQ(w->size(), QSize(425, 400));
    EXPECT_EQ(w->callerType(), "ItemMasterForm");
    EXPECT_EQ(w->txtItemID->text(), "1001");
    EXPECT_EQ(w->txtOnHandQty->text(), "0");
    EXPECT_EQ(w->txtCostPrice->text(), "4");
    EXPECT_EQ(w->pmAdjustType->Text(), "IN");

    type(w->txtCostPrice, "2.50");
    confirm(w, "IN", "5");
    EXPECT_EQ(messages.boxes(), QStringList{"Update success"});
    EXPECT_EQ(frmItemQtyAdjust::existing(), nullptr);
    EXPECT_EQ(text("select adjust_code from item_qty_adjust"), "IQA1000");
    EXPECT_EQ(count("select in_qty from item_qty_adjust"), 5);
    EXPECT_DOUBLE_EQ(value("select in_amount from item_qty_adjust").toDouble(), 12.5);
    EXPECT_EQ(count("select out_qty from item_qty_adjust"), 0);
    EXPECT_EQ(count("select count(*) from stock_movement where Document_no = 'IQA1000' and Stock_Movement_Ref = "
                    "'IQA1000' and in_qty = 1 and in_price = 2.5 and document_type = 'IN'"),
              5);
    frmItemMaster* card = frmItemMaster::existing();
    EXPECT_EQ(card->txtOnHand->text(), "5");
    EXPECT_EQ(card->txtStockValue->text(), "12.50");
    EXPECT_EQ(card->txtAverageCost->text(), "2.50");

    // OUT 3 of 5 at the window's price; OUT 3 more of the 2 left is refused, nothing written.
    flushDeletes();
    w = openAdjust(1001);
    confirm(w, "OUT", "3");
    EXPECT_EQ(messages.boxes().last(), "Update success");
    EXPECT_EQ(text("select adjust_code from item_qty_adjust where adjust_type = 'OUT'"), "IQA1001");
    EXPECT_EQ(count("select count(*) from stock_movement where document_type = 'OUT' and Document_no = 'IQA1001'"), 3);
    EXPECT_EQ(card->txtOnHand->text(), "2");
    flushDeletes();
    w = openAdjust(1001);
    const Ledger before = ledger(1001);
    confirm(w, "OUT", "3");
    EXPECT_EQ(messages.boxes().last(), "Don't have enough item to out");
    EXPECT_EQ(frmItemQtyAdjust::existing(), w);  // stays open, as typed
    EXPECT_EQ(w->txtQtyAdjust->text(), "3");
    EXPECT_EQ(ledger(1001), before);

    // The on-hand figure may disagree with the ledger: OUT needs that many unsold units.
    exec("update item_master set stock_in_hand = 10 where item_id = 1001");
    click(w->cmdCancel);
    flushDeletes();
    w = openAdjust(1001);
    EXPECT_EQ(w->txtOnHandQty->text(), "10");
    confirm(w, "OUT", "4");
    EXPECT_EQ(messages.boxes().last(), "Don't have enough item to out");
    EXPECT_EQ(count("select count(*) from item_qty_adjust"), before.adjustments);
    EXPECT_EQ(count("select count(*) from stock_movement"), before.movements);
}

TEST_F(QtyAdjustWindow, RefusedQuantitiesAndTheRentRuleWriteNothing)
{
    addItem(1001, "1");
    addItem(1002, "3");
    frmItemQtyAdjust* w = openAdjust(1001);
    for (const char* qty : {"", "0", "abc", "-2", "1.5"}) {
        messages.clear();
        confirm(w, "IN", qty);
        EXPECT_EQ(messages.boxes(), QStringList{"Please enter the Item Qty adjust before confirm"}) << qty;
    }
    EXPECT_EQ(ledger(1001), (Ledger{0, 0, 0}));
    QTest::keyClick(w->txtQtyAdjust, Qt::Key_Escape);  // Esc closes as Cancel does
    EXPECT_EQ(frmItemQtyAdjust::existing(), nullptr);
    flushDeletes();

    const QString rent = QStringLiteral(
        "Due to reservation management and control, the qty of each item for rent must have unigue ID, so the on hand "
        "qty must be 0 or 1");
    w = openAdjust(1002);
    confirm(w, "IN", "2");
    EXPECT_EQ(messages.boxes().last(), rent);
    EXPECT_EQ(ledger(1002), (Ledger{0, 0, 0}));
    confirm(w, "IN", "1");
    EXPECT_EQ(messages.boxes().last(), "Update success");
    EXPECT_EQ(ledger(1002), (Ledger{1, 1, 1}));
    flushDeletes();
    w = openAdjust(1002);
    confirm(w, "IN", "1");
    EXPECT_EQ(messages.boxes().last(), rent);
    confirm(w, "OUT", "2");
    EXPECT_EQ(messages.boxes().last(), rent);
    EXPECT_EQ(ledger(1002), (Ledger{1, 1, 1}));
    confirm(w, "OUT", "1");
    EXPECT_EQ(messages.boxes().last(), "Update success");
    EXPECT_EQ(count("select stock_in_hand from item_master where item_id = 1002"), 0);

    // A cashier's Confirm is refused at the press.
    flushDeletes();
    w = openAdjust(1002);
    Session::logIn(1001, QStringLiteral("Cashier"));
    const Ledger before = ledger(1002);
    confirm(w, "IN", "1");
    EXPECT_EQ(messages.dialogMessages().last(), "Only administrator can change the item information.");
    EXPECT_EQ(ledger(1002), before);
}

TEST_F(QtyAdjustWindow, AdjustOnAnUnsavedItemAsksToSaveFirst)
{
    frmItemMaster* card = openCard();
    card->cmdAdjustOnHand->show();  // as after a load; the card is then started over
    click(card->cmdAddNew);
    card->cmdAdjustOnHand_Action();
    EXPECT_EQ(messages.boxes(), QStringList{"Please complete the add item first"});
    EXPECT_EQ(frmItemQtyAdjust::existing(), nullptr);
}

// ---- the item list ---------------------------------------------------------------------------------

class ItemPickList : public ItemWindows {
protected:
    void SetUp() override
    {
        ItemWindows::SetUp();
        ModalRunner::setHook([this](QWidget* w) {
            modal.push_back(w);
            if (onModal)
                onModal(static_cast<frmItemList*>(w));
        });
    }
    void written(int itemId, int daysAgo)
    {
        const double day = modGlobal::toSeconds(modGlobal::dateOfSeconds(modGlobal::nowSeconds()));
        SqlStatement q = db().prepare("update item_master set last_update = ?1 where item_id = ?2");
        q.bindAll(modGlobal::toSqlDateTime(day - daysAgo * 86400.0 + 23 * 3600 + 59 * 60), itemId);
        ASSERT_TRUE(q.exec());
    }
    QStringList ids(frmItemList* list)
    {
        QStringList out;
        for (int r = 0; r < list->lbItemList->ListCount(); ++r)
            out << list->lbItemList->Cell(r, 0);
        out.sort();
        return out;
    }
    std::vector<QWidget*> modal;
    std::function<void(frmItemList*)> onModal;
};

TEST_F(ItemPickList, ListsTheLast730DaysAndAPickLoadsTheItemCard)
{
    addItem(1001, "1");
    addItem(1002, "1");
    addItem(1003, "1");
    addItem(1004, "1");
    written(1001, 0);
    written(1002, 730);
    written(1003, 731);
    written(1004, -1);  // tomorrow
    frmItemMaster* card = openCard();

    onModal = [&](frmItemList* list) {
        EXPECT_TRUE(list->isVisible());
        EXPECT_EQ(QApplication::activeModalWidget(), list);
        EXPECT_EQ(list->windowTitle(), "Item List");
        EXPECT_EQ(list->lbItemList->Heading(0), "Item ID");
        EXPECT_EQ(ids(list), (QStringList{"1001", "1002"}));
        // Typing in the search field changes nothing.
        QTest::keyClicks(list->txtItemSearch, "zzz");
        EXPECT_EQ(list->lbItemList->ListCount(), 2);
        // Even rows shaded, odd rows white.
        QImage cell(10, 10, QImage::Format_RGB32);
        cell.fill(Qt::white);
        QPainter g(&cell);
        EXPECT_FALSE(list->lbItemList_CellBackgroundPaint(g, 0, 0, cell.size()));
        g.end();
        EXPECT_EQ(cell.pixelColor(5, 5), QColor(0xF3, 0xF3, 0xF3));
        cell.fill(Qt::white);
        g.begin(&cell);
        list->lbItemList_CellBackgroundPaint(g, 1, 0, cell.size());
        g.end();
        EXPECT_EQ(cell.pixelColor(5, 5), QColor(Qt::white));
        // The list takes the focus: row 0 is selected; Return picks it.
        list->activateWindow();
        QApplication::processEvents();
        QTest::keyClick(list->txtItemSearch, Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), list->lbItemList);
        EXPECT_EQ(list->lbItemList->ListIndex(), 0);
        const QString picked = list->lbItemList->Cell(0, 0);
        QTest::keyClick(list->lbItemList, Qt::Key_Return);
        EXPECT_EQ(frmItemList::existing(), nullptr);
        EXPECT_EQ(card->txtItem_ID->text(), picked);
    };
    EXPECT_EQ(frmItemList::instance()->setItemSearchListCallerType("ItemMaster"), 0);
    ASSERT_EQ(modal.size(), 1u);
    flushDeletes();

    // Exit picks nothing; a caller the list does not serve leaves it open on a double click.
    onModal = [&](frmItemList* list) {
        list->lbItemList->setListIndex(1);
        list->lbItemList_DoubleClick();
        EXPECT_EQ(frmItemList::existing(), list);
        QTest::keyClick(list->lbItemList, Qt::Key_Escape);  // Esc has no meaning here
        EXPECT_EQ(frmItemList::existing(), list);
        click(list->cmdExit);
        EXPECT_EQ(frmItemList::existing(), nullptr);
    };
    const QString shown = card->txtItem_ID->text();
    frmItemList::instance()->setItemSearchListCallerType("SomethingElse");
    EXPECT_EQ(card->txtItem_ID->text(), shown);
}
