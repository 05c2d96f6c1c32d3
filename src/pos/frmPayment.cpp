#include "pos/frmPayment.h"

#include "app/modGlobal.h"
#include "app/widgets/ClickableLabel.h"
#include "app/widgets/DialogParts.h"
#include "app/widgets/ModalRunner.h"
#include "app/widgets/PagePanel.h"
#include "app/widgets/PaintedFrame.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>

using namespace DialogParts;

frmPayment::frmPayment(QWidget* parent) : ClosableDialog(parent)
{
    setObjectName(QStringLiteral("frmPayment"));
    setWindowTitle(QStringLiteral("Payment"));
    setWindowFlags(Qt::Sheet | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setAttribute(Qt::WA_DeleteOnClose, true);
    setFixedSize(580, 550);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(0x30, 0x30, 0x30));
    setPalette(p);
    buildLayout();
    Event_Open();
}

void frmPayment::buildLayout()
{
    StaticText11 = label(this, "StaticText11", QStringLiteral("Payment"), QRect(214, 6, 160, 18));
    styleLabel(StaticText11, Qt::white, 0, true);

    // Tile board with the eight media, in window coordinates.
    RoundRectangle6 = roundRect(this, "RoundRectangle6", QRect(29, 29, 531, 230), QColor(0x60, 0x60, 0x60));
    struct Tile {
        PaintedFrame** frame;
        ClickableLabel** caption;
        const char* frameName;
        const char* captionName;
        const char* text;
        QColor fill;
        int left;
        int top;
        void (frmPayment::*handler)();
    };
    const int rows[] = {45, 99, 152, 206};
    const Tile tiles[] = {
        {&RR_Cash, &lbCash, "RR_Cash", "lbCash", "Cash", QColor(0xFF, 0xF2, 0x00), 55, rows[0],
         &frmPayment::lbCash_MouseDown},
        {&RR_VisaCard, &lbVisa_Card, "RR_VisaCard", "lbVisa_Card", "Visa Card", QColor(0x5E, 0x79, 0xFF), 55, rows[1],
         &frmPayment::lbVisa_Card_MouseDown},
        {&RR_MasterCard, &lbMaster_Card, "RR_MasterCard", "lbMaster_Card", "Master Card", QColor(0x8E, 0xFF, 0x0D), 55,
         rows[2], &frmPayment::lbMaster_Card_MouseDown},
        {&RR_Discover, &lbDiscover, "RR_Discover", "lbDiscover", "Discover", QColor(0xED, 0xA3, 0xFF), 55, rows[3],
         &frmPayment::lbDiscover_MouseDown},
        {&RR_AMEX, &lbAMEX, "RR_AMEX", "lbAMEX", "AMEX", QColor(0xFF, 0x6F, 0x0E), 342, rows[0],
         &frmPayment::lbAMEX_MouseDown},
        {&RR_Cheque, &lbCheque, "RR_Cheque", "lbCheque", "Cheque", QColor(0xD0, 0xD0, 0xD0), 342, rows[1],
         &frmPayment::lbCheque_MouseDown},
        {&RR_PayPal, &lbPayPal, "RR_PayPal", "lbPayPal", "PayPal", QColor(0xFF, 0x74, 0x8A), 342, rows[2],
         &frmPayment::lbPayPal_MouseDown},
        {&RR_Other, &lbOther, "RR_Other", "lbOther", "Other", QColor(0xFF, 0xFF, 0xFF), 342, rows[3],
         &frmPayment::lbOther_MouseDown},
    };
    for (const Tile& t : tiles) {
        *t.frame = roundRect(this, t.frameName, QRect(t.left, t.top, 196, 44), t.fill);
        auto* caption =
            named(new ClickableLabel(QString::fromLatin1(t.text), *t.frame), t.captionName, QRect(6, 4, 184, 36));
        const bool other = std::string_view(t.captionName) == "lbOther";
        styleLabel(caption, other ? QColor(0x6B, 0x6B, 0x6B) : QColor(Qt::white), 25, true);
        const auto handler = t.handler;
        caption->onClick = [this, handler] { (this->*handler)(); };
        *t.caption = caption;
    }

    // The medium strip: one coloured bar per page; the bars are placed relative to their page.
    Canvas1 = named(new PaintedFrame(this), "Canvas1", QRect(17, 264, 563, 51));
    PagePanel1 = named(new PagePanel(5, Canvas1), "PagePanel1", QRect(6, 1, 557, 50));
    const QPoint origin(23, 265);  // the panel's place in the window
    const auto bar = [&](int page, const char* name, const QRect& windowPlace, const QColor& fill) {
        auto* f = roundRect(PagePanel1->page(page), name, windowPlace.translated(-origin), fill);
        return f;
    };
    const auto caption = [](PaintedFrame* barFrame, const char* name, const QString& text, const QColor& color,
                            int points) {
        QLabel* l = label(barFrame, name, text, QRect(0, 0, barFrame->width(), barFrame->height()));
        styleLabel(l, color, points, true);
        return l;
    };
    const auto hiddenInput = [](PaintedFrame* barFrame, const char* name, const QRect& windowPlace,
                                const QPoint& barOrigin) {
        auto* e = named(new QLineEdit(barFrame), name, windowPlace.translated(-barOrigin));
        e->hide();
        return e;
    };
    RoundRectangle5 = bar(0, "RoundRectangle5", QRect(29, 271, 531, 36), QColor(0xFF, 0xFD, 0x00));
    lbMediaName = caption(RoundRectangle5, "lbMediaName", QStringLiteral("Cash"), Qt::black, 25);
    RoundRectangle1 = bar(1, "RoundRectangle1", QRect(26, 271, 534, 33), QColor(0x80, 0x40, 0x00));
    StaticText4 = caption(RoundRectangle1, "StaticText4", QStringLiteral("Cheque"), Qt::white, 20);
    txtChequeNo = hiddenInput(RoundRectangle1, "txtChequeNo", QRect(485, 279, 66, 25), QPoint(26, 271));
    RoundRectangle2 = bar(2, "RoundRectangle2", QRect(26, 271, 534, 44), QColor(0x00, 0x80, 0x00));
    StaticText6 = caption(RoundRectangle2, "StaticText6", QStringLiteral("Credit Card"), Qt::white, 20);
    txtCreditCardNo = hiddenInput(RoundRectangle2, "txtCreditCardNo", QRect(477, 279, 71, 25), QPoint(26, 271));
    txtCreditCardNo->setEchoMode(QLineEdit::Password);  // a card number is never shown in clear
    RoundRectangle8 = bar(3, "RoundRectangle8", QRect(29, 271, 531, 36), QColor(0xFF, 0x74, 0x8A));
    StaticText12 = caption(RoundRectangle8, "StaticText12", QStringLiteral("PayPal"), Qt::white, 20);
    txtPayPalEmail = hiddenInput(RoundRectangle8, "txtPayPalEmail", QRect(488, 278, 50, 23), QPoint(29, 271));
    RoundRectangle9 = bar(4, "RoundRectangle9", QRect(29, 270, 531, 35), QColor(0xFF, 0xFF, 0xFF));
    StaticText13 = caption(RoundRectangle9, "StaticText13", QStringLiteral("Other payment method"),
                           QColor(0x4C, 0x4C, 0x4C), 20);
    PagePanel1->setValue(0);

    // Notes.
    RoundRectangle3 = roundRect(this, "RoundRectangle3", QRect(27, 320, 202, 151), QColor(0xDF, 0xDF, 0xDF));
    StaticText7 = label(RoundRectangle3, "StaticText7", QStringLiteral("Notes :"), QRect(10, 7, 100, 18));
    txtComment = named(new QPlainTextEdit(RoundRectangle3), "txtComment", QRect(10, 29, 185, 110));
    txtComment->setFrameShape(QFrame::NoFrame);
    txtComment->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    // Amount panel; its controls in window coordinates less the panel's corner.
    RoundRectangle4 = roundRect(this, "RoundRectangle4", QRect(234, 320, 326, 151), QColor(0x4A, 0xFF, 0x00));
    const QPoint amountOrigin(234, 320);
    const auto inPanel = [&](const QRect& r) { return r.translated(-amountOrigin); };
    StaticText1 = label(RoundRectangle4, "StaticText1", QStringLiteral("RTC :"), inPanel(QRect(296, 325, 56, 20)));
    txtReceiptToCode = named(new QLineEdit(RoundRectangle4), "txtReceiptToCode", inPanel(QRect(354, 324, 194, 21)));
    txtReceiptToCode->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    txtReceiptToCode->setFrame(false);
    // The document is the one the opener named: shown, never edited.
    txtReceiptToCode->setReadOnly(true);
    txtReceiptToCode->setFocusPolicy(Qt::NoFocus);
    StaticText2 =
        label(RoundRectangle4, "StaticText2", QStringLiteral("Balance Amt :"), inPanel(QRect(244, 346, 130, 20)));
    txtBalanceAmount = label(RoundRectangle4, "txtBalanceAmount", QString(), inPanel(QRect(379, 346, 171, 23)));
    txtBalanceAmount->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    StaticText8 =
        label(RoundRectangle4, "StaticText8", QString(88, QLatin1Char('-')), inPanel(QRect(234, 372, 326, 12)));
    setTextPixels(StaticText8, 10);  // the rule of dashes spans the panel, no wider
    StaticText3 = label(RoundRectangle4, "StaticText3", QStringLiteral("Pay Amt :"), inPanel(QRect(244, 386, 100, 20)));
    txtPaymentAmount = named(new QLineEdit(RoundRectangle4), "txtPaymentAmount", inPanel(QRect(244, 414, 307, 33)));
    txtPaymentAmount->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    txtPaymentAmount->setFrame(false);
    {
        setTextPixels(txtPaymentAmount, 25, true);
        QPalette ap = txtPaymentAmount->palette();
        ap.setColor(QPalette::Base, QColor(0xFF, 0xF5, 0x00));
        txtPaymentAmount->setPalette(ap);
    }
    txtPaymentAmount->installEventFilter(this);
    StaticText9 = label(RoundRectangle4, "StaticText9", QStringLiteral("("), inPanel(QRect(409, 452, 10, 18)));
    txtChange = label(RoundRectangle4, "txtChange", QStringLiteral("0.00"), inPanel(QRect(441, 450, 93, 18)));
    txtChange->setAlignment(Qt::AlignCenter);
    StaticText10 = label(RoundRectangle4, "StaticText10", QStringLiteral(")"), inPanel(QRect(543, 449, 10, 18)));

    // "Pending" and "Pay".
    RR_Cancel_Back = roundRect(this, "RR_Cancel_Back", QRect(29, 475, 199, 66), QColor(0x6D, 0x00, 0x1E));
    RR_Cancel = roundRect(RR_Cancel_Back, "RR_Cancel", QRect(8, 6, 185, 52), QColor(0xFF, 0x02, 0x02));
    lbCancel = named(new ClickableLabel(QStringLiteral("Pending"), RR_Cancel_Back), "lbCancel", QRect(14, 8, 172, 45));
    styleLabel(lbCancel, Qt::white, 40, false);
    lbCancel->onClick = [this] { lbCancel_MouseDown(); };
    RR_Payment_Back = roundRect(this, "RR_Payment_Back", QRect(234, 475, 326, 66), QColor(0x11, 0x8D, 0x00));
    RoundRectangle7 = roundRect(RR_Payment_Back, "RoundRectangle7", QRect(8, 6, 311, 52), QColor(0x63, 0xFF, 0x00));
    // As high as its back, so the 45-pixel caption's descender stays inside.
    lbPay = named(new ClickableLabel(QStringLiteral("Pay"), RR_Payment_Back), "lbPay", QRect(92, 0, 161, 66));
    styleLabel(lbPay, Qt::white, 45, true);
    lbPay->onClick = [this] { lbPay_MouseDown(); };
}

