#include "backoffice/frmUserMaster.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRadioButton>

namespace {
QPointer<frmUserMaster> g_instance;

template <typename W>
W* named(W* w, const char* name)
{
    w->setObjectName(QString::fromLatin1(name));
    return w;
}
}  // namespace

frmUserMaster* frmUserMaster::instance()
{
    if (!g_instance)
        g_instance = new frmUserMaster();
    return g_instance;
}

frmUserMaster* frmUserMaster::existing()
{
    return g_instance;
}

frmUserMaster::frmUserMaster(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmUserMaster"));
    setWindowTitle(QStringLiteral("User Info"));

    lbUserID = named(new QLabel(this), "lbUserID");
    txtUserName = named(new QLineEdit(this), "txtUserName");
    txtDesc = named(new QPlainTextEdit(this), "txtDesc");
    txtEmail = named(new QLineEdit(this), "txtEmail");
    txtLoginID = named(new QLineEdit(this), "txtLoginID");
    txtPassword = named(new QLineEdit(this), "txtPassword");
    txtPassword->setEchoMode(QLineEdit::Password);
    chkVoid = named(new QCheckBox(QStringLiteral("Void"), this), "chkVoid");

    auto* rights = new QGroupBox(QStringLiteral("User Right"), this);
    rbCashier = named(new QRadioButton(QStringLiteral("Cashier"), rights), "rbCashier");
    rbAdmin = named(new QRadioButton(QStringLiteral("Administrator"), rights), "rbAdmin");
    rbCashier->setChecked(true);
    auto* rightsLayout = new QHBoxLayout(rights);
    rightsLayout->addWidget(rbCashier);
    rightsLayout->addWidget(rbAdmin);

    auto* form = new QFormLayout(this);
    form->addRow(QStringLiteral("User ID"), lbUserID);
    form->addRow(QStringLiteral("Name"), txtUserName);
    form->addRow(QStringLiteral("Description"), txtDesc);
    form->addRow(QStringLiteral("Email"), txtEmail);
    form->addRow(QStringLiteral("Login ID"), txtLoginID);
    form->addRow(QStringLiteral("Password"), txtPassword);
    form->addRow(QString(), chkVoid);
    form->addRow(rights);
}
