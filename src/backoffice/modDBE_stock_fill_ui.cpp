// The stock functions that write into windows: each loads its data first (core), then fills the
// window's controls here.
#include "backoffice/modDBE_stock_ui.h"

#include "backoffice/frmItemOB.h"
#include "backoffice/frmItemQtyAdjust.h"
#include "data/modDBE_item.h"
#include "data/modDBE_stock.h"

#include <QLineEdit>

namespace modDBE {

int setItem_OB_Form(int itemId)
{
    ItemOBForm form;
    bool found = false;
    if (loadItemOBForm(itemId, form, found) != 1 || !found)
        return 0;  // nothing filled, the window is not opened
    frmItemOB* f = frmItemOB::instance();
    f->txtItemID->setText(form.itemIdText);
    f->txtItemName->setText(form.itemName);
    f->txtOpeningQty->setText(QString::number(form.openingQty));
    f->txtCostPrice->setText(plainNumberText(form.openingPrice));
    f->txtOpeningAmount->setText(plainNumberText(form.openingAmount));
    if (form.rentItem)
        f->txtOpeningQty->setText(QStringLiteral("1"));  // a rent item is one unit
    f->txtOpeningQty->setEnabled(!form.rentItem);
    f->show();
    return 1;
}

int setItemQtyAdjustForm_Master(int itemId)
{
    ItemQtyAdjustForm form;
    bool found = false;
    if (loadItemQtyAdjustForm(itemId, form, found) != 1 || !found)
        return 0;  // the fields keep what they held
    frmItemQtyAdjust* f = frmItemQtyAdjust::instance();
    f->txtItemID->setText(QString::number(form.itemId));
    f->txtItemName->setText(form.itemName);
    f->txtOnHandQty->setText(QString::number(form.stockInHand));
    f->txtCostPrice->setText(plainNumberText(form.poCost));
    return 1;
}

}  // namespace modDBE
