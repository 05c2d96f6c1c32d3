// Pictures: at the cursor with an alignment and a reserve below, or at a position.
#include "reports/engine/VedozAzuzov.h"

#include <QPainter>
#include <cmath>

namespace {

bool isAlign(const QString& align)
{
    return align.compare(QLatin1String("left"), Qt::CaseInsensitive) == 0
        || align.compare(QLatin1String("center"), Qt::CaseInsensitive) == 0
        || align.compare(QLatin1String("right"), Qt::CaseInsensitive) == 0;
}

int floorHalf(int v)
{
    return static_cast<int>(std::floor(v / 2.0));
}

QImage newPicture(int width, int height, const QImage& like)
{
    const QImage::Format format =
        like.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32;
    QImage picture(width, height, format);
    if (!picture.isNull())
        picture.fill(Qt::transparent);
    return picture;
}

}  // namespace

QImage VedozAzuzov::internScaleImage(const QImage& picture, int height, int width)
{
    if (picture.isNull() || width <= 0 || height <= 0)
        return QImage();
    QImage scaled = newPicture(width, height, picture);
    if (scaled.isNull())
        return scaled;
    QPainter painter(&scaled);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter.drawImage(QRect(0, 0, width, height), picture);
    return scaled;
}

QImage VedozAzuzov::resizeImage(const QImage& picture, int maxHeight, int maxWidth)
{
    if (picture.isNull())
        return QImage();
    double h = picture.height();
    double w = picture.width();
    if (w > maxWidth) {
        double newW = maxWidth;
        double newH = std::trunc(h * (maxWidth / w));
        if (newH > maxHeight) {
            newH = maxHeight;
            newW = std::trunc(w * (maxHeight / h));
        }
        w = newW;
        h = newH;
    }
    if (h > maxHeight) {
        double newH = maxHeight;
        double newW = std::trunc(w * (maxHeight / h));
        if (newW > maxWidth) {
            newW = maxWidth;
            newH = std::trunc(h * (maxWidth / w));
        }
        w = newW;
        h = newH;
    }
    // A shrink to nothing leaves no picture.
    if (!(w >= 1.0) || !(h >= 1.0))
        return QImage();
    const int width = static_cast<int>(w);
    const int height = static_cast<int>(h);
    if (width == picture.width() && height == picture.height())
        return picture;
    return internScaleImage(picture, height, width);
}

void VedozAzuzov::writeImageMM(const QImage& picture, const QString& align, double puffer)
{
    if (!isOpen()) {
        setError(MakeNoSense);
        return;
    }
    if (picture.isNull()) {
        setError(ImageInvalid);
        return;
    }
    if (!isAlign(align)) {
        setError(AlignInvalid);
        return;
    }
    if (!(puffer >= 0.0) || !std::isfinite(puffer)) {
        setError(PufferInvalid);
        return;
    }
    const int reserve = mm2px(puffer);
    // The picture with its reserve cannot fit in any page's content band.
    if (qint64(s_.MaxHeight) - picture.height() < reserve) {
        setError(HeightInvalid);
        return;
    }
    s_.PosY1 = s_.CurrentHeight;
    QImage placed = picture;
    if (placed.width() > s_.MaxWidth || placed.height() > s_.MaxHeight)
        placed = resizeImage(picture, s_.MaxHeight, s_.MaxWidth);
    if (placed.isNull()) {
        setError(ImageInvalid);
        return;
    }
    if (!fitsAtCursor(qint64(placed.height()) + reserve))
        writeNextpageMM();
    int x = s_.MarginLeft;
    if (align.compare(QLatin1String("center"), Qt::CaseInsensitive) == 0)
        x = s_.MarginLeft + floorHalf(s_.MaxWidth) - floorHalf(placed.width());
    else if (align.compare(QLatin1String("right"), Qt::CaseInsensitive) == 0)
        x = s_.MarginLeft + s_.MaxWidth - placed.width();
    drawPicture(placed, x, s_.MarginTop + s_.CurrentHeight);
    s_.CurrentHeight += placed.height();
    s_.PosY2 = s_.CurrentHeight;
    setError(NoError);
}

void VedozAzuzov::writeImageINCH(const QImage& picture, const QString& align, double puffer)
{
    writeImageMM(picture, align, inch2mm(puffer));
}

void VedozAzuzov::writeImageXYMM(const QImage& picture, double x, double y)
{
    if (!isOpen()) {
        setError(MakeNoSense);
        return;
    }
    if (picture.isNull()) {
        setError(ImageInvalid);
        return;
    }
    const int px = mm2px(x);
    const int py = mm2px(y);
    if (!std::isfinite(x) || !std::isfinite(y) || px > s_.MaxWidth || py > s_.MaxHeight || px < 0 || py < 0) {
        setError(CoordinateInvalid);
        return;
    }
    s_.PosY1XY = py;
    QImage placed = picture;
    if (placed.width() > s_.MaxWidth - px || placed.height() > s_.MaxHeight - py)
        placed = resizeImage(picture, s_.MaxHeight - py, s_.MaxWidth - px);
    if (placed.isNull()) {
        setError(ImageInvalid);
        return;
    }
    drawPicture(placed, s_.MarginLeft + px, s_.MarginTop + py);
    s_.PosY2XY = py + placed.height();
    if (s_.PosY2XY >= s_.PosY2HighestXY)
        s_.PosY2HighestXY = s_.PosY2XY;
    setError(NoError);
}

void VedozAzuzov::writeImageXYINCH(const QImage& picture, double x, double y)
{
    writeImageXYMM(picture, inch2mm(x), inch2mm(y));
}
