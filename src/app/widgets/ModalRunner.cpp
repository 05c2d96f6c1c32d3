#include "app/widgets/ModalRunner.h"

#include "app/widgets/HandlerGuard.h"

#include <QDialog>
#include <QEvent>
#include <QEventLoop>
#include <QPointer>
#include <QWidget>

namespace ModalRunner {

namespace {

ModalRunner::Hook& hook()
{
    static ModalRunner::Hook h;
    return h;
}

// Ends the local loop when the window hides, closes or goes away.
class CloseWatcher : public QObject {
public:
    CloseWatcher(QWidget* window, QEventLoop* loop) : loop_(loop)
    {
        window->installEventFilter(this);
        connect(window, &QObject::destroyed, loop, &QEventLoop::quit);
    }
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Hide || event->type() == QEvent::Close)
            loop_->quit();
        return false;
    }

private:
    QEventLoop* loop_;
};

}  // namespace

void setHook(Hook h)
{
    hook() = std::move(h);
}

void run(QWidget* window)
{
    if (!window)
        return;
    if (hook()) {
        HandlerGuard::run("ModalRunner", hook(), window);
        return;
    }
    if (auto* dialog = qobject_cast<QDialog*>(window)) {
        dialog->exec();
        return;
    }
    QPointer<QWidget> guard(window);
    const Qt::WindowModality before = window->windowModality();
    window->setWindowModality(Qt::ApplicationModal);
    QEventLoop loop;
    CloseWatcher watcher(window, &loop);
    window->show();
    window->raise();
    window->activateWindow();
    if (window->isVisible())
        loop.exec(QEventLoop::DialogExec);
    if (guard) {
        guard->removeEventFilter(&watcher);
        guard->setWindowModality(before);
    }
}

}  // namespace ModalRunner
