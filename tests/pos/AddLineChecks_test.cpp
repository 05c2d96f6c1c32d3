// Checking and adding a line to the unsaved document: quantity, minimum price, rent period, stock and
// slot refusals, and the line with its totals and balance.
#include "AddLineFixture.h"
#include "data/ReceiptTestData.h"

using namespace addline;

TEST_F(AddLineTest, QuantityNotAboveZeroIsRefusedAndResetToOne)
{
    addItem(1101, "1", 10);
    receive(1101, 5, 4);
    for (const char* quantity : {"0", "", "-1", "0.5", "abc"}) {
        frmInvAddItem* d = openDialog(1101);
        d->txtInv_Qty->setText(quantity);
        messages.clear();
        d->cmdAdd_Click();
        EXPECT_EQ(messages.boxes(), QStringList{"The Qty of Item should not be 0"}) << quantity;
        EXPECT_EQ(d->txtInv_Qty->text(), "1") << quantity;
        EXPECT_TRUE(dialogOpen()) << quantity;
        EXPECT_EQ(screen->lbInv_Detail->ListCount(), 0) << quantity;
        d->cmdCancel_Action();
        flushDeletes();
    }
}

TEST_F(AddLineTest, NetPriceBelowTheMinimumIsRefused)
{
    addItem(1102, "1", 10);
    receive(1102, 5, 4);
    setMinimumPrice(1102, 9);

    frmInvAddItem* d = openDialog(1102);
    d->txtTrade_Disc_Amt_Per_Qty->setText("1.01");  // net 8.99
    d->cmdAdd_Click();
    ASSERT_EQ(messages.dialogs().size(), 1u);
    const MessageDialogRequest& refusal = messages.dialogs().front();
    EXPECT_EQ(refusal.message, "The selling price is lower than the min. selling price");
    EXPECT_EQ(refusal.explanation, "The min. selling price is 9.00");
    EXPECT_EQ(refusal.actionCaption, "ok");
    EXPECT_FALSE(refusal.showCancel);
    EXPECT_EQ(refusal.icon, 3);
    EXPECT_TRUE(dialogOpen());
    EXPECT_EQ(screen->lbInv_Detail->ListCount(), 0);

    d->txtTrade_Disc_Amt_Per_Qty->setText("1");  // net 9: equal passes
    d->cmdAdd_Click();
    EXPECT_EQ(messages.dialogs().size(), 1u);
    EXPECT_EQ(screen->lbInv_Detail->ListCount(), 1);
    EXPECT_FALSE(dialogOpen());
}

TEST_F(AddLineTest, RentPriceBelowTheMinimumAndRentPeriodsAreRefused)
{
    addItem(1103, "3", 20);
    receive(1103, 1, 100);
    setMinimumPrice(1103, 15);

    frmInvAddItem* d = openDialog(1103);
    d->txtRentPrice->setText("14.99");
    d->cmdAdd_Click();
    ASSERT_EQ(messages.dialogs().size(), 1u);
    EXPECT_EQ(messages.dialogs().front().message, "The rent price is lower than the min. rent price");
    EXPECT_EQ(messages.dialogs().front().explanation, "The min. rent price is 15.00");

    d->txtRentPrice->setText("15");
    setPeriod(d, at(2026, 5, 4, 10), at(2026, 5, 4, 10));
    d->pmTimeRule_Change();  // count 0
    d->cmdAdd_Click();
    setPeriod(d, at(2026, 5, 4, 10), at(2026, 5, 4, 10, 30));
    d->pmTimeRule_Change();  // count 1: under an hour
    d->cmdAdd_Click();
    EXPECT_EQ(messages.boxes(), (QStringList{"Wrong period select !", "The minimum period of hourly base is 1 hour !"}));
    EXPECT_EQ(screen->lbInv_Detail->ListCount(), 0);
    EXPECT_TRUE(dialogOpen());

    // Two half hours are enough.
    setPeriod(d, at(2026, 5, 4, 10), at(2026, 5, 4, 11));
    d->pmTimeRule_Change();
    d->cmdAdd_Click();
    EXPECT_EQ(screen->lbInv_Detail->ListCount(), 1);
}

TEST_F(AddLineTest, ServiceLineNeedsNoPeriod)
{
    addItem(1104, "4", 20);
    frmInvAddItem* d = openDialog(1104);
    setPeriod(d, at(2026, 5, 4, 10), at(2026, 5, 4, 10));
    d->pmTimeRule_Change();
    d->cmdAdd_Click();
    EXPECT_TRUE(messages.boxes().isEmpty());
    ASSERT_EQ(screen->lbInv_Detail->ListCount(), 1);
    EXPECT_EQ(screen->lbInv_Detail->Cell(0, 7), "SERVICE_SALES");
}

TEST_F(AddLineTest, StockLineBeyondTheAvailableQuantityIsRefusedOnInvoicesOnly)
{
    addItem(1105, "1", 10);
    receive(1105, 3, 4);
    frmInvAddItem* d = openDialog(1105);
    EXPECT_EQ(d->txtAvailableQty->text(), "3");
    d->txtInv_Qty->setText("4");
    d->cmdAdd_Click();
    EXPECT_EQ(messages.boxes(), QStringList{"Not enough item Qty available"});
    EXPECT_EQ(screen->lbInv_Detail->ListCount(), 0);
    EXPECT_TRUE(dialogOpen());
    d->txtInv_Qty->setText("3");
    d->cmdAdd_Click();
    ASSERT_EQ(screen->lbInv_Detail->ListCount(), 1);
    EXPECT_EQ(screen->lbInv_Detail->Cell(0, 8), "3");
    flushDeletes();

    // A booking reserves nothing from stock.
    resetScreen("BOOKING");
    messages.clear();
    d = openDialog(1105, "BOOKING");
    d->txtInv_Qty->setText("9");
    d->cmdAdd_Click();
    EXPECT_TRUE(messages.boxes().isEmpty());
    EXPECT_EQ(screen->lbBooking_Detail_List->ListCount(), 1);
}

