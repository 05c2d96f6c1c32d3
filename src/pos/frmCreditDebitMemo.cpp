#include "pos/frmCreditDebitMemo.h"

#include "app/App.h"
#include "app/modGlobal.h"
#include "app/widgets/DialogParts.h"
#include "app/widgets/HandlerGuard.h"
#include "app/widgets/PaintedFrame.h"
#include "app/widgets/PopupMenu.h"

#include <QFocusEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <cmath>
#include <functional>

namespace {

QPointer<frmCreditDebitMemo> g_instance;

using DialogParts::named;

constexpr int kEsc = 27;

const QColor kBand(64, 0, 128);
const QColor kGrey(230, 230, 230);

// Character code of a key as the window's key handler sees it.
int characterCode(const QKeyEvent* e)
{
    if (e->key() == Qt::Key_Escape)
        return kEsc;
    return e->text().isEmpty() ? 0 : e->text().at(0).unicode();
}

// Read-only, grey, no border: the fields the window fills itself.
QLineEdit* greyField(QWidget* parent, const char* name, const QRect& place)
{
    auto* e = named(new QLineEdit(parent), name, place);
    e->setReadOnly(true);
    e->setFrame(false);
    e->setAttribute(Qt::WA_MacShowFocusRect, false);
    DialogParts::setBaseColor(e, kGrey);
    return e;
}

QLabel* caption(QWidget* parent, const char* name, const QString& text, const QRect& place)
{
    return named(new QLabel(text, parent), name, place);
}

// Runs a handler so that no exception escapes into the event loop.
void guarded(const char* tag, const std::function<void()>& handler)
{
    HandlerGuard::run(tag, handler);
}

bool sameText(const QString& a, const char* b)
{
    return a.compare(QLatin1String(b), Qt::CaseInsensitive) == 0;
}

}  // namespace

frmCreditDebitMemo* frmCreditDebitMemo::instance()
{
    if (!g_instance || g_instance->isClosing()) {
        g_instance = new frmCreditDebitMemo();
        g_instance->Event_Open();
        g_instance->show();
    }
    return g_instance;
}

frmCreditDebitMemo* frmCreditDebitMemo::existing()
{
    return (g_instance && !g_instance->isClosing()) ? g_instance.data() : nullptr;
}

frmCreditDebitMemo* frmCreditDebitMemo::openFor(const QString& callerType, const QString& statementId,
                                                 const QString& balanceText)
{
    frmCreditDebitMemo* w = instance();
    w->setCreditDebitMemoCallerType(callerType);
    w->txtStatementID->setText(statementId);
    w->txtOrgBalanceAmount->setText(balanceText);
    return w;
}

frmCreditDebitMemo::frmCreditDebitMemo(QWidget* parent)
    : ClosableDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("frmCreditDebitMemo"));
    setWindowTitle(QStringLiteral("Credit/Debit Memo"));
    setAttribute(Qt::WA_DeleteOnClose, true);
    setFixedSize(442, 345);
    setSizeGripEnabled(false);
    buildLayout();
}

void frmCreditDebitMemo::buildLayout()
{
    // Places are window coordinates; a control inside the band or the group is moved by its
    // parent's corner.
    RoundRectangle1 = DialogParts::roundRect(this, "RoundRectangle1", QRect(15, 243, 407, 35), kBand);
    const QPoint band(15, 243);
    StaticText8 = caption(RoundRectangle1, "StaticText8", QStringLiteral("Adjust Amount"),
                          QRect(26, 249, 136, 23).translated(-band));
    DialogParts::setTextColor(StaticText8, Qt::white);
    txtAdjustAmount = named(new QLineEdit(RoundRectangle1), "txtAdjustAmount", QRect(174, 249, 226, 23).translated(-band));
    DialogParts::setBaseColor(txtAdjustAmount, Qt::white);
    txtAdjustAmount->installEventFilter(this);
    connect(txtAdjustAmount, &QLineEdit::editingFinished, this,
            [this] { guarded("frmCreditDebitMemo.txtAdjustAmount_Format", [this] { formatAdjustAmount(); }); });

    StaticText2 = caption(this, "StaticText2", QStringLiteral("Memo ID"), QRect(26, 17, 86, 22));
    txtMemoID = greyField(this, "txtMemoID", QRect(118, 17, 133, 22));

    GroupBox1 = named(new QGroupBox(QStringLiteral("Statement Info"), this), "GroupBox1", QRect(15, 61, 407, 170));
    const QPoint group(15, 61);
    const auto inGroup = [&](const QRect& r) { return r.translated(-group); };
    StaticText3 = caption(GroupBox1, "StaticText3", QStringLiteral("Statement"), inGroup(QRect(26, 122, 86, 24)));
    pmStatement = named(new PopupMenu(GroupBox1), "pmStatement", inGroup(QRect(174, 123, 226, 24)));
    StaticText4 = caption(GroupBox1, "StaticText4", QStringLiteral("ID"), inGroup(QRect(26, 156, 71, 27)));
    txtStatementID = greyField(GroupBox1, "txtStatementID", inGroup(QRect(174, 158, 226, 23)));
    StaticText7 =
        caption(GroupBox1, "StaticText7", QStringLiteral("Org. Balance Amount"), inGroup(QRect(26, 197, 143, 23)));
    txtOrgBalanceAmount = greyField(GroupBox1, "txtOrgBalanceAmount", inGroup(QRect(174, 197, 226, 23)));
    StaticText1 = caption(GroupBox1, "StaticText1", QStringLiteral("Type Name"), inGroup(QRect(26, 92, 86, 19)));
    pmTypeName = named(new PopupMenu(GroupBox1), "pmTypeName", inGroup(QRect(174, 90, 226, 19)));

    cmdProcess = DialogParts::button(this, "cmdProcess", QStringLiteral("Process"), QRect(118, 296, 150, 21));
    cmdExit = DialogParts::button(this, "cmdExit", QStringLiteral("Exit"), QRect(280, 296, 142, 21));
    txtDate = greyField(this, "txtDate", QRect(280, 17, 142, 22));
    txtDate->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    connect(cmdProcess, &QPushButton::clicked, this,
            [this] { guarded("frmCreditDebitMemo.cmdProcess_Action", [this] { cmdProcess_Action(); }); });
    connect(cmdExit, &QPushButton::clicked, this,
            [this] { guarded("frmCreditDebitMemo.cmdExit_Action", [this] { cmdExit_Action(); }); });

    // The amount band first, the memo number, the group by its own order, the buttons, the date.
    const QList<QWidget*> order{txtAdjustAmount, txtMemoID,  pmStatement, txtStatementID, txtOrgBalanceAmount,
                                pmTypeName,      cmdProcess, cmdExit,     txtDate};
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
}

