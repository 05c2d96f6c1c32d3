// The four fields the cashier types into: quantity, unit price, discount per unit and rent price.
// Entering a field selects its text; every valid change recomputes the discount amount, the line
// amount and the discount rate; Return or Enter recomputes too, and in the quantity field also adds
// the line. Escape in the quantity field closes the dialog.
#include "pos/frmInvAddItem.h"

#include "app/modGlobal.h"
#include "app/modGlobal_lists.h"
#include "app/widgets/TextField.h"

#include <QLabel>

namespace {

constexpr int kReturn = 13;
constexpr int kEnter = 3;
constexpr int kEsc = 27;

bool isReturnOrEnter(int key)
{
    return key == kReturn || key == kEnter;
}

// The whole text reads as a number of 0 or more.
bool isNonNegativeNumber(const QString& text)
{
    bool ok = false;
    const double value = text.toDouble(&ok);
    return ok && value >= 0;
}

}  // namespace

// Discount amount = quantity (as typed) x discount per unit; then amount and rate from the fields.
void frmInvAddItem::recomputeDiscountAndAmount()
{
    const double discount =
        modGlobal::leadingNumber(txtInv_Qty->text()) * modGlobal::leadingNumber(txtTrade_Disc_Amt_Per_Qty->text());
    txtTrade_Disc_Amt->setText(modGlobal::getRoundedAndFormatedWith2DigitString(discount));
    modGlobal::setAddInvoiceItemDiscountRateAndAmount();
}

void frmInvAddItem::guardedRecompute(const TextField* changed)
{
    if (isNonNegativeNumber(changed->text()))
        recomputeDiscountAndAmount();
}

// ---- discount per unit ----

bool frmInvAddItem::txtTrade_Disc_Amt_Per_Qty_KeyDown(int key)
{
    if (isReturnOrEnter(key))
        recomputeDiscountAndAmount();
    return false;
}

void frmInvAddItem::txtTrade_Disc_Amt_Per_Qty_GotFocus()
{
    txtTrade_Disc_Amt_Per_Qty->selectAll();
}

void frmInvAddItem::txtTrade_Disc_Amt_Per_Qty_TextChange()
{
    guardedRecompute(txtTrade_Disc_Amt_Per_Qty);
}

// ---- unit price ----

void frmInvAddItem::txtInv_Qty_Price_GotFocus()
{
    txtInv_Qty_Price->selectAll();
}

bool frmInvAddItem::txtInv_Qty_Price_KeyDown(int key)
{
    if (isReturnOrEnter(key))
        recomputeDiscountAndAmount();
    return false;
}

void frmInvAddItem::txtInv_Qty_Price_TextChange()
{
    guardedRecompute(txtInv_Qty_Price);
}

// ---- quantity ----

void frmInvAddItem::txtInv_Qty_GotFocus()
{
    txtInv_Qty->selectAll();
}

bool frmInvAddItem::txtInv_Qty_KeyDown(int key)
{
    if (isReturnOrEnter(key)) {
        recomputeDiscountAndAmount();
        cmdAdd_Click();
    } else if (key == kEsc) {
        closeWindow();
    }
    return false;
}

void frmInvAddItem::txtInv_Qty_TextChange()
{
    guardedRecompute(txtInv_Qty);
}

// ---- rent price ----

void frmInvAddItem::txtRentPrice_GotFocus()
{
    txtRentPrice->selectAll();
}

bool frmInvAddItem::txtRentPrice_KeyDown(int key)
{
    if (isReturnOrEnter(key))
        recomputeDiscountAndAmount();
    return false;
}

void frmInvAddItem::txtRentPrice_TextChange()
{
    guardedRecompute(txtRentPrice);
}
