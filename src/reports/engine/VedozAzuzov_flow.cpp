// Page flow: the cursor, vertical breaks, new pages, rules and the positions read back.
#include "reports/engine/VedozAzuzov.h"

#include <cmath>

bool VedozAzuzov::fitsAtCursor(qint64 height) const
{
    return qint64(s_.CurrentHeight) + height + s_.FooterHeight <= s_.PageHeight;
}

void VedozAzuzov::writeNextpageMM()
{
    if (!isOpen()) {
        setError(MakeNoSense);
        return;
    }
    // The page left is finished: its lists give back the room they kept for growing.
    if (s_.CurrentPageID >= 0 && s_.CurrentPageID < s_.Pages.size())
        currentPage().items.squeeze();
    s_.Pages.append(ReportPage());
    s_.PagesCount += 1;
    s_.CurrentPageID += 1;
    addHeaderFooter();
    s_.CurrentHeight = s_.HeaderHeight;
    s_.PosY1 = s_.CurrentHeight;
    s_.PosY2 = s_.CurrentHeight;
    setError(NoError);
}

void VedozAzuzov::writeNextpageINCH()
{
    writeNextpageMM();
}

void VedozAzuzov::writeBreakMM(double height, bool dropOverflow)
{
    if (!isOpen()) {
        setError(MakeNoSense);
        return;
    }
    const int n = mm2px(height);
    if (!std::isfinite(height) || n >= s_.MaxHeight || n <= 0) {
        setError(HeightInvalid);
        return;
    }
    s_.PosY1 = s_.CurrentHeight;
    if (fitsAtCursor(n)) {
        s_.CurrentHeight += n;
    } else if (dropOverflow) {
        writeNextpageMM();
    } else {
        const int carry = s_.CurrentHeight + n + s_.FooterHeight - s_.PageHeight;
        writeNextpageMM();
        s_.CurrentHeight += carry;
    }
    s_.PosY2 = s_.CurrentHeight;
    setError(NoError);
}

void VedozAzuzov::writeBreakINCH(double height, bool dropOverflow)
{
    writeBreakMM(inch2mm(height), dropOverflow);
}

void VedozAzuzov::writeLineMM(const QColor& color, double thickness)
{
    if (!isOpen()) {
        setError(MakeNoSense);
        return;
    }
    const int t = mm2px(thickness);
    // A rule of negative thickness cannot be drawn: refused like a break of no height.
    if (!std::isfinite(thickness) || s_.MaxHeight < t || t < 0) {
        setError(HeightInvalid);
        return;
    }
    if (!fitsAtCursor(t))
        writeNextpageMM();
    s_.PosY1 = s_.CurrentHeight;
    if (t > 0 && s_.MaxWidth > 0) {
        ReportRectItem rule;
        rule.rect = QRect(s_.MarginLeft, s_.MarginTop + s_.CurrentHeight, s_.MaxWidth, t);
        rule.color = color;
        currentPage().items.append(rule);
    }
    s_.CurrentHeight += t;
    s_.PosY2 = s_.CurrentHeight;
    setError(NoError);
}

void VedozAzuzov::writeLineINCH(const QColor& color, double thickness)
{
    writeLineMM(color, inch2mm(thickness));
}

void VedozAzuzov::followXYMM(const QString& mode)
{
    if (!isOpen()) {
        setError(MakeNoSense);
        return;
    }
    if (mode.compare(QLatin1String("last"), Qt::CaseInsensitive) == 0) {
        s_.CurrentHeight = s_.PosY2XY;
    } else if (mode.compare(QLatin1String("highest"), Qt::CaseInsensitive) == 0) {
        s_.CurrentHeight = s_.PosY2HighestXY;
    } else {
        setError(UnknownType);
        return;
    }
    setError(NoError);
}

void VedozAzuzov::followXYINCH(const QString& mode)
{
    followXYMM(mode);
}

// ---- getters ----

#define TAVLORA_REPORT_GETTER(name, property, convert) \
    double VedozAzuzov::name()                         \
    {                                                  \
        if (!isOpen()) {                               \
            setError(MakeNoSense);                     \
            return 0.0;                                \
        }                                              \
        setError(NoError);                             \
        return convert(s_.property);                   \
    }

TAVLORA_REPORT_GETTER(getY1MM, PosY1, px2mm)
TAVLORA_REPORT_GETTER(getY2MM, PosY2, px2mm)
TAVLORA_REPORT_GETTER(getY1XYMM, PosY1XY, px2mm)
TAVLORA_REPORT_GETTER(getY2XYMM, PosY2XY, px2mm)
TAVLORA_REPORT_GETTER(getMaxHeightMM, MaxHeight, px2mm)
TAVLORA_REPORT_GETTER(getMaxWidthMM, MaxWidth, px2mm)
TAVLORA_REPORT_GETTER(getY1INCH, PosY1, px2inch)
TAVLORA_REPORT_GETTER(getY2INCH, PosY2, px2inch)
TAVLORA_REPORT_GETTER(getY1XYINCH, PosY1XY, px2inch)
TAVLORA_REPORT_GETTER(getY2XYINCH, PosY2XY, px2inch)
TAVLORA_REPORT_GETTER(getMaxHeightINCH, MaxHeight, px2inch)
TAVLORA_REPORT_GETTER(getMaxWidthINCH, MaxWidth, px2inch)

#undef TAVLORA_REPORT_GETTER
