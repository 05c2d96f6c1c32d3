#include "pos/frmPOAddItem.h"

#include "app/widgets/ImageWell.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPointer>

namespace {
QPointer<frmPOAddItem> g_instance;

template <typename W>
W* named(W* w, const char* name)
{
    w->setObjectName(QString::fromLatin1(name));
    return w;
}
}  // namespace

frmPOAddItem* frmPOAddItem::instance()
{
    if (!g_instance)
        g_instance = new frmPOAddItem();
    return g_instance;
}

frmPOAddItem* frmPOAddItem::existing()
{
    return g_instance;
}

frmPOAddItem::frmPOAddItem(QWidget* parent) : ClosableDialog(parent)
{
    setObjectName(QStringLiteral("frmPOAddItem"));
    setWindowTitle(QStringLiteral("Add PO Item"));

    txtItemID = named(new QLineEdit(this), "txtItemID");
    txtItemName = named(new QLineEdit(this), "txtItemName");
    txtItemDesc = named(new QLineEdit(this), "txtItemDesc");
    txtPartNo = named(new QLineEdit(this), "txtPartNo");
    txtPurchasePrice = named(new QLineEdit(this), "txtPurchasePrice");
    txtTotalAmount = named(new QLineEdit(this), "txtTotalAmount");
    txtInHandQty = named(new QLineEdit(this), "txtInHandQty");
    txtBookedQty = named(new QLineEdit(this), "txtBookedQty");
    txtOrderQty = named(new QLineEdit(QStringLiteral("1"), this), "txtOrderQty");
    chbTaxable = named(new QCheckBox(QStringLiteral("Taxable"), this), "chbTaxable");
    imgItem = named(new ImageWell(this), "imgItem");
    for (QLineEdit* readOnly : {txtItemID, txtItemName, txtInHandQty, txtBookedQty, txtTotalAmount})
        readOnly->setReadOnly(true);

    auto* form = new QFormLayout(this);
    form->addRow(imgItem);
    form->addRow(QStringLiteral("Item ID"), txtItemID);
    form->addRow(QStringLiteral("Item Name"), txtItemName);
    form->addRow(QStringLiteral("Description"), txtItemDesc);
    form->addRow(QStringLiteral("Part No"), txtPartNo);
    form->addRow(QStringLiteral("Purchase Price"), txtPurchasePrice);
    form->addRow(QStringLiteral("Order Qty"), txtOrderQty);
    form->addRow(QStringLiteral("Total"), txtTotalAmount);
    form->addRow(QStringLiteral("In Hand"), txtInHandQty);
    form->addRow(QStringLiteral("Booked"), txtBookedQty);
    form->addRow(chbTaxable);
}
