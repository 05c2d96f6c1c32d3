#include "app/widgets/ClickableLabel.h"

#include "app/widgets/HandlerGuard.h"

#include <QMouseEvent>

ClickableLabel::ClickableLabel(QWidget* parent) : QLabel(parent)
{
    setCursor(Qt::PointingHandCursor);
}

ClickableLabel::ClickableLabel(const QString& text, QWidget* parent) : ClickableLabel(parent)
{
    setText(text);
}

void ClickableLabel::click()
{
    pressed(0, 0);
}

void ClickableLabel::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !isEnabled()) {
        QLabel::mousePressEvent(event);
        return;
    }
    event->accept();
    const QPoint p = event->position().toPoint();
    pressed(p.x(), p.y());
}

void ClickableLabel::pressed(int x, int y)
{
    HandlerGuard::call("ClickableLabel.MouseDown", onMouseDown, false, x, y);
    HandlerGuard::run("ClickableLabel.Click", onClick);
    Q_EMIT clicked();
}
