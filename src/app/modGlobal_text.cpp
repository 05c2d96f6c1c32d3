#include "app/modGlobal.h"

#include <QDate>
#include <QTime>
#include <algorithm>
#include <cmath>

namespace modGlobal {

namespace {

int clampField(double value, int low, int high)
{
    if (!(value >= low))  // NaN as well
        return low;
    if (value > high)
        return high;
    return static_cast<int>(value);
}

}  // namespace

QString getRoundedAndFormatedWith2DigitString(double amount)
{
    const QString sign = amount < 0 ? QStringLiteral("-") : QString();
    const double absAmount = std::fabs(amount);
    if (!std::isfinite(absAmount))
        return sign + QStringLiteral(".00");

    const qint64 c = moneyCents(absAmount);
    QString digits;
    if (c >= 0) {
        const qint64 whole = c / 100;
        const int fraction = static_cast<int>(c % 100);
        if (whole != 0)
            digits = QString::number(whole);
        digits += QLatin1Char('.') + QStringLiteral("%1").arg(fraction, 2, 10, QLatin1Char('0'));
    } else {
        // Beyond whole-cent precision of a double: plain fixed notation, C locale.
        digits = QString::number(absAmount, 'f', 2);
    }
    return sign + digits;
}

double leadingNumber(const QString& text)
{
    const int n = static_cast<int>(text.size());
    int i = 0;
    while (i < n && text.at(i).isSpace())
        ++i;
    const int start = i;
    if (i < n && (text.at(i) == QLatin1Char('-') || text.at(i) == QLatin1Char('+')))
        ++i;
    int digits = 0;
    while (i < n && text.at(i) >= QLatin1Char('0') && text.at(i) <= QLatin1Char('9')) {
        ++i;
        ++digits;
    }
    if (i < n && text.at(i) == QLatin1Char('.')) {
        ++i;
        while (i < n && text.at(i) >= QLatin1Char('0') && text.at(i) <= QLatin1Char('9')) {
            ++i;
            ++digits;
        }
    }
    if (digits == 0)
        return 0.0;
    int end = i;
    // An exponent counts only when digits follow it ("12e" reads 12).
    if (i < n && (text.at(i) == QLatin1Char('e') || text.at(i) == QLatin1Char('E'))) {
        int j = i + 1;
        if (j < n && (text.at(j) == QLatin1Char('-') || text.at(j) == QLatin1Char('+')))
            ++j;
        int expDigits = 0;
        while (j < n && text.at(j) >= QLatin1Char('0') && text.at(j) <= QLatin1Char('9')) {
            ++j;
            ++expDigits;
        }
        if (expDigits > 0)
            end = j;
    }
    bool ok = false;
    const double value = text.mid(start, end - start).toDouble(&ok);  // QString::toDouble is C locale
    return ok && std::isfinite(value) ? value : 0.0;
}

QString EscapeSQLDataWithTrim(const QString& text)
{
    QString cleaned = text;
    cleaned.replace(QLatin1Char('\''), QLatin1Char(' '));
    return cleaned.trimmed();
}

QString containsLikePattern(const QString& text)
{
    QString escaped = text;
    escaped.replace(QLatin1Char('\\'), QStringLiteral("\\\\"))
        .replace(QLatin1Char('%'), QStringLiteral("\\%"))
        .replace(QLatin1Char('_'), QStringLiteral("\\_"));
    return QLatin1Char('%') + escaped + QLatin1Char('%');
}

double ConvertSQLDateTimeToDouble(const QString& sqlDateTime)
{
    // Fields by position (YYYY-MM-DD HH:MM:SS); the separators are not examined.
    const auto field = [&](int from, int length) { return leadingNumber(sqlDateTime.mid(from, length)); };
    const double year = field(0, 4);
    if (!(year >= 1))
        return 0.0;  // no year: the epoch, the program's "no date"
    // Texts the program did not write itself may hold fields out of range: each is held to
    // the nearest valid value rather than producing an invalid date.
    const int y = clampField(year, 1, 9999);
    const int m = clampField(field(5, 2), 1, 12);
    const int d = clampField(field(8, 2), 1, QDate(y, m, 1).daysInMonth());
    const int hh = clampField(field(11, 2), 0, 23);
    const int mm = clampField(field(14, 2), 0, 59);
    const int ss = clampField(field(17, 2), 0, 59);
    return toSeconds(QDate(y, m, d), QTime(hh, mm, ss));
}

QImage GetThumbnail(const QImage& picture, int size)
{
    if (picture.isNull() || size <= 0)
        return QImage();
    const qint64 w = picture.width();
    const qint64 h = picture.height();
    int tw;
    int th;
    if (w > h) {
        tw = size;
        th = static_cast<int>(std::max<qint64>(1, size * h / w));
    } else {
        th = size;
        tw = static_cast<int>(std::max<qint64>(1, size * w / h));
    }
    QImage scaled = picture.convertToFormat(QImage::Format_ARGB32)
                        .scaled(tw, th, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return scaled.convertToFormat(QImage::Format_ARGB32);
}

QString CutString_With_DotEnding(const QString& text, int n)
{
    if (n < 0)
        n = 0;
    if (text.trimmed().size() <= n)
        return text;
    QString head = text.left(n);
    if (!head.isEmpty() && head.back().isHighSurrogate())
        head.chop(1);  // never split a character
    return (head + QStringLiteral("...")).trimmed();
}

int get_the_Last_Day_Of_the_Month(int year, int month)
{
    // A month outside 1..12 rolls into the neighbouring years, as a date would.
    long long y = year;
    long long m0 = static_cast<long long>(month) - 1;
    y += m0 >= 0 ? m0 / 12 : -((11 - m0) / 12);
    m0 = ((m0 % 12) + 12) % 12;
    static constexpr int days[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (m0 == 1) {
        const bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
        return leap ? 29 : 28;
    }
    return days[m0];
}

}  // namespace modGlobal
