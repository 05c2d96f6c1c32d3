#pragma once
// Steps the booking files share that are not part of the data layer's interface.
#include <QString>

namespace modDBE::bookingrows {

// Adds a signed change to the item's Booked_Qty. 1 written, 0 no such item, -1 database error
// (logged under the booked-quantity tags).
int addBookedQty(int itemId, int change);

// The availability query: 1 when the item (?1) has a rental overlapping the period; ?2 and ?3 are
// the period's start and end, ?4 and ?5 the start less and the end plus one half hour, all as SQL
// date-time texts; ?6 is 0 to leave out the test for a slot strictly inside the period.
extern const char* const kRentalOverlapSql;

// Whether a rental from its first to its last slot would overlap one the item has already: 1 it
// would, 0 it would not, -1 database error (logged under the tag). A rental of one slot overlaps
// only a rental that holds that moment strictly inside.
int rentalOverlaps(int itemId, double firstSlot, double lastSlot, const QString& tag);

}  // namespace modDBE::bookingrows
