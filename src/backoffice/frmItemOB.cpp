#include "backoffice/frmItemOB.h"

#include "app/MessageService.h"
#include "app/Session.h"
#include "app/modGlobal.h"
#include "app/widgets/DialogParts.h"
#include "data/modDBE_item.h"
#include "data/modDBE_stock.h"
#include "data/modDBE_users.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <cmath>

using namespace DialogParts;

namespace {

QLineEdit* field(QWidget* parent, const char* name, const QRect& place, bool readOnly)
{
    auto* f = named(new QLineEdit(parent), name, place);
    f->setReadOnly(readOnly);
    if (readOnly)
        setBaseColor(f, QColor(0xE6, 0xE6, 0xE6));
    return f;
}

}  // namespace

frmItemOB::frmItemOB(QWidget* parent) : ClosableDialog(parent)
{
    setObjectName(QStringLiteral("frmItemOB"));
    setWindowTitle(QStringLiteral("Item Opening Balane"));
    // A movable modal dialog with a close box and a minimise box, no maximise box.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                   | Qt::WindowMinimizeButtonHint);
    setWindowModality(Qt::ApplicationModal);
    setAttribute(Qt::WA_DeleteOnClose, true);
    setFixedSize(519, 241);
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPixelSize(13);
    setFont(f);
    buildLayout();
}

void frmItemOB::buildLayout()
{
    // Tab order is the order of creation.
    txtItemID = field(this, "txtItemID", QRect(20, 44, 140, 26), true);
    lbItemID = label(this, "lbItemID", QStringLiteral("Item ID"), QRect(20, 16, 140, 24));
    txtItemName = field(this, "txtItemName", QRect(176, 44, 323, 26), true);
    lbItem_Name = label(this, "lbItem_Name", QStringLiteral("Item Name"), QRect(176, 16, 200, 24));
    txtOpeningQty = field(this, "txtOpeningQty", QRect(20, 118, 150, 26), false);
    lbOpeningQty = label(this, "lbOpeningQty", QStringLiteral("Opening Quantity"), QRect(20, 90, 150, 24));
    txtCostPrice = field(this, "txtCostPrice", QRect(184, 118, 150, 26), false);
    lbCostPrice = label(this, "lbCostPrice", QStringLiteral("Cost Price"), QRect(184, 90, 150, 24));
    txtOpeningAmount = field(this, "txtOpeningAmount", QRect(349, 118, 150, 26), false);
    lbOpeningAmount = label(this, "lbOpeningAmount", QStringLiteral("Opening Amount"), QRect(349, 90, 150, 24));
    cmdProcess = button(this, "cmdProcess", QStringLiteral("Process"), QRect(20, 190, 150, 30));
    cmdExit = button(this, "cmdExit", QStringLiteral("Exit"), QRect(349, 190, 150, 30));

    txtOpeningAmount->installEventFilter(this);
    connect(cmdProcess, &QPushButton::clicked, this,
            [this] { guardedRun("frmItemOB.cmdProcess_Action", [this] { cmdProcess_Action(); }); });
    connect(cmdExit, &QPushButton::clicked, this,
            [this] { guardedRun("frmItemOB.cmdExit_Action", [this] { cmdExit_Action(); }); });
}

bool frmItemOB::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == txtOpeningAmount && event->type() == QEvent::FocusIn)
        guardedRun("frmItemOB.txtOpeningAmount_GotFocus", [this] { txtOpeningAmount_GotFocus(); });
    return QDialog::eventFilter(watched, event);
}

void frmItemOB::txtOpeningAmount_GotFocus()
{
    recomputeOpeningAmount();
}

void frmItemOB::recomputeOpeningAmount()
{
    txtOpeningAmount->setText(modDBE::plainNumberText(modGlobal::leadingNumber(txtOpeningQty->text())
                                                      * modGlobal::leadingNumber(txtCostPrice->text())));
}

void frmItemOB::cmdProcess_Action()
{
    // Rights are checked at the press, by the session's user id.
    const int userId = Session::currentUserId();
    if (userId == 0 || modDBE::getUserMaster_CashierFlag(userId) != 0) {
        showOk(QStringLiteral("Only administrator can change the item information."));
        return;
    }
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
    MessageService::showBox(modDBE::processItemOB(itemId, itemOB) == 1 ? QStringLiteral("Update Item O/B Success")
                                                                       : QStringLiteral("Fail to update the Item O/B"));
    closeWindow();
}

void frmItemOB::cmdExit_Action()
{
    closeWindow();
}

void frmItemOB::keyPressEvent(QKeyEvent* event)
{
    // Neither Return nor Esc presses a button.
    if (!swallowReturnAndEsc(event))
        QDialog::keyPressEvent(event);
}
