#pragma once
// Helpers for the calendar tests: open lines written straight into the tables, a process time
// zone for the test's lifetime, and closing the calendar and preview windows between tests.
#include "app/App.h"
#include "app/modGlobal.h"
#include "backoffice/frmCalendarEvent.h"
#include "reports/engine/frmShowReport.h"
#include "support/ProcessTimeZone.h"

#include <QCoreApplication>
#include <QDate>
#include <QEvent>
#include <QTime>
#include <gtest/gtest.h>
#include <time.h>

namespace caltest {

inline double at(int year, int month, int day, int hour = 0, int minute = 0, int second = 0)
{
    return modGlobal::toSeconds(QDate(year, month, day), QTime(hour, minute, second));
}

inline QString sql(double seconds)
{
    return modGlobal::toSqlDateTime(seconds);
}

inline void invoiceLine(const QString& invNo, const QString& item, double start, double end, const QString& flag,
                        int returnQty = 0)
{
    SqlStatement q = App::RSysDB().prepare(QStringLiteral(
        "insert into sales_invoice_detail (Sales_Inv_No, Item_No, Sales_Inv_Rent_Start_Date, "
        "Sales_Inv_Rent_End_Date, Delivery_Flag, Return_Qty, Last_Update) values (?1, ?2, ?3, ?4, ?5, ?6, ?3)"));
    q.bindAll(invNo, item, sql(start), sql(end), flag, returnQty);
    ASSERT_TRUE(q.exec()) << App::RSysDB().errorText().toStdString();
}

inline void bookingLine(const QString& bkgNo, const QString& item, double start, double end, const QString& flag,
                        double lastUpdate, int invoicedId = 0, int returnQty = 0)
{
    SqlStatement q = App::RSysDB().prepare(QStringLiteral(
        "insert into booking_detail (Booking_No, Item_No, Booking_Rent_Start_Date, Booking_Rent_End_Date, "
        "Booking_Flag, Invoiced_Id, Return_Qty, Last_Update) values (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8)"));
    q.bindAll(bkgNo, item, sql(start), sql(end), flag, invoicedId, returnQty, sql(lastUpdate));
    ASSERT_TRUE(q.exec()) << App::RSysDB().errorText().toStdString();
}

using testsupport::TimeZone;

inline void closeWindows()
{
    if (frmCalendarEvent* w = frmCalendarEvent::existing())
        w->close();
    if (frmShowReport* w = frmShowReport::existing())
        w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace caltest
