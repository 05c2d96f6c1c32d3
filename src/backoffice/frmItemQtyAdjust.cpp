#include "backoffice/frmItemQtyAdjust.h"

#include "app/modGlobal.h"
#include "app/widgets/DialogParts.h"
#include "app/widgets/PopupMenu.h"
#include "backoffice/modDBE_item_ui.h"
#include "data/modDBE_item.h"
#include "data/modDBE_stock.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

using namespace DialogParts;

frmItemQtyAdjust::frmItemQtyAdjust(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmItemQtyAdjust"));
    setWindowTitle(QStringLiteral("Item Qty Adjust"));
    txtItemID = lineEdit(this, "txtItemID", true);
    txtItemName = lineEdit(this, "txtItemName", true);
    txtOnHandQty = lineEdit(this, "txtOnHandQty", true);
    txtCostPrice = lineEdit(this, "txtCostPrice", false);
    txtQtyAdjust = lineEdit(this, "txtQtyAdjust", false);
    pmAdjustType = named(new PopupMenu(this), "pmAdjustType");
    pmAdjustType->AddRows({"IN", "OUT"});
    pmAdjustType->setListIndex(0);
    cmdConfirm = named(new QPushButton(QStringLiteral("Confirm"), this), "cmdConfirm");
    cmdCancel = named(new QPushButton(QStringLiteral("Cancel"), this), "cmdCancel");

    auto* form = new QFormLayout(this);
    form->addRow(QStringLiteral("Item ID"), txtItemID);
    form->addRow(QStringLiteral("Item Name"), txtItemName);
    form->addRow(QStringLiteral("On Hand"), txtOnHandQty);
    form->addRow(QStringLiteral("Adjust Type"), pmAdjustType);
    form->addRow(QStringLiteral("Qty"), txtQtyAdjust);
    form->addRow(QStringLiteral("Cost Price"), txtCostPrice);
    auto* buttons = new QHBoxLayout();
    buttons->addWidget(cmdConfirm);
    buttons->addWidget(cmdCancel);
    form->addRow(buttons);

    connect(cmdConfirm, &QPushButton::clicked, this, [this] { cmdConfirm_Action(); });
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::close);
}

void frmItemQtyAdjust::setItemQtyAdjustFormCallerType(const QString& callerType)
{
    callerType_ = callerType;
    pmAdjustType->setFocus();
}

void frmItemQtyAdjust::cmdConfirm_Action()
{
    modDBE::QtyAdjustRequest request;
    request.itemIdText = txtItemID->text();
    request.itemName = txtItemName->text();
    request.onHandText = txtOnHandQty->text();
    request.quantityText = txtQtyAdjust->text();
    request.costPriceText = txtCostPrice->text();
    request.adjustType = pmAdjustType->Text();
    const modDBE::QtyAdjustResult result = modDBE::Process_Item_Qty_Adjust(request, ItemQtyAdjust);
    if (result != modDBE::QtyAdjustResult::Done) {
        showOk(modDBE::qtyAdjustMessage(result));
        return;  // the window stays open for a correction
    }
    modDBE::setItemMasterForm_Master(int(modGlobal::leadingNumber(txtItemID->text())));
    showOk(QStringLiteral("Update success"));
    close();
}
