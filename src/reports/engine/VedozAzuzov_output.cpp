// Finishing a report and bringing it before the user: the stacked preview, printing through the
// output seam, and "report.pdf".
#include "reports/engine/VedozAzuzov.h"

#include "app/App.h"
#include "app/MessageService.h"
#include "app/modGlobal.h"
#include "reports/engine/ReportOutput.h"
#include "reports/engine/ReportPdf.h"

#include <QDir>
#include <QPainter>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <limits>

namespace {

const QColor kPreviewGrey(0x99, 0x99, 0x99);

QImage renderPageOf(const ReportPage& page, const QSize& size)
{
    if (size.width() <= 0 || size.height() <= 0)
        return QImage();
    QImage image(size, QImage::Format_RGB32);
    if (image.isNull())
        return image;
    image.fill(Qt::white);
    QPainter painter(&image);
    page.paint(painter);
    return image;
}

int clampToInt(qint64 v)
{
    return static_cast<int>(std::clamp<qint64>(v, 0, std::numeric_limits<int>::max()));
}

}  // namespace

// Marks the engine busy while a dialog, the PDF writer or the viewer runs, so a click cannot
// start the same work again and a closing window waits for workEnded().
class VedozAzuzov::BusyScope {
public:
    explicit BusyScope(VedozAzuzov& engine) : engine_(engine) { engine_.busy_ = true; }
    ~BusyScope()
    {
        engine_.busy_ = false;
        Q_EMIT engine_.workEnded();
    }

private:
    VedozAzuzov& engine_;
};

QRect VedozAzuzov::Preview::pageRect(int i) const
{
    return QRect(gap, gap + i * (pageHeight + gap), pageWidth, pageHeight);
}

void VedozAzuzov::writePreviewOf(const QList<ReportPage>& pages, bool keepPictures)
{
    preview_.exists = true;
    preview_.pages = pages;
    preview_.pageWidth = s_.PaperWidth;
    preview_.pageHeight = s_.PaperHeight;
    preview_.gap = mm2px(12);
    preview_.shadow = mm2px(0.5);
    const qint64 n = pages.size();
    preview_.fullSize = QSize(clampToInt(qint64(s_.PaperWidth) + 2 * preview_.gap),
                              clampToInt(n * (qint64(s_.PaperHeight) + preview_.gap) + preview_.gap));
    preview_.size = preview_.fullSize;
    preview_.zoom = 100;
    if (!keepPictures)
        previewCache_.clear();
}

void VedozAzuzov::finishReportMM()
{
    if (!s_.created) {
        setError(ReportNotCreated);
        return;
    }
    writePreviewOf(s_.Pages);
    s_.finished = true;
    // Nothing more is laid out: the widths remembered for measuring are given back.
    measures_.clear();
    surface_ = Surface();
    setError(NoError);
    Q_EMIT previewChanged();
}

void VedozAzuzov::finishReportINCH()
{
    finishReportMM();
}

void VedozAzuzov::showReportMM(int zoom)
{
    if (!s_.finished) {
        setError(ReportNotFinished);
        return;
    }
    if (!zoomPreview(zoom))
        return;
    previewCache_.clear();
    setError(NoError);
    // A report shown while it was laid out keeps the place the person scrolled to.
    const bool grown = pagesShown_ > 0 && zoom == zoomShown_;
    pagesShown_ = 0;
    if (grown)
        Q_EMIT previewGrown();
    else
        Q_EMIT previewShown();
}

bool VedozAzuzov::zoomPreview(int zoom)
{
    // Every zoom starts from the full-size stacked picture.
    const double width = std::ceil(double(qint64(zoom) * preview_.fullSize.width()) / 100.0);
    const double height = std::ceil(double(qint64(zoom) * preview_.fullSize.height()) / 100.0);
    const double limit = std::numeric_limits<int>::max() / 2;
    // A zoom that leaves no picture, or one too large to scroll through, cannot be shown.
    if (zoom < 1 || width < 1 || height < 1 || width > limit || height > limit) {
        setError(HeightInvalid);
        return false;
    }
    preview_.size = QSize(static_cast<int>(width), static_cast<int>(height));
    preview_.zoom = zoom;
    return true;
}

// ---- laying out while shown ----

