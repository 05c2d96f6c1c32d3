#include "app/Startup_ui.h"

#include "app/App.h"
#include "app/FileTypes.h"
#include "app/MenuBar1_ui.h"
#include "app/MessageDialog_ui.h"
#include "app/ProgramExit_ui.h"
#include "data/DatabaseDamage.h"
#include "app/widgets/LateClicks.h"
#include "pos/frmSalesInvoice.h"

#include <QApplication>
#include <QTimer>

namespace AppStartup {

namespace {

// On the main thread, after the handler that met the damage has unwound: the message once, then the end.
void stopForDamage()
{
    if (!DatabaseDamage::takeStop())
        return;
    App::showDamageOnce();
    ProgramExit::exit(0);
}

}  // namespace

void watchForDamage()
{
    // Called on whichever thread met the damage: the main thread is asked by a queued call.
    DatabaseDamage::setListener([] {
        if (QCoreApplication* app = QCoreApplication::instance())
            QMetaObject::invokeMethod(app, &stopForDamage, Qt::QueuedConnection);
    });
}

void prepare()
{
    watchForDamage();
    FileTypes::registerAll();
    MenuBar1::instance();
    frmSalesInvoice::instance();
}

bool open()
{
    if (!App::Event_Open())
        return false;
    QApplication::setQuitOnLastWindowClosed(true);
    frmSalesInvoice* screen = frmSalesInvoice::instance();
    screen->Event_Open();
    if (DatabaseDamage::takeStop()) {
        // Met by a read of the start-up: nothing has been written; the caller ends the program.
        App::showDamageOnce();
        return false;
    }
    if (screen->endedAtOpen())
        return false;  // the user has been told why
    if (!screen->isVisible())
        screen->show();
    return true;
}

void finish()
{
    App::Event_Close();
    FileTypes::releaseAll();
}

int run(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tavlora POS"));
    QApplication::setQuitOnLastWindowClosed(false);
    App::setProgramFolder(QCoreApplication::applicationDirPath());
    installGuiMessageService();
    LateClicks::install();
    prepare();

    QTimer::singleShot(0, [] {
        // The sales screen's own log-in timer brings the log-in window 300 ms after its opening.
        if (!open())
            ProgramExit::exit(0);
    });
    const int status = app.exec();
    finish();
    return status;
}

}  // namespace AppStartup
