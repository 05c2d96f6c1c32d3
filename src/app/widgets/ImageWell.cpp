#include "app/widgets/ImageWell.h"

#include "app/widgets/HandlerGuard.h"

#include <QMouseEvent>
#include <QPixmap>

ImageWell::ImageWell(QWidget* parent) : QLabel(parent)
{
    setAlignment(Qt::AlignCenter);
    setFrameShape(QFrame::StyledPanel);
}

void ImageWell::setImage(const QImage& image)
{
    image_ = image;
    if (image_.isNull())
        clear();
    else
        setPixmap(QPixmap::fromImage(image_));
}

void ImageWell::mousePressEvent(QMouseEvent* event)
{
    if (!onMouseDown || event->button() != Qt::LeftButton || !isEnabled()) {
        QLabel::mousePressEvent(event);
        return;
    }
    event->accept();
    const QPoint p = event->position().toPoint();
    HandlerGuard::call("ImageWell.MouseDown", onMouseDown, false, p.x(), p.y());
}
