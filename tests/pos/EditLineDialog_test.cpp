// The line-edit dialog as the cashier uses it: a listed line opened from its list, edited by typing
// into the shown dialog, and "Done" with its refusals, the rewritten line, the totals and balance.
#include "LinesFixture.h"
#include "data/ReceiptTestData.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

namespace {

class EditLineDialogTest : public LinesTest {
protected:
    // Opens the list's row with Return, as the cashier does; the dialog must be up.
    frmEditItemList* open(ListBox* list, int row)
    {
        list->setListIndex(row);
        QTest::keyClick(list, Qt::Key_Return);
        frmEditItemList* dialog = frmEditItemList::existing();
        EXPECT_NE(dialog, nullptr);
        if (dialog) {
            EXPECT_TRUE(dialog->isVisible());
        }
        return dialog;
    }

    // Replaces a field's text by typing, as after a click into it.
    static void type(TextField* field, const QString& text)
    {
        field->setFocus();
        field->selectAll();
        QTest::keyClicks(field, text);
    }

    static void setMinimumPrice(int itemId, double minimum)
    {
        SqlStatement q = App::RSysDB().prepare("update item_master set min_selling_price = ?1 where item_id = ?2");
        q.bindAll(minimum, itemId);
        ASSERT_TRUE(q.exec());
    }

    bool closed()
    {
        flushDeletes();
        return frmEditItemList::existing() == nullptr;
    }
};

TEST_F(EditLineDialogTest, AnInvoiceLineIsEditedByTypingAndDoneRewritesItWithTheTotals)
{
    itemtest::addItem(4101, "1");
    itemtest::receive(4101, 10, 4.0, "2024-01-01 10:00:00");
    screen->lbInv_Detail->AddRow(lineRow(4101, "STOCK_SALES", 3, 10, 5, 25));
    screen->lbInv_Detail->AddRow(lineRow(4102, "STOCK_SALES", 1, 7, 0, 7, "0", "", "", "", "Exempted"));

    frmEditItemList* d = open(screen->lbInv_Detail, 0);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->windowTitle(), "Edit Item");
    EXPECT_EQ(d->focusWidget(), d->txtInv_Qty);
    EXPECT_EQ(d->txtItemID->text(), "4101");
    EXPECT_EQ(d->txtitemName->text(), "Item 4101");
    EXPECT_EQ(d->txtBarCode->text(), "BC4101");
    EXPECT_EQ(d->txtItemType->text(), "STOCK");
    EXPECT_EQ(d->txtAvailableQty->text(), "10");
    // 5.00 over 3 units is 1.67 a unit, which gives 5.01 back.
    EXPECT_EQ(d->txtTrade_Disc_Amt_Per_Qty->text(), "1.67");
    EXPECT_EQ(d->txtTrade_Disc_Amt->text(), "5.01");
    EXPECT_EQ(d->txtAmt->text(), "24.99");
    EXPECT_EQ(d->txtDiscountRate->text(), "16.70");

    // Letters change no figure while typing.
    type(d->txtInv_Qty, "x");
    EXPECT_EQ(d->txtAmt->text(), "24.99");
    type(d->txtInv_Qty, "4");
    EXPECT_EQ(d->txtTrade_Disc_Amt->text(), "6.68");
    EXPECT_EQ(d->txtAmt->text(), "33.32");
    type(d->txtInv_Qty_Price, "12");
    EXPECT_EQ(d->txtAmt->text(), "41.32");
    QTest::mouseClick(d->chbTaxable, Qt::LeftButton);  // the line was taxable: now exempted
    EXPECT_EQ(d->txtAmt->text(), "41.32");

    QTest::keyClick(d->txtInv_Qty_Price, Qt::Key_Return);
    ASSERT_TRUE(closed());
    EXPECT_EQ(screen->lbInv_Detail->RowCells(0).mid(6, 6),
              (QStringList{"Exempted", "STOCK_SALES", "4", "12.00", "6.68", "41.32"}));
    EXPECT_EQ(screen->lbSubTotal->text(), "48.32");
    EXPECT_EQ(screen->lbTotalAmt->text(), "48.32");
    EXPECT_EQ(screen->lbBalanceAmt->text(), "48.32");
    EXPECT_TRUE(messages.dialogs().empty());
    EXPECT_TRUE(messages.boxes().isEmpty());
}

