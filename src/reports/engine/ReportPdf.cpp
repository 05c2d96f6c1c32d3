#include "reports/engine/ReportPdf.h"

#include "app/PrivateFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageWriter>
#include <QTemporaryDir>
#include <hpdf.h>

#include <memory>

namespace ReportPdf {
namespace {

constexpr double kPointsPerInch = 72.0;
constexpr double kMmPerInch = 25.4;
constexpr double kA4WidthMm = 210.0;
constexpr double kA4HeightMm = 297.0;
using PrivateFile::kOwnerOnly;

// Qt maps its 0 to 100 onto zlib's levels 0 to 9 (times 9 / 91): 15 is level 1. The PNG only
// carries the page into libharu, which decodes and compresses it again; level 1 keeps the file
// about as small as the best level (about 100 KB for a grey A4 page, 2 MB stored) in far less time.
constexpr int kCarrierCompression = 15;

double mmToPoints(double mm) { return mm / kMmPerInch * kPointsPerInch; }

struct ErrorState {
    HPDF_STATUS error = HPDF_OK;
    HPDF_STATUS detail = 0;
};

void onError(HPDF_STATUS error, HPDF_STATUS detail, void* user)
{
    auto* state = static_cast<ErrorState*>(user);
    if (state->error == HPDF_OK) {
        state->error = error;
        state->detail = detail;
    }
}

struct DocFree {
    void operator()(HPDF_Doc doc) const { HPDF_Free(doc); }
};

QString libharuError(const ErrorState& state, const char* step)
{
    return QStringLiteral("PDF writer failed at %1 (error 0x%2, detail %3)")
        .arg(QLatin1String(step))
        .arg(static_cast<qulonglong>(state.error), 4, 16, QLatin1Char('0'))
        .arg(static_cast<qulonglong>(state.detail));
}

// A page with no colour (the usual black-on-white page) is stored as one byte a pixel, a third of
// the data to encode, decode and compress, and looks the same. It goes as a palette PNG: libpng
// writes those without trying its five row filters, which cost more than the compression itself.
// The palette runs from white down to black, not the other way: Qt writes an image whose palette
// is the plain grey ramp as a grey PNG, filters and all.
const QList<QRgb>& greyPalette()
{
    static const QList<QRgb> palette = [] {
        QList<QRgb> colors;
        colors.reserve(256);
        for (int i = 0; i < 256; ++i)
            colors.append(qRgb(255 - i, 255 - i, 255 - i));
        return colors;
    }();
    return palette;
}

// The page as a palette picture of its greys in `carrier` (reused from page to page); false when
// the page has colour.
bool greyOf(const QImage& page, QImage& carrier)
{
    if (carrier.size() != page.size() || carrier.format() != QImage::Format_Indexed8) {
        carrier = QImage(page.size(), QImage::Format_Indexed8);
        if (carrier.isNull())
            return false;
        carrier.setColorTable(greyPalette());
    }
    const int width = page.width();
    for (int y = 0; y < page.height(); ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(page.constScanLine(y));
        uchar* out = carrier.scanLine(y);
        quint32 mixed = 0;  // non-zero once a pixel's red, green and blue differ
        for (int x = 0; x < width; ++x) {
            const quint32 p = in[x];
            mixed |= (p ^ (p >> 8)) & 0xffffu;
            out[x] = static_cast<uchar>(~p);  // 255 - blue
        }
        if (mixed != 0)
            return false;
    }
    return true;
}

// The picture to store, without an alpha channel (PDF 1.3 has no soft masks).
QImage carrierPicture(const QImage& page, QImage& greyCarrier)
{
    const QImage opaque = page.format() == QImage::Format_RGB32 ? page : page.convertToFormat(QImage::Format_RGB32);
    if (greyOf(opaque, greyCarrier))
        return greyCarrier;
    return opaque.convertToFormat(QImage::Format_RGB888);
}

bool writeCarrierPng(const QImage& picture, const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly, kOwnerOnly))
        return false;
    QImageWriter writer(&file, "png");
    writer.setCompression(kCarrierCompression);
    return writer.write(picture) && file.flush();
}

}  // namespace

