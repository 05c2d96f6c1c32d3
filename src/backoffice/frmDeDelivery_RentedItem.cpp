#include "backoffice/frmDeDelivery_RentedItem.h"

#include "app/App.h"
#include "app/modGlobal.h"
#include "app/widgets/DialogParts.h"
#include "app/widgets/ImageWell.h"
#include "app/widgets/ListBox.h"
#include "app/widgets/PopupMenu.h"
#include "app/widgets/TextField.h"
#include "backoffice/frmDeDelivery.h"
#include "backoffice/modDBE_return_ui.h"
#include "data/DbeSupport.h"
#include "data/modDBE_invoice.h"
#include "data/modDBE_return.h"
#include "pos/frmSalesInvoice.h"

#include <QCloseEvent>
#include <QPainter>
#include <QPlainTextEdit>

using namespace DialogParts;
using DbeSupport::wholeNumber;

namespace {

constexpr int kWidth = 854;

void message(const QString& text, const QString& explanation)
{
    modGlobal::ShowMessageDialog(true, false, false, QStringLiteral("ok"), QString(), QString(), text, explanation, 0, 1);
}

QLabel* whiteLabel(QWidget* parent, const char* name, const QString& text)
{
    auto* l = named(new QLabel(text, parent), name);
    setTextColor(l, Qt::white);
    return l;
}

}  // namespace

frmDeDelivery_RentedItem::frmDeDelivery_RentedItem(QWidget* parent) : ClosableWindow(parent)
{
    setObjectName(QStringLiteral("frmDeDelivery_RentedItem"));
    setWindowTitle(QStringLiteral("Return Rented Item"));
    // A dialog frame without close, minimise or maximise button; a window-manager close acts as Exit.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setAttribute(Qt::WA_DeleteOnClose, true);
    buildLayout();
    guardedRun("frmDeDelivery_RentedItem.Event_Open", [this] { Event_Open(); });
}

