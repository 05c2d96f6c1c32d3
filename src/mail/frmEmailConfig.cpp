#include "mail/frmEmailConfig.h"

#include "app/modGlobal.h"
#include "app/widgets/DialogParts.h"
#include "app/widgets/PaintedFrame.h"
#include "app/widgets/TextField.h"
#include "data/modDBE_mail.h"
#include "mail/MailRetry.h"
#include "mail/modDBE_mail_ui.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

using namespace DialogParts;

namespace {

constexpr int kAccountId = 1000;
constexpr int kMessageIcon = 3;

TextField* field(QWidget* parent, const char* name, const QRect& place)
{
    auto* f = named(new TextField(parent), name, place);
    setBaseColor(f, Qt::white);
    setTextColor(f, Qt::black);
    return f;
}

void tell(const QString& message, const QString& explanation = QString())
{
    showOk(message, explanation, kMessageIcon);
}

}  // namespace

frmEmailConfig::frmEmailConfig(QWidget* parent) : ClosableWindow(parent)
{
    setObjectName(QStringLiteral("frmEmailConfig"));
    setWindowTitle(QStringLiteral("Send Email Account Config"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setAttribute(Qt::WA_DeleteOnClose, true);
    setFixedSize(573, 281);
    buildLayout();
    soleSlot() = this;  // the fill of the open event reaches this window as the instance
    Event_Open();
}

void frmEmailConfig::buildLayout()
{
    cmdSave = button(this, "cmdSave", QStringLiteral("Save"), QRect(245, 14, 148, 22));
    cmdClose = button(this, "cmdClose", QStringLiteral("Close"), QRect(405, 14, 148, 22));
    RoundRectangle1 = named(new PaintedFrame(this), "RoundRectangle1", QRect(20, 59, 533, 193));
    RoundRectangle1->setFillColor(QColor(230, 230, 230));
    RoundRectangle1->setBorder(Qt::black, 1);
    RoundRectangle1->setCornerOval(16, 16);

    StaticText1 = label(this, "StaticText1", QStringLiteral("ID :"), QRect(37, 74, 41, 23));
    txtEAC_ID = field(this, "txtEAC_ID", QRect(155, 74, 258, 23));
    txtEAC_ID->setReadOnly(true);
    setBaseColor(txtEAC_ID, QColor(204, 204, 204));
    StaticText2 = label(this, "StaticText2", QStringLiteral("SMTP Server :"), QRect(37, 109, 99, 23));
    txtSMTP_Server_Name = field(this, "txtSMTP_Server_Name", QRect(155, 109, 258, 23));
    StaticText3 = label(this, "StaticText3", QStringLiteral("Port :"), QRect(437, 109, 45, 23));
    txtPort = field(this, "txtPort", QRect(481, 109, 50, 23));
    txtPort->setText(QStringLiteral("587"));
    StaticText6 = label(this, "StaticText6", QStringLiteral("From Email :"), QRect(38, 144, 99, 23));
    txtFromEmail = field(this, "txtFromEmail", QRect(156, 144, 257, 23));
    StaticText4 = label(this, "StaticText4", QStringLiteral("User Name :"), QRect(37, 179, 106, 23));
    txtUserName = field(this, "txtUserName", QRect(155, 179, 258, 23));
    chbAuthenticate = named(new QCheckBox(QStringLiteral("Authenticate"), this), "chbAuthenticate",
                            QRect(436, 179, 107, 23));
    chbAuthenticate->setChecked(true);
    StaticText5 = label(this, "StaticText5", QStringLiteral("User Password :"), QRect(38, 214, 113, 23));
    txtPassword = field(this, "txtPassword", QRect(156, 214, 257, 23));
    txtPassword->setPasswordMode(true);

    for (QWidget* w : std::initializer_list<QWidget*>{txtEAC_ID, txtSMTP_Server_Name, txtPort, txtFromEmail,
                                                      txtUserName, chbAuthenticate, txtPassword, cmdSave, cmdClose})
        w->raise();  // above the painted rectangle
    setTabOrder(txtEAC_ID, txtSMTP_Server_Name);
    setTabOrder(txtSMTP_Server_Name, txtPort);
    setTabOrder(txtPort, txtFromEmail);
    setTabOrder(txtFromEmail, txtUserName);
    setTabOrder(txtUserName, chbAuthenticate);
    setTabOrder(chbAuthenticate, txtPassword);
    setTabOrder(txtPassword, cmdSave);
    setTabOrder(cmdSave, cmdClose);

    txtEAC_ID->onGotFocus = [this] { guardedRun("frmEmailConfig.txtEAC_ID_GotFocus", [this] { txtEAC_ID_GotFocus(); }); };
    txtSMTP_Server_Name->onGotFocus = [this] {
        guardedRun("frmEmailConfig.txtSMTP_Server_Name_GotFocus", [this] { txtSMTP_Server_Name_GotFocus(); });
    };
    txtPort->onGotFocus = [this] { guardedRun("frmEmailConfig.txtPort_GotFocus", [this] { txtPort_GotFocus(); }); };
    txtUserName->onGotFocus = [this] {
        guardedRun("frmEmailConfig.txtUserName_GotFocus", [this] { txtUserName_GotFocus(); });
    };
    txtPassword->onGotFocus = [this] {
        guardedRun("frmEmailConfig.txtPassword_GotFocus", [this] { txtPassword_GotFocus(); });
    };
    txtFromEmail->installEventFilter(this);
    connect(cmdSave, &QPushButton::clicked, this,
            [this] { guardedRun("frmEmailConfig.cmdSave_Action", [this] { cmdSave_Action(); }); });
    connect(cmdClose, &QPushButton::clicked, this,
            [this] { guardedRun("frmEmailConfig.cmdClose_Action", [this] { cmdClose_Action(); }); });
}

bool frmEmailConfig::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == txtFromEmail && event->type() == QEvent::FocusOut)
        guardedRun("frmEmailConfig.txtFromEmail_LostFocus", [this] { txtFromEmail_LostFocus(); });
    return ClosableWindow::eventFilter(watched, event);
}

