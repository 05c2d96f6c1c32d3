#include "backoffice/frmItemQtyAdjust.h"

#include "app/modGlobal.h"
#include "app/widgets/PopupMenu.h"
#include "data/modDBE_item.h"
#include "data/modDBE_stock.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

namespace {
QPointer<frmItemQtyAdjust> g_instance;

QLineEdit* field(QWidget* parent, const char* name, bool readOnly)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(QString::fromLatin1(name));
    e->setReadOnly(readOnly);
    return e;
}
}  // namespace

frmItemQtyAdjust* frmItemQtyAdjust::instance()
{
    if (!g_instance)
        g_instance = new frmItemQtyAdjust();
    return g_instance;
}

frmItemQtyAdjust* frmItemQtyAdjust::existing()
{
    return g_instance;
}

frmItemQtyAdjust::frmItemQtyAdjust(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmItemQtyAdjust"));
    setWindowTitle(QStringLiteral("Item Qty Adjust"));
    txtItemID = field(this, "txtItemID", true);
    txtItemName = field(this, "txtItemName", true);
    txtOnHandQty = field(this, "txtOnHandQty", true);
    txtCostPrice = field(this, "txtCostPrice", false);
    txtQtyAdjust = field(this, "txtQtyAdjust", false);
    pmAdjustType = new PopupMenu(this);
    pmAdjustType->setObjectName(QStringLiteral("pmAdjustType"));
    pmAdjustType->AddRows({"IN", "OUT"});
    pmAdjustType->setListIndex(0);
    cmdConfirm = new QPushButton(QStringLiteral("Confirm"), this);
    cmdConfirm->setObjectName(QStringLiteral("cmdConfirm"));
    cmdCancel = new QPushButton(QStringLiteral("Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));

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
        modGlobal::ShowMessageDialog(true, false, false, QStringLiteral("ok"), QString(), QString(),
                                     modDBE::qtyAdjustMessage(result), QString(), 0, 1);
        return;  // the window stays open for a correction
    }
    modDBE::setItemMasterForm_Master(int(modGlobal::leadingNumber(txtItemID->text())));
    modGlobal::ShowMessageDialog(true, false, false, QStringLiteral("ok"), QString(), QString(),
                                 QStringLiteral("Update success"), QString(), 0, 1);
    close();
}
