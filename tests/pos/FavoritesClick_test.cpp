// A click on a favourite tile's picture: refusals, one more unit with the "+1" badge, the add-line
// dialog, quick sale and purchase orders.
#include "AddLineFixture.h"

using namespace addline;

class FavoritesClickTest : public AddLineTest {
protected:
    // The item on tile 3, then a press on its picture.
    void click(int itemId)
    {
        screen->lbItemID[3]->setText(QString::number(itemId));
        screen->imgItem_MouseDown(3, 10, 10);
    }

    bool badgeShown() const
    {
        return screen->lbPlusOne->isVisibleTo(screen->contentArea()) && screen->lbPlusOne->width() == 25
            && screen->tmrPlusOne->Mode() == Timer::Multiple;
    }

    // A stock line put on the unsaved invoice through the dialog.
    void listThroughDialog(int itemId, const QString& quantity, const QString& discountPerUnit)
    {
        frmInvAddItem* d = openDialog(itemId);
        d->txtInv_Qty->setText(quantity);
        d->txtTrade_Disc_Amt_Per_Qty->setText(discountPerUnit);
        d->cmdAdd_Click();
        ASSERT_FALSE(dialogOpen()) << messages.boxes().join("|").toStdString();
        flushDeletes();
    }
};

TEST_F(FavoritesClickTest, DeletedComesBeforeHold)
{
    addItem(1401, "1", 10);
    addItem(1402, "1", 10);
    exec("update item_master set item_void = 1, inactive_flag = 1 where item_id = 1401");
    exec("update item_master set inactive_flag = 1 where item_id = 1402");
    click(1401);
    click(1402);
    EXPECT_EQ(messages.dialogMessages(), (QStringList{"This item is marked as deleted", "This item is hold"}));
    EXPECT_EQ(messages.dialogs().front().actionCaption, "ok");
    EXPECT_EQ(messages.dialogs().front().icon, 0);
    EXPECT_FALSE(dialogOpen());
    EXPECT_FALSE(badgeShown());
}

// Quantity 2 at 10.00 with 1.00 discount becomes 3 with 1.50 discount and 28.50; the badge shows
// over the tile.
TEST_F(FavoritesClickTest, ListedItemGetsOneMoreUnitAndTheBadge)
{
    addItem(1403, "1", 10);
    receive(1403, 5, 4);
    listThroughDialog(1403, "2", "0.5");
    click(1403);
    EXPECT_FALSE(dialogOpen());
    ASSERT_EQ(screen->lbInv_Detail->ListCount(), 1);
    EXPECT_EQ(screen->lbInv_Detail->Cell(0, 8), "3");
    EXPECT_EQ(screen->lbInv_Detail->Cell(0, 10), "1.50");
    EXPECT_EQ(screen->lbInv_Detail->Cell(0, 11), "28.50");
    EXPECT_EQ(screen->lbTotalAmt->text(), "28.50");
    EXPECT_EQ(screen->lbBalanceAmt->text(), "28.50");
    EXPECT_TRUE(badgeShown());
    EXPECT_EQ(screen->lbPlusOne->pos(), screen->imgItem[3]->mapTo(screen->lbPlusOne->parentWidget(), QPoint(0, 0)));
    // The badge shrinks a pixel a tick and hides itself at width 0.
    for (int tick = 0; tick < 26; ++tick)
        screen->tmrPlusOne_Action();
    EXPECT_FALSE(screen->lbPlusOne->isVisibleTo(screen->contentArea()));
    EXPECT_EQ(screen->tmrPlusOne->Mode(), Timer::Off);
}

// A listed line without units has no discount per unit to carry: its discount stays as it is.
TEST_F(FavoritesClickTest, OneMoreUnitOnALineOfNoUnitsDividesByNothing)
{
    addItem(1413, "2", 10);
    modDataType::InvoiceDetailItemStructure line;
    line.ItemID = 1413;
    line.ItemName = "Item 1413";
    line.SalesFlag = "NON_STOCK_SALES";
    line.Qty = 0;
    line.Price = 10;
    line.DiscAmt = 1;
    line.Amount = -1;
    modGlobal::AddInvoiceDetailItemList(line);
    click(1413);
    EXPECT_EQ(screen->lbInv_Detail->Cell(0, 8), "1");
    EXPECT_EQ(screen->lbInv_Detail->Cell(0, 10), "1.00");
    EXPECT_EQ(screen->lbInv_Detail->Cell(0, 11), "9.00");
}

TEST_F(FavoritesClickTest, OutOfStockCountsTheListedUnitsOnSavedInvoicesToo)
{
    addItem(1404, "1", 10);
    receive(1404, 3, 4);
    listThroughDialog(1404, "2", "0");
    click(1404);
    EXPECT_EQ(screen->lbInv_Detail->Cell(0, 8), "3");
    click(1404);
    EXPECT_EQ(messages.boxes(), QStringList{"Out of stock"});
    EXPECT_EQ(screen->lbInv_Detail->Cell(0, 8), "3");

    screen->lbInv_No->setText("1005");  // the same list on a saved invoice
    messages.clear();
    click(1404);
    EXPECT_EQ(messages.boxes(), QStringList{"Out of stock"});
    EXPECT_FALSE(dialogOpen());
}

