#include "app/MessageService.h"

#include <QTextStream>
#include <mutex>

namespace {
std::mutex g_mutex;
MessageService::DialogHandler g_dialog;
MessageService::BoxHandler g_box;
}  // namespace

namespace MessageService {

void setDialogHandler(DialogHandler handler)
{
    std::lock_guard lock(g_mutex);
    g_dialog = std::move(handler);
}

void setBoxHandler(BoxHandler handler)
{
    std::lock_guard lock(g_mutex);
    g_box = std::move(handler);
}

int showDialog(const MessageDialogRequest& request)
{
    DialogHandler handler;
    {
        std::lock_guard lock(g_mutex);
        handler = g_dialog;
    }
    if (handler)
        return handler(request);
    // No GUI installed (tools): nothing can be pressed.
    QTextStream(stderr) << request.message << '\n';
    return 0;
}

void showBox(const QString& text)
{
    BoxHandler handler;
    {
        std::lock_guard lock(g_mutex);
        handler = g_box;
    }
    if (handler)
        handler(text);
    else
        QTextStream(stderr) << text << '\n';
}

}  // namespace MessageService
