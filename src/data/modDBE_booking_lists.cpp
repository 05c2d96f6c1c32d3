#include "data/modDBE_booking_lists.h"

#include "app/App.h"
#include "data/DbeSupport.h"

namespace modDBE {

namespace {

const QString kColumns = QStringLiteral("select Booking_Id, Last_Update, Customer_Name from booking_master");

bool prepared(const QString& sql, const QVariantList& values, SqlStatement& rows, const QString& tag)
{
    SqlConnection& db = App::RSysDB();
    SqlStatement q = db.prepare(sql);
    if (!q.isValid()) {
        db.logError(tag);
        return false;
    }
    DbeSupport::bindValues(q, values);
    rows = std::move(q);
    return true;
}

}  // namespace

bool newestBookings(int limit, SqlStatement& rows, const QString& tag)
{
    return prepared(kColumns + QStringLiteral(" order by Booking_Date desc limit ?1"), {limit}, rows, tag);
}

bool searchBookings(const QString& mode, const QString& value, SqlStatement& rows, const QString& tag)
{
    const QString m = mode.toUpper();
    if (m == QLatin1String("BY BOOKING NO"))
        return prepared(kColumns + QStringLiteral(" where Booking_Id = ?1"), {value}, rows, tag);
    if (m == QLatin1String("BY CUSTOMER NAME"))
        return prepared(kColumns + QStringLiteral(" where upper(Customer_Name) like ?1 order by Booking_Date desc limit 100"),
                        {QStringLiteral("%") + value.toUpper() + QStringLiteral("%")}, rows, tag);
    if (m == QLatin1String("BY CUSTOMER ID"))
        return prepared(kColumns + QStringLiteral(" where Customer_Code = ?1"), {QStringLiteral("CUC") + value}, rows,
                        tag);
    if (m == QLatin1String("LAST 100 RECORDS"))
        return newestBookings(100, rows, tag);
    return prepared(kColumns + QStringLiteral(" where 0"), {}, rows, tag);
}

bool pendingBookings(SqlStatement& rows, const QString& tag)
{
    return prepared(QStringLiteral("select distinct m.Booking_Id, m.Booking_Date, m.Customer_Name from booking_detail d"
                                   " join booking_master m on m.Booking_No = d.Booking_No"
                                   " where d.Invoiced_Id = 0 and d.Return_Qty = 0 order by m.Booking_Date desc"),
                    {}, rows, tag);
}

}  // namespace modDBE
