#include "app/modGlobal.h"

#include <QLocale>
#include <cmath>

namespace modGlobal {

qint64 moneyCents(double absAmount)
{
    if (absAmount == 0.0)
        return 0;
    // "d.dddddddddddddde+XX": 15 significant digits
    const QString sci = QString::number(absAmount, 'e', 14);
    const qsizetype e = sci.indexOf(QLatin1Char('e'));
    QString mantissa = sci.left(e);
    mantissa.remove(QLatin1Char('.'));
    const qint64 digits = mantissa.toLongLong();
    const int exponent = sci.mid(e + 1).toInt();
    // value = digits * 10^(exponent - 14); cents = value * 100 = digits * 10^(exponent - 12)
    const int shift = exponent - 12;
    if (shift >= 0) {
        if (shift > 3)
            return -1;
        qint64 c = digits;
        for (int i = 0; i < shift; ++i)
            c *= 10;
        return c;
    }
    if (-shift > 18)
        return 0;
    qint64 divisor = 1;
    for (int i = 0; i < -shift; ++i)
        divisor *= 10;
    const qint64 q = digits / divisor;
    const qint64 r = digits % divisor;
    return r * 2 >= divisor ? q + 1 : q;
}

double roundMoney(double amount)
{
    const double magnitude = std::fabs(amount);
    if (!std::isfinite(magnitude))
        return amount;
    const qint64 cents = moneyCents(magnitude);
    if (cents < 0)
        return amount;  // beyond whole cents of a double: already as exact as it gets
    if (cents == 0)
        return 0.0;  // never -0: a sign bit would read as "below zero" and show "-.00"
    // Whole cents over 100 give the double nearest to the decimal amount.
    const double rounded = static_cast<double>(cents) / 100.0;
    return amount < 0 ? -rounded : rounded;
}

QString plainNumberText(double value)
{
    if (value == 0)
        return QStringLiteral("0");  // never "-0"
    const double magnitude = std::fabs(value);
    // Plain decimals for every amount a shop meets; the exponent form only at the far ends,
    // where a plain text would run to hundreds of digits.
    const char format = (magnitude >= 1e-6 && magnitude < 1e15) ? 'f' : 'g';
    return QString::number(value, format, QLocale::FloatingPointShortest);
}

}  // namespace modGlobal
