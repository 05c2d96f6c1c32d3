// The rent period, line amount and discount rate written into the add-line and edit-line dialogs.
#include "app/modGlobal.h"
#include "app/modGlobal_lists.h"
#include "app/widgets/TextField.h"
#include "pos/frmEditItemList.h"
#include "pos/frmInvAddItem.h"
#include "records/modDataType_booking.h"
#include "records/modDataType_invoice.h"

#include <QLabel>

namespace modGlobal {

namespace {

// Called from the dialog's own handlers; a dialog that is already closing is left alone.
int writePeriodQty(double rentStart, double rentEnd)
{
    const int periods = getPeriodQty(rentStart, rentEnd);
    if (frmInvAddItem* dialog = frmInvAddItem::existing())
        dialog->txtPeriodQty->setText(QString::number(periods));
    return periods;
}

template <typename Dialog>
void applyLineAmount(Dialog* dialog, const LineAmountInput& in)
{
    const LineAmountOutput out = computeLineAmountAndRate(in);
    dialog->txtAmt->setText(out.amountText);
    if (out.negative) {
        // A discount larger than the line: back to the discount per unit; the rate stays.
        dialog->txtTrade_Disc_Amt_Per_Qty->setFocus();
        return;
    }
    dialog->txtDiscountRate->setText(out.rateText);
}

}  // namespace

int setAddInvoiceDetailPeriodQty(modDataType::InvoiceDetailItemStructure line)
{
    return writePeriodQty(line.RentStart, line.RentEnd);
}

int setAddBookingDetailPeriodQty(modDataType::BookingDetailItemStructure line)
{
    return writePeriodQty(line.RentStart, line.RentEnd);
}

void setAddInvoiceItemDiscountRateAndAmount()
{
    frmInvAddItem* d = frmInvAddItem::existing();
    if (!d)
        return;
    LineAmountInput in;
    in.itemType = d->txtItemType->text();
    in.quantity = d->txtInv_Qty->text();
    in.unitPrice = d->txtInv_Qty_Price->text();
    in.periodQty = d->txtPeriodQty->text();
    in.rentPrice = d->txtRentPrice->text();
    in.discount = d->txtTrade_Disc_Amt->text();
    in.periodPriced = true;
    applyLineAmount(d, in);
}

void setAddEditItemListDiscountRateAndAmount()
{
    frmEditItemList* d = frmEditItemList::existing();
    if (!d)
        return;
    LineAmountInput in;
    in.itemType = d->txtItemType->text();
    in.quantity = d->txtInv_Qty->text();
    in.unitPrice = d->txtInv_Qty_Price->text();
    in.discount = d->txtTrade_Disc_Amt->text();
    in.periodPriced = false;
    // What the purchase order's add-line dialog does: an order buys any item at quantity x price.
    in.unitPricedAlways = d->callerType().compare(QLatin1String("PO"), Qt::CaseInsensitive) == 0;
    applyLineAmount(d, in);
}

}  // namespace modGlobal
