#include "backoffice/frmLogin.h"

#include "app/App.h"
#include "app/ProgramExit_ui.h"
#include "app/modGlobal.h"
#include "app/Session.h"
#include "app/widgets/DialogParts.h"
#include "app/widgets/PaintedFrame.h"
#include "app/widgets/TextField.h"
#include "app/widgets/Timer.h"
#include "data/OwnerAccount.h"
#include "data/modDBE_users.h"
#include "data/modDBE_version.h"
#include "pos/frmSalesInvoice.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>

using namespace DialogParts;

namespace {

QPointer<frmLogin> g_instance;

const QColor kGrey(0x7F, 0x7F, 0x7F);
const QColor kStatus(0xE6, 0xE6, 0xE6);
constexpr int kVersionKey = 1000;

const QString kWrongLogin = QStringLiteral("(Wrong user ID or password)");

TextField* field(QWidget* parent, const char* name, const QRect& place, bool masked)
{
    auto* f = named(new TextField(parent), name, place);
    f->setPasswordMode(masked);
    setBaseColor(f, Qt::white);
    setTextColor(f, Qt::black);
    return f;
}

}  // namespace

frmLogin* frmLogin::instance()
{
    if (!g_instance || g_instance->isClosing()) {
        g_instance = new frmLogin();
        g_instance->show();
        g_instance->raise();
        g_instance->activateWindow();
        g_instance->txtLoginID->setFocus();
        if (g_instance->ownerSetup_)
            g_instance->txtOwnerLoginID->setFocus();
    }
    return g_instance;
}

frmLogin* frmLogin::existing()
{
    return (g_instance && !g_instance->isClosing()) ? g_instance.data() : nullptr;
}

frmLogin* frmLogin::showLogin(const QString& callerType)
{
    frmLogin* w = instance();
    w->setUserLoginCallerType(callerType);
    return w;
}

frmLogin::frmLogin(QWidget* parent) : ClosableDialog(parent)
{
    setObjectName(QStringLiteral("frmLogin"));
    setWindowTitle(QStringLiteral("System Login"));
    // No close, minimise or maximise button: the window is left by a log-in or by "Quit".
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setAttribute(Qt::WA_DeleteOnClose, true);
    // Shown without waiting, but nothing else takes input until it closes.
    setWindowModality(Qt::ApplicationModal);
    setFixedSize(841, 581);
    buildLayout();
    Event_Open();
}

