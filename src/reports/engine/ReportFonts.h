#pragma once
// Fonts and text measuring of the report engine. Documents ask for "Arial" and a few other
// common faces; they are drawn with their installed metric-compatible Liberation twins, which
// count as available, so no document prints blank for want of a font. The same QFont settings
// measure and draw, so the wrap and the drawn text agree.
#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QString>
#include <QStringList>

namespace ReportFonts {

// The installed family a requested font name is drawn with, or "" when neither the name nor
// its substitute is installed. Letter case of the name is ignored.
QString installedFamily(const QString& requested);
bool isAvailable(const QString& requested);

// A font of `family` at `pixelSize` pixels with the three styles.
QFont makeFont(const QString& family, int pixelSize, bool bold, bool italic, bool underline);

// Measures text in one font on a raster surface, as the page pictures draw it.
class Measure {
public:
    explicit Measure(const QFont& font);
    const QFont& font() const { return font_; }
    // Width of a text as a real number of pixels (a line end inside counts as the widest part).
    double width(const QString& text) const;
    // Whole-pixel width used for placing a line: the real width rounded up.
    int wholeWidth(const QString& text) const { return wholePixels(width(text)); }
    // A measured width rounded as wholeWidth rounds it.
    static int wholePixels(double width);
    // Height of one text line, and of a text whose line ends start further lines.
    int lineHeight() const { return lineHeight_; }
    int textHeight(const QString& text) const;
    int ascent() const { return ascent_; }

private:
    QFont font_;
    QFontMetricsF metrics_;
    // Table rows measure the same words while wrapping and again while placing them; shaping
    // a text costs far more than finding it here.
    void remember(const QString& text, double width) const;
    static constexpr qsizetype kGeneration = 32768;
    mutable QHash<QString, double> widths_;
    mutable QHash<QString, double> older_;
    int lineHeight_ = 0;
    int ascent_ = 0;
};

// The word-wrap rule: splits at single blanks, cuts words wider than `width` character by
// character, and joins pieces onto a line while the joined text stays narrower than `width`.
// With `oneLineWidth`, a text that is its own one line leaves its measured width there (else NaN),
// so the caller need not measure it again.
QStringList wrapLines(const QString& text, double width, const Measure& measure, double* oneLineWidth = nullptr);

// The visual lines of one wrapped line: a line end inside a text starts a further line.
QStringList visualLines(const QString& line);
// True when a text holds a line end, so it is more than one visual line.
inline bool hasLineEnd(const QString& text)
{
    return text.contains(QLatin1Char('\n')) || text.contains(QLatin1Char('\r'));
}

}  // namespace ReportFonts
