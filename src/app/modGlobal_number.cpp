#include "app/modGlobal.h"

#include <QLocale>
#include <cmath>

namespace modGlobal {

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
