// The user window fill: the row is read in the core (modDBE_users_rows.cpp), the controls are
// written here. The password field is always left empty.
#include "backoffice/modDBE_users_ui.h"

#include "data/modDBE_users.h"

#include "backoffice/frmUserMaster.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>

namespace modDBE {

int setUserMaster_Form(int userIdentity)
{
    UserFormRow row;
    bool found = false;
    if (readUserMaster_Form(userIdentity, row, &found) == 0)
        return 0;
    if (!found)
        return 1;
    frmUserMaster* w = frmUserMaster::instance();
    w->lbUserID->setText(QString::number(row.user_identity));
    w->txtUserName->setText(row.user_name);
    w->txtDesc->setPlainText(row.user_desc);
    w->txtEmail->setText(row.user_email);
    w->txtLoginID->setText(row.user_id);
    w->txtPassword->clear();  // a save with the field left empty keeps the stored password
    w->chkVoid->setChecked(row.void_flag == 1);
    const bool cashier = row.cashierflag != 0;
    w->rbCashier->setChecked(cashier);
    w->rbAdmin->setChecked(!cashier);
    return 1;
}

}  // namespace modDBE