void frmLogin::buildLayout()
{
    RoundRectangle1 = roundRect(this, "RoundRectangle1", QRect(20, 14, 801, 506), QColor(0x19, 0x19, 0x19));
    StaticText1 = label(this, "StaticText1", QStringLiteral("Login ID"), QRect(282, 214, 61, 23), kGrey);
    txtLoginID = field(this, "txtLoginID", QRect(355, 214, 213, 23), false);
    StaticText2 = label(this, "StaticText2", QStringLiteral("Password"), QRect(282, 261, 61, 23), kGrey);
    txtPassword = field(this, "txtPassword", QRect(356, 261, 212, 23), true);
    lbStatus = label(this, "lbStatus", QString(), QRect(355, 302, 304, 23), kStatus);
    StaticText3 = label(this, "StaticText3",
                        QStringLiteral("Thank for using TAVLORA POS system") + QString(14, QLatin1Char(' ')) +
                            QStringLiteral("www.tavlora.com"),
                        QRect(34, 485, 398, 23), kGrey);
    setTextPixels(StaticText3, 10);
    lbSystemVersion = label(this, "lbSystemVersion", QString(), QRect(671, 485, 138, 23), kGrey,
                            Qt::AlignRight | Qt::AlignVCenter);
    setTextPixels(lbSystemVersion, 10);
    cmdQuitSystem = button(this, "cmdQuitSystem", QStringLiteral("Quit"), QRect(421, 540, 190, 21));
    cmdLogin = button(this, "cmdLogin", QStringLiteral("Login"), QRect(623, 539, 198, 22));

    // The owner set-up sits where the log-in fields are; only one of the two shows.
    lbOwnerSetup = label(this, "lbOwnerSetup",
                         QStringLiteral("First start: create the owner account (administrator)"),
                         QRect(222, 150, 437, 23), kStatus);
    StaticText4 = label(this, "StaticText4", QStringLiteral("Login ID"), QRect(222, 190, 121, 23), kGrey);
    txtOwnerLoginID = field(this, "txtOwnerLoginID", QRect(355, 190, 213, 23), false);
    StaticText5 = label(this, "StaticText5", QStringLiteral("User Name"), QRect(222, 225, 121, 23), kGrey);
    txtOwnerName = field(this, "txtOwnerName", QRect(355, 225, 213, 23), false);
    StaticText6 = label(this, "StaticText6", QStringLiteral("Password"), QRect(222, 260, 121, 23), kGrey);
    txtOwnerPassword = field(this, "txtOwnerPassword", QRect(355, 260, 213, 23), true);
    StaticText7 = label(this, "StaticText7", QStringLiteral("Password again"), QRect(222, 295, 121, 23), kGrey);
    txtOwnerPassword2 = field(this, "txtOwnerPassword2", QRect(355, 295, 213, 23), true);
    lbOwnerStatus = label(this, "lbOwnerStatus", QString(), QRect(355, 336, 304, 23), kStatus);
    cmdCreateOwner = button(this, "cmdCreateOwner", QStringLiteral("Create"), QRect(623, 539, 198, 22));

    setTabOrder(txtLoginID, txtPassword);
    setTabOrder(txtPassword, cmdQuitSystem);
    setTabOrder(cmdQuitSystem, cmdLogin);

    txtLoginID->onKeyDown = [this](QKeyEvent* e) { return txtLoginID_KeyDown(e); };
    txtLoginID->onGotFocus = [this] { txtLoginID_GotFocus(); };
    txtPassword->onKeyDown = [this](QKeyEvent* e) { return txtPassword_KeyDown(e); };
    txtPassword->onGotFocus = [this] { txtPassword_GotFocus(); };
    connect(cmdLogin, &QPushButton::clicked, this, [this] { cmdLogin_Action(); });
    connect(cmdQuitSystem, &QPushButton::clicked, this, [this] { cmdQuitSystem_Action(); });

    // Set-up keys: Return moves on field by field; in the last field it creates the account.
    TextField* const order[] = {txtOwnerLoginID, txtOwnerName, txtOwnerPassword, txtOwnerPassword2};
    for (int i = 0; i < 4; ++i) {
        TextField* f = order[i];
        TextField* next = i < 3 ? order[i + 1] : nullptr;
        f->onGotFocus = [f] { f->selectAll(); };
        f->onKeyDown = [this, next](QKeyEvent* e) {
            if (isReturnOrEnter(e)) {
                if (next)
                    next->setFocus();
                else
                    cmdCreateOwner_Action();
            }
            return false;
        };
    }
    setTabOrder(txtOwnerLoginID, txtOwnerName);
    setTabOrder(txtOwnerName, txtOwnerPassword);
    setTabOrder(txtOwnerPassword, txtOwnerPassword2);
    setTabOrder(txtOwnerPassword2, cmdCreateOwner);
    connect(cmdCreateOwner, &QPushButton::clicked, this, [this] { cmdCreateOwner_Action(); });
}

void frmLogin::Event_Open()
{
    const int database = modDBE::getDatabaseVersion(kVersionKey);
    const int structure = modDBE::getStructureVersion(kVersionKey);
    lbSystemVersion->setText(QStringLiteral("v%1.%2.%3").arg(App::SoftwareType).arg(database).arg(structure));
    // A database that cannot be read offers no set-up: the normal log-in then refuses.
    showOwnerSetup(modDBE::getUserMaster_Count() == 0);
}

void frmLogin::showOwnerSetup(bool on)
{
    ownerSetup_ = on;
    for (QWidget* w : std::initializer_list<QWidget*>{StaticText1, txtLoginID, StaticText2, txtPassword, lbStatus,
                                                      cmdLogin})
        w->setVisible(!on);
    for (QWidget* w : std::initializer_list<QWidget*>{lbOwnerSetup, StaticText4, txtOwnerLoginID, StaticText5,
                                                      txtOwnerName, StaticText6, txtOwnerPassword, StaticText7,
                                                      txtOwnerPassword2, lbOwnerStatus, cmdCreateOwner})
        w->setVisible(on);
}

int frmLogin::setUserLoginCallerType(const QString& callerType)
{
    CallerTypeDesc = callerType;
    return 0;
}

bool frmLogin::txtLoginID_KeyDown(QKeyEvent* key)
{
    if (isReturnOrEnter(key))
        txtPassword->setFocus();
    return false;
}

