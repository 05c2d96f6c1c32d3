#include "pos/SalesScreenLink.h"

#include "app/modGlobal.h"
#include "app/modGlobal_lists.h"
#include "app/widgets/ListBox.h"
#include "pos/modDBE_booking_ui.h"
#include "pos/modDBE_invoice_ui.h"
#include "pos/frmSalesInvoice.h"

#include <QLabel>

namespace SalesScreenLink {

namespace {

frmSalesInvoice* screen()
{
    return frmSalesInvoice::instance();
}

double numberIn(const QLabel* label)
{
    return modGlobal::leadingNumber(label->text());
}

}  // namespace

Customer customer()
{
    frmSalesInvoice* s = screen();
    return {s->lbCust_ID->text(), s->lbCust_Name->text()};
}

void reloadInvoice(int invoiceId, const modDataType::Sales_Inv_Detail& work)
{
    modDBE::setSalesInvoiceForm_Master(invoiceId);
    modDBE::setSalesInvoiceForm_Detail(invoiceId, work);
    modGlobal::setSaleInvTaxableSubTotal();
}

void reloadBooking(int bookingId, const modDataType::Bkg_Detail& work)
{
    modDBE::setBookingForm_Master(bookingId);
    modDBE::setBookingForm_Detail(bookingId, work);
    modGlobal::setBookingTaxableSubTotal();
}

void reloadInvoiceHeader(int invoiceId)
{
    modDBE::setSalesInvoiceForm_Master(invoiceId);
}

void setBalanceText(const QString& text)
{
    screen()->lbBalanceAmt->setText(text);
}

QString balanceText()
{
    return screen()->lbBalanceAmt->text();
}

InvoiceTotals invoiceTotals()
{
    frmSalesInvoice* s = screen();
    InvoiceTotals t;
    t.subTotal = numberIn(s->lbSubTotal);
    t.discAmt = numberIn(s->lbDiscAmt);
    t.taxAmt = numberIn(s->lbTaxAmt);
    t.totalAmt = numberIn(s->lbTotalAmt);
    t.discRate = numberIn(s->lbDiscRate);
    t.taxRate = numberIn(s->lbTaxRate);
    return t;
}

int appendInvoiceLine(const modDataType::Sales_Inv_Detail& line)
{
    modGlobal::AddInvoiceDetailList(line);
    return screen()->lbInv_Detail->LastIndex();
}

void recomputeInvoiceTotals()
{
    modGlobal::setSaleInvAllAmtAndRate();
}

void removeInvoiceLine(int row)
{
    ListBox* list = screen()->lbInv_Detail;
    if (row >= 0 && row < list->ListCount())
        list->RemoveRow(row);
}

}  // namespace SalesScreenLink