// ---- opening ------------------------------------------------------------------------------------

void frmPayment::Event_Open()
{
    PaymentMedia = QStringLiteral("Cash");
}

int frmPayment::setPaymentMediaCallerType(const QString& callerType, const QString& receiptToCode, double balance)
{
    CallerTypeDesc = callerType;
    receiptToCode_ = receiptToCode;
    txtReceiptToCode->setText(receiptToCode);
    const QString balanceText = modGlobal::plainNumberText(modGlobal::roundMoney(balance));
    txtBalanceAmount->setText(balanceText);
    txtPaymentAmount->setText(balanceText);
    txtPaymentAmount->setFocus();
    txtPaymentAmount_GotFocus();
    ModalRunner::run(this);
    return 0;
}

// ---- media --------------------------------------------------------------------------------------

void frmPayment::chooseMedium(const QString& medium, int page, bool card)
{
    PaymentMedia = medium;
    PagePanel1->setValue(page);
    if (card)
        StaticText6->setText(medium);
}

void frmPayment::lbCash_MouseDown()
{
    chooseMedium(QStringLiteral("Cash"), 0, false);
}

void frmPayment::lbVisa_Card_MouseDown()
{
    chooseMedium(QStringLiteral("VisaCard"), 2, true);
}

void frmPayment::lbMaster_Card_MouseDown()
{
    chooseMedium(QStringLiteral("MasterCard"), 2, true);
}

