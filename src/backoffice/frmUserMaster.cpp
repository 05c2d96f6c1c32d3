#include "backoffice/frmUserMaster.h"

#include "app/Session.h"
#include "app/modGlobal.h"
#include "app/widgets/ClickableLabel.h"
#include "app/widgets/DialogParts.h"
#include "app/widgets/PaintedFrame.h"
#include "backoffice/frmUserList.h"
#include "data/modDBE_users.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>

using namespace DialogParts;

namespace {

QPointer<frmUserMaster> g_instance;

constexpr int kOwnerIdentity = 1000;
const QColor kPanel(0x33, 0x33, 0x33);

QLineEdit* field(QWidget* parent, const char* name, const QRect& place)
{
    auto* f = named(new QLineEdit(parent), name, place);
    setBaseColor(f, Qt::white);
    setTextColor(f, Qt::black);
    return f;
}

}  // namespace

frmUserMaster* frmUserMaster::instance()
{
    if (!g_instance || g_instance->isClosing())
        g_instance = new frmUserMaster();
    return g_instance;
}

frmUserMaster* frmUserMaster::existing()
{
    return (g_instance && !g_instance->isClosing()) ? g_instance.data() : nullptr;
}

frmUserMaster::frmUserMaster(QWidget* parent) : ClosableDialog(parent)
{
    setObjectName(QStringLiteral("frmUserMaster"));
    setWindowTitle(QStringLiteral("User Info"));
    // No close, minimise or maximise button: "Exit" and Esc close it.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setAttribute(Qt::WA_DeleteOnClose, true);
    setFixedSize(759, 380);
    buildLayout();
    Event_Open();
}

void frmUserMaster::buildLayout()
{
    RoundRectangle2 = roundRect(this, "RoundRectangle2", QRect(428, 110, 311, 99), kPanel);
    StaticText2 = label(this, "StaticText2", QStringLiteral("Login ID"), QRect(447, 126, 107, 23), Qt::white);
    txtLoginID = field(this, "txtLoginID", QRect(566, 126, 154, 23));
    StaticText3 = label(this, "StaticText3", QStringLiteral("Login Password"), QRect(447, 161, 104, 23), Qt::white);
    txtPassword = field(this, "txtPassword", QRect(566, 161, 154, 23));
    txtPassword->setEchoMode(QLineEdit::Password);

    RoundRectangle1 = roundRect(this, "RoundRectangle1", QRect(20, 110, 396, 230), kPanel);
    StaticText1 = label(this, "StaticText1", QStringLiteral("User ID"), QRect(36, 126, 88, 23), Qt::white);
    StaticText4 = label(this, "StaticText4", QStringLiteral("User Name"), QRect(36, 161, 81, 23), Qt::white);
    txtUserName = field(this, "txtUserName", QRect(155, 161, 227, 23));
    StaticText5 = label(this, "StaticText5", QStringLiteral("Description"), QRect(36, 196, 94, 23), Qt::white);
    txtDesc = named(new QPlainTextEdit(this), "txtDesc", QRect(155, 196, 227, 83));
    txtDesc->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtDesc->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    txtDesc->setTabChangesFocus(true);
    setBaseColor(txtDesc, Qt::white);
    setTextColor(txtDesc, Qt::black);
    StaticText6 = label(this, "StaticText6", QStringLiteral("Email"), QRect(36, 291, 94, 23), Qt::white);
    txtEmail = field(this, "txtEmail", QRect(155, 291, 227, 23));
    RoundRectangle3 = roundRect(this, "RoundRectangle3", QRect(155, 119, 227, 30), QColor(0xFF, 0xFF, 0x66));
    lbUserID = named(new ClickableLabel(this), "lbUserID", QRect(168, 125, 208, 23));
    setTextColor(lbUserID, Qt::black);

    cmdNew = button(this, "cmdNew", QStringLiteral("New"), QRect(20, 60, 176, 22));
    chkVoid = named(new QCheckBox(QStringLiteral("Void"), this), "chkVoid", QRect(437, 311, 68, 23));
    cmdProcess = button(this, "cmdProcess", QStringLiteral("Process"), QRect(226, 60, 190, 22));
    cmdExit = button(this, "cmdExit", QStringLiteral("Exit"), QRect(487, 60, 243, 22));
    StaticText7 = label(this, "StaticText7", QStringLiteral("User Information"), QRect(226, 15, 289, 20), Qt::black,
                        Qt::AlignCenter);
    GroupBox1 = named(new QGroupBox(QStringLiteral("User Right"), this), "GroupBox1", QRect(428, 226, 311, 73));
    // Radio buttons in group-box coordinates; as children of one box they exclude each other.
    rbCashier = named(new QRadioButton(QStringLiteral("Cashier"), GroupBox1), "rbCashier", QRect(19, 31, 99, 24));
    rbAdmin = named(new QRadioButton(QStringLiteral("Administrator"), GroupBox1), "rbAdmin", QRect(135, 30, 164, 27));
    rbCashier->setChecked(true);

    lbUserID->onMouseDown = [this](int x, int y) { return lbUserID_MouseDown(x, y); };
    connect(cmdNew, &QPushButton::clicked, this, [this] { cmdNew_Action(); });
    connect(cmdProcess, &QPushButton::clicked, this, [this] { cmdProcess_Action(); });
    connect(cmdExit, &QPushButton::clicked, this, [this] { cmdExit_Action(); });
}

