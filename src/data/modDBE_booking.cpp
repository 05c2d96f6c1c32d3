#include "data/modDBE_booking.h"

#include "app/App.h"
#include "app/modGlobal.h"
#include "data/DbeSupport.h"
#include "data/RowWriter.h"
#include "data/modDBE_booking_internal.h"

#include <cmath>

namespace modDBE {

int InsertBookedSlot(int itemId, double rentStart, double rentEnd, int slotId, int bookingLineId,
                     int invoiceLineId)
{
    static const QString tag = QStringLiteral("modDBE.insertBookedSlot()");
    SqlConnection& db = App::RSysDB();
    const QString bookedDate = modGlobal::nowSqlDateTime();
    modGlobal::WriteLog(QStringLiteral("modDBE.insertBookedSlot() StartDate"), modGlobal::toSqlDateTime(rentStart));
    modGlobal::WriteLog(QStringLiteral("modDBE.insertBookedSlot() EndDate"), modGlobal::toSqlDateTime(rentEnd));

    const double halfHours = std::trunc((rentEnd - rentStart) / 1800.0);
    if (!std::isfinite(halfHours) || halfHours < 0)
        return 0;

    // The slots of one line are one unit: a half-written period would show the item free
    // for part of its rental.
    SqlTransaction tx(db);
    if (!tx.started()) {
        db.logError(tag);
        return -1;
    }
    // A rent item is never out twice at one time: a rental that overlaps one already written is
    // refused here too, whatever was checked when the line was made (two lines of one document,
    // or a check made before another document took the period).
    const double lastSlot = rentStart + 1800.0 * halfHours;
    const int overlaps = bookingrows::rentalOverlaps(itemId, rentStart, lastSlot, tag);
    if (overlaps < 0)
        return -1;
    if (overlaps > 0) {
        RowWriter::refuse(db, tag,
                          QStringLiteral("Item %1 is booked already between %2 and %3")
                              .arg(itemId)
                              .arg(modGlobal::toSqlDateTime(rentStart), modGlobal::toSqlDateTime(lastSlot)));
        return -1;
    }
    SqlStatement q = db.prepare(QStringLiteral(
        "INSERT INTO BookedSlot (ProdID, BookedDate, SlotID, Booking_DTL_ID, BookedTime, BookedDateTime, "
        "BookedSecond, Sales_Inv_Dtl_ID) VALUES (?1, ?2, ?3, ?4, ?5, ?5, ?6, ?7)"));
    if (!q.isValid()) {
        db.logError(tag);
        return -1;
    }
    const qint64 last = static_cast<qint64>(halfHours);
    for (qint64 k = 0; k <= last; ++k) {
        const double slot = rentStart + 1800.0 * static_cast<double>(k);
        const QString slotText = modGlobal::toSqlDateTime(slot);
        modGlobal::WriteLog(QStringLiteral("modDBE.insertBookedSlot() BookedDate="), slotText);
        q.reset();
        q.bindAll(itemId, bookedDate, slotId, bookingLineId, slotText, slot, invoiceLineId);
        if (!q.exec()) {
            db.logError(tag);
            tx.rollback();
            return -1;
        }
    }
    if (!tx.commit()) {
        db.logError(tag);
        return -1;
    }
    return 0;
}

int Update_Booking_Detail_Return_Qty(int bookingLineId, int quantity)
{
    static const QString tag = QStringLiteral("modDBE.Update_Booking_Detail_Return_Qty()");
    static const QString sqlTag = QStringLiteral("modDBE.Update_Booking_Detail_Return_Qty() SQL: ");
    SqlConnection& db = App::RSysDB();
    const QString countSql =
        QStringLiteral("select count(*) as counter from booking_detail where Booking_Dtl_ID = ?1");
    const qint64 count = DbeSupport::countOf(db, countSql, bookingLineId);
    if (count < 0) {
        db.logError(tag);
        modGlobal::WriteLog(sqlTag, DbeSupport::statementWithValues(countSql, {bookingLineId}));
        return -1;
    }
    if (count < 1)
        return 0;
    const QString updateSql = QStringLiteral("update booking_detail set return_qty = ?1 where Booking_Dtl_ID = ?2");
    SqlStatement q = db.prepare(updateSql);
    q.bindAll(quantity, bookingLineId);
    if (!q.exec()) {
        db.logError(tag);
        modGlobal::WriteLog(sqlTag, DbeSupport::statementWithValues(updateSql, {quantity, bookingLineId}));
        return -1;
    }
    return 1;
}

}  // namespace modDBE
