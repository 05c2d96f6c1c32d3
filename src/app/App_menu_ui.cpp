// The File and Company menu commands of MenuBar1.
#include "app/App.h"

#include "app/ProgramExit_ui.h"
#include "app/Session.h"
#include "app/modGlobal.h"
#include "app/widgets/ModalRunner.h"
#include "backoffice/frmCompanyMaster.h"
#include "backoffice/frmUserMaster.h"
#include "data/modDBE_users.h"
#include "exchange/frmDataExport.h"
#include "exchange/frmDataImport.h"
#include "mail/frmEmailConfig.h"
#include "mail/frmSendMail.h"
#include "pos/frmSalesInvoice.h"

namespace {

void showOk(const QString& message)
{
    modGlobal::ShowMessageDialog(true, false, false, QStringLiteral("ok"), QString(), QString(), message, QString(), 0, 1);
}

// The back-office commands work only for a logged-in user.
bool loggedIn()
{
    if (Session::isLoggedIn())
        return true;
    showOk(QStringLiteral("Please log in first."));
    return false;
}

// The windows that show the whole data or the mail password are for administrators: a logged-in
// user whose account says so. Rights come from the session's user id, never from the text of a
// label; an unknown user or a failed lookup reads as a cashier.
bool administrator(const QString& refusal)
{
    const int userId = Session::currentUserId();
    if (userId != 0 && modDBE::getUserMaster_CashierFlag(userId) == 0)
        return true;
    showOk(refusal);
    return false;
}

// Creates the window on first use, shows it again afterwards; never a second copy.
void showModeless(QWidget* window)
{
    window->show();
    window->raise();
    window->activateWindow();
}

}  // namespace

void App::_mSubCompanyMaster_Action()
{
    if (loggedIn() && administrator(QStringLiteral("Only administrator can change the company information.")))
        showModeless(frmCompanyMaster::instance());
}

void App::_mSubDataExport_Action()
{
    if (loggedIn() && administrator(QStringLiteral("Only administrator can export data.")))
        showModeless(frmDataExport::instance());
}

void App::_mSubUser_Action()
{
    if (!administrator(QStringLiteral("Only administrator can change the user information.")))
        return;
    ModalRunner::run(frmUserMaster::instance());
}

void App::_mSubEmailConfig_Action()
{
    if (loggedIn() && administrator(QStringLiteral("Only administrator can change the SMTP configuration.")))
        showModeless(frmEmailConfig::instance());
}

void App::_mSubDataImport_Action()
{
    if (loggedIn() && administrator(QStringLiteral("Only administrator can import data.")))
        showModeless(frmDataImport::instance());
}

void App::_mSubSendEmail_Action()
{
    if (!loggedIn())
        return;
    // Without a mail account the window has said so and closed itself.
    frmSendMail* window = frmSendMail::instance();
    if (window->isOpen())
        showModeless(window);
}

void App::_mSubQuit_Action()
{
    const int answer = modGlobal::ShowMessageDialog(true, true, false, QStringLiteral("Yes"), QStringLiteral("No"),
                                                    QString(), QStringLiteral("Are you sure to quit the Tavlora system ?"),
                                                    QString(), 0, 1);
    if (answer != 1)
        return;
    if (frmSalesInvoice* screen = frmSalesInvoice::existing())
        screen->close();
    ProgramExit::exit(0);
}
