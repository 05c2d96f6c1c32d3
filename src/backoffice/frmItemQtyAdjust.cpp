#include "backoffice/frmItemQtyAdjust.h"

#include "app/MessageService.h"
#include "app/Session.h"
#include "app/modGlobal.h"
#include "app/widgets/DialogParts.h"
#include "app/widgets/PaintedFrame.h"
#include "app/widgets/PopupMenu.h"
#include "backoffice/modDBE_item_ui.h"
#include "data/modDBE_item.h"
#include "backoffice/modDBE_item_ui.h"
#include "backoffice/modDBE_stock_ui.h"
#include "data/modDBE_stock.h"
#include "data/modDBE_users.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace DialogParts;

namespace {

const QColor kPanel(230, 230, 230);

QLineEdit* field(QWidget* parent, const char* name, const QRect& place, bool readOnly)
{
    auto* f = named(new QLineEdit(parent), name, place);
    f->setReadOnly(readOnly);
    if (readOnly)
        setBaseColor(f, kPanel);
    return f;
}

}  // namespace

frmItemQtyAdjust::frmItemQtyAdjust(QWidget* parent) : ClosableDialog(parent)
{
    setObjectName(QStringLiteral("frmItemQtyAdjust"));
    setWindowTitle(QStringLiteral("Item Qty Adjust"));
    // No close, minimise or maximise button: Confirm, Cancel and Esc close it.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setAttribute(Qt::WA_DeleteOnClose, true);
    setFixedSize(425, 400);
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPixelSize(13);
    setFont(f);
    buildLayout();
    Event_Open();
    show();
}

void frmItemQtyAdjust::buildLayout()
{
    StaticText8 = label(this, "StaticText8", QStringLiteral("Item Quality Adust"), QRect(20, 14, 385, 28));
    StaticText8->setAlignment(Qt::AlignCenter);
    setTextPixels(StaticText8, 18, true);
    RoundRectangle1 = roundRect(this, "RoundRectangle1", QRect(20, 50, 385, 290), kPanel);
    auto row = [](int i) { return 66 + i * 44; };
    StaticText1 = label(RoundRectangle1, "StaticText1", QStringLiteral("Item ID"), QRect(16, row(0) - 50, 110, 26));
    txtItemID = field(RoundRectangle1, "txtItemID", QRect(136, row(0) - 50, 230, 26), true);
    StaticText2 = label(RoundRectangle1, "StaticText2", QStringLiteral("Name"), QRect(16, row(1) - 50, 110, 26));
    txtItemName = field(RoundRectangle1, "txtItemName", QRect(136, row(1) - 50, 230, 26), true);
    StaticText4 = label(RoundRectangle1, "StaticText4", QStringLiteral("On Hand Qty"), QRect(16, row(2) - 50, 110, 26));
    txtOnHandQty = field(RoundRectangle1, "txtOnHandQty", QRect(136, row(2) - 50, 230, 26), true);
    StaticText5 = label(RoundRectangle1, "StaticText5", QStringLiteral("Adjustment"), QRect(16, row(3) - 50, 110, 26));
    pmAdjustType = named(new PopupMenu(RoundRectangle1), "pmAdjustType", QRect(136, row(3) - 50, 120, 26));
    StaticText6 = label(RoundRectangle1, "StaticText6", QStringLiteral("Qty Adjust"), QRect(16, row(4) - 50, 110, 26));
    txtQtyAdjust = field(RoundRectangle1, "txtQtyAdjust", QRect(136, row(4) - 50, 230, 26), false);
    StaticText7 = label(RoundRectangle1, "StaticText7", QStringLiteral("Price"), QRect(16, row(5) - 50, 110, 26));
    txtCostPrice = field(RoundRectangle1, "txtCostPrice", QRect(136, row(5) - 50, 230, 26), false);
    cmdConfirm = button(this, "cmdConfirm", QStringLiteral("Confirm"), QRect(20, 354, 150, 30));
    cmdCancel = button(this, "cmdCancel", QStringLiteral("Cancel"), QRect(255, 354, 150, 30));

    setTabOrder(txtQtyAdjust, txtCostPrice);
    setTabOrder(txtCostPrice, pmAdjustType);
    setTabOrder(pmAdjustType, txtItemID);
    setTabOrder(txtItemID, txtItemName);
    setTabOrder(txtItemName, txtOnHandQty);
    setTabOrder(txtOnHandQty, cmdConfirm);
    setTabOrder(cmdConfirm, cmdCancel);

    pmAdjustType->onChange = [this] { pmAdjustType_Change(); };
    connect(cmdConfirm, &QPushButton::clicked, this,
            [this] { guardedRun("frmItemQtyAdjust.cmdConfirm_Action", [this] { cmdConfirm_Action(); }); });
    connect(cmdCancel, &QPushButton::clicked, this,
            [this] { guardedRun("frmItemQtyAdjust.cmdCancel_Action", [this] { cmdCancel_Action(); }); });
}

void frmItemQtyAdjust::Event_Open()
{
    pmAdjustType->AddRow(QStringLiteral("IN"));
    pmAdjustType->AddRow(QStringLiteral("OUT"));
    pmAdjustType->setListIndex(0);
}

int frmItemQtyAdjust::setItemQtyAdjustFormCallerType(const QString& callerType)
{
    CallerTypeDesc = callerType;
    pmAdjustType->setFocus();
    return 0;
}

void frmItemQtyAdjust::pmAdjustType_Change()
{
    // The type is read by Confirm only.
}

void frmItemQtyAdjust::cmdConfirm_Action()
{
    // Rights are checked at the press, by the session's user id.
    const int userId = Session::currentUserId();
    if (userId == 0 || modDBE::getUserMaster_CashierFlag(userId) != 0) {
        showOk(QStringLiteral("Only administrator can change the item information."));
        return;
    }
    modDBE::QtyAdjustRequest request;
    request.itemIdText = txtItemID->text();
    request.itemName = txtItemName->text();
    request.onHandText = txtOnHandQty->text();
    request.quantityText = txtQtyAdjust->text();
    request.costPriceText = txtCostPrice->text();
    request.adjustType = pmAdjustType->Text();
    const modDBE::QtyAdjustResult result = modDBE::Process_Item_Qty_Adjust(request, ItemQtyAdjust);
    if (result != modDBE::QtyAdjustResult::Done) {
        MessageService::showBox(modDBE::qtyAdjustMessage(result));
        return;  // nothing written; the window stays open for a correction
    }
    modDBE::setItemMasterForm_Master(int(modGlobal::leadingNumber(txtItemID->text())));
    MessageService::showBox(QStringLiteral("Update success"));
    closeWindow();
}

void frmItemQtyAdjust::cmdCancel_Action()
{
    closeWindow();
}

bool frmItemQtyAdjust::Event_KeyDown(int key)
{
    if (key == kEsc)
        closeWindow();
    return false;
}

void frmItemQtyAdjust::keyPressEvent(QKeyEvent* event)
{
    guardedKey("frmItemQtyAdjust.Event_KeyDown", event, [this](int key) { return Event_KeyDown(key); });
    if (!swallowReturnAndEsc(event))
        QDialog::keyPressEvent(event);
}
