#include "backoffice/frmShiftChangePassword.h"

#include "app/Session.h"
#include "app/modGlobal.h"
#include "app/widgets/DialogParts.h"
#include "app/widgets/ModalRunner.h"
#include "app/widgets/PaintedFrame.h"
#include "app/widgets/TextField.h"
#include "data/modDBE_users.h"
#include "pos/frmSalesInvoice.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>

using namespace DialogParts;

namespace {
QPointer<frmShiftChangePassword> g_instance;
}

frmShiftChangePassword* frmShiftChangePassword::instance()
{
    if (!g_instance || g_instance->isClosing()) {
        g_instance = new frmShiftChangePassword();
        g_instance->show();
        g_instance->txtPassword->setFocus();
    }
    return g_instance;
}

frmShiftChangePassword* frmShiftChangePassword::existing()
{
    return (g_instance && !g_instance->isClosing()) ? g_instance.data() : nullptr;
}

frmShiftChangePassword::frmShiftChangePassword(QWidget* parent) : ClosableDialog(parent)
{
    setObjectName(QStringLiteral("frmShiftChangePassword"));
    setWindowTitle(QStringLiteral("Shift Change Password"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setAttribute(Qt::WA_DeleteOnClose, true);
    setFixedSize(600, 321);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(0xE6, 0xE6, 0xE6));
    setPalette(p);

    RoundRectangle1 = roundRect(this, "RoundRectangle1", QRect(20, 22, 560, 245), QColor(0x33, 0x33, 0x33));
    StaticText1 = label(this, "StaticText1", QStringLiteral("Staff Password :"), QRect(42, 104, 237, 23), Qt::white);
    txtPassword = named(new TextField(this), "txtPassword", QRect(42, 139, 516, 23));
    txtPassword->setPasswordMode(true);
    setBaseColor(txtPassword, QColor(0xB3, 0xB3, 0xB3));
    setTextColor(txtPassword, Qt::black);
    lbStatus = label(this, "lbStatus", QString(), QRect(42, 174, 516, 23), Qt::white);
    cmdCancel = button(this, "cmdCancel", QStringLiteral("Cancel"), QRect(257, 279, 149, 22));
    cmdLogin = button(this, "cmdLogin", QStringLiteral("Login"), QRect(431, 279, 149, 22));
    setTabOrder(txtPassword, cmdLogin);
    setTabOrder(cmdLogin, cmdCancel);

    txtPassword->onGotFocus = [this] { txtPassword_GotFocus(); };
    txtPassword->onKeyDown = [this](QKeyEvent* e) { return txtPassword_KeyDown(e); };
    connect(cmdLogin, &QPushButton::clicked, this, [this] { cmdLogin_Action(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Action(); });
    Event_Open();
}

void frmShiftChangePassword::Event_Open()
{
    txtPassword->setFocus();
}

QString frmShiftChangePassword::getShift_Staff_Name_From_ShiftPasswrod_Form()
{
    const std::shared_ptr<QString> result = result_;
    ModalRunner::run(this);  // the window may be gone when this returns
    return *result;
}

void frmShiftChangePassword::setResult(const QString& name)
{
    User_Name = name;
    *result_ = name;
}

void frmShiftChangePassword::txtPassword_GotFocus()
{
    txtPassword->selectAll();
}

bool frmShiftChangePassword::txtPassword_KeyDown(QKeyEvent* key)
{
    if (isReturnOrEnter(key))
        Process_Login();
    return false;
}

void frmShiftChangePassword::cmdLogin_Action()
{
    Process_Login();
}

void frmShiftChangePassword::cmdCancel_Action()
{
    setResult(QString());
    closeWindow();
}

void frmShiftChangePassword::Process_Login()
{
    const QString cleaned = modGlobal::EscapeSQLDataWithTrim(txtPassword->text());
    txtPassword->setText(cleaned);
    // Every account that is not void is tried; exactly one must match.
    const int identity = modDBE::getUserMaster_User_Identity_Using_Password(cleaned);
    const QString name = identity > 0 ? modDBE::getUserMaster_User_Name(identity) : QString();
    if (identity <= 0 || name.isEmpty()) {
        // A failed name lookup names nobody either: the current user stays.
        lbStatus->setText(QStringLiteral("(Wrong password)"));
        txtPassword->setFocus();
        txtPassword->selectAll();
        return;
    }
    setResult(name);
    Session::logIn(identity, name);
    frmSalesInvoice::instance()->lbUserName->setText(name);
    closeWindow();
}

void frmShiftChangePassword::keyPressEvent(QKeyEvent* event)
{
    // Esc does nothing; Return presses no button.
    if (!swallowReturnAndEsc(event))
        QDialog::keyPressEvent(event);
}
