#include "backoffice/frmItemOB.h"

#include "app/modGlobal.h"
#include "app/widgets/DialogParts.h"
#include "data/modDBE_item.h"
#include "data/modDBE_stock.h"

#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <cmath>

using namespace DialogParts;

frmItemOB::frmItemOB(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmItemOB"));
    setWindowTitle(QStringLiteral("Item Opening Balane"));
    txtItemID = lineEdit(this, "txtItemID", true);
    txtItemName = lineEdit(this, "txtItemName", true);
    txtOpeningQty = lineEdit(this, "txtOpeningQty", false);
    txtCostPrice = lineEdit(this, "txtCostPrice", false);
    txtOpeningAmount = lineEdit(this, "txtOpeningAmount", false);
    cmdProcess = named(new QPushButton(QStringLiteral("Process"), this), "cmdProcess");
    cmdExit = named(new QPushButton(QStringLiteral("Exit"), this), "cmdExit");

    auto* form = new QFormLayout(this);
    form->addRow(QStringLiteral("Item ID"), txtItemID);
    form->addRow(QStringLiteral("Item Name"), txtItemName);
    form->addRow(QStringLiteral("Opening Quantity"), txtOpeningQty);
    form->addRow(QStringLiteral("Cost Price"), txtCostPrice);
    form->addRow(QStringLiteral("Opening Amount"), txtOpeningAmount);
    auto* buttons = new QHBoxLayout();
    buttons->addWidget(cmdProcess);
    buttons->addWidget(cmdExit);
    form->addRow(buttons);

    txtOpeningAmount->installEventFilter(this);
    connect(cmdProcess, &QPushButton::clicked, this, [this] { cmdProcess_Action(); });
    connect(cmdExit, &QPushButton::clicked, this, &QDialog::close);
}

bool frmItemOB::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == txtOpeningAmount && event->type() == QEvent::FocusIn)
        recomputeOpeningAmount();
    return QDialog::eventFilter(watched, event);
}

void frmItemOB::recomputeOpeningAmount()
{
    txtOpeningAmount->setText(modDBE::plainNumberText(modGlobal::leadingNumber(txtOpeningQty->text())
                                                      * modGlobal::leadingNumber(txtCostPrice->text())));
}

void frmItemOB::cmdProcess_Action()
{
    // The quantity is a whole number of units; the field shows the number that is stored, so the
    // amount is that number times the cost price.
    const int quantity = int(std::lround(modGlobal::leadingNumber(txtOpeningQty->text())));
    txtOpeningQty->setText(QString::number(quantity));
    recomputeOpeningAmount();
    const int itemId = int(modGlobal::leadingNumber(txtItemID->text()));
    itemOB = modDataType::Item_OB_Structure();
    itemOB.Item_Code = modDBE::itemCode(itemId);
    itemOB.Item_Name = txtItemName->text();
    itemOB.Opening_qty = quantity;
    itemOB.Opening_Price = modGlobal::leadingNumber(txtCostPrice->text());
    itemOB.Opening_Amount = modGlobal::leadingNumber(txtOpeningAmount->text());
    itemOB.Last_Update = modGlobal::nowSeconds();
    if (modDBE::processItemOB(itemId, itemOB) == 1)
        showOk(QStringLiteral("Update Item O/B Success"));
    else
        showOk(QStringLiteral("Fail to update the Item O/B"));
    close();
}
