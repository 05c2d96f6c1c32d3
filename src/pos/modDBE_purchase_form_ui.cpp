#include "pos/modDBE_purchase_ui.h"

#include "app/widgets/ClickableLabel.h"
#include "app/widgets/ImageWell.h"
#include "app/widgets/ListBox.h"
#include "data/modDBE_purchase.h"
#include "pos/frmPOAddItem.h"
#include "pos/frmSalesInvoice.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace modDBE {

int setPO_Form_Master(int orderId)
{
    POScreenHeader h;
    if (readPOScreenHeader(orderId, h) != 1)
        return 1;
    frmSalesInvoice* s = frmSalesInvoice::instance();
    s->lbPO_No->setText(h.lbPO_No);
    s->lbVendor_No->setText(h.lbVendor_No);
    s->lbVendor_Name->setText(h.lbVendor_Name);
    s->lbPaymentTermID->setText(h.lbPaymentTermID);
    s->lbPaymentTermName->setText(h.lbPaymentTermName);
    s->lbInv_Date->setText(h.lbInv_Date);
    s->txtComment->setPlainText(h.txtComment);
    s->lbTaxID->setText(h.lbTaxID);
    s->lbTaxDesc->setText(h.lbTaxDesc);
    s->lbTaxRate->setText(h.lbTaxRate);
    s->lbTaxAmt->setText(h.lbTaxAmt);
    s->lbSubTotal->setText(h.lbSubTotal);
    s->lbDiscRate->setText(h.lbDiscRate);
    s->lbDiscAmt->setText(h.lbDiscAmt);
    s->lbTotalAmt->setText(h.lbTotalAmt);
    s->lbBalanceAmt->setText(h.lbBalanceAmt);
    s->lbCurrency->setText(h.lbCurrency);
    return 1;
}

int setPO_Form_Detail(int orderId)
{
    std::vector<QStringList> rows;
    if (readPOLines(orderId, rows) != 1)
        return 1;
    ListBox* list = frmSalesInvoice::instance()->lbPO_Detail_List;
    list->DeleteAllRows();
    for (const QStringList& cells : rows)
        list->AddRow(cells);
    list->Sort();
    return 1;
}

int setAdd_PO_Item_Form(int itemId, int hideFlag)
{
    AddPOItemForm f;
    const int found = readAddPOItemForm(itemId, f);
    if (found < 0)
        return 0;
    if (found == 0)
        return 1;
    frmPOAddItem* w = frmPOAddItem::instance();
    if (hideFlag == 1)
        w->setVisible(false);
    w->txtItemID->setText(f.txtItemID);
    w->txtItemName->setText(f.txtItemName);
    w->txtItemDesc->setText(f.txtItemDesc);
    w->txtPartNo->setText(f.txtPartNo);
    w->txtPurchasePrice->setText(f.txtPurchasePrice);
    w->txtTotalAmount->setText(f.txtTotalAmount);
    w->txtInHandQty->setText(f.txtInHandQty);
    w->txtBookedQty->setText(f.txtBookedQty);
    if (f.taxable.has_value())
        w->chbTaxable->setChecked(*f.taxable);
    w->imgItem->setImage(f.picture);
    return 1;
}

}  // namespace modDBE
