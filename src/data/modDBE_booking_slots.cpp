// Rental slots: availability of a rent item over a period, handing a booking line's slots to its
// invoice line, freeing them, and the booked quantity of items. The slot writer is in
// modDBE_booking.cpp.
#include "data/modDBE_booking.h"

#include "app/App.h"
#include "app/modGlobal.h"
#include "data/modDBE_booking_internal.h"
#include "data/DbeSupport.h"

namespace modDBE {

namespace {
constexpr double kSlot = 1800.0;  // one half hour of wall-clock time
}  // namespace

const char* const bookingrows::kRentalOverlapSql =
    "select (?6 and exists (select 1 from BookedSlot where ProdID = ?1 and BookedTime > ?2 and BookedTime < ?3)) "
    "or exists (select 1 from BookedSlot a, BookedSlot b "
    "where a.ProdID = ?1 and a.BookedTime >= ?4 and a.BookedTime <= ?2 "
    "and b.ProdID = ?1 and b.BookedTime >= ?3 and b.BookedTime <= ?5 "
    "and coalesce(b.Booking_DTL_ID, 0) = coalesce(a.Booking_DTL_ID, 0) "
    "and coalesce(b.Sales_Inv_Dtl_ID, 0) = coalesce(a.Sales_Inv_Dtl_ID, 0))";

// A rental is the run of slots of one booking line or invoice line, every 1800 s from its first to
// its last slot. It overlaps [start, end) when it starts before the end and ends after the start.
// Such a rental either has a slot strictly inside the period, or - when the period falls between
// two of its slots - a slot at or before the start and one at or after the end, each at most a
// half hour from the period. Both tests read only the item's slots near the period, through the
// (ProdID, BookedTime) index; SQL date-time texts sort in time order.
int bookingrows::rentalOverlaps(int itemId, double firstSlot, double lastSlot, const QString& tag)
{
    // A single slot is a moment: only a rental with slots on both sides of it holds it, which is
    // the second test alone, run just around that moment.
    const bool moment = !(lastSlot > firstSlot);
    const double start = moment ? firstSlot - 1 : firstSlot;
    const double end = moment ? firstSlot + 1 : lastSlot;
    SqlConnection& db = App::RSysDB();
    SqlStatement q = db.prepare(QLatin1String(kRentalOverlapSql));
    q.bindAll(itemId, modGlobal::toSqlDateTime(start), modGlobal::toSqlDateTime(end),
              modGlobal::toSqlDateTime(start - kSlot), modGlobal::toSqlDateTime(end + kSlot),
              moment ? 0 : 1);
    if (!q.next()) {
        db.logError(tag);
        return -1;
    }
    return q.intAt(0) != 0 ? 1 : 0;
}

int checkRentItemAvailable(double start, double end, int itemId)
{
    if (!(end > start))
        return 0;
    return bookingrows::rentalOverlaps(itemId, start, end, QStringLiteral("modDBE.checkRentItemAvailable()")) == 0
        ? 1
        : 0;
}

int Update_BookedSlot_Sales_Inv_DTL_ID_From_Booking_DTL_ID(int bookingLineId, int invoiceLineId)
{
    static const QString tag = QStringLiteral("Update_BookedSlot_Sales_Inv_DTL_ID_From_Booking_DTL_ID()");
    // Booking line 0 marks the slots of invoice lines sold directly: they are no booking's to move.
    if (bookingLineId <= 0)
        return 1;
    const qint64 rows = DbeSupport::count(
        QStringLiteral("select count(*) as counter from BookedSlot where Booking_DTL_ID = ?1"), {bookingLineId}, tag);
    if (rows < 0)
        return 0;
    if (rows == 0)
        return 1;
    if (!DbeSupport::run(QStringLiteral("update BookedSlot set Sales_Inv_Dtl_ID = ?1 where Booking_DTL_ID = ?2"),
                      {invoiceLineId, bookingLineId}, tag, DbeSupport::StatementLine::Yes))
        return 0;
    return 1;
}

int Remove_BookedSlot_From_Booking(int bookingLineId)
{
    static const QString tag = QStringLiteral("modDBE.Rmove_BookedSlot_From_Booking()");
    // Booking line 0 marks the slots of invoice lines sold directly: never delete those here.
    if (bookingLineId <= 0)
        return 0;
    const qint64 rows = DbeSupport::count(
        QStringLiteral("select count(*) as counter from BookedSlot where Booking_DTL_ID = ?1"), {bookingLineId}, tag);
    if (rows < 0)
        return -1;
    if (rows == 0)
        return 0;
    if (!DbeSupport::run(QStringLiteral("delete from BookedSlot where Booking_DTL_ID = ?1"), {bookingLineId}, tag,
                      DbeSupport::StatementLine::Yes))
        return -1;
    return 1;
}

int bookingrows::addBookedQty(int itemId, int change)
{
    SqlConnection& db = App::RSysDB();
    SqlStatement q =
        db.prepare(QStringLiteral("update item_master set Booked_Qty = coalesce(Booked_Qty, 0) + ?1 where Item_ID = ?2"));
    if (!q.isValid()) {
        db.logError(QStringLiteral("modDBE.Update_Item_Master_Booked_Qty() rs.edit: "));
        return -1;
    }
    q.bindAll(change, itemId);
    if (!q.exec()) {
        db.logError(QStringLiteral("modDBE.Update_Item_Master_Booked_Qty()"));
        return -1;
    }
    return db.changes() > 0 ? 1 : 0;
}

int Update_Item_Master_Booked_Qty(int itemId, int change)
{
    return bookingrows::addBookedQty(itemId, change) == 1 ? 1 : 0;
}

}  // namespace modDBE
