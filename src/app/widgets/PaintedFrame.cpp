#include "app/widgets/PaintedFrame.h"

#include "app/widgets/HandlerGuard.h"

#include <QPainter>

PaintedFrame::PaintedFrame(QWidget* parent) : QFrame(parent)
{
    setFrameShape(QFrame::NoFrame);
}

void PaintedFrame::setFillColor(const QColor& color)
{
    fill_ = color;
    update();
}

void PaintedFrame::setBorder(const QColor& color, int width)
{
    borderColor_ = color;
    borderWidth_ = std::max(0, width);
    update();
}

void PaintedFrame::setCornerOval(int width, int height)
{
    ovalWidth_ = std::max(0, width);
    ovalHeight_ = std::max(0, height);
    update();
}

void PaintedFrame::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
    QPainter g(this);
    if (fill_.isValid() || (borderWidth_ > 0 && borderColor_.isValid())) {
        g.setRenderHint(QPainter::Antialiasing);
        g.setBrush(fill_.isValid() ? QBrush(fill_) : Qt::NoBrush);
        if (borderWidth_ > 0 && borderColor_.isValid())
            g.setPen(QPen(borderColor_, borderWidth_));
        else
            g.setPen(Qt::NoPen);
        const qreal inset = borderWidth_ / 2.0;
        const QRectF r = QRectF(rect()).adjusted(inset, inset, -inset, -inset);
        g.drawRoundedRect(r, ovalWidth_ / 2.0, ovalHeight_ / 2.0);
    }
    if (onPaint) {
        g.save();
        HandlerGuard::run("PaintedFrame.Paint", onPaint, g, size());
        g.restore();
    }
}
