#pragma once
// Calendar events: the open rental and service lines of saved invoices and the booking lines not
// yet invoiced, as the month calendar shows them. No widgets: the loader hands each event to a
// target, which the calendar canvas implements.
#include <QString>

namespace modDBE {

// One event of the calendar. Dates are date seconds (wall-clock, a day is 86 400 s).
struct CalendarEvent {
    double FromDate = 0;
    double ToDate = 0;
    QString Summary;        // item code, "-", document code
    bool AllDayEvent = false;
    QString Sales_Flag;     // the line flag: "RENT_SALES", "SERVICE_SALES", ...
    QString Document_Type;  // "INVOICE" or "BOOKING"
};

// Where the loader puts the events.
class CalendarEventTarget {
public:
    virtual ~CalendarEventTarget() = default;
    virtual void setSelectionType(int selectionType) = 0;
    virtual void AddEvent(const CalendarEvent& event) = 0;
};

// Switches the target to selecting several dates, then hands it one event per line in three
// phases (invoice rental and service lines not returned; booking rental and service lines neither
// invoiced nor returned; booking stock, non-stock and miscellaneous lines likewise). A line whose
// start and end share hour and minute becomes one all-day event per calendar day it covers. A
// database error is logged under "modDBE.setCalendarEvent()" and ends the load; events handed over
// before it stay. Always 0.
int setCalendarEvent(CalendarEventTarget& target);

}  // namespace modDBE