void frmPayment::lbDiscover_MouseDown()
{
    chooseMedium(QStringLiteral("Discover"), 2, true);
}

void frmPayment::lbCheque_MouseDown()
{
    chooseMedium(QStringLiteral("Cheque"), 1, false);
}

void frmPayment::lbAMEX_MouseDown()
{
    chooseMedium(QStringLiteral("AmericanExpress"), 2, true);
}

void frmPayment::lbPayPal_MouseDown()
{
    chooseMedium(QStringLiteral("PayPal"), 3, false);
}

void frmPayment::lbOther_MouseDown()
{
    chooseMedium(QStringLiteral("Other"), 4, false);
}

// ---- amount and Pay -------------------------------------------------------------------------------

void frmPayment::refocusAmount()
{
    txtPaymentAmount->setFocus();
    txtPaymentAmount->selectAll();
}

void frmPayment::payRule()
{
    const double amount = modGlobal::leadingNumber(txtPaymentAmount->text());
    if (amount == 0) {
        refocusAmount();
        return;
    }
    const double balance = modGlobal::leadingNumber(txtBalanceAmount->text());
    // A negative amount only takes a negative balance back towards 0 (never past it); on a positive
    // balance it would raise what is owed and lower what was paid. Money is not taken on a
    // negative balance.
    const bool refused = amount < 0 ? !(balance < 0 && amount >= balance) : balance < 0;
    if (refused) {
        refocusAmount();
        return;
    }
    if (amount > 0 && balance < amount) {
        txtChange->setText(modGlobal::getRoundedAndFormatedWith2DigitString(amount - balance));
        txtPaymentAmount->setText(txtBalanceAmount->text());
        return;
    }
    cmdPay_Click();
}

