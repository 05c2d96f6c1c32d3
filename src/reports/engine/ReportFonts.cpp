#include "reports/engine/ReportFonts.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QHash>
#include <QImage>
#include <QRegularExpression>
#include <QTextBoundaryFinder>
#include <cmath>
#include <limits>

namespace ReportFonts {
namespace {

// Faces the documents may ask for, and their metric-compatible twins.
const QHash<QString, QString>& substitutes()
{
    static const QHash<QString, QString> map = {
        {QStringLiteral("arial"), QStringLiteral("Liberation Sans")},
        {QStringLiteral("helvetica"), QStringLiteral("Liberation Sans")},
        {QStringLiteral("courier new"), QStringLiteral("Liberation Mono")},
        {QStringLiteral("courier"), QStringLiteral("Liberation Mono")},
        {QStringLiteral("times new roman"), QStringLiteral("Liberation Serif")},
        {QStringLiteral("times"), QStringLiteral("Liberation Serif")},
    };
    return map;
}

// Installed families by folded name. Read once: the list does not change during a run.
const QHash<QString, QString>& installed()
{
    static const QHash<QString, QString> families = [] {
        QHash<QString, QString> out;
        for (const QString& family : QFontDatabase::families())
            out.insert(family.toCaseFolded(), family);
        return out;
    }();
    return families;
}

// The raster surface every measure uses: page pictures are raster images too.
const QPaintDevice* measuringDevice()
{
    static const QImage device(1, 1, QImage::Format_RGB32);
    return &device;
}

QStringList graphemes(const QString& word)
{
    QStringList out;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, word);
    qsizetype start = 0;
    while (finder.toNextBoundary() != -1) {
        const qsizetype end = finder.position();
        if (end > start)
            out << word.mid(start, end - start);
        start = end;
    }
    return out;
}

}  // namespace

namespace {

QString lookUpFamily(const QString& requested)
{
    const QString folded = requested.trimmed().toCaseFolded();
    if (folded.isEmpty())
        return QString();
    const auto& families = installed();
    if (auto it = substitutes().constFind(folded); it != substitutes().constEnd()) {
        if (auto twin = families.constFind(it.value().toCaseFolded()); twin != families.constEnd())
            return twin.value();
    }
    if (auto it = families.constFind(folded); it != families.constEnd())
        return it.value();
    return QString();
}

}  // namespace

QString installedFamily(const QString& requested)
{
    // Every table cell names its font: remember the few names asked for (per thread, as the
    // installed list is read once and never changes).
    thread_local QHash<QString, QString> known;
    if (auto it = known.constFind(requested); it != known.constEnd())
        return it.value();
    const QString family = lookUpFamily(requested);
    if (known.size() < 256)
        known.insert(requested, family);
    return family;
}

bool isAvailable(const QString& requested)
{
    return !installedFamily(requested).isEmpty();
}

QFont makeFont(const QString& family, int pixelSize, bool bold, bool italic, bool underline)
{
    QFont font(family);
    font.setPixelSize(std::max(1, pixelSize));
    font.setBold(bold);
    font.setItalic(italic);
    font.setUnderline(underline);
    font.setKerning(true);
    // Metrics must not depend on a screen: hinting off, measured on a raster surface.
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

QStringList visualLines(const QString& line)
{
    if (!hasLineEnd(line))
        return QStringList{line};
    static const QRegularExpression lineEnd(QStringLiteral("\r\n|\r|\n"));
    return line.split(lineEnd);
}

Measure::Measure(const QFont& font) : font_(font), metrics_(font, measuringDevice())
{
    const QFontMetrics metrics(font_, measuringDevice());
    lineHeight_ = metrics.height();
    ascent_ = metrics.ascent();
}

double Measure::width(const QString& text) const
{
    if (auto it = widths_.constFind(text); it != widths_.constEnd())
        return it.value();
    if (auto it = older_.constFind(text); it != older_.constEnd()) {
        const double known = it.value();
        remember(text, known);
        return known;
    }
    double widest = 0.0;
    if (!hasLineEnd(text)) {
        widest = metrics_.horizontalAdvance(text);
    } else {
        for (const QString& part : visualLines(text))
            widest = std::max(widest, metrics_.horizontalAdvance(part));
    }
    remember(text, widest);
    return widest;
}

void Measure::remember(const QString& text, double width) const
{
    // Bounded: a long list measures many different texts once each (codes, joined words). When
    // full, the remembered widths become the older generation and the one before is dropped, so
    // the texts that keep coming back (names of families, words of item names) stay.
    if (widths_.size() >= kGeneration) {
        older_ = std::move(widths_);
        widths_ = QHash<QString, double>();
        widths_.reserve(kGeneration);
    }
    widths_.insert(text, width);
}

int Measure::wholePixels(double width)
{
    return static_cast<int>(std::ceil(width - 1e-9));
}

int Measure::textHeight(const QString& text) const
{
    if (!hasLineEnd(text))
        return lineHeight_;
    return lineHeight_ * static_cast<int>(visualLines(text).size());
}

QStringList wrapLines(const QString& text, double width, const Measure& measure, double* oneLineWidth)
{
    QStringList lines;
    if (oneLineWidth)
        *oneLineWidth = std::numeric_limits<double>::quiet_NaN();
    if (text.isEmpty())
        return lines;

    // Most cells fit on one line. Adding a blank and a word to a line only widens it, so when the
    // whole text is narrower than the width every word and every joined line below is too, and
    // the rule gives the text as its one line: one measure instead of one per word and join.
    // A text far longer than the width holds (a third of the font size a character) skips that
    // measure: it would not fit, and the rule below gives the same lines either way.
    const bool mayFit = double(text.size()) * measure.font().pixelSize() / 3.0 < width;
    if (mayFit && !hasLineEnd(text)) {
        const double whole = measure.width(text);
        if (whole < width) {
            if (oneLineWidth)
                *oneLineWidth = whole;
            return QStringList{text};
        }
    }

    const QStringList words = text.split(QLatin1Char(' '), Qt::KeepEmptyParts);
    QStringList pieces;
    for (const QString& word : words) {
        if (measure.width(word) <= width) {
            pieces << word;
            continue;
        }
        QString piece;
        for (const QString& ch : graphemes(word)) {
            const QString candidate = piece + ch;
            if (measure.width(candidate) > width) {
                pieces << piece;
                piece = ch;
            } else {
                piece = candidate;
            }
        }
        pieces << piece;
    }

    QStringList current;
    for (const QString& piece : pieces) {
        if (current.isEmpty()) {
            current << piece;
            continue;
        }
        const QString candidate = current.join(QLatin1Char(' ')) + QLatin1Char(' ') + piece;
        if (measure.width(candidate) < width) {
            current << piece;
        } else {
            lines << current.join(QLatin1Char(' '));
            current = QStringList{piece};
        }
    }
    lines << current.join(QLatin1Char(' '));
    return lines;
}

}  // namespace ReportFonts
