#include "pos/frmApplyDisc.h"

#include "app/modGlobal.h"
#include "app/modGlobal_lists.h"
#include "app/widgets/DialogParts.h"
#include "app/widgets/TextField.h"
#include "data/modDBE_booking.h"
#include "data/modDBE_invoice.h"
#include "data/modDBE_purchase_updates.h"
#include "data/modDBE_receipt.h"
#include "pos/DocumentDialogData.h"
#include "pos/frmSalesInvoice.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <cmath>

using namespace DialogParts;
using documentdialogs::DocumentKind;

namespace {

QPointer<frmApplyDisc> g_instance;

bool sameText(const QString& a, const char* b)
{
    return a.compare(QLatin1String(b), Qt::CaseInsensitive) == 0;
}

double number(const QLabel* label)
{
    return modGlobal::leadingNumber(label->text());
}

int idIn(const QLabel* label)
{
    const double value = number(label);
    return std::isfinite(value) && std::fabs(value) < 2147483647.0 ? static_cast<int>(value) : 0;
}

QString money(double value)
{
    return modGlobal::getRoundedAndFormatedWith2DigitString(value);
}

// Window coordinates of the layout, inside the group box.
QRect inGroup(int left, int top, int width, int height)
{
    return QRect(left - 20, top - 14, width, height);
}

}  // namespace

frmApplyDisc* frmApplyDisc::instance()
{
    if (!g_instance || g_instance->isClosing())
        g_instance = new frmApplyDisc();
    return g_instance;
}

frmApplyDisc* frmApplyDisc::existing()
{
    return (g_instance && !g_instance->isClosing()) ? g_instance.data() : nullptr;
}

QString frmApplyDisc::failureMessage()
{
    return QStringLiteral("The discount could not be saved to the document");
}

QString frmApplyDisc::rateTooHighMessage()
{
    return QStringLiteral("The discount rate cannot be more than 100 %");
}

