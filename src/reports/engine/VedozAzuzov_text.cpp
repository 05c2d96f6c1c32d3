// Text output: flowing text at the cursor, positioned text in a box, and the word wrap.
#include "reports/engine/VedozAzuzov.h"

#include <cmath>

namespace {

bool isAlign(const QString& align)
{
    return align.compare(QLatin1String("left"), Qt::CaseInsensitive) == 0
        || align.compare(QLatin1String("center"), Qt::CaseInsensitive) == 0
        || align.compare(QLatin1String("right"), Qt::CaseInsensitive) == 0;
}

bool is(const QString& value, const char* word)
{
    return value.compare(QLatin1String(word), Qt::CaseInsensitive) == 0;
}

int floorHalf(int v)
{
    return static_cast<int>(std::floor(v / 2.0));
}

}  // namespace

bool VedozAzuzov::internFontAvailable(const QString& name)
{
    return ReportFonts::isAvailable(name);
}

void VedozAzuzov::setSurfaceText(const QString& font, int size, const QColor& color, bool bold, bool underline,
                                 bool italic)
{
    const QString family = surface_.measure && font == surface_.font ? surface_.family
                                                                      : ReportFonts::installedFamily(font);
    const int pixels = internScaleFont(size);
    const bool sameFont = surface_.measure && surface_.family == family && surface_.pixelSize == pixels
        && surface_.bold == bold && surface_.italic == italic && surface_.underline == underline;
    surface_.font = font;
    surface_.family = family;
    surface_.points = size;
    surface_.pixelSize = pixels;
    surface_.color = color;
    surface_.bold = bold;
    surface_.underline = underline;
    surface_.italic = italic;
    if (!sameFont) {
        const QString key = family + QLatin1Char('/') + QString::number(pixels) + QLatin1Char(bold ? 'b' : '-')
            + QLatin1Char(italic ? 'i' : '-') + QLatin1Char(underline ? 'u' : '-');
        auto& measure = measures_[key];
        if (!measure)
            measure = std::make_shared<ReportFonts::Measure>(ReportFonts::makeFont(family, pixels, bold, italic, underline));
        surface_.measure = measure;
    }
}

QStringList VedozAzuzov::internGetLines(const QString& text, int width, double* oneLineWidth) const
{
    if (surface_.measure)
        return ReportFonts::wrapLines(text, width, *surface_.measure, oneLineWidth);
    // No text settings made yet: measure in the default face.
    const ReportFonts::Measure fallback(
        ReportFonts::makeFont(ReportFonts::installedFamily(QStringLiteral("Arial")), 12, false, false, false));
    return ReportFonts::wrapLines(text, width, fallback, oneLineWidth);
}

// Records one wrapped line (a line end inside it starts a further visual line) with its top at
// `top`; `width` is the whole line's measured width.
void VedozAzuzov::drawTextLine(const QString& line, int x, int top, int width)
{
    const ReportFonts::Measure& m = *surface_.measure;
    if (!ReportFonts::hasLineEnd(line)) {
        if (!line.isEmpty())
            currentPage().items.append(textItem(line, x, top, width));
        return;
    }
    int lineTop = top;
    for (const QString& part : ReportFonts::visualLines(line)) {
        if (!part.isEmpty())
            currentPage().items.append(textItem(part, x, lineTop, width));
        lineTop += m.lineHeight();
    }
}

ReportTextItem VedozAzuzov::textItem(const QString& part, int x, int lineTop, int width) const
{
    const ReportFonts::Measure& m = *surface_.measure;
    ReportTextItem item;
    item.text = part;
    item.font = surface_.font;
    item.family = surface_.family;
    item.points = surface_.points;
    item.pixelSize = surface_.pixelSize;
    item.bold = surface_.bold;
    item.italic = surface_.italic;
    item.underline = surface_.underline;
    item.color = surface_.color;
    item.x = x;
    item.top = lineTop;
    item.baseline = lineTop + m.ascent();
    item.width = width;
    item.height = m.lineHeight();
    return item;
}

