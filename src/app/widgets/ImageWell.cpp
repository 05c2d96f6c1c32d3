#include "app/widgets/ImageWell.h"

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