void frmEmailConfig::Event_Open()
{
    modDBE::setEmail_Account_Config_Form(kAccountId);
    txtSMTP_Server_Name->setFocus();
}

void frmEmailConfig::txtEAC_ID_GotFocus()
{
    txtEAC_ID->selectAll();
}

void frmEmailConfig::txtSMTP_Server_Name_GotFocus()
{
    txtSMTP_Server_Name->selectAll();
}

void frmEmailConfig::txtPort_GotFocus()
{
    txtPort->selectAll();
}

void frmEmailConfig::txtUserName_GotFocus()
{
    txtUserName->selectAll();
}

void frmEmailConfig::txtPassword_GotFocus()
{
    txtPassword->selectAll();
}

void frmEmailConfig::txtFromEmail_LostFocus()
{
    txtFromEmail->selectAll();
}

void frmEmailConfig::cmdSave_Action()
{
    cmdProcessSave();
}

void frmEmailConfig::cmdClose_Action()
{
    // Discarded: the next request builds the window anew and loads the row again.
    closeWindow();
}

void frmEmailConfig::cmdProcessSave()
{
    if (txtSMTP_Server_Name->text().isEmpty()) {
        tell(QStringLiteral("Please fill the server name."), QStringLiteral("SMTP server is provided from your ISP"));
        txtSMTP_Server_Name->setFocus();
        return;
    }
    if (txtFromEmail->text().isEmpty()) {
        tell(QStringLiteral("Please fill the email address."),
             QStringLiteral("This email address is provided from your ISP"));
        txtFromEmail->setFocus();
        return;
    }
    const double port = modGlobal::leadingNumber(txtPort->text());
    if (port < 0 || port > 65535) {
        tell(QStringLiteral("Please fill a port from 0 to 65535."), QStringLiteral("0 means the standard port 25"));
        txtPort->setFocus();
        return;
    }

    const bool update = !txtEAC_ID->text().isEmpty();
    EAC.Server_Name = modGlobal::EscapeSQLDataWithTrim(txtSMTP_Server_Name->text());
    EAC.server_port = static_cast<qint32>(port);  // a fraction is cut off
    EAC.authenticate_flag = chbAuthenticate->isChecked() ? 1 : 0;
    EAC.User_Name = modGlobal::EscapeSQLDataWithTrim(txtUserName->text());
    EAC.From_Email = modGlobal::EscapeSQLDataWithTrim(txtFromEmail->text());
    // The password as typed; an empty field keeps the stored one.
    EAC.User_Password = txtPassword->text();

    int written = 0;
    if (update) {
        EAC.EAC_ID = static_cast<qint32>(modGlobal::leadingNumber(txtEAC_ID->text()));
        bool ready = true;
        if (txtPassword->text().isEmpty()) {
            modDataType::Email_Account_Config_Structure stored;
            ready = modDBE::getEmail_Account_Config(EAC.EAC_ID, stored) == 1;
            EAC.User_Password = stored.User_Password;
        }
        written = ready ? modDBE::Update_Email_Account_Config(EAC) : 0;
    } else {
        EAC.EAC_ID = modDBE::getTheLast_Email_Account_Config_ID();
        written = EAC.EAC_ID > 0 ? modDBE::Insert_Email_Account_Config(EAC) : 0;
    }
    EAC.User_Password.clear();  // the window keeps no password once it is stored

    if (written != 1) {
        tell(update ? QStringLiteral("Fail to update Email SMTP Account.")
                    : QStringLiteral("Fail to create Email SMTP Account."));
        return;
    }
    MailAccountChanges::announceSaved();
    tell(update ? QStringLiteral("Email SMTP Account is updated.") : QStringLiteral("Email SMTP Account is created."));
    modDBE::setEmail_Account_Config_Form(EAC.EAC_ID);
}