void VedozAzuzov::writeTextMM(const QString& text, const QColor& color, int size, const QString& font,
                              const QString& align, bool bold, bool underline, bool italic)
{
    if (!isOpen()) {
        setError(MakeNoSense);
        return;
    }
    if (!isAlign(align)) {
        setError(AlignInvalid);
        return;
    }
    if (size < 1 || size > 1638) {
        setError(FontInvalid);
        return;
    }
    if (!internFontAvailable(font)) {
        setError(FontInvalid);
        return;
    }

    s_.PosY1 = s_.CurrentHeight;
    setSurfaceText(font, size, color, bold, underline, italic);
    const QStringList lines = internGetLines(text, s_.MaxWidth);
    for (const QString& line : lines) {
        const int h = surface_.measure->textHeight(line);
        const int w = surface_.measure->wholeWidth(line);
        if (!fitsAtCursor(h))
            writeNextpageMM();
        int x = s_.MarginLeft;
        if (is(align, "center"))
            x = s_.MarginLeft + floorHalf(s_.MaxWidth - w);
        else if (is(align, "right"))
            x = s_.MarginLeft + s_.MaxWidth - w;
        drawTextLine(line, x, s_.MarginTop + s_.CurrentHeight, w);
        s_.CurrentHeight += h;
    }
    s_.PosY2 = s_.CurrentHeight;
}

void VedozAzuzov::writeTextINCH(const QString& text, const QColor& color, int size, const QString& font,
                                const QString& align, bool bold, bool underline, bool italic)
{
    writeTextMM(text, color, size, font, align, bold, underline, italic);
}

void VedozAzuzov::writeTextXYMM(const QString& text, const QColor& color, int size, const QString& font,
                                const QString& align, bool bold, bool underline, bool italic, double x, double y,
                                double width)
{
    if (!isOpen()) {
        setError(MakeNoSense);
        return;
    }
    if (!isAlign(align)) {
        setError(AlignInvalid);
        return;
    }
    if (size < 1 || size > 1638) {
        setError(FontInvalid);
        return;
    }
    if (!internFontAvailable(font)) {
        setError(FontInvalid);
        return;
    }
    const int x0 = mm2px(x);
    const int y0 = mm2px(y);
    if (!std::isfinite(x) || !std::isfinite(y) || x0 > s_.MaxWidth || y0 > s_.MaxHeight || x0 < 0 || y0 < 0) {
        setError(CoordinateInvalid);
        return;
    }
    int w = std::isfinite(width) ? mm2px(width) : 0;
    if (qint64(x0) + w > s_.MaxWidth)
        w = s_.MaxWidth - x0;
    if (w <= 10) {
        setError(WidthTooSmall);
        return;
    }

    s_.PosY1XY = y0;
    setSurfaceText(font, size, color, bold, underline, italic);
    const QStringList lines = internGetLines(text, w);
    int n = y0;
    for (const QString& line : lines) {
        const int h = surface_.measure->textHeight(line);
        const int lw = surface_.measure->wholeWidth(line);
        const int bottom = n + h;
        if (qint64(bottom) + s_.FooterHeight > s_.PageHeight)
            return;  // the box reaches the footer: the rest is left out
        int left = s_.MarginLeft + x0;
        if (is(align, "center"))
            left += floorHalf(w - lw);
        else if (is(align, "right"))
            left += w - lw;
        drawTextLine(line, left, s_.MarginTop + n, lw);
        n = bottom;
    }
    s_.PosY2XY = n;
    if (s_.PosY2HighestXY <= s_.PosY2XY)
        s_.PosY2HighestXY = s_.PosY2XY;
}

void VedozAzuzov::writeTextXYINCH(const QString& text, const QColor& color, int size, const QString& font,
                                  const QString& align, bool bold, bool underline, bool italic, double x, double y,
                                  double width)
{
    writeTextXYMM(text, color, size, font, align, bold, underline, italic, inch2mm(x), inch2mm(y), inch2mm(width));
}
