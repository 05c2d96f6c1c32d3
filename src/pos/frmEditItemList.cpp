// The line-edit dialog: window, controls, keys and closing. Loading the item, the recompute and
// "Done" are in frmEditItemList_apply.cpp.
#include "pos/frmEditItemList.h"

#include "app/widgets/DialogParts.h"
#include "app/widgets/ImageWell.h"
#include "app/widgets/TextField.h"

#include <QCheckBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>

using namespace DialogParts;

namespace {

QPointer<frmEditItemList> g_instance;

const QColor kWhite(255, 255, 255);
const QColor kBlack(0, 0, 0);

QLabel* text(QWidget* parent, const char* name, const QString& caption, const QRect& place, const QColor& color)
{
    return DialogParts::label(parent, name, caption, place, color);
}

}  // namespace

frmEditItemList* frmEditItemList::instance()
{
    if (!g_instance || g_instance->isClosing())
        g_instance = new frmEditItemList();
    return g_instance;
}

frmEditItemList* frmEditItemList::existing()
{
    return (g_instance && !g_instance->isClosing()) ? g_instance.data() : nullptr;
}

frmEditItemList::frmEditItemList(QWidget* parent) : ClosableDialog(parent)
{
    setObjectName(QStringLiteral("frmEditItemList"));
    setWindowTitle(QStringLiteral("Edit Item"));
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(859, 504);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    CreateControls();
    bindEvents();
}