void frmDeDelivery_RentedItem::buildLayout()
{
    StaticText6 = named(new QLabel(QStringLiteral("Return Rented Item"), this), "StaticText6");
    StaticText6->setAlignment(Qt::AlignCenter);
    setTextPixels(StaticText6, 20, true);

    RoundRectangle5 = roundRect(this, "RoundRectangle5", QRect(), QColor(0x4C, 0x4C, 0x4C));
    StaticText3 = whiteLabel(this, "StaticText3", QStringLiteral("Inv No :"));
    lbInv_No = whiteLabel(this, "lbInv_No", QString());
    StaticText1 = whiteLabel(this, "StaticText1", QStringLiteral("Cust. :"));
    lbCustName = whiteLabel(this, "lbCustName", QString());

    RoundRectangle1 = roundRect(this, "RoundRectangle1", QRect(), QColor(0xE6, 0xE6, 0xE6));
    RoundRectangle1->setBorder(QColor(0x87, 0x87, 0x87), 1);
    StaticText2 = named(new QLabel(QStringLiteral("Search :"), this), "StaticText2");
    setTextColor(StaticText2, Qt::black);
    txtSearch = named(new TextField(this), "txtSearch");
    txtSearch->setFrame(false);
    setBaseColor(txtSearch, QColor(0xE6, 0xE6, 0xE6));
    pmSearchBy = named(new PopupMenu(this), "pmSearchBy");

    RoundRectangle4 = roundRect(this, "RoundRectangle4", QRect(), QColor(0x4C, 0x4C, 0x4C));
    lbInv_Detail_List = named(new ListBox(8, this), "lbInv_Detail_List");
    lbInv_Detail_List->setHeadings(QStringLiteral(
        "Sales_Inv_DTL_ID\tSales_Inv_No\tID\tDescription\tQty\tRent Start Date\tRent End Date\tStatus"));
    lbInv_Detail_List->setColumnWidths(QStringLiteral("0,0,5%,51%,5%,15%,15%,10%"));
    lbInv_Detail_List->setDefaultRowHeight(60);
    lbInv_Detail_List->setRequiresSelection(true);
    lbInv_Detail_List->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);

    RoundRectangle3 = roundRect(this, "RoundRectangle3", QRect(), QColor(0x4C, 0x4C, 0x4C));
    ImageWell1 = named(new ImageWell(this), "ImageWell1");
    lbItem_Desc = whiteLabel(this, "lbItem_Desc", QString());
    lbItem_Desc->setWordWrap(true);
    lbItem_Desc->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    StaticText4 = whiteLabel(this, "StaticText4", QStringLiteral("Returned Date :"));
    lbDeDelivery_Date = whiteLabel(this, "lbDeDelivery_Date", QString());

    RoundRectangle2 = roundRect(this, "RoundRectangle2", QRect(), QColor(0xB5, 0x8D, 0xFF));
    StaticText5 = whiteLabel(this, "StaticText5", QStringLiteral("Remark :"));
    txtDeDelivery_Remark = named(new QPlainTextEdit(this), "txtDeDelivery_Remark");
    txtDeDelivery_Remark->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setBaseColor(txtDeDelivery_Remark, Qt::white);

    cmdBatchReturn = button(this, "cmdBatchReturn", QStringLiteral("Batch Return"), QRect());
    cmdExit = button(this, "cmdExit", QStringLiteral("Exit"), QRect());
    cmdConfirm = button(this, "cmdConfirm", QStringLiteral("Confirm return"), QRect());

    for (QLabel* l : {StaticText3, lbInv_No, StaticText1, lbCustName, StaticText2, StaticText4, lbDeDelivery_Date,
                      StaticText5, lbItem_Desc})
        setTextPixels(l, 13, l != lbItem_Desc);
    setTextPixels(txtSearch, 14);

    lbInv_Detail_List->cellBackgroundPaint = [this](QPainter& g, int row, int column, const QSize& cell) {
        return lbInv_Detail_List_CellBackgroundPaint(g, row, column, cell);
    };
    lbInv_Detail_List->cellTextPaint = [this](QPainter& g, int row, int column, int x, int y, const QSize& cell) {
        return lbInv_Detail_List_CellTextPaint(g, row, column, x, y, cell);
    };
    lbInv_Detail_List->onChange = [this] { lbInv_Detail_List_Change(); };
    txtSearch->onKeyDown = [this](QKeyEvent* e) {
        guardedKey("frmDeDelivery_RentedItem.txtSearch_KeyDown", e, [this](int key) { return txtSearch_KeyDown(key); });
        return false;  // every key goes on to the field
    };
    txtSearch->onGotFocus = [this] { txtSearch_GotFocus(); };
    connect(cmdConfirm, &QPushButton::clicked, this,
            [this] { guardedRun("frmDeDelivery_RentedItem.cmdConfirm_Action", [this] { cmdConfirm_Action(); }); });
    connect(cmdExit, &QPushButton::clicked, this,
            [this] { guardedRun("frmDeDelivery_RentedItem.cmdExit_Action", [this] { cmdExit_Action(); }); });
    connect(cmdBatchReturn, &QPushButton::clicked, this, [this] {
        guardedRun("frmDeDelivery_RentedItem.cmdBatchReturn_Action", [this] { cmdBatchReturn_Action(); });
    });

    setTabOrder(txtSearch, pmSearchBy);
    setTabOrder(pmSearchBy, lbInv_Detail_List);
    setTabOrder(lbInv_Detail_List, txtDeDelivery_Remark);
    setTabOrder(txtDeDelivery_Remark, cmdConfirm);
    setTabOrder(cmdConfirm, cmdExit);
    setTabOrder(cmdExit, cmdBatchReturn);
    resize(kWidth, 600);
}

