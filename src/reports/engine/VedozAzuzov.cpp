#include "reports/engine/VedozAzuzov.h"

#include <QPainter>
#include <cmath>
#include <limits>

namespace {

// Page pictures are rendered on demand; a page larger than this could not be rendered.
constexpr qint64 kMaxPageSide = 16384;
constexpr qint64 kMaxPageArea = qint64(64) * 1024 * 1024;

int floorToInt(double v)
{
    if (std::isnan(v))
        return 0;
    const double f = std::floor(v);
    if (f >= static_cast<double>(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (f <= static_cast<double>(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return static_cast<int>(f);
}

}  // namespace

VedozAzuzov::VedozAzuzov(QObject* parent) : QObject(parent)
{
    previewCache_.setMaxCost(64 * 1024 * 1024);
    Event_Open();
}

// A build still running is dropped with the engine: its queued slice goes with it.
VedozAzuzov::~VedozAzuzov() = default;

void VedozAzuzov::Event_Open()
{
    error_codes.clear();
    error_codes.insert(100, QStringLiteral("no error"));
    error_codes.insert(101, QStringLiteral("make no sense"));
    error_codes.insert(200, QStringLiteral("report not created yet"));
    error_codes.insert(201, QStringLiteral("report not finished yet"));
    error_codes.insert(300, QStringLiteral("unknown type"));
    error_codes.insert(301, QStringLiteral("resolution invalid"));
    error_codes.insert(302, QStringLiteral("page size invalid"));
    error_codes.insert(303, QStringLiteral("margin invalid"));
    error_codes.insert(304, QStringLiteral("height invalid"));
    error_codes.insert(305, QStringLiteral("image invalid"));
    error_codes.insert(306, QStringLiteral("align invalid"));
    error_codes.insert(307, QStringLiteral("puffer invalid"));
    error_codes.insert(308, QStringLiteral("coordinate invalid"));
    error_codes.insert(309, QStringLiteral("font invalid"));
    error_codes.insert(310, QStringLiteral("width too small"));
    error_codes.insert(311, QStringLiteral("width invalid"));
    error_codes.insert(400, QStringLiteral("parameter missing"));
    // A PDF that could not be written is reported, never passed off as done.
    error_codes.insert(500, QStringLiteral("file write failed"));
}

void VedozAzuzov::setError(int code)
{
    s_.errorCode = code;
    s_.errorDesc = error_codes.value(code);
}

// ---- units ----

int VedozAzuzov::mm2px(double mm) const
{
    if (mm == 0.0)
        return 0;
    return floorToInt((mm / 25.4) * s_.Resolution);
}

int VedozAzuzov::inch2px(double inch) const
{
    if (inch == 0.0)
        return 0;
    return floorToInt(inch * s_.Resolution);
}

double VedozAzuzov::px2mm(int px) const
{
    if (px == 0 || s_.Resolution == 0)
        return 0.0;
    return px * 25.4 / s_.Resolution;
}

double VedozAzuzov::px2inch(int px) const
{
    if (px == 0 || s_.Resolution == 0)
        return 0.0;
    return static_cast<double>(px) / s_.Resolution;
}

int VedozAzuzov::internScaleFont(int points) const
{
    if (points == 0)
        return 0;
    const qint64 product = qint64(points) * s_.Resolution;
    return static_cast<int>(std::llround(static_cast<double>(product) / 72.0));
}

// ---- report creation ----

void VedozAzuzov::createReportMM(int resolution, double paperWidth, double paperHeight, double top, double left,
                                 double right, double bottom, const QImage& header, const QImage& footer)
{
    // A new report replaces one still being laid out.
    cancelBuild();
    if (resolution < 72) {
        setError(ResolutionInvalid);
        return;
    }
    if (!(paperHeight >= 5.0) || !(paperWidth >= 5.0) || !std::isfinite(paperHeight) || !std::isfinite(paperWidth)) {
        setError(PageSizeInvalid);
        return;
    }
    if (!(top >= 0.0) || !(bottom >= 0.0) || !(left >= 0.0) || !(right >= 0.0)) {
        setError(MarginInvalid);
        return;
    }

    // Sizes at the new resolution, checked before anything changes.
    auto px = [resolution](double mm) { return floorToInt((mm / 25.4) * resolution); };
    const qint64 width = px(paperWidth);
    const qint64 height = px(paperHeight);
    if (width > kMaxPageSide || height > kMaxPageSide || width * height > kMaxPageArea) {
        setError(PageSizeInvalid);
        return;
    }
    // A margin wider than the sheet itself cannot be laid out.
    if (px(top) > height || px(bottom) > height || px(left) > width || px(right) > width) {
        setError(MarginInvalid);
        return;
    }

    s_.Pages.clear();
    s_.Resolution = resolution;
    s_.PaperWidth = mm2px(paperWidth);
    s_.PaperHeight = mm2px(paperHeight);
    s_.MarginTop = mm2px(top);
    s_.MarginLeft = mm2px(left);
    s_.MarginRight = mm2px(right);
    s_.MarginBottom = mm2px(bottom);

    s_.Pages.append(ReportPage());
    s_.PagesCount = 1;
    s_.CurrentPageID = 0;

    s_.PageHeader = header;
    s_.HeaderHeight = header.isNull() ? 0 : header.height();
    s_.PageFooter = footer;
    s_.FooterHeight = footer.isNull() ? 0 : footer.height();

    addHeaderFooter();

    s_.MaxHeight = s_.PaperHeight - s_.HeaderHeight - s_.FooterHeight - s_.MarginBottom - s_.MarginTop;
    s_.MaxWidth = s_.PaperWidth - s_.MarginLeft - s_.MarginRight;
    s_.PageHeight = s_.PaperHeight - s_.MarginBottom - s_.MarginTop;
    s_.PageWidth = s_.PaperWidth - s_.MarginLeft - s_.MarginRight;

    s_.CurrentHeight = s_.HeaderHeight;
    s_.PosY1 = s_.HeaderHeight;
    s_.PosY2 = s_.HeaderHeight;

    s_.created = true;
    s_.finished = false;
    pagesShown_ = 0;
    setError(NoError);
}

void VedozAzuzov::createReportINCH(int resolution, double paperWidth, double paperHeight, double top, double left,
                                   double right, double bottom, const QImage& header, const QImage& footer)
{
    createReportMM(resolution, inch2mm(paperWidth), inch2mm(paperHeight), inch2mm(top), inch2mm(left),
                   inch2mm(right), inch2mm(bottom), header, footer);
}

// ---- drawing on the current page ----

void VedozAzuzov::drawPicture(const QImage& picture, int x, int y)
{
    ReportPictureItem item;
    item.image = picture;
    item.topLeft = QPoint(x, y);
    currentPage().items.append(item);
}

void VedozAzuzov::addHeaderFooter()
{
    if (!s_.PageHeader.isNull())
        drawPicture(s_.PageHeader, s_.MarginLeft, s_.MarginTop);
    if (!s_.PageFooter.isNull())
        drawPicture(s_.PageFooter, s_.MarginLeft, s_.PaperHeight - s_.FooterHeight - s_.MarginBottom);
}

QImage VedozAzuzov::renderPage(int index) const
{
    if (index < 0 || index >= s_.Pages.size() || s_.PaperWidth <= 0 || s_.PaperHeight <= 0)
        return QImage();
    QImage image(s_.PaperWidth, s_.PaperHeight, QImage::Format_RGB32);
    if (image.isNull())
        return image;
    image.fill(Qt::white);
    QPainter painter(&image);
    s_.Pages.at(index).paint(painter);
    return image;
}