Result write(const QString& path, int pageCount, int resolution, const std::function<QImage(int)>& renderPage)
{
    Result result;
    if (pageCount < 1 || resolution < 1 || !renderPage) {
        result.error = QStringLiteral("nothing to write");
        return result;
    }

    // The pages' pictures: private to this user, gone when this function returns. Qt gives an
    // empty temporary path when the folder is missing, which would put them in the working folder.
    const QString tempRoot = QDir::tempPath();
    if (tempRoot.isEmpty() || !QFileInfo(tempRoot).isDir()) {
        result.error = QStringLiteral("no private folder for the page pictures: the temporary folder is missing");
        return result;
    }
    QTemporaryDir pages(QDir(tempRoot).filePath(QStringLiteral("tavlora-pdf-XXXXXX")));
    if (!pages.isValid() || !QFile::setPermissions(pages.path(), kOwnerOnly | QFileDevice::ExeOwner)) {
        result.error = QStringLiteral("no private folder for the page pictures: ") + pages.errorString();
        return result;
    }

    ErrorState state;
    std::unique_ptr<std::remove_pointer_t<HPDF_Doc>, DocFree> doc(HPDF_New(onError, &state));
    if (!doc) {
        result.error = QStringLiteral("PDF writer could not start");
        return result;
    }
    HPDF_SetCompressionMode(doc.get(), HPDF_COMP_ALL);

    const double pageWidthPt = mmToPoints(kA4WidthMm);
    const double pageHeightPt = mmToPoints(kA4HeightMm);

    QImage greyCarrier;
    for (int i = 0; i < pageCount; ++i) {
        const QImage picture = renderPage(i);
        if (picture.isNull()) {
            result.error = QStringLiteral("page %1 could not be drawn").arg(i + 1);
            return result;
        }
        const QString file = pages.filePath(QStringLiteral("%1.png").arg(i + 1));
        if (!writeCarrierPng(carrierPicture(picture, greyCarrier), file)) {
            result.error = QStringLiteral("page %1 could not be stored").arg(i + 1);
            return result;
        }

        HPDF_Page page = HPDF_AddPage(doc.get());
        if (!page || state.error != HPDF_OK) {
            result.error = libharuError(state, "add page");
            return result;
        }
        HPDF_Page_SetWidth(page, static_cast<HPDF_REAL>(pageWidthPt));
        HPDF_Page_SetHeight(page, static_cast<HPDF_REAL>(pageHeightPt));

        // Only the PNG's header is read now; the picture is loaded while the document is written
        // and freed right after.
        const QByteArray native = QFile::encodeName(file);
        HPDF_Image image = HPDF_LoadPngImageFromFile2(doc.get(), native.constData());
        if (!image || state.error != HPDF_OK) {
            result.error = libharuError(state, "load page picture");
            return result;
        }
        // The picture's physical size at the report resolution, its top-left corner on the
        // sheet's top-left corner (PDF measures y upwards from the bottom).
        const double widthPt = mmToPoints(picture.width() * kMmPerInch / resolution);
        const double heightPt = mmToPoints(picture.height() * kMmPerInch / resolution);
        HPDF_Page_DrawImage(page, image, 0, static_cast<HPDF_REAL>(pageHeightPt - heightPt),
                            static_cast<HPDF_REAL>(widthPt), static_cast<HPDF_REAL>(heightPt));
        if (state.error != HPDF_OK) {
            result.error = libharuError(state, "place page picture");
            return result;
        }
    }

    // libharu writes the document by name, so it goes into the private folder first, where no one
    // else can put a link; from there it is copied to a new file beside the destination and
    // renamed over it: a reader never sees half a document, a failure leaves the old one, and a
    // link at the destination is replaced, never written through.
    const QString documentPath = pages.filePath(QStringLiteral("document.pdf"));
    if (HPDF_SaveToFile(doc.get(), QFile::encodeName(documentPath).constData()) != HPDF_OK ||
        state.error != HPDF_OK) {
        result.error = libharuError(state, "write document");
        return result;
    }
    doc.reset();
    QFile document(documentPath);
    if (!document.open(QIODevice::ReadOnly)) {
        result.error = QStringLiteral("the document could not be read back: ") + document.errorString();
        return result;
    }
    QString readFailure;
    const auto copy = [&document, &readFailure](QFile& out) {
        QByteArray chunk(1 << 20, Qt::Uninitialized);
        for (;;) {
            const qint64 n = document.read(chunk.data(), chunk.size());
            if (n < 0) {
                readFailure = document.errorString();
                return false;
            }
            if (n == 0)
                return true;
            if (out.write(chunk.constData(), n) != n)
                return false;
        }
    };
    QString failure;
    if (!PrivateFile::writeStreamed(path, copy, &failure)) {
        result.error = QStringLiteral("the document: ") +
                       (readFailure.isEmpty() ? failure : QStringLiteral("could not be read back: ") + readFailure);
        return result;
    }
    result.ok = true;
    return result;
}

}  // namespace ReportPdf
