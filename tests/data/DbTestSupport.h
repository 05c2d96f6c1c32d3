#pragma once
// Database helpers the data tests' fixtures share: dates, scripts, blocked or missing tables, the
// log's lines under a tag, and query plans.
#include "app/App.h"
#include "app/modGlobal.h"

#include <QDate>
#include <QStringList>
#include <QTime>
#include <gtest/gtest.h>

namespace dbtest {

inline double at(int year, int month, int day, int hour = 0, int minute = 0, int second = 0)
{
    return modGlobal::toSeconds(QDate(year, month, day), QTime(hour, minute, second));
}

inline void exec(const QString& sql)
{
    ASSERT_TRUE(App::RSysDB().execScript(sql))
        << App::RSysDB().errorText().toStdString() << " in " << sql.toStdString();
}

// Every write to the table fails from now on, while reads still work.
inline void blockWrites(const char* table)
{
    exec(QStringLiteral("CREATE TRIGGER block_update_%1 BEFORE UPDATE ON %1 BEGIN SELECT RAISE(ABORT, 'blocked'); END;"
                        "CREATE TRIGGER block_insert_%1 BEFORE INSERT ON %1 BEGIN SELECT RAISE(ABORT, 'blocked'); END;"
                        "CREATE TRIGGER block_delete_%1 BEFORE DELETE ON %1 BEGIN SELECT RAISE(ABORT, 'blocked'); END;")
             .arg(QLatin1String(table)));
}

inline void dropTable(const char* table)
{
    exec(QStringLiteral("DROP TABLE %1;").arg(QLatin1String(table)));
}

// The log's lines under one tag (the text after "tag : "); continuation lines of a multi-line
// message are left out.
inline QStringList logged(const QString& log, const QString& tag)
{
    QStringList out;
    const QString marker = QLatin1Char('\t') + tag + QStringLiteral(" : ");
    for (const QString& l : log.split(QLatin1Char('\n'))) {
        const qsizetype pos = l.indexOf(marker);
        if (pos >= 0)
            out << l.mid(pos + marker.size());
    }
    return out;
}

// Whether the log holds the database-error entry under the tag, with its two line ends.
inline bool loggedError(const QString& log, const QString& tag, int code)
{
    return log.contains(QLatin1Char('\t') + tag + QStringLiteral(" : Database Error: ") + QString::number(code)
                        + QStringLiteral("\n\n"));
}

// The plan's detail lines, one a step.
inline QString queryPlan(const QString& sql)
{
    SqlStatement q = App::RSysDB().prepare(QStringLiteral("EXPLAIN QUERY PLAN ") + sql);
    QStringList lines;
    while (q.next())
        lines << q.textAt(q.columnCount() - 1);
    return lines.join(QLatin1Char('\n'));
}

}  // namespace dbtest
