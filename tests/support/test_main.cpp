// Every test program runs with a QApplication on the offscreen platform and a silent message
// service, so windows and dialogs never block.
#include "app/MessageService.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Captions are checked against a usual X server's 96 dpi.
    if (qEnvironmentVariableIsEmpty("QT_FONT_DPI"))
        qputenv("QT_FONT_DPI", "96");
    QApplication app(argc, argv);
    MessageService::setDialogHandler([](const MessageDialogRequest&) { return 0; });
    MessageService::setBoxHandler([](const QString&) {});
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
