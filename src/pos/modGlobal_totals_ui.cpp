// The totals of the open document: subtotal, cash discount, taxable subtotal, compound tax, total
// and balance. Each step writes its label as money text and the next step reads that text back,
// so every figure is rounded to cents between the steps, as the document shows it.
#include "app/modGlobal.h"
#include "app/modGlobal_lists.h"
#include "app/widgets/ListBox.h"
#include "data/modDBE_tax.h"
#include "pos/frmSalesInvoice.h"

#include <QLabel>
#include <vector>

namespace modGlobal {

namespace {

const QString kZero = QStringLiteral("0.00");

frmSalesInvoice* screen()
{
    return frmSalesInvoice::instance();
}

double numberIn(const QLabel* label)
{
    return leadingNumber(label->text());
}

bool beginsWithRefund(const QString& flag)
{
    return flag.startsWith(QLatin1String("REFUND"), Qt::CaseInsensitive);
}

bool isTaxable(const QString& cell)
{
    return cell.toUpper() == QLatin1String("TAXABLE");
}

struct ListColumns {
    int amount;
    int taxable;
    int flag;
    bool skipRefunds;
};

// Invoice and booking lines: Amount 11, Taxable 6, flag 7. The invoice counts its refund lines
// (negative amounts); the booking leaves its voided lines out.
constexpr ListColumns kInvoice{11, 6, 7, false};
constexpr ListColumns kBooking{11, 6, 7, true};
// Purchase-order lines: Amount 8, tax type 9, flag 10; voided lines count for nothing.
constexpr ListColumns kPurchase{8, 9, 10, true};

bool counted(const ListBox* list, int row, const ListColumns& c)
{
    return !(c.skipRefunds && beginsWithRefund(list->Cell(row, c.flag)));
}

void subTotal(const ListBox* list, const ListColumns& c)
{
    QLabel* label = screen()->lbSubTotal;
    if (list->ListCount() == 0) {
        label->setText(kZero);
        return;
    }
    double sum = 0;
    for (int row = 0; row < list->ListCount(); ++row)
        if (counted(list, row, c))
            sum += leadingNumber(list->Cell(row, c.amount));
    label->setText(getRoundedAndFormatedWith2DigitString(sum));
}

void taxableSubTotal(const ListBox* list, const ListColumns& c)
{
    frmSalesInvoice* s = screen();
    if (list->ListCount() == 0) {
        s->lbTaxableSubTotal->setText(kZero);
        return;
    }
    double taxable = 0;
    for (int row = 0; row < list->ListCount(); ++row)
        if (counted(list, row, c) && isTaxable(list->Cell(row, c.taxable)))
            taxable += leadingNumber(list->Cell(row, c.amount));
    // The document discount is a percentage of the taxable lines; a rate above 100 would make the
    // taxable amount negative, which is held at 0.
    double x = taxable - taxable * numberIn(s->lbDiscRate) / 100;
    if (x < 0)
        x = 0;
    s->lbTaxableSubTotal->setText(getRoundedAndFormatedWith2DigitString(x));
}

}  // namespace

void setSaleInvSubTotal()
{
    subTotal(screen()->lbInv_Detail, kInvoice);
}

void setBookingSubTotal()
{
    subTotal(screen()->lbBooking_Detail_List, kBooking);
}

void setPO_SubTotal()
{
    subTotal(screen()->lbPO_Detail_List, kPurchase);
}

void setSaleInvCashDiscAmt()
{
    frmSalesInvoice* s = screen();
    const double rate = numberIn(s->lbDiscRate);
    if (rate == 0) {
        s->lbDiscAmt->setText(kZero);
        return;
    }
    s->lbDiscAmt->setText(getRoundedAndFormatedWith2DigitString(numberIn(s->lbSubTotal) * rate / 100));
}

void setSaleInvTaxableSubTotal()
{
    taxableSubTotal(screen()->lbInv_Detail, kInvoice);
}

void setBookingTaxableSubTotal()
{
    taxableSubTotal(screen()->lbBooking_Detail_List, kBooking);
}

void setPO_TaxableSubTotal()
{
    taxableSubTotal(screen()->lbPO_Detail_List, kPurchase);
}

void setSaleInvTaxAmt()
{
    frmSalesInvoice* s = screen();
    const int group = static_cast<int>(numberIn(s->lbTaxID));
    std::vector<int> members;
    if (modDBE::getTaxCodeDetail_TaxCodeDetail_ID(group, members) != 1) {
        s->lbTaxAmt->setText(kZero);
        return;
    }
    std::vector<double> rates;
    rates.reserve(members.size());
    for (const int id : members)
        rates.push_back(modDBE::getTaxCodeDetail_TaxAuthorityRate(id));
    // The base is the two-decimal text of the taxable subtotal, as shown.
    s->lbTaxAmt->setText(
        getRoundedAndFormatedWith2DigitString(roundMoney(modDBE::compoundTaxAmount(rates, numberIn(s->lbTaxableSubTotal)))));
}

void setSaleInvTotalAmt()
{
    frmSalesInvoice* s = screen();
    const double total = (numberIn(s->lbSubTotal) - numberIn(s->lbDiscAmt)) + numberIn(s->lbTaxAmt);
    s->lbTotalAmt->setText(getRoundedAndFormatedWith2DigitString(total));
    // A saved invoice, or one made from a booking, keeps its balance: its payments decide it.
    if (s->lbInv_No->text().isEmpty() && s->lbInv_Ref_No->text().isEmpty())
        s->lbBalanceAmt->setText(s->lbTotalAmt->text());
}

void setSaleInvAllAmtAndRate()
{
    setSaleInvSubTotal();
    setSaleInvCashDiscAmt();
    setSaleInvTaxableSubTotal();
    setSaleInvTaxAmt();
    setSaleInvTotalAmt();
}

void setBookingAllAmtAndRate()
{
    setBookingSubTotal();
    setSaleInvCashDiscAmt();
    setBookingTaxableSubTotal();
    setSaleInvTaxAmt();
    setSaleInvTotalAmt();
}

void setPO_AllAmtAndRate()
{
    setPO_SubTotal();
    setSaleInvCashDiscAmt();
    setPO_TaxableSubTotal();
    setSaleInvTaxAmt();
    setSaleInvTotalAmt();
}

}  // namespace modGlobal