void frmUserMaster::Event_Open()
{
    ClearUserMasterForm();
}

void frmUserMaster::ClearUserMasterForm()
{
    lbUserID->clear();
    txtUserName->clear();
    txtDesc->clear();
    txtEmail->clear();
    txtLoginID->clear();
    txtPassword->clear();
    chkVoid->setChecked(false);
    rbCashier->setChecked(true);
    rbAdmin->setChecked(false);
    txtUserName->setFocus();
}

void frmUserMaster::cmdNew_Action()
{
    ClearUserMasterForm();
}

void frmUserMaster::cmdExit_Action()
{
    closeWindow();
}

bool frmUserMaster::lbUserID_MouseDown(int, int)
{
    frmUserList::instance()->setUserListCallerType(QStringLiteral("UserMaster"));
    return false;
}

void frmUserMaster::fillRecord(int identity)
{
    UserMaster.user_identity = identity;
    UserMaster.User_No = QStringLiteral("EMP") + QString::number(identity);
    UserMaster.Company_Prefix = "CP";
    UserMaster.Branch_Prefix = "BP";
    UserMaster.Document_Prefix = "DP";
    // The login id in the one form the log-in checks it in.
    UserMaster.User_ID = modDBE::storedLoginIdText(txtLoginID->text());
    UserMaster.User_Name = txtUserName->text();
    UserMaster.User_Password = txtPassword->text();
    UserMaster.User_Desc = txtDesc->toPlainText();
    UserMaster.User_Email = txtEmail->text();
    UserMaster.cashierflag = rbCashier->isChecked() ? 1 : 0;
    UserMaster.last_update = modGlobal::nowSeconds();
    UserMaster.default_flag = 0;
    UserMaster.void_flag = chkVoid->isChecked() ? 1 : 0;
}

void frmUserMaster::cmdProcess_Action()
{
    const QString failed = QStringLiteral("The user account could not be saved");
    // The right is checked where the change happens, on the session's user.
    const int me = Session::currentUserId();
    if (me == 0 || modDBE::getUserMaster_CashierFlag(me) != 0) {
        showOk(QStringLiteral("Only administrator can change the user information."));
        return;
    }
    const bool newAccount = lbUserID->text().isEmpty();
    const int shownIdentity = int(modGlobal::leadingNumber(lbUserID->text()));

    if (modDBE::storedLoginIdText(txtLoginID->text()).isEmpty()) {
        showOk(QStringLiteral("Please enter the login ID"));
        txtLoginID->setFocus();
        return;
    }
    // An empty field keeps an existing account's stored password; blanks alone are no password.
    const QString typedPassword = txtPassword->text();
    bool passwordMissing = modDBE::storedPasswordText(modDBE::passwordFieldText(typedPassword)).isEmpty();
    if (typedPassword.isEmpty() && !newAccount) {
        const int stored = modDBE::getUserMaster_Has_Password(shownIdentity);
        if (stored < 0) {
            showOk(failed);
            return;
        }
        passwordMissing = stored == 0;
    }
    if (passwordMissing) {
        showOk(QStringLiteral("Please enter the login password"));
        txtPassword->setFocus();
        return;
    }
    if (modGlobal::EscapeSQLDataWithTrim(modDataType::FixedText<100>(txtUserName->text()).Get()).isEmpty()) {
        showOk(QStringLiteral("Please enter the user name"));
        txtUserName->setFocus();
        return;
    }
    if (!newAccount && shownIdentity == kOwnerIdentity) {
        if (chkVoid->isChecked()) {
            chkVoid->setChecked(false);
            showOk(QStringLiteral("This user account is system owner which cannot be voided"));
            return;
        }
        if (rbCashier->isChecked()) {
            rbAdmin->setChecked(true);
            rbCashier->setChecked(false);
            showOk(QStringLiteral("This user account must be system owner level"));
            return;
        }
    }
    const int holder = modDBE::CheckUserLogin_ID_Duplicate(modDBE::storedLoginIdText(txtLoginID->text()));
    if (holder > 0 && (newAccount || holder != shownIdentity)) {
        showOk(QStringLiteral("This login ID have been used."));
        txtLoginID->setFocus();
        return;
    }

    int written = 0;
    if (newAccount) {
        const int identity = modDBE::getTheLast_User_Master_ID();
        if (identity > 0) {
            fillRecord(identity);
            written = modDBE::Insert_User_Master(UserMaster);
        }
        if (written == 1)
            lbUserID->setText(QString::number(identity));
    } else {
        fillRecord(shownIdentity);
        written = modDBE::Update_User_Master(UserMaster);
    }
    UserMaster.User_Password.clear();  // the record keeps no password once it is stored
    if (written != 1) {
        showOk(failed);  // the data layer has logged the reason
        return;
    }
    showOk(newAccount ? QStringLiteral("User is added successfully") : QStringLiteral("User account is updated successfully"));
}

bool frmUserMaster::Event_KeyDown(QKeyEvent* key)
{
    if (isEsc(key))
        closeWindow();
    return false;
}

void frmUserMaster::keyPressEvent(QKeyEvent* event)
{
    Event_KeyDown(event);
    // Return presses no button and Esc has been handled: neither goes on to the dialog.
    if (!swallowReturnAndEsc(event))
        QDialog::keyPressEvent(event);
}
