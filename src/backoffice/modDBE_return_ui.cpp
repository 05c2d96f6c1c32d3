#include "backoffice/modDBE_return_ui.h"

#include "app/App.h"
#include "app/modGlobal.h"
#include "app/widgets/ImageWell.h"
#include "app/widgets/ListBox.h"
#include "backoffice/frmDeDelivery.h"
#include "backoffice/frmDeDelivery_RentedItem.h"
#include "data/modDBE_item.h"
#include "data/modDBE_party.h"
#include "data/modDBE_return.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace modDBE {

// ---- frmDeDelivery_RentedItem ----

int setDeDelivery_RentedItem_Form_Inv_Detail_List(int invoiceId)
{
    std::vector<RentedInvoiceLine> lines;
    const int read = readRentedInvoiceLines(invoiceId, lines);
    ListBox* list = frmDeDelivery_RentedItem::instance()->lbInv_Detail_List;
    if (read < 0)
        return 0;
    list->DeleteAllRows();
    for (const RentedInvoiceLine& l : lines)
        list->AddRow({QString::number(l.lineId), l.invoiceCode, l.itemId, l.itemName, QString::number(l.quantity),
                      l.rentStart, l.rentEnd,
                      l.returnQty == 1 ? QStringLiteral("Returned") : QStringLiteral("Pending")});
    return read == 1 ? 1 : 0;
}

int setDeDelivery_RentedItem_Form_Item_Info(int lineId)
{
    frmDeDelivery_RentedItem* w = frmDeDelivery_RentedItem::instance();
    RentedLineInfo info;
    const int read = readRentedLineInfo(lineId, info);
    if (read == -1)
        return 0;
    if (info.lineFound) {
        w->lbItem_Desc->setText(info.itemName);
        w->lbInv_No->setText(QString::number(info.invoiceId));
        w->lbCustName->setText(info.customerName);
    } else {
        w->lbItem_Desc->clear();
    }
    if (read == -2)
        return 0;  // the return line could not be read: the rest stays
    w->lbDeDelivery_Date->setText(info.returnFound ? info.returnDate : QString());
    w->txtDeDelivery_Remark->setPlainText(info.returnFound ? info.remark : QString());
    w->ImageWell1->setImage(QImage());
    if (info.itemId > 0)
        w->ImageWell1->setImage(modGlobal::GetThumbnail(getProduct_Picture(info.itemId), 180));
    return 0;
}

// ---- frmDeDelivery ----

int setDeDeliveryForm_Master(int headerId)
{
    DeDeliveryHeader h;
    const int read = readDeDeliveryHeader(headerId, h);
    if (read < 0)
        return 0;
    if (read == 0)
        return 1;
    frmDeDelivery* w = frmDeDelivery::instance();
    w->txtDeDelivery_No->setText(QString::number(h.id));
    w->txtCust_No->setText(h.customerCode);
    w->txtCust_Name->setText(h.customerName);
    w->txtComments->setPlainText(h.comments);
    w->txtDeDeliveryDate->setText(h.lastUpdate);
    return 1;
}

int setDeDeliveryForm_DeDeliveryList_with_CustomerCode(int customerId)
{
    SqlStatement rows;
    const int found = openRentalsOfCustomer(customerId, rows);
    if (found != 1)
        return 0;
    frmDeDelivery* w = frmDeDelivery::instance();
    if (!w->txtCust_No->text().isEmpty())
        return 1;  // a customer is shown: it stays
    w->txtCust_No->setText(QStringLiteral("CUC") + QString::number(customerId));
    w->txtCust_Name->setText(getCustomerName(customerId));
    App::populateDeDeliveryForm_DeDeliveryList(w->lbDedeliveryList, rows);
    if (rows.failed()) {
        App::RSysDB().logError(QStringLiteral("modDBE.setDeDeliveryForm_DeDeliveryList_with_CustomerCode()"));
        w->lbDedeliveryList->DeleteAllRows();
        return 0;
    }
    return 1;
}

int setDeDeliveryForm_ConfirmedDetail(int headerId)
{
    SqlStatement rows;
    const int found = linesOfDeDelivery(headerId, rows);
    if (found < 0)
        return 0;
    if (found == 0)
        return 1;
    frmDeDelivery* w = frmDeDelivery::instance();
    App::populateDeDeliveryForm_confirmedDeDeliveryList(w->lbConfirmedDedeliveryList, rows);
    if (rows.failed()) {
        App::RSysDB().logError(QStringLiteral("modDBE.setDeDeliveryForm_ConfirmedDetail()"));
        w->lbConfirmedDedeliveryList->DeleteAllRows();
        return 0;
    }
    return 1;
}

int setDeDeliveryForm_Customer(int customerId)
{
    QString name;
    const int read = readCustomerNameForDeDelivery(customerId, name);
    frmDeDelivery* w = frmDeDelivery::instance();
    w->txtCust_No->setText(QString::number(customerId));
    if (read >= 0)
        w->txtCust_Name->setText(name);
    return 0;
}

}  // namespace modDBE
