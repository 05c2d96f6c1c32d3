#include "app/modGlobal.h"

#include <algorithm>
#include <cmath>

namespace modGlobal {

namespace {
// Wall-clock fields are kept in a UTC QDateTime: UTC has no DST, so arithmetic on these
// seconds never jumps while the fields still read as the shop's local time.
const QDateTime& epoch()
{
    static const QDateTime e(QDate(1904, 1, 1), QTime(0, 0), Qt::UTC);
    return e;
}
}  // namespace

double toSeconds(const QDate& date, const QTime& time)
{
    return static_cast<double>(epoch().secsTo(QDateTime(date, time.isValid() ? time : QTime(0, 0), Qt::UTC)));
}

double toSeconds(const QDateTime& wallClock)
{
    return toSeconds(wallClock.date(), wallClock.time());
}

double nowSeconds()
{
    return toSeconds(QDateTime::currentDateTime());
}

QDateTime fromSeconds(double seconds)
{
    // Converting a NaN or a huge double to an integer is undefined: such values read as the
    // epoch, and the rest are held within the years a QDate can show.
    constexpr double kLimit = 2.5e11;  // about 7900 years either side of 1904
    if (!std::isfinite(seconds))
        return epoch();
    return epoch().addSecs(static_cast<qint64>(std::floor(std::clamp(seconds, -kLimit, kLimit))));
}

QDate dateOfSeconds(double seconds)
{
    return fromSeconds(seconds).date();
}

QString toSqlDateTime(double seconds)
{
    return fromSeconds(seconds).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

QString toSqlDate(double seconds)
{
    return fromSeconds(seconds).toString(QStringLiteral("yyyy-MM-dd"));
}

QString rentDateText(double seconds)
{
    return seconds == 0 ? QString() : toSqlDateTime(seconds);
}

QString nowSqlDateTime()
{
    return QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

QString foldCase(const QString& text)
{
    return text.toCaseFolded();
}

}  // namespace modGlobal
