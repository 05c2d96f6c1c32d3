#include "pos/frmApplyNotes.h"

#include "app/modGlobal.h"
#include "app/widgets/DialogParts.h"
#include "data/modDBE_booking.h"
#include "data/modDBE_invoice.h"
#include "data/modDBE_purchase_updates.h"
#include "pos/frmSalesInvoice.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTextCursor>
#include <cmath>

using namespace DialogParts;

namespace {

QPointer<frmApplyNotes> g_instance;

bool sameText(const QString& a, const char* b)
{
    return a.compare(QLatin1String(b), Qt::CaseInsensitive) == 0;
}

// One row of the dialog's mode table.
struct NotesMode {
    QLabel* numberLabel = nullptr;
    QString (*read)(int) = nullptr;
    int (*write)(int, const QString&) = nullptr;
    const char* savedMessage = nullptr;
};

bool modeOf(const QString& callerType, NotesMode& mode)
{
    frmSalesInvoice* screen = frmSalesInvoice::instance();
    if (sameText(callerType, "INVOICE"))
        mode = {screen->lbInv_No, modDBE::getSalesInvoiceMaster_Comments, modDBE::Update_Sales_Invoice_Master_Comments,
                "Comments saved to invoice complete"};
    else if (sameText(callerType, "BOOKING"))
        mode = {screen->lbBkg_No, modDBE::getBooking_Master_Comments, modDBE::Update_Booking_Master_Comments,
                "Comments saved to booking complete"};
    else if (sameText(callerType, "PO"))
        mode = {screen->lbPO_No, modDBE::getLPO_Master_Comments, modDBE::Update_PO_Master_Comments,
                "Comments saved to PO complete"};
    else
        return false;
    return true;
}

int idIn(const QLabel* label)
{
    const double value = modGlobal::leadingNumber(label->text());
    return std::isfinite(value) && std::fabs(value) < 2147483647.0 ? static_cast<int>(value) : 0;
}

}  // namespace

frmApplyNotes* frmApplyNotes::instance()
{
    if (!g_instance || g_instance->isClosing()) {
        g_instance = new frmApplyNotes();
        g_instance->show();
    }
    return g_instance;
}

frmApplyNotes* frmApplyNotes::existing()
{
    return (g_instance && !g_instance->isClosing()) ? g_instance.data() : nullptr;
}

QString frmApplyNotes::failureMessage()
{
    return QStringLiteral("The comments could not be saved");
}

frmApplyNotes::frmApplyNotes(QWidget* parent) : ClosableDialog(parent)
{
    setObjectName(QStringLiteral("frmApplyNotes"));
    setWindowTitle(QStringLiteral("Apply Notes"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(419, 306);
    CreateControls();
}

void frmApplyNotes::CreateControls()
{
    StaticText1 = label(this, "StaticText1", QStringLiteral("Apply Notes"), QRect(20, 10, 379, 24), QColor(Qt::black),
                        Qt::AlignCenter);
    RoundRectangle1 = roundRect(this, "RoundRectangle1", QRect(20, 40, 379, 210), QColor(51, 51, 51));
    txtNotes = named(new QPlainTextEdit(this), "txtNotes", QRect(30, 50, 359, 190));
    txtNotes->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    txtNotes->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    txtNotes->setTabChangesFocus(true);
    setBaseColor(txtNotes, Qt::white);
    setTextColor(txtNotes, Qt::black);
    cmdApply = button(this, "cmdApply", QStringLiteral("Apply"), QRect(20, 264, 180, 24));
    cmdExit = button(this, "cmdExit", QStringLiteral("Exit"), QRect(219, 264, 180, 24));

    connect(txtNotes, &QPlainTextEdit::textChanged, this, [this] { keepWithinLength(); });
    connect(cmdApply, &QPushButton::clicked, this,
            [this] { guardedRun("frmApplyNotes.cmdApply_Action", [this] { cmdApply_Action(); }); });
    connect(cmdExit, &QPushButton::clicked, this,
            [this] { guardedRun("frmApplyNotes.cmdExit_Action", [this] { cmdExit_Action(); }); });
    txtNotes->setFocus();
}

// The notes take no more than the header's notes field holds; what goes beyond is not taken.
void frmApplyNotes::keepWithinLength()
{
    const QString text = txtNotes->toPlainText();
    if (text.size() <= NotesLength)
        return;
    QTextCursor cursor = txtNotes->textCursor();
    const int position = std::min<int>(cursor.position(), NotesLength);
    QSignalBlocker block(txtNotes);
    txtNotes->setPlainText(text.left(NotesLength));
    cursor = txtNotes->textCursor();
    cursor.setPosition(position);
    txtNotes->setTextCursor(cursor);
}

int frmApplyNotes::setApplyNotesCallerType(const QString& callerType)
{
    CallerTypeDesc = callerType;
    NotesMode mode;
    if (!modeOf(callerType, mode))
        return 0;
    if (!mode.numberLabel->text().isEmpty())
        txtNotes->setPlainText(mode.read(idIn(mode.numberLabel)));
    else
        txtNotes->setPlainText(frmSalesInvoice::instance()->txtComment->toPlainText());
    return 0;
}

void frmApplyNotes::cmdApply_Action()
{
    NotesMode mode;
    if (!modeOf(CallerTypeDesc, mode))
        return;
    const QString notes = txtNotes->toPlainText();
    frmSalesInvoice* screen = frmSalesInvoice::instance();
    if (mode.numberLabel->text().isEmpty()) {
        screen->txtComment->setPlainText(notes);
        return;
    }
    const int written = mode.write(idIn(mode.numberLabel), notes);
    screen->txtComment->setPlainText(notes);
    showOk(written == 1 ? QString::fromLatin1(mode.savedMessage) : failureMessage());
}

void frmApplyNotes::cmdExit_Action()
{
    closeWindow();
}

bool frmApplyNotes::Event_KeyDown(int key)
{
    if (key == kEsc)
        closeWindow();
    return false;
}

void frmApplyNotes::keyPressEvent(QKeyEvent* event)
{
    guardedKey("frmApplyNotes.Event_KeyDown", event, [this](int key) { return Event_KeyDown(key); });
    if (!swallowReturnAndEsc(event))
        QDialog::keyPressEvent(event);
}
