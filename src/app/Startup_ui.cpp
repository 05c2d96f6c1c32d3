#include "app/Startup_ui.h"

#include "app/App.h"
#include "app/MessageDialog_ui.h"

#include <QApplication>
#include <QTimer>

namespace AppStartup {

int run(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tavlora POS"));
    QApplication::setQuitOnLastWindowClosed(false);
    App::setProgramFolder(QCoreApplication::applicationDirPath());
    installGuiMessageService();

    QTimer::singleShot(0, [] {
        if (!App::Event_Open()) {
            QCoreApplication::exit(0);
            return;
        }
        QApplication::setQuitOnLastWindowClosed(true);
    });
    const int status = app.exec();
    App::Event_Close();
    return status;
}

}  // namespace AppStartup
