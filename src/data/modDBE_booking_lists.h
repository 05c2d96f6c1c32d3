#pragma once
// The queries behind the two booking pick lists of the sales screen: the booking search list and
// the list of bookings with lines still to invoice. Each hands back a statement ready to be read
// row by row (Booking_Id, a date, Customer_Name); false after a database error, logged under `tag`.
#include "data/SqlConnection.h"

#include <QString>

namespace modDBE {

// The newest bookings by Booking_Date, at most `limit`; Last_Update as the date.
bool newestBookings(int limit, SqlStatement& rows, const QString& tag);
// The booking search by mode ("By Booking No", "By Customer Name", "By Customer ID",
// "Last 100 Records", compared ignoring case) with the cleaned search value. An unknown mode
// finds nothing.
bool searchBookings(const QString& mode, const QString& value, SqlStatement& rows, const QString& tag);
// Each booking with at least one line neither invoiced nor returned, newest Booking_Date first;
// Booking_Date as the date.
bool pendingBookings(SqlStatement& rows, const QString& tag);

}  // namespace modDBE
