// The purchase-order line dialog: window, controls, the quantity and its amount, and the ways out.
#include "pos/frmPOAddItem.h"

#include "app/modGlobal.h"
#include "app/widgets/DialogParts.h"
#include "app/widgets/ImageWell.h"
#include "app/widgets/PaintedFrame.h"
#include "app/widgets/TextField.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <cmath>
#include <limits>

using namespace DialogParts;

namespace {

const QColor kPanel(0x33, 0x33, 0x33);
const QString kPlaceholder = QStringLiteral("XXXXXXXXXXXX");

QLabel* white(QWidget* parent, const char* name, const QString& text, const QRect& place)
{
    return label(parent, name, text, place, Qt::white);
}

}  // namespace

frmPOAddItem* frmPOAddItem::instance()
{
    const bool fresh = existing() == nullptr;
    frmPOAddItem* w = SoleWindow<frmPOAddItem>::instance();
    if (fresh) {
        w->show();
        w->raise();
        w->activateWindow();
        w->Event_Open();
    }
    return w;
}

frmPOAddItem::frmPOAddItem(QWidget* parent) : ClosableDialog(parent)
{
    setObjectName(QStringLiteral("frmPOAddItem"));
    setWindowTitle(QStringLiteral("Add Purchase Order Item"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setAttribute(Qt::WA_DeleteOnClose, true);
    setFixedSize(684, 436);
    CreateControls();
}

void frmPOAddItem::CreateControls()
{
    cmdCancel = button(this, "cmdCancel", QStringLiteral("Cancel"), QRect(20, 14, 110, 30));
    cmdAdd = button(this, "cmdAdd", QStringLiteral("Add"), QRect(140, 14, 110, 30));
    chbTaxable = named(new QCheckBox(QStringLiteral("Taxable"), this), "chbTaxable", QRect(560, 18, 104, 22));

    RoundRectangle1 = roundRect(this, "RoundRectangle1", QRect(20, 56, 644, 186), kPanel);
    StaticText1 = white(this, "StaticText1", QStringLiteral("Item ID :"), QRect(32, 68, 100, 22));
    txtItemID = white(this, "txtItemID", kPlaceholder, QRect(136, 68, 280, 22));
    StaticText2 = white(this, "StaticText2", QStringLiteral("Item Name :"), QRect(32, 98, 100, 22));
    txtItemName = white(this, "txtItemName", kPlaceholder, QRect(136, 98, 300, 22));
    StaticText3 = white(this, "StaticText3", QStringLiteral("Desc. :"), QRect(32, 128, 100, 22));
    txtItemDesc = white(this, "txtItemDesc", kPlaceholder, QRect(136, 128, 300, 64));
    txtItemDesc->setWordWrap(true);
    txtItemDesc->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    imgItem = named(new ImageWell(this), "imgItem", QRect(452, 68, 199, 163));

    RoundRectangle2 = roundRect(this, "RoundRectangle2", QRect(20, 254, 644, 166), kPanel);
    StaticText4 = white(this, "StaticText4", QStringLiteral("Part No :"), QRect(32, 266, 100, 22));
    txtPartNo = white(this, "txtPartNo", kPlaceholder, QRect(136, 266, 250, 22));
    StaticText5 = white(this, "StaticText5", QStringLiteral("Order Qty :"), QRect(32, 300, 100, 26));
    txtOrderQty = named(new TextField(this), "txtOrderQty", QRect(136, 300, 120, 26));
    txtOrderQty->setText(QStringLiteral("1"));
    setTextColor(txtOrderQty, Qt::black);
    setBaseColor(txtOrderQty, Qt::white);
    StaticText6 = white(this, "StaticText6", QStringLiteral("Price :"), QRect(32, 338, 100, 22));
    txtPurchasePrice = white(this, "txtPurchasePrice", kPlaceholder, QRect(136, 338, 200, 22));
    StaticText7 = white(this, "StaticText7", QStringLiteral("Amount :"), QRect(32, 372, 100, 22));
    txtTotalAmount = white(this, "txtTotalAmount", kPlaceholder, QRect(136, 372, 200, 22));
    StaticText8 = white(this, "StaticText8", QStringLiteral("In Hand Qty :"), QRect(400, 300, 110, 22));
    txtInHandQty = white(this, "txtInHandQty", kPlaceholder, QRect(514, 300, 140, 22));
    StaticText9 = white(this, "StaticText9", QStringLiteral("Booked Qty :"), QRect(400, 338, 110, 22));
    txtBookedQty = white(this, "txtBookedQty", kPlaceholder, QRect(514, 338, 140, 22));
    for (QLabel* l : findChildren<QLabel*>())
        setTextPixels(l, 14);
    setTextPixels(txtOrderQty, 14);

    txtOrderQty->onKeyDown = [this](QKeyEvent* e) {
        return guardedKey("frmPOAddItem.txtOrderQty_KeyDown", e, [this](int key) { return txtOrderQty_KeyDown(key); });
    };
    txtOrderQty->onGotFocus = [this] { guardedRun("frmPOAddItem.txtOrderQty_GotFocus", [this] { txtOrderQty_GotFocus(); }); };
    txtOrderQty->onTextChange = [this] {
        guardedRun("frmPOAddItem.txtOrderQty_TextChange", [this] { txtOrderQty_TextChange(); });
    };
    connect(cmdAdd, &QPushButton::clicked, this, [this] { guardedRun("frmPOAddItem.cmdAdd_Action", [this] { cmdAdd_Action(); }); });
    connect(cmdCancel, &QPushButton::clicked, this,
            [this] { guardedRun("frmPOAddItem.cmdCancel_Action", [this] { cmdCancel_Action(); }); });
    setTabOrder(txtOrderQty, cmdAdd);
    setTabOrder(cmdAdd, cmdCancel);
}

int frmPOAddItem::setPOtemListCallerType(const QString& callerType)
{
    CallerTypeDesc = callerType;
    return 0;
}

double frmPOAddItem::Calculate_PO_Detail_Item_Amount(int qty, double price)
{
    return price * qty;
}

bool frmPOAddItem::readOrderQuantity(const QString& text, double& value)
{
    bool ok = false;
    const double v = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(v) || v > double(std::numeric_limits<int>::max())
        || v < double(std::numeric_limits<int>::min()))
        return false;
    value = v;
    return true;
}

void frmPOAddItem::Event_Open()
{
    txtOrderQty->setFocus();
    txtOrderQty->selectAll();
}

void frmPOAddItem::txtOrderQty_GotFocus()
{
    txtOrderQty->selectAll();
}

void frmPOAddItem::txtOrderQty_TextChange()
{
    double value = 0;
    if (!readOrderQuantity(txtOrderQty->text(), value) || value < 0)
        return;  // the amount keeps its last text
    const int qty = int(value);
    const double price = modGlobal::leadingNumber(txtPurchasePrice->text());
    txtTotalAmount->setText(modGlobal::plainNumberText(Calculate_PO_Detail_Item_Amount(qty, price)));
}

bool frmPOAddItem::txtOrderQty_KeyDown(int key)
{
    if (isReturnOrEnter(key))
        ProcessAddPOItem();
    return false;
}

void frmPOAddItem::cmdAdd_Action()
{
    ProcessAddPOItem();
}

void frmPOAddItem::cmdCancel_Action()
{
    closeWindow();
}

bool frmPOAddItem::Event_KeyDown(int key)
{
    if (key == kEsc)
        closeWindow();
    return false;
}

void frmPOAddItem::keyPressEvent(QKeyEvent* event)
{
    guardedKey("frmPOAddItem.Event_KeyDown", event, [this](int key) { return Event_KeyDown(key); });
    // No default or cancel button: Return and Esc do nothing more here.
    if (!swallowReturnAndEsc(event))
        ClosableDialog::keyPressEvent(event);
}