// Each refusal keeps the dialog open with the entries as typed and the listed line as it was.
TEST_F(EditLineDialogTest, DoneRefusesWhatTheLineMayNotBecome)
{
    itemtest::addItem(4110, "1");
    itemtest::receive(4110, 4, 4.0, "2024-01-01 10:00:00");
    setMinimumPrice(4110, 8);
    const QStringList row = lineRow(4110, "STOCK_SALES", 2, 10, 0, 20);

    struct Case {
        const char* qty;
        const char* price;
        const char* perUnit;
        QStringList dialogs;
        QStringList boxes;
        const char* focus;
    } const cases[] = {
        {"2", "10", "3", {"The selling price is lower than the min. selling price"}, {}, "txtInv_Qty_Price"},
        {"5", "10", "0", {}, {"Out of stock"}, nullptr},
        {"0", "10", "0", {}, {"The Qty of Item should not be 0"}, "txtInv_Qty"},
        {"0.5", "10", "0", {}, {"The Qty of Item should not be 0"}, "txtInv_Qty"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.qty);
        screen->lbInv_Detail->DeleteAllRows();
        screen->lbInv_Detail->AddRow(row);
        frmEditItemList* d = open(screen->lbInv_Detail, 0);
        ASSERT_NE(d, nullptr);
        messages.clear();
        type(d->txtTrade_Disc_Amt_Per_Qty, c.perUnit);
        type(d->txtInv_Qty_Price, c.price);
        type(d->txtInv_Qty, c.qty);
        QTest::mouseClick(d->cmdAdd, Qt::LeftButton);
        EXPECT_EQ(messages.dialogMessages(), c.dialogs);
        EXPECT_EQ(messages.boxes(), c.boxes);
        if (!c.dialogs.isEmpty()) {
            EXPECT_EQ(messages.dialogs().front().explanation, "The min. selling price is 8.00");
        }
        EXPECT_FALSE(closed());
        EXPECT_TRUE(d->isVisible());
        EXPECT_EQ(d->txtInv_Qty->text(), c.qty);
        if (c.focus) {
            EXPECT_EQ(d->focusWidget()->objectName(), c.focus);
        }
        EXPECT_EQ(screen->lbInv_Detail->RowCells(0), row);
        d->close();
        ASSERT_TRUE(closed());
    }

    // A discount above the price: every recompute sends the focus to the discount per unit, and
    // "Done" does nothing.
    frmEditItemList* d = open(screen->lbInv_Detail, 0);
    ASSERT_NE(d, nullptr);
    setMinimumPrice(4110, -100);
    messages.clear();
    type(d->txtTrade_Disc_Amt_Per_Qty, "12");
    EXPECT_EQ(d->txtAmt->text(), "-4.00");
    d->txtInv_Qty->setFocus();
    QTest::mouseClick(d->cmdAdd, Qt::LeftButton);
    EXPECT_EQ(d->focusWidget(), d->txtTrade_Disc_Amt_Per_Qty);
    EXPECT_FALSE(closed());
    EXPECT_TRUE(messages.dialogs().empty());
    EXPECT_EQ(screen->lbInv_Detail->RowCells(0), row);
}

TEST_F(EditLineDialogTest, ABookingLineIsAppliedOverTheStockAndItsTotalsFollow)
{
    itemtest::addItem(4120, "1");
    itemtest::receive(4120, 4, 4.0, "2024-01-01 10:00:00");
    screen->Current_Form_Type = "BOOKING";
    screen->lbDiscRate->setText("10.00");
    screen->lbBooking_Detail_List->AddRow(lineRow(4120, "STOCK_SALES", 1, 10, 0, 10));
    screen->lbBooking_Detail_List->AddRow(lineRow(4120, "REFUND_STOCK_SALES", 1, 50, 0, 50));

    frmEditItemList* d = open(screen->lbBooking_Detail_List, 0);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->callerType(), "BOOKING");
    type(d->txtInv_Qty, "5");
    type(d->txtTrade_Disc_Amt_Per_Qty, "1");
    QTest::keyClick(d->txtTrade_Disc_Amt_Per_Qty, Qt::Key_Enter);
    ASSERT_TRUE(closed());
    EXPECT_TRUE(messages.boxes().isEmpty());
    EXPECT_EQ(screen->lbBooking_Detail_List->RowCells(0).mid(8, 4), (QStringList{"5", "10.00", "5.00", "45.00"}));
    // The void line stays out of the totals; the discount rate in force applies.
    EXPECT_EQ(screen->lbSubTotal->text(), "45.00");
    EXPECT_EQ(screen->lbDiscAmt->text(), "4.50");
    EXPECT_EQ(screen->lbTotalAmt->text(), "40.50");
    EXPECT_EQ(screen->lbBalanceAmt->text(), "40.50");
}

TEST_F(EditLineDialogTest, AnInvoiceFromABookingOwesItsTotalLessTheOpenDeposits)
{
    itemtest::addItem(4130, "2");
    receipttest::addReceiptWithCredit(2001, "BKG1007", 40);
    screen->lbInv_Ref_No->setText("1007");
    screen->lbInv_Detail->AddRow(lineRow(4130, "NON_STOCK_SALES", 1, 100, 0, 100));

    frmEditItemList* d = open(screen->lbInv_Detail, 0);
    ASSERT_NE(d, nullptr);
    type(d->txtInv_Qty_Price, "100.1");
    QTest::keyClick(d->txtInv_Qty, Qt::Key_Return);
    ASSERT_TRUE(closed());
    EXPECT_EQ(screen->lbTotalAmt->text(), "100.10");
    EXPECT_EQ(screen->lbBalanceAmt->text(), "60.10");  // money text, not 60.099999...
}