TEST_F(AddLineTest, RentPeriodTakenIsRefusedWithTheModesWording)
{
    addItem(1106, "3", 20);
    receive(1106, 1, 100);
    ASSERT_EQ(modDBE::InsertBookedSlot(1106, at(2026, 5, 4, 11), at(2026, 5, 4, 13), 1, 2000, 0), 0);

    frmInvAddItem* d = openDialog(1106);
    setPeriod(d, at(2026, 5, 4, 10), at(2026, 5, 4, 12));
    d->pmTimeRule_Change();
    d->cmdAdd_Click();
    resetScreen("BOOKING");
    d->setInvoiceItemListCallerType("BOOKING");
    d->cmdAdd_Click();
    EXPECT_EQ(messages.boxes(),
              (QStringList{"The selected period for rent is not available, please select the rent period again",
                           "The selected period for Rent is not available, please select the Rent period again"}));
    EXPECT_EQ(screen->lbInv_Detail->ListCount() + screen->lbBooking_Detail_List->ListCount(), 0);

    // Ending as the other rental starts leaves the item free.
    setPeriod(d, at(2026, 5, 4, 9), at(2026, 5, 4, 11));
    d->pmTimeRule_Change();
    d->cmdAdd_Click();
    ASSERT_EQ(screen->lbBooking_Detail_List->ListCount(), 1);
    EXPECT_EQ(screen->lbBooking_Detail_List->Cell(0, 5),
              "Item 1106 (Rent Date: 2026-05-04 09:00:00 - 2026-05-04 11:00:00)");
}

// The line that goes onto an unsaved invoice, its totals and its balance.
TEST_F(AddLineTest, UnsavedInvoiceGetsTheLineTotalsAndBalance)
{
    addItem(1107, "1", 12.5, "Lamp");
    exec("update item_master set item_desc = 'red' where item_id = 1107");
    receive(1107, 5, 4);
    frmInvAddItem* d = openDialog(1107);
    d->txtInv_Qty->setText("2");
    d->txtTrade_Disc_Amt_Per_Qty->setText("1.25");
    d->txtInv_Qty_KeyDown(13);  // Return in the quantity field adds

    EXPECT_FALSE(dialogOpen());
    ASSERT_EQ(screen->lbInv_Detail->ListCount(), 1);
    const ListBox* list = screen->lbInv_Detail;
    EXPECT_EQ(list->Cell(0, 4), "1107");
    EXPECT_EQ(list->Cell(0, 5), "Lamp - red");
    EXPECT_EQ(list->Cell(0, 6), "Taxable");
    EXPECT_EQ(list->Cell(0, 7), "STOCK_SALES");
    EXPECT_EQ(list->Cell(0, 8), "2");
    EXPECT_EQ(modGlobal::leadingNumber(list->Cell(0, 9)), 12.5);
    EXPECT_EQ(list->Cell(0, 10), "2.50");
    EXPECT_EQ(list->Cell(0, 11), "22.50");
    EXPECT_EQ(screen->lbTotalAmt->text(), "22.50");
    EXPECT_EQ(screen->lbBalanceAmt->text(), "22.50");
}

TEST_F(AddLineTest, InvoiceFromABookingOwesItsTotalLessTheOpenDeposit)
{
    addItem(1108, "2", 100);
    // A deposit of 40 on booking 1500 that is still open.
    receipttest::addReceiptWithCredit(3000, "BKG1500", 40, 40);
    ASSERT_EQ(modDBE::getBooking_Remain_Deposit(1500), 40);

    screen->lbInv_Ref_No->setText("1500");
    frmInvAddItem* d = openDialog(1108);
    d->cmdAdd_Click();
    EXPECT_EQ(screen->lbTotalAmt->text(), "100.00");
    EXPECT_EQ(modGlobal::leadingNumber(screen->lbBalanceAmt->text()), 60);
}

TEST_F(AddLineTest, UnknownCallerTypeAddsNothing)
{
    addItem(1109, "2", 10);
    frmInvAddItem* d = openDialog(1109, "PO");
    d->cmdAdd_Click();
    EXPECT_TRUE(dialogOpen());
    EXPECT_EQ(screen->lbInv_Detail->ListCount(), 0);
    EXPECT_EQ(screen->lbBooking_Detail_List->ListCount(), 0);
}

// A typed fraction becomes whole units; discount and amount both count those units.
TEST_F(AddLineTest, FractionalQuantityCountsWholeUnits)
{
    addItem(1110, "2", 10);
    frmInvAddItem* d = openDialog(1110);
    d->txtInv_Qty->setText("2.5");
    d->txtTrade_Disc_Amt_Per_Qty->setText("1");
    d->cmdAdd_Click();
    ASSERT_EQ(screen->lbInv_Detail->ListCount(), 1);
    EXPECT_EQ(screen->lbInv_Detail->Cell(0, 8), "2");
    EXPECT_EQ(screen->lbInv_Detail->Cell(0, 10), "2.00");
    EXPECT_EQ(screen->lbInv_Detail->Cell(0, 11), "18.00");
}