// The list grows with the window; the item and remark panels and the buttons keep to the bottom.
void frmDeDelivery_RentedItem::placeControls()
{
    const int h = height();
    StaticText6->setGeometry(0, 6, kWidth, 32);
    RoundRectangle5->setGeometry(10, 44, 834, 40);
    StaticText3->setGeometry(22, 52, 60, 24);
    lbInv_No->setGeometry(84, 52, 150, 24);
    StaticText1->setGeometry(250, 52, 56, 24);
    lbCustName->setGeometry(308, 52, 526, 24);
    RoundRectangle1->setGeometry(10, 92, 834, 40);
    StaticText2->setGeometry(22, 100, 60, 24);
    txtSearch->setGeometry(84, 100, 548, 24);
    pmSearchBy->setGeometry(642, 100, 192, 24);

    const int bottomTop = h - 262;  // top of the item and remark panels
    RoundRectangle4->setGeometry(10, 140, 834, std::max(60, bottomTop - 150));
    lbInv_Detail_List->setGeometry(18, 148, 818, std::max(44, bottomTop - 166));

    RoundRectangle3->setGeometry(10, bottomTop, 410, 206);
    ImageWell1->setGeometry(22, bottomTop + 12, 182, 182);
    lbItem_Desc->setGeometry(214, bottomTop + 12, 198, 118);
    StaticText4->setGeometry(214, bottomTop + 136, 198, 22);
    lbDeDelivery_Date->setGeometry(214, bottomTop + 160, 198, 22);
    RoundRectangle2->setGeometry(430, bottomTop, 414, 206);
    StaticText5->setGeometry(442, bottomTop + 6, 120, 22);
    txtDeDelivery_Remark->setGeometry(442, bottomTop + 30, 390, 164);

    cmdBatchReturn->setGeometry(430, h - 46, 120, 34);
    cmdExit->setGeometry(560, h - 46, 120, 34);
    cmdConfirm->setGeometry(690, h - 46, 154, 34);
}

void frmDeDelivery_RentedItem::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    placeControls();
}

void frmDeDelivery_RentedItem::Event_Open()
{
    Clear_DeDelivery_RentItem_Form();
    txtSearch->clear();
    pmSearchBy->DeleteAllRows();
    App::populatePopupMenu(pmSearchBy, QStringLiteral("By Barcode,By Invoice No,By Item ID"), 0);
    if (frmSalesInvoice* screen = frmSalesInvoice::existing())
        resize(kWidth, std::max(520, screen->height()));
    setFixedWidth(kWidth);
    txtSearch->setFocus();
}

void frmDeDelivery_RentedItem::Clear_DeDelivery_RentItem_Form()
{
    lbInv_No->clear();
    lbCustName->clear();
    lbInv_Detail_List->DeleteAllRows();
    lbItem_Desc->clear();
    lbDeDelivery_Date->clear();
    txtDeDelivery_Remark->clear();
    ImageWell1->setImage(QImage());
}

void frmDeDelivery_RentedItem::showNotFound()
{
    message(QStringLiteral("No record found"), QStringLiteral("Please enter the search key word again"));
    lbInv_Detail_List->DeleteAllRows();
    txtSearch->setFocus();
}

void frmDeDelivery_RentedItem::listInvoice(int invoiceId)
{
    if (modDBE::setDeDelivery_RentedItem_Form_Inv_Detail_List(invoiceId) == 0) {
        showNotFound();
        return;
    }
    lbInv_No->setText(QString::number(invoiceId));
    lbCustName->setText(modDBE::getSalesInvoiceMaster_Customer_Name(invoiceId));
}