void VedozAzuzov::showPagesSoFarMM(int zoom)
{
    if (!isOpen()) {
        setError(MakeNoSense);
        return;
    }
    // The page being written may still grow: it is shown once the next one is started.
    const qsizetype done = s_.Pages.size() - 1;
    if (done < 1 || done == pagesShown_) {
        setError(NoError);
        return;
    }
    const bool first = pagesShown_ == 0 || zoom != zoomShown_;
    const Preview before = preview_;
    // Pages already shown at this zoom look the same: their pictures are kept.
    writePreviewOf(s_.Pages.first(done), !first);
    if (!zoomPreview(zoom)) {
        preview_ = before;
        return;
    }
    pagesShown_ = done;
    zoomShown_ = zoom;
    setError(NoError);
    if (first) {
        Q_EMIT previewShown();
    } else {
        Q_EMIT previewGrown();
    }
}

void VedozAzuzov::setSliceSize(int milliseconds, int steps)
{
    sliceMilliseconds_ = std::max(0, milliseconds);
    sliceSteps_ = std::max(0, steps);
}

void VedozAzuzov::setBuilding(bool on)
{
    if (building_ == on)
        return;
    building_ = on;
    Q_EMIT buildingChanged(on);
}

void VedozAzuzov::continueInSlices(std::function<bool()> slice)
{
    cancelBuild();
    if (!slice)
        return;
    continuation_ = std::move(slice);
    setBuilding(true);
    scheduleSlice();
}

void VedozAzuzov::scheduleSlice()
{
    const quint64 generation = buildGeneration_;
    // Queued behind the events waiting (painting, scrolling, clicks); dropped with the engine.
    QTimer::singleShot(0, this, [this, generation] {
        if (generation == buildGeneration_)
            runSlice();
    });
}

void VedozAzuzov::runSlice()
{
    if (!continuation_)
        return;
    // The slice is held here while it runs: cancelling it from inside must not destroy it mid-call.
    std::function<bool()> slice = std::move(continuation_);
    continuation_ = nullptr;
    const quint64 generation = buildGeneration_;
    sliceClock_.start();
    sliceStepsTaken_ = 0;
    const bool done = slice();
    if (generation != buildGeneration_)
        return;  // cancelled or replaced meanwhile
    if (done) {
        ++buildGeneration_;
        setBuilding(false);
        return;
    }
    continuation_ = std::move(slice);
    scheduleSlice();
}

bool VedozAzuzov::sliceDue()
{
    ++sliceStepsTaken_;
    if (sliceSteps_ > 0 && sliceStepsTaken_ >= sliceSteps_)
        return true;
    return sliceClock_.isValid() && sliceClock_.elapsed() >= sliceMilliseconds_;
}

void VedozAzuzov::cancelBuild()
{
    ++buildGeneration_;
    continuation_ = nullptr;
    setBuilding(false);
}

void VedozAzuzov::abandonBuild()
{
    cancelBuild();
    preview_ = Preview();
    previewCache_.clear();
    pagesShown_ = 0;
    Q_EMIT previewShown();
}

void VedozAzuzov::showReportINCH(int zoom)
{
    showReportMM(zoom);
}

QImage VedozAzuzov::renderPreviewPage(int index) const
{
    if (!preview_.exists || index < 0 || index >= preview_.pages.size())
        return QImage();
    if (const QImage* cached = previewCache_.object(index))
        return *cached;
    const double sx = double(preview_.size.width()) / preview_.fullSize.width();
    const double sy = double(preview_.size.height()) / preview_.fullSize.height();
    const QSize size(std::max(1, int(std::lround(preview_.pageWidth * sx))),
                     std::max(1, int(std::lround(preview_.pageHeight * sy))));
    QImage image(size, QImage::Format_RGB32);
    if (image.isNull())
        return image;
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
        painter.scale(double(size.width()) / preview_.pageWidth, double(size.height()) / preview_.pageHeight);
        preview_.pages.at(index).paint(painter);
    }
    const qsizetype bytes = image.sizeInBytes();
    previewCache_.insert(index, new QImage(image), static_cast<qsizetype>(std::max<qsizetype>(1, bytes)));
    return image;
}

