// The goods-receiving window: search, the painted line list, the item panel and the settlement.
#include "backoffice/frmPurchaseReceive.h"

#include "app/App.h"
#include "app/MessageService.h"
#include "app/modGlobal.h"
#include "app/widgets/DialogParts.h"
#include "app/widgets/ImageWell.h"
#include "app/widgets/ListBox.h"
#include "app/widgets/PaintedFrame.h"
#include "app/widgets/TextField.h"
#include "backoffice/modDBE_goodsreceive_ui.h"
#include "data/modDBE_goodsreceive.h"
#include "data/modDBE_purchase_updates.h"
#include "pos/frmSalesInvoice.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <QPushButton>
#include <limits>

using namespace DialogParts;

namespace {

constexpr int kWidth = 807;
constexpr int kDesignHeight = 600;
const QColor kDark(76, 76, 76);
const QColor kTan(203, 164, 100);

// The whole number a text begins with; 0 for none and for a number beyond the integer range.
int wholeNumberIn(const QString& text)
{
    const double v = modGlobal::leadingNumber(text);
    if (v > double(std::numeric_limits<int>::max()) || v < double(std::numeric_limits<int>::min()))
        return 0;
    return int(v);
}

}  // namespace

frmPurchaseReceive* frmPurchaseReceive::instance()
{
    const bool fresh = existing() == nullptr;
    frmPurchaseReceive* w = SoleWindow<frmPurchaseReceive>::instance();
    if (fresh) {
        w->show();
        w->raise();
        w->activateWindow();
    }
    return w;
}

