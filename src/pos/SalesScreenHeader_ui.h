#pragma once
// The sales screen's header controls filled from a stored booking or invoice: both headers carry
// the same texts from the date to the employee who wrote the document.
#include "app/widgets/ClickableLabel.h"
#include "pos/frmSalesInvoice.h"

#include <QLabel>
#include <QPlainTextEdit>

namespace modDBE {

template <typename StoredHeader>
void showStoredHeader(frmSalesInvoice* s, const StoredHeader& h)
{
    s->lbInv_Date->setText(h.lbInv_Date);
    s->lbCust_ID->setText(h.lbCust_ID);
    s->lbCust_Name->setText(h.lbCust_Name);
    s->lbTaxDesc->setText(h.lbTaxDesc);
    s->lbTaxID->setText(h.lbTaxID);
    s->lbTaxRate->setText(h.lbTaxRate);
    s->txtComment->setPlainText(h.txtComment);
    s->lbDiscAmt->setText(h.lbDiscAmt);
    s->lbSubTotal->setText(h.lbSubTotal);
    s->lbTotalAmt->setText(h.lbTotalAmt);
    s->lbBalanceAmt->setText(h.lbBalanceAmt);
    s->lbTaxAmt->setText(h.lbTaxAmt);
    s->lbDiscRate->setText(h.lbDiscRate);
    s->lbInv_By->setVisible(true);
    s->lbInv_By_emplyee->setVisible(true);
    s->lbInv_By_emplyee->setText(h.lbInv_By_emplyee);
}

}  // namespace modDBE