// ---- opening ------------------------------------------------------------------------------------

void frmCreditDebitMemo::Event_Open()
{
}

int frmCreditDebitMemo::setCreditDebitMemoCallerType(const QString& callerType)
{
    CallerTypeDesc = callerType;
    if (sameText(callerType, "AR_Adjustment_Master")) {
        App::populatePopupMenu(pmTypeName, QStringLiteral("Credit,Debit"), 0);
        App::populatePopupMenu(pmStatement, QStringLiteral("Invoice"), 0);
    } else if (sameText(callerType, "AP_Adjustment_Master")) {
        App::populatePopupMenu(pmTypeName, QStringLiteral("Credit,Debit"), 0);
        App::populatePopupMenu(pmStatement, QStringLiteral("Purchase Order"), 0);
    }
    return 0;
}

// ---- amount field ---------------------------------------------------------------------------------

void frmCreditDebitMemo::txtAdjustAmount_GotFocus()
{
    txtAdjustAmount->selectAll();
}

// The field's display format "+#.00": a number typed is shown with its sign and two decimals once
// editing ends; other text stays as typed (Process refuses it).
void frmCreditDebitMemo::formatAdjustAmount()
{
    bool ok = false;
    const double value = txtAdjustAmount->text().trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return;
    const QString digits = modGlobal::getRoundedAndFormatedWith2DigitString(std::fabs(value));
    const QString shown = (value < 0 ? QStringLiteral("-") : QStringLiteral("+")) + digits;
    if (shown != txtAdjustAmount->text())
        txtAdjustAmount->setText(shown);
}

// ---- leaving ------------------------------------------------------------------------------------

void frmCreditDebitMemo::cmdExit_Action()
{
    closeWindow();
}

bool frmCreditDebitMemo::Event_KeyDown(int key)
{
    if (key == kEsc)
        closeWindow();
    return false;
}

void frmCreditDebitMemo::keyPressEvent(QKeyEvent* event)
{
    const int key = characterCode(event);
    HandlerGuard::call("frmCreditDebitMemo.Event_KeyDown", std::function<bool()>([&] { return Event_KeyDown(key); }),
                       false);
    // Not handled: the dialog's own keys still apply, except Esc, which has already closed it.
    if (key != kEsc)
        QDialog::keyPressEvent(event);
}

bool frmCreditDebitMemo::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == txtAdjustAmount && event->type() == QEvent::FocusIn) {
        // A click places the cursor after the focus arrives: select once the click is done.
        if (static_cast<QFocusEvent*>(event)->reason() == Qt::MouseFocusReason) {
            QPointer<frmCreditDebitMemo> self(this);
            QTimer::singleShot(0, this, [self] {
                if (self)
                    guarded("frmCreditDebitMemo.txtAdjustAmount_GotFocus", [&] { self->txtAdjustAmount_GotFocus(); });
            });
        } else {
            guarded("frmCreditDebitMemo.txtAdjustAmount_GotFocus", [this] { txtAdjustAmount_GotFocus(); });
        }
    }
    return QDialog::eventFilter(watched, event);
}
