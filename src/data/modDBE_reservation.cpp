#include "data/modDBE_reservation.h"

#include "app/App.h"

namespace modDBE {

namespace {

// Runs one statement and appends its lines; false after a database error (logged under tag).
bool appendLines(SqlStatement q, const char* number, const char* start, const char* end, bool fromBooking,
                 const QString& tag, QList<ReservedLine>& lines)
{
    const int n = q.columnIndex(QLatin1String(number)), s = q.columnIndex(QLatin1String(start)),
              e = q.columnIndex(QLatin1String(end));
    while (q.next())
        lines.append({q.textAt(n), q.isNull(s) ? QString() : q.textAt(s), q.isNull(e) ? QString() : q.textAt(e),
                      fromBooking});
    if (q.failed())
        return App::RSysDB().logError(tag);
    return true;
}

}  // namespace

bool openRentalsOfItem(int itemId, const QString& tag, QList<ReservedLine>& lines)
{
    lines.clear();
    const QString code = QStringLiteral("ITE") + QString::number(itemId);
    SqlConnection& db = App::RSysDB();

    SqlStatement invoices = db.prepare(QStringLiteral(
        "select * from sales_invoice_detail where return_qty = ?1 and delivery_flag = ?2 and item_no = ?3"));
    invoices.bind(1, 0).bind(2, QStringLiteral("RENT_SALES")).bind(3, code);
    if (!appendLines(std::move(invoices), "sales_inv_no", "sales_inv_rent_start_date", "sales_inv_rent_end_date",
                     false, tag, lines))
        return false;

    SqlStatement bookings = db.prepare(QStringLiteral(
        "select * from booking_detail where length(invoice_ref_no) = 0 and booking_flag = ?1 and item_no = ?2"));
    bookings.bind(1, QStringLiteral("RENT_SALES")).bind(2, code);
    return appendLines(std::move(bookings), "booking_no", "booking_rent_start_date", "booking_rent_end_date", true,
                       tag, lines);
}

}  // namespace modDBE
