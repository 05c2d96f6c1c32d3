#pragma once
// The process runs in another time zone while one of these lives; the old TZ comes back after.
#include <QByteArray>
#include <QtGlobal>
#include <time.h>

namespace testsupport {

class TimeZone {
public:
    explicit TimeZone(const char* zone) : had_(qEnvironmentVariableIsSet("TZ")), old_(qgetenv("TZ"))
    {
        qputenv("TZ", zone);
        tzset();
    }
    ~TimeZone()
    {
        if (had_)
            qputenv("TZ", old_);
        else
            qunsetenv("TZ");
        tzset();
    }
    TimeZone(const TimeZone&) = delete;
    TimeZone& operator=(const TimeZone&) = delete;

private:
    bool had_;
    QByteArray old_;
};

}  // namespace testsupport