frmApplyDisc::frmApplyDisc(QWidget* parent) : ClosableDialog(parent)
{
    setObjectName(QStringLiteral("frmApplyDisc"));
    setWindowTitle(QStringLiteral("Apply Discount"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(433, 198);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
    setAutoFillBackground(true);
    CreateControls();
    Event_Open();
}

void frmApplyDisc::CreateControls()
{
    GroupBox1 = named(new QGroupBox(QStringLiteral("Discount Type (apply discount to whole form)"), this), "GroupBox1",
                      QRect(20, 14, 393, 126));
    rbByDiscountAmt = named(new QRadioButton(QStringLiteral("By discount amount :"), GroupBox1), "rbByDiscountAmt",
                            inGroup(30, 85, 161, 33));
    rbByDiscountRate = named(new QRadioButton(QStringLiteral("By discount rate off % :"), GroupBox1),
                             "rbByDiscountRate", inGroup(30, 47, 184, 26));
    txtDiscountAmt = named(new TextField(GroupBox1), "txtDiscountAmt", inGroup(220, 90, 175, 25));
    txtDiscountRate = named(new TextField(GroupBox1), "txtDiscountRate", inGroup(220, 48, 175, 25));
    cmdApply = button(this, "cmdApply", QStringLiteral("Apply"), QRect(269, 158, 144, 20));
    cmdExit = button(this, "cmdExit", QStringLiteral("Exit"), QRect(111, 158, 140, 20));
    rbByDiscountAmt->hide();
    txtDiscountAmt->hide();
    rbByDiscountRate->setChecked(true);

    setTabOrder(txtDiscountRate, rbByDiscountAmt);
    setTabOrder(rbByDiscountAmt, rbByDiscountRate);
    setTabOrder(rbByDiscountRate, txtDiscountAmt);
    setTabOrder(txtDiscountAmt, cmdApply);
    setTabOrder(cmdApply, cmdExit);

    const auto action = [this](QAbstractButton* b, void (frmApplyDisc::*handler)(), const char* tag) {
        connect(b, &QAbstractButton::clicked, this,
                [this, handler, tag] { guardedRun(tag, [this, handler] { (this->*handler)(); }); });
    };
    action(rbByDiscountAmt, &frmApplyDisc::rbByDiscountAmt_Action, "frmApplyDisc.rbByDiscountAmt_Action");
    action(rbByDiscountRate, &frmApplyDisc::rbByDiscountRate_Action, "frmApplyDisc.rbByDiscountRate_Action");
    action(cmdApply, &frmApplyDisc::cmdApply_Action, "frmApplyDisc.cmdApply_Action");
    action(cmdExit, &frmApplyDisc::cmdExit_Action, "frmApplyDisc.cmdExit_Action");
    txtDiscountRate->onGotFocus = [this] {
        guardedRun("frmApplyDisc.txtDiscountRate_GotFocus", [this] { txtDiscountRate_GotFocus(); });
    };
}

void frmApplyDisc::Event_Open()
{
    txtDiscountRate->setFocus();
}

int frmApplyDisc::setApplyDiscountFormCallerType(const QString& callerType)
{
    CallerTypeDesc = callerType;
    return 0;
}

void frmApplyDisc::rbByDiscountAmt_Action()
{
    rbByDiscountAmt->setChecked(true);
    txtDiscountAmt->setEnabled(true);
    txtDiscountRate->setEnabled(false);
}

void frmApplyDisc::rbByDiscountRate_Action()
{
    rbByDiscountRate->setChecked(true);
    txtDiscountAmt->setEnabled(false);
    txtDiscountRate->setEnabled(true);
}

void frmApplyDisc::txtDiscountRate_GotFocus()
{
    txtDiscountRate->selectAll();
}

void frmApplyDisc::setFormDiscountInfo()
{
    frmSalesInvoice* screen = frmSalesInvoice::instance();
    const double rate = modGlobal::leadingNumber(txtDiscountRate->text());
    if (rate > 0) {
        screen->lbDiscRate->setText(money(rate));
        screen->lbDiscAmt->setText(money(number(screen->lbSubTotal) * rate / 100));
    } else {
        screen->lbDiscRate->setText(QStringLiteral("0.00"));
        screen->lbDiscAmt->setText(QStringLiteral("0.00"));
    }
}

void frmApplyDisc::cmdApply_Action()
{
    cmdApply_Click();
}

void frmApplyDisc::cmdApply_Click()
{
    DocumentKind kind;
    if (sameText(CallerTypeDesc, "SalesInvoice"))
        kind = DocumentKind::Invoice;
    else if (sameText(CallerTypeDesc, "SalesBooking"))
        kind = DocumentKind::Booking;
    else if (sameText(CallerTypeDesc, "PO"))
        kind = DocumentKind::PurchaseOrder;
    else {
        closeWindow();
        return;
    }

    // More than the whole document cannot be taken off: the rate stays for correcting.
    if (modGlobal::leadingNumber(txtDiscountRate->text()) > 100) {
        showOk(rateTooHighMessage(), QString(), 3);
        txtDiscountRate->setFocus();
        txtDiscountRate->selectAll();
        return;
    }

    frmSalesInvoice* screen = frmSalesInvoice::instance();
    QLabel* const figures[] = {screen->lbDiscRate, screen->lbDiscAmt,  screen->lbSubTotal,  screen->lbTaxableSubTotal,
                               screen->lbTaxAmt,   screen->lbTotalAmt, screen->lbBalanceAmt};
    QStringList before;
    for (const QLabel* label : figures)
        before << label->text();

    setFormDiscountInfo();
    const QLabel* numberLabel = kind == DocumentKind::Invoice ? screen->lbInv_No
        : kind == DocumentKind::Booking                        ? screen->lbBkg_No
                                                               : screen->lbPO_No;
    const bool saved = !numberLabel->text().isEmpty();
    const int documentId = idIn(numberLabel);

    double paid = 0;
    switch (kind) {
    case DocumentKind::Invoice:
        modGlobal::setSaleInvAllAmtAndRate();
        if (saved)
            paid = modDBE::getSalesInvoiceMaster_PaidAmount(documentId);
        else if (!screen->lbInv_Ref_No->text().isEmpty())
            paid = modDBE::getBooking_Remain_Deposit(idIn(screen->lbInv_Ref_No));
        break;
    case DocumentKind::Booking:
        modGlobal::setBookingAllAmtAndRate();
        if (saved)
            paid = modDBE::getBooking_Master_Paid_Amount(documentId);
        break;
    case DocumentKind::PurchaseOrder:
        modGlobal::setPO_AllAmtAndRate();
        if (saved)
            paid = modDBE::getLPO_Master_Paid_To_Vendor_Amount(documentId);
        break;
    }
    const bool fromBooking = kind == DocumentKind::Invoice && !screen->lbInv_Ref_No->text().isEmpty();
    if (saved || fromBooking)
        screen->lbBalanceAmt->setText(money(modGlobal::roundMoney(number(screen->lbTotalAmt) - paid)));
    else
        screen->lbBalanceAmt->setText(screen->lbTotalAmt->text());

    if (saved) {
        documentdialogs::DiscountFigures f;
        f.taxAmount = number(screen->lbTaxAmt);
        f.taxPercent = number(screen->lbTaxRate);
        f.totalAmount = number(screen->lbTotalAmt);
        f.balanceAmount = number(screen->lbBalanceAmt);
        f.taxCode = screen->lbTaxID->text();
        f.taxDescription = screen->lbTaxDesc->text();
        f.discountAmount = number(screen->lbDiscAmt);
        f.discountPercent = number(screen->lbDiscRate);
        if (!documentdialogs::storeDiscountFigures(kind, documentId, f)) {
            // Nothing was stored: the screen shows the document as it is stored.
            for (int i = 0; i < before.size(); ++i)
                figures[i]->setText(before.at(i));
            documentdialogs::StoredFigures stored;
            if (documentdialogs::readStoredFigures(kind, documentId, stored) == 1) {
                screen->lbDiscRate->setText(stored.discountRate);
                screen->lbDiscAmt->setText(stored.discountAmount);
                screen->lbTaxAmt->setText(stored.taxAmount);
                screen->lbTotalAmt->setText(stored.totalAmount);
                screen->lbBalanceAmt->setText(stored.balanceAmount);
            }
            showOk(failureMessage(), QString(), 3);
        }
    }
    closeWindow();
}

void frmApplyDisc::cmdExit_Action()
{
    closeWindow();
}

bool frmApplyDisc::Event_KeyDown(int key)
{
    if (key == kEsc)
        closeWindow();
    return false;
}

void frmApplyDisc::keyPressEvent(QKeyEvent* event)
{
    guardedKey("frmApplyDisc.Event_KeyDown", event, [this](int key) { return Event_KeyDown(key); });
    // Neither button is the default: Return and Enter do nothing of their own.
    if (!swallowReturnAndEsc(event))
        QDialog::keyPressEvent(event);
}