void frmEditItemList::CreateControls()
{
    using DialogParts::roundRect;
    RoundRectangle1 = roundRect(this, "RoundRectangle1", QRect(20, 57, 512, 33), QColor(230, 230, 230));
    RoundRectangle1->setBorder(kBlack, 1);
    chbTaxable = named(new QCheckBox(QStringLiteral("Taxable"), this), "chbTaxable", QRect(400, 63, 120, 22));
    txtItemType = text(this, "txtItemType", QString(), QRect(120, 63, 260, 22), kBlack);
    lbItemType = text(this, "lbItemType", QStringLiteral("Item Type :"), QRect(30, 63, 88, 22), kBlack);

    RoundRectangle2 = roundRect(this, "RoundRectangle2", QRect(17, 100, 515, 184), QColor(25, 25, 25));
    txtItemDesc = text(this, "txtItemDesc", QStringLiteral("XXXXXXXXXXXXXXXXXX"), QRect(117, 200, 404, 66), kWhite);
    txtItemDesc->setWordWrap(true);
    txtItemDesc->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    StaticText1 = text(this, "StaticText1", QStringLiteral("Desc. :"), QRect(27, 200, 88, 22), kWhite);
    txtitemName = text(this, "txtitemName", QStringLiteral("XXXXXXXXXXXXXXXX"), QRect(117, 160, 404, 22), kWhite);
    lbItemName = text(this, "lbItemName", QStringLiteral("Name :"), QRect(27, 160, 88, 22), kWhite);
    txtBarCode = text(this, "txtBarCode", QStringLiteral("XXXXXXXXXXXXXXX"), QRect(367, 120, 154, 22), kWhite);
    lbBarCode = text(this, "lbBarCode", QStringLiteral("Barcode :"), QRect(287, 120, 78, 22), kWhite);
    txtItemID = text(this, "txtItemID", QStringLiteral("XXXXXXXXX"), QRect(117, 120, 160, 22), kWhite);
    lbItemID = text(this, "lbItemID", QStringLiteral("Item ID :"), QRect(27, 120, 88, 22), kWhite);

    RoundRectangle3 = roundRect(this, "RoundRectangle3", QRect(17, 290, 512, 194), QColor(51, 51, 51));
    lbInv_Qty_Price = text(this, "lbInv_Qty_Price", QStringLiteral("Unit Price :"), QRect(27, 360, 100, 22), kWhite);
    txtInv_Qty_Price = named(new TextField(this), "txtInv_Qty_Price", QRect(130, 360, 140, 22));
    txtAvailableQty = text(this, "txtAvailableQty", QStringLiteral("XXXXX"), QRect(420, 310, 100, 22), kWhite);
    StaticText2 = text(this, "StaticText2", QStringLiteral("Available Qty. :"), QRect(290, 310, 128, 22), kWhite);
    lbInv_Qty = text(this, "lbInv_Qty", QStringLiteral("Qty. :"), QRect(27, 310, 100, 22), kWhite);
    txtInv_Qty = named(new TextField(this), "txtInv_Qty", QRect(130, 310, 140, 22));
    txtInv_Qty->setText(QStringLiteral("1"));

    RoundRectangle4 = roundRect(this, "RoundRectangle4", QRect(541, 290, 300, 194), QColor(51, 51, 51));
    lbAmt = text(this, "lbAmt", QStringLiteral("Amount :"), QRect(551, 430, 130, 22), kWhite);
    txtAmt = text(this, "txtAmt", QStringLiteral("0.00"), QRect(690, 430, 140, 22), kWhite);
    txtDiscountRate = text(this, "txtDiscountRate", QStringLiteral("0.00"), QRect(690, 395, 140, 22), kWhite);
    lbDiscountRate = text(this, "lbDiscountRate", QStringLiteral("Disc. Rate % :"), QRect(551, 395, 130, 22), kWhite);
    lbTrade_Disc_Amt = text(this, "lbTrade_Disc_Amt", QStringLiteral("Disc. Amt :"), QRect(551, 360, 130, 22), kWhite);
    txtTrade_Disc_Amt = text(this, "txtTrade_Disc_Amt", QStringLiteral("0.00"), QRect(690, 360, 140, 22), kWhite);
    txtTrade_Disc_Amt_Per_Qty = named(new TextField(this), "txtTrade_Disc_Amt_Per_Qty", QRect(690, 310, 140, 22));
    txtTrade_Disc_Amt_Per_Qty->setText(QStringLiteral("0.00"));
    StaticText3 = text(this, "StaticText3", QStringLiteral("Disc.Amt (Per Qty.) :"), QRect(551, 310, 137, 22), kWhite);

    RoundRectangle5 = roundRect(this, "RoundRectangle5", QRect(541, 57, 300, 224), QColor(51, 51, 51));
    imgItem = named(new ImageWell(this), "imgItem", QRect(546, 63, 290, 212));
    cmdAdd = button(this, "cmdAdd", QStringLiteral("Done"), QRect(278, 23, 254, 22));
    cmdCancel = button(this, "cmdCancel", QStringLiteral("Cancel"), QRect(541, 23, 300, 22));

    setTabOrder(chbTaxable, txtInv_Qty_Price);
    setTabOrder(txtInv_Qty_Price, txtInv_Qty);
    setTabOrder(txtInv_Qty, txtTrade_Disc_Amt_Per_Qty);
    setTabOrder(txtTrade_Disc_Amt_Per_Qty, cmdAdd);
    setTabOrder(cmdAdd, cmdCancel);
}