void frmPayment::lbPay_MouseDown()
{
    payRule();
}

bool frmPayment::txtPaymentAmount_KeyDown(int key)
{
    if (isReturnOrEnter(key))
        payRule();
    return false;
}

void frmPayment::txtPaymentAmount_GotFocus()
{
    txtPaymentAmount->selectAll();
}

// ---- leaving ------------------------------------------------------------------------------------

void frmPayment::lbCancel_MouseDown()
{
    closeWindow();
}

bool frmPayment::Event_KeyDown(int key)
{
    if (key == kEsc) {
        closeWindow();
        return true;
    }
    return false;
}

void frmPayment::keyPressEvent(QKeyEvent* event)
{
    if (!guardedKey("frmPayment.Event_KeyDown", event, [this](int key) { return Event_KeyDown(key); }))
        QDialog::keyPressEvent(event);
}

bool frmPayment::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == txtPaymentAmount) {
        if (event->type() == QEvent::KeyPress) {
            // The handler may close the window; the key still goes on to the field.
            QPointer<frmPayment> self(this);
            guardedKey("frmPayment.txtPaymentAmount_KeyDown", static_cast<QKeyEvent*>(event),
                       [this](int key) { return txtPaymentAmount_KeyDown(key); });
            if (!self)
                return true;
        } else if (event->type() == QEvent::FocusIn) {
            guardedRun("frmPayment.txtPaymentAmount_GotFocus", [this] { txtPaymentAmount_GotFocus(); });
        }
    }
    return QDialog::eventFilter(watched, event);
}
