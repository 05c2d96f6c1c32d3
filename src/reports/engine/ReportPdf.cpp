#include "reports/engine/ReportPdf.h"

#include <QBuffer>
#include <QImageWriter>
#include <hpdf.h>
#include <memory>

namespace ReportPdf {
namespace {

constexpr double kPointsPerInch = 72.0;
constexpr double kMmPerInch = 25.4;
constexpr double kA4WidthMm = 210.0;
constexpr double kA4HeightMm = 297.0;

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

// PNG without an alpha channel (PDF 1.3 has no soft masks); little compression, since the PDF
// writer decodes the picture and compresses it again.
bool encodePng(const QImage& page, QByteArray& out)
{
    const QImage opaque = page.hasAlphaChannel() ? page.convertToFormat(QImage::Format_RGB32) : page;
    QBuffer buffer(&out);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    writer.setQuality(90);
    return writer.write(opaque);
}

}  // namespace

Result write(int pageCount, int resolution, const std::function<QImage(int)>& renderPage)
{
    Result result;
    if (pageCount < 1 || resolution < 1 || !renderPage) {
        result.error = QStringLiteral("nothing to write");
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

    for (int i = 0; i < pageCount; ++i) {
        const QImage picture = renderPage(i);
        if (picture.isNull()) {
            result.error = QStringLiteral("page %1 could not be drawn").arg(i + 1);
            return result;
        }
        QByteArray png;
        if (!encodePng(picture, png)) {
            result.error = QStringLiteral("page %1 could not be encoded").arg(i + 1);
            return result;
        }

        HPDF_Page page = HPDF_AddPage(doc.get());
        if (!page || state.error != HPDF_OK) {
            result.error = libharuError(state, "add page");
            return result;
        }
        HPDF_Page_SetWidth(page, static_cast<HPDF_REAL>(pageWidthPt));
        HPDF_Page_SetHeight(page, static_cast<HPDF_REAL>(pageHeightPt));

        HPDF_Image image = HPDF_LoadPngImageFromMem(doc.get(), reinterpret_cast<const HPDF_BYTE*>(png.constData()),
                                                    static_cast<HPDF_UINT>(png.size()));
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

    if (HPDF_SaveToStream(doc.get()) != HPDF_OK || state.error != HPDF_OK) {
        result.error = libharuError(state, "write document");
        return result;
    }
    HPDF_ResetStream(doc.get());
    const HPDF_UINT32 total = HPDF_GetStreamSize(doc.get());
    result.bytes.reserve(static_cast<qsizetype>(total));
    for (;;) {
        HPDF_BYTE chunk[64 * 1024];
        HPDF_UINT32 size = sizeof(chunk);
        const HPDF_STATUS status = HPDF_ReadFromStream(doc.get(), chunk, &size);
        result.bytes.append(reinterpret_cast<const char*>(chunk), static_cast<qsizetype>(size));
        if (status == HPDF_STREAM_EOF)
            break;
        if (status != HPDF_OK) {
            result.bytes.clear();
            result.error = libharuError(state, "read document");
            return result;
        }
    }
    if (static_cast<HPDF_UINT32>(result.bytes.size()) != total) {
        result.bytes.clear();
        result.error = QStringLiteral("PDF writer returned an incomplete document");
        return result;
    }
    result.ok = true;
    return result;
}

}  // namespace ReportPdf