void frmLogin::txtLoginID_GotFocus()
{
    txtLoginID->selectAll();
}

bool frmLogin::txtPassword_KeyDown(QKeyEvent* key)
{
    if (isReturnOrEnter(key))
        ProcessLogout();
    return false;
}

void frmLogin::txtPassword_GotFocus()
{
    txtPassword->selectAll();
}

void frmLogin::cmdLogin_Action()
{
    ProcessLogout();
}

void frmLogin::ProcessLogout()
{
    if (ownerSetup_)
        return;
    // One lookup gives the account; an unknown, ambiguous or void id, a wrong password and a
    // database error all get the same answer.
    modDBE::LoginAccount account;
    if (modDBE::logInUserMaster(txtLoginID->text(), txtPassword->text(), account) != 1 || account.void_flag == 1 ||
        account.user_identity == 0) {
        lbStatus->setText(kWrongLogin);
        txtLoginID->setFocus();
        return;
    }
    Session::logIn(account.user_identity, account.user_name);
    frmSalesInvoice* screen = frmSalesInvoice::instance();
    screen->lbUserName->setText(account.user_name);
    setFocusAfterClose(screen->txtProdSearch);
    closeWindow();
    // The favourite tiles are laid out and reloaded 200 ms later.
    screen->tmrRefreshPagePanel->setMode(Timer::Single);
}

void frmLogin::cmdQuitSystem_Action()
{
    closeWindow();
    if (frmSalesInvoice* screen = frmSalesInvoice::existing())
        screen->close();
    // Other windows may still be open after a log-out: the program ends all the same.
    ProgramExit::exit(0);
}

void frmLogin::cmdCreateOwner_Action()
{
    if (!ownerSetup_)
        return;
    const auto refuse = [this](const QString& message, TextField* focus) {
        lbOwnerStatus->setText(message);
        focus->setFocus();
    };
    if (modDBE::storedLoginIdText(txtOwnerLoginID->text()).isEmpty())
        return refuse(QStringLiteral("Please enter the login ID"), txtOwnerLoginID);
    if (modGlobal::EscapeSQLDataWithTrim(txtOwnerName->text()).isEmpty())
        return refuse(QStringLiteral("Please enter the user name"), txtOwnerName);
    if (modDBE::storedPasswordText(txtOwnerPassword->text()).isEmpty())
        return refuse(QStringLiteral("Please enter the login password"), txtOwnerPassword);
    if (txtOwnerPassword->text() != txtOwnerPassword2->text()) {
        txtOwnerPassword2->clear();
        return refuse(QStringLiteral("The two passwords are not the same"), txtOwnerPassword2);
    }
    SqlConnection& db = App::RSysDB();
    if (!OwnerAccount::create(db, txtOwnerPassword->text(), txtOwnerLoginID->text(), txtOwnerName->text())) {
        // Never the password: the connection's reason names none.
        db.logError(QStringLiteral("frmLogin.cmdCreateOwner_Action()"));
        if (modDBE::getUserMaster_Count() > 0) {
            // Someone made the accounts in the meantime: the normal log-in applies.
            txtOwnerPassword->clear();
            txtOwnerPassword2->clear();
            showOwnerSetup(false);
            txtLoginID->setFocus();
            return;
        }
        return refuse(QStringLiteral("The owner account could not be created"), txtOwnerLoginID);
    }
    modGlobal::WriteLog(QStringLiteral("frmLogin.cmdCreateOwner_Action()"),
                        QStringLiteral("Owner account 1000 created"));
    const QString loginId = modDBE::storedLoginIdText(txtOwnerLoginID->text());
    txtOwnerPassword->clear();
    txtOwnerPassword2->clear();
    showOwnerSetup(false);
    txtLoginID->setText(loginId);
    txtPassword->clear();
    lbStatus->clear();
    txtPassword->setFocus();
}

void frmLogin::keyPressEvent(QKeyEvent* event)
{
    // Esc does nothing here (a dialog would otherwise close on it); Return presses no button.
    if (!swallowReturnAndEsc(event))
        QDialog::keyPressEvent(event);
}

// Only a log-in or "Quit" closes the gate; the window system's close request is refused (mayClose).
void frmLogin::closeWindow()
{
    closeAllowed_ = true;
    ClosableDialog::closeWindow();
}
