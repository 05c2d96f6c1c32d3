#include "data/modDBE_calendar.h"

#include "app/App.h"
#include "app/modGlobal.h"

#include <QDateTime>
#include <optional>

namespace modDBE {

namespace {

const QString kTag = QStringLiteral("modDBE.setCalendarEvent()");

struct Phase {
    const char* countSql;
    const char* rowSql;
    const char* startColumn;
    const char* endColumn;
    const char* documentColumn;
    const char* flagColumn;
    const char* documentType;
    bool expandDays;  // an all-day line gives one event per day
};

// Open lines carry Return_Qty 0 and uninvoiced booking lines Invoiced_Id 0, compared as numbers.
const Phase kPhases[] = {
    {"select count(*) counter from sales_Invoice_detail where (delivery_flag='RENT_SALES' or "
     "delivery_flag='SERVICE_SALES') and return_qty=0",
     "select * from sales_Invoice_detail where (delivery_flag='RENT_SALES' or delivery_flag='SERVICE_SALES') "
     "and return_qty=0",
     "sales_inv_rent_start_date", "sales_inv_rent_end_date", "sales_inv_no", "delivery_flag", "INVOICE", true},
    {"select count(*) counter from booking_detail where (booking_flag='RENT_SALES' or booking_flag='SERVICE_SALES') "
     "and return_qty=0 and invoiced_id=0",
     "select * from booking_detail where (booking_flag='RENT_SALES' or booking_flag='SERVICE_SALES') and "
     "return_qty=0 and invoiced_id=0",
     "booking_rent_start_date", "booking_rent_end_date", "booking_no", "booking_flag", "BOOKING", true},
    {"select count(*) counter from booking_detail where (booking_flag='STOCK_SALES' or "
     "booking_flag='NON_STOCK_SALES' or booking_flag='MISCELLANEOUS_SALES') and return_qty=0 and invoiced_id=0",
     "select * from booking_detail where (booking_flag='STOCK_SALES' or booking_flag='NON_STOCK_SALES' or "
     "booking_flag='MISCELLANEOUS_SALES') and return_qty=0 and invoiced_id=0",
     "Last_Update", "Last_Update", "booking_no", "booking_flag", "BOOKING", false},
};

// A stored date-time, or nothing when the text is not SQL date-time text.
std::optional<QDateTime> readDateTime(const QString& text)
{
    const QDateTime t = QDateTime::fromString(text.trimmed().left(19), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    if (!t.isValid())
        return std::nullopt;
    return t;
}

double atMidnight(const QDate& day)
{
    return modGlobal::toSeconds(day, QTime(0, 0));
}

// The events of one row; false when its dates cannot be read (the row is left out).
bool addRowEvents(const SqlStatement& row, const Phase& phase, CalendarEventTarget& target)
{
    const std::optional<QDateTime> start = readDateTime(row.textAt(QString::fromLatin1(phase.startColumn)));
    const std::optional<QDateTime> end = readDateTime(row.textAt(QString::fromLatin1(phase.endColumn)));
    if (!start || !end)
        return false;

    CalendarEvent e;
    e.FromDate = modGlobal::toSeconds(*start);
    e.ToDate = modGlobal::toSeconds(*end);
    e.Summary = row.textAt(QStringLiteral("item_no")) + QLatin1Char('-')
                + row.textAt(QString::fromLatin1(phase.documentColumn));
    e.AllDayEvent = start->time().hour() == end->time().hour() && start->time().minute() == end->time().minute();
    e.Sales_Flag = row.textAt(QString::fromLatin1(phase.flagColumn));
    e.Document_Type = QString::fromLatin1(phase.documentType);
    target.AddEvent(e);

    if (!phase.expandDays || !e.AllDayEvent)
        return true;
    // One further event per calendar day up to the end's day; days are counted on the calendar, so
    // a month end or a daylight-saving change never repeats or skips one.
    const double endDay = atMidnight(end->date());
    for (int n = 1;; ++n) {
        const QDate day = start->date().addDays(n);
        if (atMidnight(day) > endDay)
            break;
        CalendarEvent next = e;
        next.FromDate = atMidnight(day);
        next.ToDate = endDay;
        target.AddEvent(next);
    }
    return true;
}

}  // namespace

int setCalendarEvent(CalendarEventTarget& target)
{
    target.setSelectionType(3);
    SqlConnection& db = App::RSysDB();
    for (const Phase& phase : kPhases) {
        SqlStatement count = db.prepare(QString::fromLatin1(phase.countSql));
        const bool counted = count.next();
        if (count.failed() || !counted) {
            db.logError(kTag);
            return 0;
        }
        if (count.intAt(QStringLiteral("counter")) <= 0)
            continue;
        SqlStatement rows = db.prepare(QString::fromLatin1(phase.rowSql));
        while (rows.next())
            addRowEvents(rows, phase, target);
        if (rows.failed()) {
            db.logError(kTag);
            return 0;
        }
    }
    return 0;
}

}  // namespace modDBE
