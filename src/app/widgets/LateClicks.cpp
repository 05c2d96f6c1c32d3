#include "app/widgets/LateClicks.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QWindow>

void LateClicks::install()
{
    static LateClicks* filter = nullptr;
    if (!filter) {
        filter = new LateClicks;
        filter->setParent(QCoreApplication::instance());
        QCoreApplication::instance()->installEventFilter(filter);
    }
}

bool LateClicks::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick && type != QEvent::MouseButtonRelease)
        return false;
    auto* mouse = static_cast<QMouseEvent*>(event);
    QWindow* target = nullptr;
    if (type == QEvent::MouseButtonRelease) {
        target = pressedIn_;
        if (mouse->buttons() == Qt::NoButton)
            pressedIn_ = nullptr;  // the click ends here, wherever its release goes
    }
    if (!watched->isWindowType() || static_cast<QWindow*>(watched)->isVisible())
        return false;
    auto* hidden = static_cast<QWindow*>(watched);
    const QPointF global = mouse->globalPosition();

    if (type == QEvent::MouseButtonRelease) {
        if (!target || !target->isVisible())
            return false;  // only the release of a press sent on
    } else {
        // Asked after the window was hidden: the window system has hidden it by then (requests are
        // taken in order) and names the window under it.
        target = QGuiApplication::topLevelAt(global.toPoint());
        if (!target || target == hidden || !target->isVisible())
            return false;
        if (QWindow* modal = QGuiApplication::modalWindow(); modal && modal != target)
            return false;  // blocked there too
        pressedIn_ = target;
        // The press that made a double-click is delivered as the double-click that follows it.
        if (type == QEvent::MouseButtonPress && (mouse->flags() & Qt::MouseEventCreatedDoubleClick))
            return true;
    }
    const QPointF local = target->mapFromGlobal(global);
    QMouseEvent moved(type, local, local, global, mouse->button(), mouse->buttons(), mouse->modifiers(),
                      mouse->pointingDevice());
    moved.setTimestamp(mouse->timestamp());
    QCoreApplication::sendEvent(target, &moved);
    return true;
}