void VedozAzuzov::paintPreview(QPainter& painter, const QRect& source, const QPoint& target) const
{
    if (!preview_.exists || source.isEmpty())
        return;
    const QRect picture(QPoint(0, 0), preview_.size);
    const QRect visible = source.intersected(picture);
    if (visible.isEmpty())
        return;

    const double sx = double(preview_.size.width()) / preview_.fullSize.width();
    const double sy = double(preview_.size.height()) / preview_.fullSize.height();
    auto zoomed = [sx, sy](const QRect& r) {
        const int left = int(std::floor(r.left() * sx));
        const int top = int(std::floor(r.top() * sy));
        const int right = int(std::ceil((r.left() + r.width()) * sx));
        const int bottom = int(std::ceil((r.top() + r.height()) * sy));
        return QRect(left, top, std::max(1, right - left), std::max(1, bottom - top));
    };

    painter.save();
    painter.translate(target - source.topLeft());
    painter.setClipRect(visible);
    painter.fillRect(visible, kPreviewGrey);

    const int step = preview_.pageHeight + preview_.gap;
    const int count = static_cast<int>(preview_.pages.size());
    const int first = std::max(0, int(std::floor((visible.top() / sy - preview_.gap) / step)) - 1);
    const int last = std::min(count - 1, int(std::floor(visible.bottom() / sy / step)) + 1);
    for (int i = first; i <= last; ++i) {
        const QRect page = preview_.pageRect(i);
        const QRect shadow(page.left() + preview_.shadow, page.top() + preview_.shadow, page.width() + 2,
                           page.height() + 2);
        if (!zoomed(shadow.united(page.adjusted(-1, -1, 1, 1))).intersects(visible))
            continue;
        painter.fillRect(zoomed(shadow), Qt::black);
        const QRect pageOnPreview = zoomed(page);
        painter.drawImage(pageOnPreview, renderPreviewPage(i));
        painter.setPen(QPen(Qt::black, 1));
        painter.setBrush(Qt::NoBrush);
        const QRect frame = zoomed(page.adjusted(-1, -1, 1, 1));
        painter.drawRect(frame.adjusted(0, 0, -1, -1));
    }
    painter.restore();
}

void VedozAzuzov::hideHostWindow()
{
    Q_EMIT hostHideRequested();
}

// ---- printing ----

namespace {

ReportPrintJob printJobOf(const VedozAzuzov::State& s, bool pageSetupFirst)
{
    ReportPrintJob job;
    job.pageCount = s.PagesCount;
    job.resolution = s.Resolution;
    job.pagePixels = QSize(s.PaperWidth, s.PaperHeight);
    job.pageSetupFirst = pageSetupFirst;
    // The job keeps its own reference to the pages: nothing that runs during a dialog can
    // change what is printed.
    const QList<ReportPage> pages = s.Pages;
    const QSize size = job.pagePixels;
    job.renderPage = [pages, size](int i) {
        if (i < 0 || i >= pages.size())
            return QImage();
        return renderPageOf(pages.at(i), size);
    };
    return job;
}

}  // namespace

void VedozAzuzov::printReportMM()
{
    if (!s_.finished) {
        setError(ReportNotFinished);
        return;
    }
    if (busy_)
        return;
    {
        BusyScope busy(*this);
        ReportOutput::current().print(printJobOf(s_, false));
    }
    setError(NoError);
}

void VedozAzuzov::printReportINCH()
{
    printReportMM();
}

void VedozAzuzov::printReportDialogMM()
{
    if (!s_.finished) {
        setError(ReportNotFinished);
        return;
    }
    if (busy_)
        return;
    {
        BusyScope busy(*this);
        ReportOutput::current().print(printJobOf(s_, true));
    }
    setError(NoError);
}

void VedozAzuzov::printReportDialogINCH()
{
    printReportDialogMM();
}

// ---- PDF ----

void VedozAzuzov::openPDFMM()
{
    if (!s_.finished) {
        setError(ReportNotFinished);
        return;
    }
    if (busy_)
        return;

    BusyScope busy(*this);
    const QString path = QDir(App::programFolder()).filePath(QStringLiteral("report.pdf"));
    const QList<ReportPage> pages = s_.Pages;
    const QSize size(s_.PaperWidth, s_.PaperHeight);
    const ReportPdf::Result pdf = ReportPdf::write(path, s_.PagesCount, s_.Resolution,
                                                   [&pages, size](int i) { return renderPageOf(pages.at(i), size); });
    const QString failure = pdf.error.isEmpty() ? QStringLiteral("write failed") : pdf.error;
    if (!pdf.ok) {
        modGlobal::WriteLog(QStringLiteral("VedozAzuzov.openPDFMM()"),
                            QStringLiteral("report.pdf was not written: ") + failure);
        MessageService::showBox(QStringLiteral("The PDF file could not be written.\n\n") + path + QStringLiteral("\n")
                                + failure);
        setError(FileWriteFailed);
        return;
    }
    ReportOutput::current().openFile(path);
    setError(NoError);
}

void VedozAzuzov::openPDFINCH()
{
    openPDFMM();
}
