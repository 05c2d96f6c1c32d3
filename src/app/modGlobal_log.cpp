#include "app/App.h"
#include "app/MessageService.h"
#include "app/PrivateFile.h"
#include "app/modGlobal.h"

#include <QDir>
#include <QFile>
#include <mutex>

namespace modGlobal {

namespace {
std::mutex g_logMutex;  // the main thread and the mail sender both log
}

int WriteLog(const QString& tag, const QString& message)
{
    try {
        const QDateTime now = QDateTime::currentDateTime();  // one reading for stamp and file name
        const QString stamp = now.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        const QString fileName = now.toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral(".log");
        const QDir logDir(QDir(App::programFolder()).filePath(QStringLiteral("Log")));
        if (!logDir.exists())
            return 0;  // the folder is never created by the program
        const QString line = stamp + QLatin1Char('\t') + tag + QStringLiteral(" : ") + message + QLatin1Char('\n');
        std::lock_guard lock(g_logMutex);
        QFile file(logDir.filePath(fileName));
        if (PrivateFile::open(file, QIODevice::WriteOnly | QIODevice::Append))  // the log names customers and amounts
            file.write(line.toUtf8());
    } catch (...) {
        // logging never fails its caller
    }
    return 0;
}

int ShowMessageDialog(bool actionShown, bool cancelShown, bool alternateShown,
                      const QString& actionCaption, const QString& cancelCaption,
                      const QString& alternateCaption, const QString& message,
                      const QString& explanation, int icon, int defaultButton)
{
    MessageDialogRequest r;
    r.showAction = actionShown;
    r.showCancel = cancelShown;
    r.showAlternate = alternateShown;
    r.actionCaption = actionCaption;
    r.cancelCaption = cancelCaption;
    r.alternateCaption = alternateCaption;
    r.message = message;
    r.explanation = explanation;
    r.icon = icon;
    r.defaultButton = defaultButton;
    return MessageService::showDialog(r);
}

}  // namespace modGlobal