bool frmDeDelivery_RentedItem::txtSearch_KeyDown(int key)
{
    if (!isReturnOrEnter(key))
        return false;
    Clear_DeDelivery_RentItem_Form();
    const QString text = txtSearch->text();
    if (text.isEmpty())
        return false;
    const QString mode = pmSearchBy->Text().toUpper();
    if (mode == QLatin1String("BY INVOICE NO")) {
        listInvoice(wholeNumber(text));
        return false;
    }
    int invoiceId = 0;
    if (mode == QLatin1String("BY BARCODE"))
        invoiceId = modDBE::getDeDelivery_SalesInvoiceNo_From_ItemBarcode(text);
    else if (mode == QLatin1String("BY ITEM ID"))
        invoiceId = modDBE::getDeDelivery_SalesInvoiceNo_From_ItemID(wholeNumber(text));
    else
        return false;
    if (invoiceId < 1) {
        Clear_DeDelivery_RentItem_Form();
        txtSearch->setFocus();
        return false;
    }
    listInvoice(invoiceId);
    return false;
}

void frmDeDelivery_RentedItem::txtSearch_GotFocus()
{
    txtSearch->selectAll();
}

void frmDeDelivery_RentedItem::lbInv_Detail_List_Change()
{
    if (lbInv_Detail_List->ListCount() < 1 || lbInv_Detail_List->ListIndex() < 0)
        return;
    modDBE::setDeDelivery_RentedItem_Form_Item_Info(
        wholeNumber(lbInv_Detail_List->Cell(lbInv_Detail_List->ListIndex(), 0)));
}

bool frmDeDelivery_RentedItem::lbInv_Detail_List_CellBackgroundPaint(QPainter& g, int row, int, const QSize& cell)
{
    QColor fill;
    if (row == lbInv_Detail_List->ListIndex())
        fill = lbInv_Detail_List->palette().color(QPalette::Active, QPalette::Highlight);
    else
        fill = row % 2 == 0 ? QColor(0xF3, 0xF3, 0xF3) : QColor(0xFF, 0xFF, 0xFE);
    g.fillRect(QRect(QPoint(0, 0), cell), fill);
    return true;
}

bool frmDeDelivery_RentedItem::lbInv_Detail_List_CellTextPaint(QPainter& g, int row, int column, int x, int,
                                                              const QSize& cell)
{
    const QString status = lbInv_Detail_List->Cell(row, 7).toUpper();
    const bool returned = status == QLatin1String("RETURNED");
    if (!returned && status != QLatin1String("PENDING"))
        return true;  // neither status: the row stays blank
    const QStringList lines = lbInv_Detail_List->Cell(row, column).split(QLatin1Char('\n'));
    const QFontMetrics fm(g.font());
    for (int i = 0; i < lines.size(); ++i) {
        if (column == 7) {
            g.setPen(Qt::NoPen);
            g.setBrush(returned ? QColor(0x61, 0xFF, 0x00) : QColor(0xFF, 0xA4, 0x00));
            g.drawRoundedRect(QRectF(0, 0, 60, 20), 7.5, 7.5);
        }
        g.setPen(Qt::black);
        const int baseline = 15 + 12 * i;
        const QRect box(x, baseline - fm.ascent(), std::max(0, cell.width() - x), cell.height());
        g.drawText(box, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                   modGlobal::CutString_With_DotEnding(lines.at(i), 225));
    }
    return true;
}

void frmDeDelivery_RentedItem::cmdConfirm_Action()
{
    const double now = modGlobal::nowSeconds();
    if (lbInv_Detail_List->ListCount() < 1) {
        message(QStringLiteral("No item in the list"),
                QStringLiteral("Please use the search function to find the rented item"));
        txtSearch->setFocus();
        return;
    }
    const int row = lbInv_Detail_List->ListIndex();
    if (row < 0) {
        message(QStringLiteral("No item is selected in the list"),
                QStringLiteral("Please select the rented item which return to the stock"));
        return;
    }
    const QString status = lbInv_Detail_List->Cell(row, 7).toUpper();
    if (status == QLatin1String("RETURNED"))
        saveRemark(row);
    else if (status == QLatin1String("PENDING"))
        returnSelectedLine(row, now);
}

