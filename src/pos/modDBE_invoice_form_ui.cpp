#include "pos/modDBE_invoice_ui.h"

#include "app/modGlobal.h"
#include "app/widgets/ClickableLabel.h"
#include "app/widgets/ImageWell.h"
#include "app/widgets/ListBox.h"
#include "data/modDBE_invoice.h"
#include "pos/SalesScreenHeader_ui.h"
#include "pos/frmRefundItem.h"
#include "pos/frmSalesInvoice.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace modDBE {

int setSalesInvoiceForm_Master(int invoiceId)
{
    SalesInvoiceScreenHeader h;
    const int found = readSalesInvoiceScreenHeader(invoiceId, h);
    if (found < 0)
        return 0;
    if (found == 0)
        return 1;  // no such invoice: the screen keeps what it shows
    frmSalesInvoice* s = frmSalesInvoice::instance();
    s->lbInv_No->setText(h.lbInv_No);
    s->lbInv_Ref_No->setText(h.lbInv_Ref_No);
    showStoredHeader(s, h);
    s->lbCurrency->setText(h.lbCurrency);
    return 1;
}

int setSalesInvoiceForm_Detail(int invoiceId, modDataType::Sales_Inv_Detail)
{
    std::vector<modDataType::Sales_Inv_Detail> lines;
    if (readSalesInvoiceLines(invoiceId, lines) != 1)
        return 0;  // no lines, or an error: the list keeps its rows
    frmSalesInvoice::instance()->lbInv_Detail->DeleteAllRows();
    for (const modDataType::Sales_Inv_Detail& line : lines)
        modGlobal::AddInvoiceDetailList(line);
    return 1;
}

int setSalesInvoiceForm_Customer(int customerId)
{
    QString name;
    const bool read = readSalesInvoiceCustomerName(customerId, name);
    frmSalesInvoice* s = frmSalesInvoice::instance();
    s->lbCust_ID->setText(QString::number(customerId));
    // A missing customer (or a failed read) shows no name rather than the previous customer's.
    s->lbCust_Name->setText(name);
    return read ? 1 : 0;
}

int setRefundItemForm(int lineId)
{
    RefundItemFormData f;
    const int result = readRefundItemForm(lineId, f);
    if (!f.lineFound)
        return 0;
    frmRefundItem* w = frmRefundItem::instance();
    w->lbInv_No->setText(f.lbInv_No);
    w->lbTransactionID->setText(f.lbTransactionID);
    w->txtBookingID->setText(f.txtBookingID);
    w->lbItemType->setText(f.lbItemType);
    w->lbItemID->setText(f.lbItemID);
    w->lbItemName->setText(f.lbItemName);
    w->lbInvoicedQty->setText(f.lbInvoicedQty);
    w->txtReturnQty->setText(f.txtReturnQty);
    w->txtUnitPrice->setText(f.txtUnitPrice);
    w->txtDiscAmtPerUnit->setText(f.txtDiscAmtPerUnit);
    w->txtReturnAmount->setText(f.txtReturnAmount);
    w->txtRentStartDate->setText(f.txtRentStartDate);
    w->txtRentEndDate->setText(f.txtRentEndDate);
    w->txtTaxable->setText(f.txtTaxable);
    w->txtBookingRef->setText(f.txtBookingRef);
    if (f.itemFound) {
        w->txtDesc->setPlainText(f.txtDesc);
        w->imgItem->setImage(f.imgItem);
    }
    return result;
}

}  // namespace modDBE
