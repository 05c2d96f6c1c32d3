#include "pos/SalesScreenLink.h"

#include "app/modGlobal.h"
#include "app/widgets/ListBox.h"
#include "data/modDBE_booking_ui.h"
#include "data/modDBE_invoice_ui.h"
#include "data/modDBE_tax.h"
#include "pos/frmSalesInvoice.h"

#include <QLabel>
#include <vector>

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

QString money(double amount)
{
    return modGlobal::getRoundedAndFormatedWith2DigitString(amount);
}

// ---- the document totals, by the sales screen's rules: every figure is taken back at its
// two-decimal text, so rounding happens between the steps. Stand-ins until the shared line-list
// totals exist: switch to modGlobal::setSaleInvAllAmtAndRate, setSaleInvTaxableSubTotal and
// setBookingTaxableSubTotal then.

void invoiceSubTotal(frmSalesInvoice* s)
{
    const ListBox* list = s->lbInv_Detail;
    if (list->ListCount() == 0) {
        s->lbSubTotal->setText(QStringLiteral("0.00"));
        return;
    }
    double sum = 0;
    for (int row = 0; row < list->ListCount(); ++row)
        sum += modGlobal::leadingNumber(list->Cell(row, 11));  // refund rows included
    s->lbSubTotal->setText(money(sum));
}

void cashDiscount(frmSalesInvoice* s)
{
    const double rate = numberIn(s->lbDiscRate);
    s->lbDiscAmt->setText(rate == 0 ? QStringLiteral("0.00") : money(numberIn(s->lbSubTotal) * rate / 100));
}

void invoiceTaxableSubTotal(frmSalesInvoice* s)
{
    const ListBox* list = s->lbInv_Detail;
    if (list->ListCount() == 0) {
        s->lbTaxableSubTotal->setText(QStringLiteral("0.00"));
        return;
    }
    double taxable = 0;
    for (int row = 0; row < list->ListCount(); ++row)
        if (list->Cell(row, 6).toUpper() == QLatin1String("TAXABLE"))
            taxable += modGlobal::leadingNumber(list->Cell(row, 11));
    double x = taxable - taxable * numberIn(s->lbDiscRate) / 100;
    if (x < 0)
        x = 0;
    s->lbTaxableSubTotal->setText(money(x));
}

void compoundTax(frmSalesInvoice* s)
{
    const int group = static_cast<int>(numberIn(s->lbTaxID));
    std::vector<int> members;
    if (modDBE::getTaxCodeDetail_TaxCodeDetail_ID(group, members) != 1) {
        s->lbTaxAmt->setText(QStringLiteral("0.00"));
        return;
    }
    s->lbTaxAmt->setText(money(modDBE::compoundTaxAmount(group, numberIn(s->lbTaxableSubTotal))));
}

void totalAndBalance(frmSalesInvoice* s)
{
    const double total = (numberIn(s->lbSubTotal) - numberIn(s->lbDiscAmt)) + numberIn(s->lbTaxAmt);
    s->lbTotalAmt->setText(money(total));
    if (s->lbInv_No->text().isEmpty() && s->lbInv_Ref_No->text().isEmpty())
        s->lbBalanceAmt->setText(s->lbTotalAmt->text());
}

bool isRefundRow(const ListBox* list, int row)
{
    return list->Cell(row, 7).startsWith(QLatin1String("REFUND"), Qt::CaseInsensitive);
}

void bookingTaxableSubTotal(frmSalesInvoice* s)
{
    const ListBox* list = s->lbBooking_Detail_List;
    if (list->ListCount() == 0) {
        s->lbTaxableSubTotal->setText(QStringLiteral("0.00"));
        return;
    }
    double taxable = 0;
    for (int row = 0; row < list->ListCount(); ++row)
        if (!isRefundRow(list, row) && list->Cell(row, 6).toUpper() == QLatin1String("TAXABLE"))
            taxable += modGlobal::leadingNumber(list->Cell(row, 11));
    double x = taxable - taxable * numberIn(s->lbDiscRate) / 100;
    if (x < 0)
        x = 0;
    s->lbTaxableSubTotal->setText(money(x));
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
    invoiceTaxableSubTotal(screen());
}

void reloadBooking(int bookingId, const modDataType::Bkg_Detail& work)
{
    modDBE::setBookingForm_Master(bookingId);
    modDBE::setBookingForm_Detail(bookingId, work);
    bookingTaxableSubTotal(screen());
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
    frmSalesInvoice* s = screen();
    invoiceSubTotal(s);
    cashDiscount(s);
    invoiceTaxableSubTotal(s);
    compoundTax(s);
    totalAndBalance(s);
}

void removeInvoiceLine(int row)
{
    ListBox* list = screen()->lbInv_Detail;
    if (row >= 0 && row < list->ListCount())
        list->RemoveRow(row);
}

}  // namespace SalesScreenLink