TEST_F(EditLineDialogTest, APurchaseOrderLineOfAnyTypeIsPricedByQuantityWithoutDiscountOrMinimum)
{
    itemtest::addItem(4140, "3");  // a rent item
    setMinimumPrice(4140, 50);
    screen->Current_Form_Type = "PO";
    screen->lbPO_Detail_List->AddRow(poRow(4140, 2, 3));

    frmEditItemList* d = open(screen->lbPO_Detail_List, 0);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->txtItemType->text(), "RENT");
    EXPECT_EQ(d->txtAmt->text(), "6.00");
    EXPECT_FALSE(d->txtTrade_Disc_Amt_Per_Qty->isVisible());
    EXPECT_FALSE(d->txtDiscountRate->isVisible());
    EXPECT_TRUE(d->txtAmt->isVisible());
    type(d->txtInv_Qty, "4");
    EXPECT_EQ(d->txtAmt->text(), "12.00");
    QTest::mouseClick(d->cmdAdd, Qt::LeftButton);
    ASSERT_TRUE(closed());
    EXPECT_TRUE(messages.dialogs().empty());
    EXPECT_EQ(screen->lbPO_Detail_List->RowCells(0).mid(6, 4), (QStringList{"4", "3.00", "12.00", "Taxable"}));
    EXPECT_EQ(screen->lbSubTotal->text(), "12.00");
    EXPECT_EQ(screen->lbBalanceAmt->text(), screen->lbTotalAmt->text());
}

TEST_F(EditLineDialogTest, EscapeOnlyFromTheQuantityAndTheCloseButtonLeaveTheLineAsItWas)
{
    itemtest::addItem(4150, "1");
    itemtest::receive(4150, 5, 4.0, "2024-01-01 10:00:00");
    const QStringList row = lineRow(4150, "STOCK_SALES", 2, 10, 0, 20);
    screen->lbInv_Detail->AddRow(row);

    frmEditItemList* d = open(screen->lbInv_Detail, 0);
    ASSERT_NE(d, nullptr);
    type(d->txtInv_Qty_Price, "11");
    QTest::keyClick(d->txtInv_Qty_Price, Qt::Key_Escape);
    QTest::keyClick(d->txtTrade_Disc_Amt_Per_Qty, Qt::Key_Escape);
    QTest::keyClick(d, Qt::Key_Escape);
    EXPECT_FALSE(closed());
    type(d->txtInv_Qty, "3");
    QTest::keyClick(d->txtInv_Qty, Qt::Key_Escape);
    ASSERT_TRUE(closed());
    EXPECT_EQ(screen->lbInv_Detail->RowCells(0), row);

    // The close button, and the next opening starts from the listed line again.
    d = open(screen->lbInv_Detail, 0);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->txtInv_Qty_Price->text(), "10.00");
    type(d->txtInv_Qty, "3");
    d->close();
    ASSERT_TRUE(closed());
    EXPECT_EQ(screen->lbInv_Detail->RowCells(0), row);
    EXPECT_EQ(screen->lbSubTotal->text(), "0.00");
}

TEST_F(EditLineDialogTest, ALineOfNoQuantityOpensWithItsWholeDiscountPerUnit)
{
    itemtest::addItem(4160, "5");
    screen->lbInv_Detail->AddRow(lineRow(4160, "MISCELLANEOUS_SALES", 0, 10, 2, -2));
    frmEditItemList* d = open(screen->lbInv_Detail, 0);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->txtTrade_Disc_Amt_Per_Qty->text(), "2.00");
}

TEST_F(EditLineDialogTest, AnItemThatCannotBeReadOpensNoDialog)
{
    itemtest::addItem(4170, "1");
    screen->lbInv_Detail->AddRow(lineRow(4170, "STOCK_SALES", 1, 10, 0, 10));
    frmEditItemList* d = frmEditItemList::instance();
    d->setEditItemListCallerType("INVOICE");
    EXPECT_EQ(d->setEditItemList("4999", 0), 0);
    EXPECT_TRUE(closed());

    dbtest::exec("ALTER TABLE item_master RENAME TO item_master_gone;");
    d = frmEditItemList::instance();
    EXPECT_EQ(d->setEditItemList("4170", 0), 0);
    EXPECT_TRUE(closed());
    EXPECT_TRUE(dbtest::loggedError(install->logText(), "frmEditItemList.setEditItemList()", 1));
    dbtest::exec("ALTER TABLE item_master_gone RENAME TO item_master;");
}

}  // namespace
