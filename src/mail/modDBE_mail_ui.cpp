#include "mail/modDBE_mail_ui.h"

#include "app/widgets/TextField.h"
#include "data/modDBE_mail.h"
#include "mail/frmEmailConfig.h"

#include <QCheckBox>

namespace modDBE {

int setEmail_Account_Config_Form(int id)
{
    modDataType::Email_Account_Config_Structure account;
    const int read = loadEmail_Account_Config(id, account, QStringLiteral("modDBE.setEmail_Account_Config_Form()"));
    if (read < 0)
        return 0;
    if (read == 0)
        return 1;
    frmEmailConfig* w = frmEmailConfig::instance();
    w->txtEAC_ID->setText(QString::number(account.EAC_ID));
    w->txtSMTP_Server_Name->setText(account.Server_Name.Get());
    w->txtPort->setText(QString::number(account.server_port));
    w->chbAuthenticate->setChecked(account.authenticate_flag == 1);
    w->txtUserName->setText(account.User_Name.Get());
    w->txtPassword->clear();  // the stored password is never put into a field
    w->txtFromEmail->setText(account.From_Email.Get());
    return 1;
}

}  // namespace modDBE