void frmDeDelivery_RentedItem::saveRemark(int row)
{
    if (modGlobal::ShowMessageDialog(true, true, false, QStringLiteral("Save"), QStringLiteral("Cancel"), QString(),
                                     QStringLiteral("This item is returned, do you want to save the remark ?"),
                                     QStringLiteral("Item is already returned to stock"), 0, 1)
        != 1)
        return;
    const int lineId = wholeNumber(lbInv_Detail_List->Cell(row, 0));
    if (modDBE::Update_DeDelivery_Detail_Remark(lineId, txtDeDelivery_Remark->toPlainText()) != 1) {
        message(QStringLiteral("Fail to save the remark"),
                QStringLiteral("This line has no stored return to hold a remark."));
        return;
    }
    message(QStringLiteral("Save Complete"), QString());
}

void frmDeDelivery_RentedItem::returnSelectedLine(int row, double now)
{
    if (modGlobal::ShowMessageDialog(true, true, false, QStringLiteral("Confirm"), QStringLiteral("Cancel"), QString(),
                                     QStringLiteral("Are you confirm to return this item to the inventory ?"), QString(),
                                     0, 1)
        != 1)
        return;
    const int lineId = wholeNumber(lbInv_Detail_List->Cell(row, 0));
    modDataType::DeDelivery_Detail_Structure& d = DeDeliveryDetail;
    d.Item_No = QStringLiteral("ITE") + lbInv_Detail_List->Cell(row, 2);
    d.Item_Name = modDBE::getSales_Inv_Detail_Item_Name(lineId);
    d.Rent_Start_Date = modGlobal::ConvertSQLDateTimeToDouble(lbInv_Detail_List->Cell(row, 5));
    d.Rent_End_Date = modGlobal::ConvertSQLDateTimeToDouble(lbInv_Detail_List->Cell(row, 6));
    d.Sales_Inv_Qty = 1;
    d.DeDelivery_Qty = 1;
    d.Expired_flag = d.Rent_End_Date < now ? 1 : 0;
    d.Booked_Qty = 0;
    d.DeDelivery_Date = now;
    d.Last_Update = now;
    d.DeDelivery_No.clear();
    d.Sales_Inv_DTL_ID = lineId;
    d.Sales_Inv_No = lbInv_Detail_List->Cell(row, 1);
    d.DeDelivery_DTL_Remark = txtDeDelivery_Remark->toPlainText();

    QString reason;
    if (!modDBE::postRentalReturn(d, reason)) {
        modGlobal::WriteLog(QStringLiteral("frmDeDelivery_RentedItem.cmdConfirm_Action()"),
                            reason + QStringLiteral(": invoice line ") + QString::number(lineId));
        message(QStringLiteral("Fail to return the rented item"),
                reason + QStringLiteral(". Nothing was saved; please try again."));
        return;
    }
    modDBE::setDeDelivery_RentedItem_Form_Inv_Detail_List(wholeNumber(lbInv_No->text()));
    message(QStringLiteral("Save Complete"), QString());
    modDBE::setDeDelivery_RentedItem_Form_Item_Info(lineId);
}

void frmDeDelivery_RentedItem::cmdExit_Action()
{
    closeWindow();
}

void frmDeDelivery_RentedItem::cmdBatchReturn_Action()
{
    frmDeDelivery* batch = frmDeDelivery::instance();
    batch->show();
    batch->raise();
    batch->activateWindow();
}

bool frmDeDelivery_RentedItem::Event_KeyDown(int key)
{
    if (key == kEsc) {
        closeWindow();
        return true;
    }
    return false;
}

void frmDeDelivery_RentedItem::keyPressEvent(QKeyEvent* event)
{
    if (!guardedKey("frmDeDelivery_RentedItem.Event_KeyDown", event, [this](int key) { return Event_KeyDown(key); }))
        QWidget::keyPressEvent(event);
}