TEST_F(FavoritesClickTest, RentItemsOpenTheDialogOnTheRentPageAndAreListedOnce)
{
    setQuickSale(true);
    addItem(1405, "3", 20);
    receive(1405, 1, 100);
    click(1405);
    frmInvAddItem* d = frmInvAddItem::existing();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->PagePanel1->Value(), 1);
    EXPECT_EQ(d->txtItemType->text(), "RENT");
    EXPECT_EQ(d->txtRentPrice->text(), "20");
    EXPECT_EQ(d->txtPeriodQty->text(), "2");
    EXPECT_EQ(d->txtAmt->text(), "40.00");
    EXPECT_EQ(frmInvAddItemTestPeer::callerType(d), "INVOICE");
    EXPECT_EQ(screen->lbInv_Detail->ListCount(), 0);  // never a quick add
    EXPECT_FALSE(badgeShown());
    d->cmdAdd_Click();
    ASSERT_EQ(screen->lbInv_Detail->ListCount(), 1);
    flushDeletes();

    click(1405);
    EXPECT_EQ(messages.boxes(), QStringList{"Already exist in the invoice list"});
    EXPECT_FALSE(dialogOpen());
}

TEST_F(FavoritesClickTest, BookingsHaveNoStockCheck)
{
    resetScreen("BOOKING");
    addItem(1406, "1", 10);  // nothing in stock
    click(1406);
    EXPECT_TRUE(messages.boxes().isEmpty());
    ASSERT_TRUE(dialogOpen());
    EXPECT_EQ(frmInvAddItemTestPeer::callerType(frmInvAddItem::existing()), "BOOKING");
    EXPECT_EQ(frmInvAddItem::existing()->txtAvailableQty->text(), "0");
}

TEST_F(FavoritesClickTest, NonStockItemsHideTheAvailableQuantity)
{
    addItem(1407, "2", 10);
    click(1407);
    frmInvAddItem* d = frmInvAddItem::existing();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->txtItemType->text(), "NON-STOCK");
    EXPECT_FALSE(d->txtAvailableQty->isVisibleTo(d));
    EXPECT_FALSE(d->StaticText3->isVisibleTo(d));
    EXPECT_EQ(d->PagePanel1->Value(), 0);
}

TEST_F(FavoritesClickTest, QuickSaleAddsAtOnceOrLeavesTheRefusedDialogOpen)
{
    setQuickSale(true);
    addItem(1408, "1", 10);
    receive(1408, 5, 4);
    click(1408);
    EXPECT_FALSE(dialogOpen());
    ASSERT_EQ(screen->lbInv_Detail->ListCount(), 1);
    EXPECT_EQ(screen->lbInv_Detail->Cell(0, 8), "1");
    EXPECT_EQ(screen->lbTotalAmt->text(), "10.00");
    EXPECT_TRUE(badgeShown());
    flushDeletes();

    addItem(1409, "1", 10);
    receive(1409, 5, 4);
    setMinimumPrice(1409, 12);
    screen->tmrPlusOne->setMode(Timer::Off);
    screen->lbPlusOne->hide();
    click(1409);
    ASSERT_TRUE(dialogOpen());
    EXPECT_EQ(frmInvAddItem::existing()->txtItemID->text(), "1409");
    EXPECT_EQ(messages.dialogMessages(), QStringList{"The selling price is lower than the min. selling price"});
    EXPECT_EQ(screen->lbInv_Detail->ListCount(), 1);
    EXPECT_TRUE(badgeShown());
}

TEST_F(FavoritesClickTest, SavedInvoiceAlwaysOpensTheDialog)
{
    setQuickSale(true);
    addItem(1410, "1", 10);
    receive(1410, 5, 4);
    screen->lbInv_No->setText("1005");
    click(1410);
    EXPECT_TRUE(dialogOpen());
    EXPECT_EQ(screen->lbInv_Detail->ListCount(), 0);
    EXPECT_FALSE(badgeShown());
}

TEST_F(FavoritesClickTest, PurchaseOrders)
{
    resetScreen("PO");
    addItem(1411, "4", 10);
    addItem(1412, "1", 10);
    click(1411);
    EXPECT_EQ(messages.dialogMessages(), QStringList{"This type of item cannot be purchased from vendor"});

    // A stock item listed on the unsaved order gets one more unit at its listed price.
    screen->lbPO_Detail_List->AddRow(
        {"0", "", "1412", "Item 1412", "Item 1412", "", "2", "5.00", "10.00", "TAXABLE", "STOCK_SALES"});
    click(1412);
    EXPECT_EQ(screen->lbPO_Detail_List->Cell(0, 6), "3");
    EXPECT_EQ(modGlobal::leadingNumber(screen->lbPO_Detail_List->Cell(0, 8)), 15);
    EXPECT_EQ(screen->lbTotalAmt->text(), "15.00");
    EXPECT_TRUE(badgeShown());
    EXPECT_EQ(frmPOAddItem::existing(), nullptr);

    // Quick sale: an item not yet on the order is added through the hidden line dialog.
    setQuickSale(true);
    addItem(1414, "2", 10);
    screen->tmrPlusOne->setMode(Timer::Off);
    click(1414);
    ASSERT_EQ(screen->lbPO_Detail_List->ListCount(), 2);
    EXPECT_EQ(screen->lbPO_Detail_List->Cell(1, 2), "1414");
    EXPECT_EQ(screen->lbPO_Detail_List->Cell(1, 6), "1");
    EXPECT_TRUE(badgeShown());
}