void frmEditItemList::bindEvents()
{
    const auto key = [this](TextField* f, bool (frmEditItemList::*handler)(int), const char* tag) {
        f->onKeyDown = [this, handler, tag](QKeyEvent* e) {
            return guardedKey(tag, e, [this, handler](int code) { return (this->*handler)(code); });
        };
    };
    const auto plain = [this](std::function<void()>& event, void (frmEditItemList::*handler)(), const char* tag) {
        event = [this, handler, tag] { guardedRun(tag, [this, handler] { (this->*handler)(); }); };
    };
    key(txtInv_Qty_Price, &frmEditItemList::txtInv_Qty_Price_KeyDown, "frmEditItemList.txtInv_Qty_Price_KeyDown");
    plain(txtInv_Qty_Price->onGotFocus, &frmEditItemList::txtInv_Qty_Price_GotFocus,
          "frmEditItemList.txtInv_Qty_Price_GotFocus");
    plain(txtInv_Qty_Price->onTextChange, &frmEditItemList::txtInv_Qty_Price_TextChange,
          "frmEditItemList.txtInv_Qty_Price_TextChange");
    key(txtInv_Qty, &frmEditItemList::txtInv_Qty_KeyDown, "frmEditItemList.txtInv_Qty_KeyDown");
    plain(txtInv_Qty->onGotFocus, &frmEditItemList::txtInv_Qty_GotFocus, "frmEditItemList.txtInv_Qty_GotFocus");
    plain(txtInv_Qty->onTextChange, &frmEditItemList::txtInv_Qty_TextChange, "frmEditItemList.txtInv_Qty_TextChange");
    key(txtTrade_Disc_Amt_Per_Qty, &frmEditItemList::txtTrade_Disc_Amt_Per_Qty_KeyDown,
        "frmEditItemList.txtTrade_Disc_Amt_Per_Qty_KeyDown");
    plain(txtTrade_Disc_Amt_Per_Qty->onGotFocus, &frmEditItemList::txtTrade_Disc_Amt_Per_Qty_GotFocus,
          "frmEditItemList.txtTrade_Disc_Amt_Per_Qty_GotFocus");
    plain(txtTrade_Disc_Amt_Per_Qty->onTextChange, &frmEditItemList::txtTrade_Disc_Amt_Per_Qty_TextChange,
          "frmEditItemList.txtTrade_Disc_Amt_Per_Qty_TextChange");
    connect(cmdAdd, &QPushButton::clicked, this,
            [this] { guardedRun("frmEditItemList.cmdAdd_Action", [this] { cmdAdd_Action(); }); });
    connect(cmdCancel, &QPushButton::clicked, this,
            [this] { guardedRun("frmEditItemList.cmdCancel_Action", [this] { cmdCancel_Action(); }); });
}

int frmEditItemList::setEditItemListCallerType(const QString& callerType)
{
    CallerTypeDesc = callerType;
    return 0;
}

// ---- the fields -------------------------------------------------------------------------------------

void frmEditItemList::txtInv_Qty_Price_GotFocus()
{
    txtInv_Qty_Price->selectAll();
}

bool frmEditItemList::txtInv_Qty_Price_KeyDown(int key)
{
    if (isReturnOrEnter(key)) {
        Calculate_Amount();
        cmdAdd_Click();
    }
    return false;
}

void frmEditItemList::txtInv_Qty_Price_TextChange()
{
    recomputeIfValid(txtInv_Qty_Price);
}

void frmEditItemList::txtInv_Qty_GotFocus()
{
    txtInv_Qty->selectAll();
}

bool frmEditItemList::txtInv_Qty_KeyDown(int key)
{
    if (isReturnOrEnter(key)) {
        Calculate_Amount();
        cmdAdd_Click();
    } else if (key == kEsc) {
        closeWindow();
    }
    return false;
}

void frmEditItemList::txtInv_Qty_TextChange()
{
    recomputeIfValid(txtInv_Qty);
}

bool frmEditItemList::txtTrade_Disc_Amt_Per_Qty_KeyDown(int key)
{
    if (isReturnOrEnter(key)) {
        Calculate_Amount();
        cmdAdd_Click();
    }
    return false;
}

void frmEditItemList::txtTrade_Disc_Amt_Per_Qty_GotFocus()
{
    txtTrade_Disc_Amt_Per_Qty->selectAll();
}

void frmEditItemList::txtTrade_Disc_Amt_Per_Qty_TextChange()
{
    recomputeIfValid(txtTrade_Disc_Amt_Per_Qty);
}

void frmEditItemList::recomputeIfValid(const TextField* changed)
{
    bool ok = false;
    const double value = changed->text().toDouble(&ok);
    if (ok && value >= 0)
        Calculate_Amount();
}

// ---- buttons, keys and closing ------------------------------------------------------------------------

void frmEditItemList::cmdAdd_Action()
{
    cmdAdd_Click();
}

void frmEditItemList::cmdCancel_Action()
{
    closeWindow();
}

// The window itself takes no key: Return presses no button and Esc closes nothing here (only the
// quantity field's own Esc does).
void frmEditItemList::keyPressEvent(QKeyEvent* event)
{
    if (!swallowReturnAndEsc(event))
        QDialog::keyPressEvent(event);
}
