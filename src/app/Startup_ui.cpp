#include "app/Startup_ui.h"

#include "app/App.h"
#include "app/FileTypes.h"
#include "app/MenuBar1_ui.h"
#include "app/MessageDialog_ui.h"
#include "app/ProgramExit_ui.h"
#include "app/widgets/LateClicks.h"
#include "pos/frmSalesInvoice.h"

#include <QApplication>
#include <QTimer>

namespace AppStartup {

void prepare()
{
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
    if (screen->endedAtOpen())
        return false;  // the user has been told why
    if (!screen->isVisible())
        screen->show();
    return true;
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
    App::Event_Close();
    FileTypes::releaseAll();
    return status;
}

}  // namespace AppStartup