frmPurchaseReceive::frmPurchaseReceive(QWidget* parent) : ClosableDialog(parent)
{
    setObjectName(QStringLiteral("frmPurchaseReceive"));
    setWindowTitle(QStringLiteral("Purchase Receive"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setAttribute(Qt::WA_DeleteOnClose, true);
    CreateControls();
    Event_Open();
}

void frmPurchaseReceive::CreateControls()
{
    StaticText11 = label(this, "StaticText11", QStringLiteral("Purchase Receive"), QRect(), Qt::black, Qt::AlignCenter);
    setTextPixels(StaticText11, 18, true);
    RoundRectangle5 = roundRect(this, "RoundRectangle5", QRect(), kDark);
    RoundRectangle4 = roundRect(this, "RoundRectangle4", QRect(), Qt::white);
    StaticText8 = label(this, "StaticText8", QStringLiteral("Search By PO No :"), QRect(), QColor(80, 80, 80));
    txtSearchPO = named(new TextField(this), "txtSearchPO");
    txtSearchPO->setFrame(false);
    StaticText9 = label(this, "StaticText9", QStringLiteral("Vendor Name :"), QRect(), Qt::white);
    lbVendorName = label(this, "lbVendorName", QStringLiteral("XXXXXXXXXX"), QRect(), Qt::white);

    RoundRectangle3 = roundRect(this, "RoundRectangle3", QRect(), kDark);
    lbPOItemList = named(new ListBox(12, this), "lbPOItemList");
    lbPOItemList->setHeadings(QStringLiteral(
        "LPO_Detail_ID\tLPO_No\tItem_ID\tPart No\tItem_Name\tDescription\tQty\tPrice\tAmount\tTaxable\tItem_Type\tStatus"));
    lbPOItemList->setColumnWidths(QStringLiteral("0%,0%,0%,15%,0%,51%,5%,10%,10%,0%,0%,10%"));
    lbPOItemList->setDefaultRowHeight(60);
    lbPOItemList->setRequiresSelection(true);
    lbPOItemList->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    lbPOItemList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    lbPOItemList->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);

    RoundRectangle2 = roundRect(this, "RoundRectangle2", QRect(), kDark);
    ImageWell1 = named(new ImageWell(this), "ImageWell1");
    lbItemDesc = label(this, "lbItemDesc", QStringLiteral("XXXXXXXXXX"), QRect(), Qt::white, Qt::AlignLeft | Qt::AlignTop);
    lbItemDesc->setWordWrap(true);
    setTextPixels(lbItemDesc, 20);
    StaticText7 = label(this, "StaticText7", QStringLiteral("Type :"), QRect(), Qt::white, Qt::AlignRight | Qt::AlignVCenter);
    lbItem_Type = label(this, "lbItem_Type", QStringLiteral("XXXXXXXXXX"), QRect(), Qt::white);
    StaticText5 = label(this, "StaticText5", QStringLiteral("Item ID :"), QRect(), Qt::white, Qt::AlignRight | Qt::AlignVCenter);
    lbItem_ID = label(this, "lbItem_ID", QStringLiteral("XXXXXXXXXX"), QRect(), Qt::white);

    RoundRectangle1 = roundRect(this, "RoundRectangle1", QRect(), kTan);
    StaticText10 = label(this, "StaticText10", QStringLiteral("(Settle with additional information)"), QRect(),
                         QColor(225, 225, 225));
    StaticText1 = label(this, "StaticText1", QStringLiteral("Vendor Delivery Code :"), QRect(), Qt::white);
    txtVendorDeliveryCode = named(new TextField(this), "txtVendorDeliveryCode");
    StaticText6 = label(this, "StaticText6", QStringLiteral("Remarks :"), QRect(), Qt::white);
    txtGRN_Remark = named(new QPlainTextEdit(this), "txtGRN_Remark");
    txtGRN_Remark->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    cmdExit = button(this, "cmdExit", QStringLiteral("Exit"), QRect());
    cmdSettle = button(this, "cmdSettle", QStringLiteral("Settle this item"), QRect());
    StaticText4 = label(this, "StaticText4", QStringLiteral("LPO_DTL_ID"), QRect(), Qt::black);
    StaticText4->hide();
    lbLPO_DTL_ID = label(this, "lbLPO_DTL_ID", QStringLiteral("XXXX"), QRect(), Qt::black);
    lbLPO_DTL_ID->hide();
    for (QLabel* l : {StaticText8, StaticText9, lbVendorName, StaticText7, lbItem_Type, StaticText5, lbItem_ID,
                      StaticText10, StaticText1, StaticText6})
        setTextPixels(l, 13);

    txtSearchPO->onKeyDown = [this](QKeyEvent* e) {
        return guardedKey("frmPurchaseReceive.txtSearchPO_KeyDown", e, [this](int key) { return txtSearchPO_KeyDown(key); });
    };
    txtSearchPO->onGotFocus = [this] { guardedRun("frmPurchaseReceive.txtSearchPO_GotFocus", [this] { txtSearchPO_GotFocus(); }); };
    lbPOItemList->onChange = [this] { guardedRun("frmPurchaseReceive.lbPOItemList_Change", [this] { lbPOItemList_Change(); }); };
    lbPOItemList->cellBackgroundPaint = [this](QPainter& g, int row, int column, const QSize& cell) {
        return lbPOItemList_CellBackgroundPaint(g, row, column, cell);
    };
    lbPOItemList->cellTextPaint = [this](QPainter& g, int row, int column, int x, int y, const QSize& cell) {
        return lbPOItemList_CellTextPaint(g, row, column, x, y, cell);
    };
    connect(cmdExit, &QPushButton::clicked, this, [this] { guardedRun("frmPurchaseReceive.cmdExit_Action", [this] { cmdExit_Action(); }); });
    connect(cmdSettle, &QPushButton::clicked, this,
            [this] { guardedRun("frmPurchaseReceive.cmdSettle_Action", [this] { cmdSettle_Action(); }); });
    setTabOrder(txtSearchPO, lbPOItemList);
    setTabOrder(lbPOItemList, txtVendorDeliveryCode);
    setTabOrder(txtVendorDeliveryCode, txtGRN_Remark);
    setTabOrder(txtGRN_Remark, cmdSettle);
    setTabOrder(cmdSettle, cmdExit);
    placeControls(kDesignHeight);
}

// The heading and the search bar stay at the top; the list takes the height gained; the panels
// and the buttons keep their distance to the bottom edge.
void frmPurchaseReceive::placeControls(int height)
{
    const int dh = height - kDesignHeight;
    setFixedSize(kWidth, height);
    StaticText11->setGeometry(0, 8, kWidth, 24);
    RoundRectangle5->setGeometry(10, 38, 787, 44);
    RoundRectangle4->setGeometry(18, 44, 330, 32);
    StaticText8->setGeometry(26, 48, 128, 24);
    txtSearchPO->setGeometry(156, 48, 184, 24);
    StaticText9->setGeometry(360, 48, 104, 24);
    lbVendorName->setGeometry(466, 48, 324, 24);
    RoundRectangle3->setGeometry(10, 90, 787, 250 + dh);
    lbPOItemList->setGeometry(16, 96, 775, 238 + dh);
    RoundRectangle2->setGeometry(10, 350 + dh, 440, 202);
    ImageWell1->setGeometry(14, 352 + dh, 213, 197);
    lbItemDesc->setGeometry(234, 358 + dh, 210, 112);
    StaticText7->setGeometry(234, 474 + dh, 60, 22);
    lbItem_Type->setGeometry(298, 474 + dh, 146, 22);
    StaticText5->setGeometry(234, 502 + dh, 60, 22);
    lbItem_ID->setGeometry(298, 502 + dh, 146, 22);
    RoundRectangle1->setGeometry(460, 350 + dh, 337, 202);
    StaticText10->setGeometry(470, 356 + dh, 317, 20);
    StaticText1->setGeometry(470, 380 + dh, 317, 20);
    txtVendorDeliveryCode->setGeometry(470, 402 + dh, 317, 24);
    StaticText6->setGeometry(470, 430 + dh, 317, 20);
    txtGRN_Remark->setGeometry(470, 452 + dh, 317, 92);
    cmdExit->setGeometry(10, 562 + dh, 440, 30);
    cmdSettle->setGeometry(460, 562 + dh, 337, 30);
    StaticText4->setGeometry(600, 8, 90, 20);
    lbLPO_DTL_ID->setGeometry(700, 8, 90, 20);
}

void frmPurchaseReceive::Event_Open()
{
    Clear_Item_Info();
    // As tall as the sales screen it is opened from.
    if (frmSalesInvoice* screen = frmSalesInvoice::existing())
        placeControls(std::max(screen->height(), kDesignHeight));
}

// ---- search ------------------------------------------------------------------------------------

bool frmPurchaseReceive::txtSearchPO_KeyDown(int key)
{
    if (!isReturnOrEnter(key))
        return false;
    const int orderId = wholeNumberIn(txtSearchPO->text());
    if (modDBE::setPurchaseReceive_LPO_Detail_List(orderId) == 0) {
        showOk(QStringLiteral("No record found"), QStringLiteral("Please enter the other Po No. to retry again"));
        lbPOItemList->DeleteAllRows();
        Clear_Item_Info();
    } else {
        lbPOItemList->setListIndex(-1);
    }
    lbVendorName->setText(modDBE::getLPO_Master_Vendor_Name(orderId));
    return false;
}

void frmPurchaseReceive::txtSearchPO_GotFocus()
{
    txtSearchPO->selectAll();
}

// ---- the list and the item panel ----------------------------------------------------------------------

void frmPurchaseReceive::lbPOItemList_Change()
{
    const int row = lbPOItemList->ListIndex();
    if (lbPOItemList->ListCount() > 0 && row >= 0)
        modDBE::setPurchaseReceive_Item_Info(wholeNumberIn(lbPOItemList->Cell(row, 0)));
}

void frmPurchaseReceive::Reload_lbPOItemList()
{
    if (lbPOItemList->ListCount() == 0)
        return;
    std::vector<int> ids;
    for (int row = 0; row < lbPOItemList->ListCount(); ++row)
        ids.push_back(wholeNumberIn(lbPOItemList->Cell(row, 0)));
    lbPOItemList->DeleteAllRows();
    for (int id : ids)
        modDBE::setPurchaseReceive_LPO_Detail_List_AddRow(id);
}

void frmPurchaseReceive::Clear_Item_Info()
{
    lbItemDesc->clear();
    lbItem_ID->clear();
    lbItem_Type->clear();
    txtVendorDeliveryCode->clear();
    txtGRN_Remark->clear();
    lbLPO_DTL_ID->clear();
    lbVendorName->clear();
    ImageWell1->setImage(QImage());
}

QColor frmPurchaseReceive::rowBackground(int row) const
{
    if (row == lbPOItemList->ListIndex())
        return lbPOItemList->palette().color(QPalette::Active, QPalette::Highlight);
    return row % 2 == 0 ? QColor(0xF3, 0xF3, 0xF3) : QColor(0xFF, 0xFF, 0xFE);
}

QColor frmPurchaseReceive::statusColor(const QString& status)
{
    const QString s = status.toUpper();
    if (s == QLatin1String("SETTLED"))
        return QColor(0x61, 0xFF, 0x00);
    if (s == QLatin1String("PENDING"))
        return QColor(0xFF, 0xA4, 0x00);
    if (s == QLatin1String("VOID"))
        return QColor(0xFF, 0x00, 0x08);
    return QColor();
}

bool frmPurchaseReceive::lbPOItemList_CellBackgroundPaint(QPainter& g, int row, int, const QSize& cell)
{
    g.fillRect(QRect(QPoint(0, 0), cell), rowBackground(row));
    return true;
}

bool frmPurchaseReceive::lbPOItemList_CellTextPaint(QPainter& g, int row, int column, int x, int, const QSize& cell)
{
    const QStringList lines = lbPOItemList->Cell(row, column).split(QLatin1Char('\n'));
    const QColor badge = statusColor(lbPOItemList->Cell(row, 11));
    g.save();
    g.setRenderHint(QPainter::Antialiasing, true);
    for (int i = 0; i < lines.size(); ++i) {
        if (column == 11 && badge.isValid()) {
            QPainterPath path;
            path.addRoundedRect(QRectF(0, 0, 50, 20), 7.5, 7.5);
            g.fillPath(path, badge);
        }
        const QString text = modGlobal::CutString_With_DotEnding(lines[i], 130);
        g.setPen(Qt::black);
        const int baseline = 15 + 12 * i;
        const int ascent = g.fontMetrics().ascent();
        g.drawText(QRect(x, baseline - ascent, std::max(0, cell.width() - x), cell.height()),
                   Qt::AlignLeft | Qt::AlignTop | Qt::TextWrapAnywhere, text);
    }
    g.restore();
    return true;
}

// ---- settling --------------------------------------------------------------------------------------------

void frmPurchaseReceive::cmdSettle_Action()
{
    bool selected = false;
    for (int row = 0; row < lbPOItemList->ListCount(); ++row)
        if (lbPOItemList->ListIndex() == row)
            selected = true;
    if (!selected) {
        showOk(QStringLiteral("No item selected in the list"), QStringLiteral("Please select item first"));
        return;
    }
    const int lineId = wholeNumberIn(lbLPO_DTL_ID->text());
    if (modDBE::getLPO_Detail_Received_Qty(lineId) != 0) {
        MessageService::showBox(QStringLiteral("This transaction is already settled"));
        return;
    }
    const int answer = modGlobal::ShowMessageDialog(
        true, true, true, QStringLiteral("Settle"), QStringLiteral("Cancel"), QStringLiteral("Settle without stock maintain"),
        QStringLiteral("Are you confirm to settle it ?"), QStringLiteral("Settle the PO transaction when the items are well received"),
        0, 1);
    if (answer != 1 && answer != 3)
        return;

    modDBE::PurchaseReceiveSettle request;
    request.lpoDetailId = lineId;
    request.itemIdText = lbItem_ID->text();
    request.itemDesc = lbItemDesc->text();
    request.vendorDeliveryNo = txtVendorDeliveryCode->text();
    request.remark = txtGRN_Remark->toPlainText();
    request.picture = ImageWell1->Image();
    request.withStock = answer == 1;
    switch (modDBE::settlePurchaseReceiveLine(request, GRN_Detail)) {
    case modDBE::SettleResult::Done:
        if (request.withStock) {
            Reload_lbPOItemList();
            Clear_Item_Info();
        }
        break;
    case modDBE::SettleResult::AlreadySettled:
        MessageService::showBox(QStringLiteral("This transaction is already settled"));
        break;
    case modDBE::SettleResult::Failed:
        showOk(QStringLiteral("Settle fail"), QStringLiteral("Nothing was written; please try again"));
        // Show what is stored: nothing of this settlement.
        Reload_lbPOItemList();
        break;
    }
}

// ---- closing ------------------------------------------------------------------------------------------------

void frmPurchaseReceive::cmdExit_Action()
{
    closeWindow();
}

bool frmPurchaseReceive::Event_KeyDown(int key)
{
    if (key == kEsc)
        closeWindow();
    return false;
}

void frmPurchaseReceive::keyPressEvent(QKeyEvent* event)
{
    guardedKey("frmPurchaseReceive.Event_KeyDown", event, [this](int key) { return Event_KeyDown(key); });
    if (!swallowReturnAndEsc(event))
        ClosableDialog::keyPressEvent(event);
}
