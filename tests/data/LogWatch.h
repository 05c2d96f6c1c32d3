#pragma once
// What the day's log gained after a point in a test (the start-up lines are not the test's).
#include "support/TestEnv.h"

#include <QStringList>

class LogWatch {
public:
    explicit LogWatch(const TempInstall& install) : install_(install), start_(install.logText().size()) {}

    QString text() const { return install_.logText().mid(start_); }
    // Entries (a message may span lines: an entry starts with the date-time and a tab).
    QStringList entries() const
    {
        QStringList out;
        for (const QString& line : text().split(QLatin1Char('\n'))) {
            if (line.size() > 20 && line.at(4) == QLatin1Char('-') && line.at(19) == QLatin1Char('\t'))
                out << line;
            else if (!out.isEmpty())
                out.last() += QLatin1Char('\n') + line;
        }
        return out;
    }

private:
    const TempInstall& install_;
    int start_;
};
