#pragma once
// The open rentals of one item, as the reservation list and its mail text show them: the rent
// lines of sales invoices not yet returned, then the rent lines of bookings not yet invoiced.
#include <QList>
#include <QString>

namespace modDBE {

struct ReservedLine {
    QString documentNo;  // "INV1000" or "BKG1000"
    QString rentStart;   // as stored
    QString rentEnd;     // as stored
    bool fromBooking = false;
};

// The open rentals of item "ITE" + id: first its invoice lines with return_qty 0 and
// delivery_flag "RENT_SALES", then its booking lines with an empty invoice_ref_no and
// booking_flag "RENT_SALES", each in the database's order. On a database error one line
// "Database Error: ..." is logged under `tag` (the statement is not logged) and the result is
// false; `lines` then holds what was read before the failing statement.
bool openRentalsOfItem(int itemId, const QString& tag, QList<ReservedLine>& lines);

}  // namespace modDBE
