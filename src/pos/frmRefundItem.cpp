#include "pos/frmRefundItem.h"

#include "app/modGlobal.h"
#include "app/widgets/DialogParts.h"
#include "app/widgets/ImageWell.h"
#include "app/widgets/PaintedFrame.h"
#include "data/modDBE_invoice.h"

#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>

#include <cmath>

using namespace DialogParts;

namespace {

QPointer<frmRefundItem> g_instance;

}  // namespace

frmRefundItem* frmRefundItem::instance()
{
    if (!g_instance || g_instance->isClosing()) {
        g_instance = new frmRefundItem();
        g_instance->show();  // the first reference shows it; the opener does not wait
    }
    return g_instance;
}

frmRefundItem* frmRefundItem::existing()
{
    return (g_instance && !g_instance->isClosing()) ? g_instance.data() : nullptr;
}

frmRefundItem::frmRefundItem(QWidget* parent) : ClosableDialog(parent)
{
    setObjectName(QStringLiteral("frmRefundItem"));
    setWindowTitle(QStringLiteral("Refund Item"));
    setWindowFlags(Qt::Sheet | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setWindowModality(Qt::ApplicationModal);
    setAttribute(Qt::WA_DeleteOnClose, true);
    setFixedSize(584, 398);
    buildLayout();
}

void frmRefundItem::buildLayout()
{
    const QColor grey(0x6F, 0x6F, 0x6F);
    // Neither Return nor Enter presses a button.
    cmdRefund = button(this, "cmdRefund", QStringLiteral("Refund"), QRect(20, 19, 162, 22));
    cmdCancel = button(this, "cmdCancel", QStringLiteral("Cancel"), QRect(204, 19, 162, 22));
    connect(cmdRefund, &QPushButton::clicked, this,
            [this] { guardedRun("frmRefundItem.cmdRefund_Action", [this] { cmdRefund_Action(); }); });
    connect(cmdCancel, &QPushButton::clicked, this,
            [this] { guardedRun("frmRefundItem.cmdCancel_Action", [this] { cmdCancel_Action(); }); });

    Separator1 = named(new QFrame(this), "Separator1", QRect(11, 55, 562, 14));
    Separator1->setFrameShape(QFrame::HLine);
    Separator1->setFrameShadow(QFrame::Sunken);

    lbItemName = named(new QLabel(QStringLiteral("XXXX"), this), "lbItemName", QRect(20, 88, 544, 49));
    lbItemName->setWordWrap(true);
    setTextPixels(lbItemName, 17);
    const auto caption = [&](const char* name, const char* text, const QRect& place) {
        QLabel* l = named(new QLabel(QString::fromLatin1(text), this), name, place);
        setTextColor(l, grey);
        return l;
    };
    StaticText10 = caption("StaticText10", "Invoice No", QRect(20, 150, 104, 20));
    lbInv_No = caption("lbInv_No", "XXXX", QRect(176, 150, 132, 20));
    StaticText2 = caption("StaticText2", "Item Type", QRect(20, 178, 107, 19));
    lbItemType = caption("lbItemType", "XXXX", QRect(176, 178, 132, 19));
    StaticText3 = caption("StaticText3", "Item ID", QRect(20, 205, 101, 20));
    lbItemID = caption("lbItemID", "XXXX", QRect(176, 205, 132, 20));

    // The dark panel with the picture and the quantity; its controls in window coordinates.
    RoundRectangle1 = roundRect(this, "RoundRectangle1", QRect(335, 133, 229, 253), QColor(0x33, 0x33, 0x33));
    const QPoint origin(335, 133);
    const auto inPanel = [&](const QRect& r) { return r.translated(-origin); };
    imgItem = named(new ImageWell(RoundRectangle1), "imgItem", inPanel(QRect(354, 147, 194, 170)));
    const auto white = [&](const char* name, const char* text, const QRect& place) {
        QLabel* l = named(new QLabel(QString::fromLatin1(text), RoundRectangle1), name, inPanel(place));
        setTextColor(l, Qt::white);
        return l;
    };
    StaticText6 = white("StaticText6", "Return Qty.", QRect(354, 331, 87, 20));
    txtReturnQty = named(new QLineEdit(RoundRectangle1), "txtReturnQty", inPanel(QRect(445, 334, 49, 20)));
    txtReturnQty->setFrame(false);
    txtReturnQty->setAlignment(Qt::AlignCenter);
    {
        QPalette p = txtReturnQty->palette();
        p.setColor(QPalette::Base, QColor(0xFF, 0xFF, 0x66));
        p.setColor(QPalette::Text, Qt::black);
        txtReturnQty->setPalette(p);
    }
    txtReturnQty->installEventFilter(this);
    StaticText7 = white("StaticText7", "(", QRect(498, 332, 9, 20));
    lbInvoicedQty = white("lbInvoicedQty", "XX", QRect(504, 333, 30, 20));
    lbInvoicedQty->setAlignment(Qt::AlignCenter);
    StaticText17 = white("StaticText17", ")", QRect(535, 332, 13, 21));
    lbAlertMessage = named(new QLabel(QStringLiteral("(Wrong return qty. input)"), RoundRectangle1), "lbAlertMessage",
                           inPanel(QRect(354, 357, 186, 21)));
    lbAlertMessage->setAlignment(Qt::AlignCenter);
    setTextColor(lbAlertMessage, QColor(0xFF, 0x04, 0x04));
    lbAlertMessage->hide();

    // Hidden values, each with its hidden caption; stacked out of sight at the window's foot.
    int y = 0;
    const auto hiddenCaption = [&](const char* name, const char* text) {
        QLabel* l = named(new QLabel(QString::fromLatin1(text), this), name, QRect(0, y, 100, 20));
        l->hide();
        return l;
    };
    const auto hiddenField = [&](const char* name) {
        auto* e = named(new QLineEdit(this), name, QRect(110, y, 100, 20));
        e->hide();
        y += 22;
        return e;
    };
    StaticText1 = hiddenCaption("StaticText1", "Transaction ID");
    lbTransactionID = named(new QLabel(this), "lbTransactionID", QRect(110, y, 100, 20));
    lbTransactionID->hide();
    y += 22;
    StaticText15 = hiddenCaption("StaticText15", "Booking ID");
    txtBookingID = hiddenField("txtBookingID");
    StaticText14 = hiddenCaption("StaticText14", "Booking Ref");
    txtBookingRef = hiddenField("txtBookingRef");
    StaticText8 = hiddenCaption("StaticText8", "Unit Price");
    txtUnitPrice = hiddenField("txtUnitPrice");
    StaticText16 = hiddenCaption("StaticText16", "Disc.Amt(per unit)");
    txtDiscAmtPerUnit = hiddenField("txtDiscAmtPerUnit");
    StaticText9 = hiddenCaption("StaticText9", "Return Amount");
    txtReturnAmount = hiddenField("txtReturnAmount");
    StaticText11 = hiddenCaption("StaticText11", "Taxable");
    txtTaxable = hiddenField("txtTaxable");
    StaticText12 = hiddenCaption("StaticText12", "Rent Start Date");
    txtRentStartDate = hiddenField("txtRentStartDate");
    StaticText13 = hiddenCaption("StaticText13", "Rent End Date");
    txtRentEndDate = hiddenField("txtRentEndDate");
    StaticText5 = hiddenCaption("StaticText5", "Desc");
    txtDesc = named(new QPlainTextEdit(this), "txtDesc", QRect(110, y, 100, 60));
    txtDesc->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtDesc->hide();
}

int frmRefundItem::setAddRefundItemCallerType(const QString& callerType)
{
    CallerTypeDesc = callerType;
    return 0;
}

// ---- amount and quantity check ---------------------------------------------------------------------

void frmRefundItem::setRefundItemAmount()
{
    const double price = modGlobal::leadingNumber(txtUnitPrice->text());
    const double discount = modGlobal::leadingNumber(txtDiscAmtPerUnit->text());
    const double quantity = modGlobal::leadingNumber(txtReturnQty->text());
    txtReturnAmount->setText(modGlobal::getRoundedAndFormatedWith2DigitString((price - discount) * quantity));
}

bool frmRefundItem::isRentLine() const
{
    return lbItemType->text().compare(QLatin1String("RENT_SALES"), Qt::CaseInsensitive) == 0;
}

double frmRefundItem::refundableQuantity() const
{
    const double remaining = modGlobal::leadingNumber(lbInvoicedQty->text());
    if (!isRentLine())
        return remaining;
    // On a rent line Return_Qty marks the return of the rented item, not a refund: the rental
    // period sold is what may be refunded.
    const QString invoiceCode = lbInv_No->text();
    const int invoiceId = invoiceCode.size() > 3 ? static_cast<int>(modGlobal::leadingNumber(invoiceCode.mid(3))) : 0;
    const int lineId = static_cast<int>(modGlobal::leadingNumber(lbTransactionID->text()));
    std::vector<modDataType::Sales_Inv_Detail> lines;
    if (invoiceId > 0 && modDBE::readSalesInvoiceLines(invoiceId, lines) == 1)
        for (const auto& line : lines)
            if (line.Sales_Inv_Dtl_ID == lineId)
                return line.Sales_Inv_Qty;
    return remaining;
}

int frmRefundItem::CheckUserInput()
{
    const double quantity = modGlobal::leadingNumber(txtReturnQty->text());
    // Whole units only: the refund line and the stock undo count whole units, so a fraction would
    // refund an amount for units that never come back.
    if (!(quantity > 0) || quantity != std::floor(quantity) || refundableQuantity() < quantity) {
        txtReturnQty->setFocus();
        lbAlertMessage->show();
        return 0;
    }
    setRefundItemAmount();
    lbAlertMessage->hide();
    return 1;
}

bool frmRefundItem::txtReturnQty_KeyDown(int key)
{
    if (isReturnOrEnter(key))
        CheckUserInput();  // checks and shows the amount; posts nothing
    return false;
}

// ---- leaving --------------------------------------------------------------------------------------

void frmRefundItem::cmdCancel_Action()
{
    closeWindow();
}

bool frmRefundItem::Event_KeyDown(int key)
{
    if (key == kEsc) {
        closeWindow();
        return true;
    }
    return false;
}

void frmRefundItem::keyPressEvent(QKeyEvent* event)
{
    if (!guardedKey("frmRefundItem.Event_KeyDown", event, [this](int key) { return Event_KeyDown(key); }))
        QDialog::keyPressEvent(event);
}

bool frmRefundItem::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == txtReturnQty && event->type() == QEvent::KeyPress)
        guardedKey("frmRefundItem.txtReturnQty_KeyDown", static_cast<QKeyEvent*>(event),
                   [this](int key) { return txtReturnQty_KeyDown(key); });
    return QDialog::eventFilter(watched, event);
}
