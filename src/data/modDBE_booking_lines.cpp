// Booking lines: next id, insert (with an open rent line's slots), the flag rewrite, and the whole
// store of one line with its booked quantity.
#include "data/modDBE_booking.h"

#include "app/App.h"
#include "app/modGlobal.h"
#include "data/DbeSupport.h"
#include "data/RowWriter.h"
#include "data/modDBE_booking_internal.h"
#include "data/MoneyAmounts.h"

using modDataType::Bkg_Detail;

namespace modDBE {

namespace {
bool isRentLine(const QString& flag)
{
    return flag.compare(QLatin1String("RENT_SALES"), Qt::CaseInsensitive) == 0;
}
}  // namespace

int getTheLast_Booking_DTL_ID()
{
    return DbeSupport::nextKey("booking_detail", "Booking_Dtl_ID",
                               QStringLiteral("modDBE.getTheLast_Booking_DTL_ID()"));
}

int Insert_Booking_Detail(Bkg_Detail d)
{
    static const QString auditTag = QStringLiteral("modDBE.Insert_Booking_Detail:");
    static const QString tag = QStringLiteral("modDBE.Insert_Booking_Detail()");
    SqlConnection& db = App::RSysDB();
    const auto num = modGlobal::plainNumberText;
    const auto sqlTime = modGlobal::toSqlDateTime;

    modGlobal::WriteLog(auditTag, QStringLiteral("Booking No:") + d.Booking_No.Get() + QStringLiteral(", Booking Qty:")
                                      + QString::number(d.Booking_Qty) + QStringLiteral(", Unit Price:")
                                      + num(d.Booking_FC_Unit_Price) + QStringLiteral(", Item Amt:")
                                      + num(d.Booking_FC_Item_Amount) + QStringLiteral(", Dis Amt:")
                                      + num(d.Booking_Dtl_Disc_Amount) + QStringLiteral(", Booking Flag:")
                                      + d.Booking_Flag.Get() + QStringLiteral(", Tax Type:") + d.TaxType.Get());

    // An id of 0 comes from a failed next-id lookup; such a row must never be stored.
    if (d.Booking_Dtl_ID <= 0)
        return RowWriter::refuse(db, tag, QStringLiteral("no booking line id"));

    // The line and its slots are one unit: slots without their line would block the item for
    // nothing, a rent line without its slots would let the item be booked twice.
    SqlTransaction tx(db);
    if (!tx.started())
        return RowWriter::fail(db, tag);
    MoneyAmounts::round(d);
    const RowWriter::Values row = {
        {"Booking_Dtl_ID", d.Booking_Dtl_ID},
        {"Booking_No", d.Booking_No.Get()},
        {"Item_No", d.Item_No.Get()},
        {"Item_Name", modGlobal::EscapeSQLDataWithTrim(d.Item_Name)},
        {"item_Rent_Flag", d.item_Rent_Flag},
        {"Unit_Code", d.Unit_Code},
        {"Unit_Name", modGlobal::EscapeSQLDataWithTrim(d.Unit_Name)},
        {"Unit_Qty", d.Unit_Qty},
        {"Booking_Qty", d.Booking_Qty},
        {"Booking_Rent_Start_Date", sqlTime(d.Booking_Rent_Start_Date)},
        {"Booking_Rent_End_Date", sqlTime(d.Booking_Rent_End_Date)},
        {"Invoiced_Qty", d.Invoiced_Qty},
        {"SL_No", d.SL_No},
        {"Sales_Inv_Dtl_SL_No", d.Sales_Inv_Dtl_SL_No},
        {"Booking_Unit_Price", d.Booking_Unit_Price},
        {"Booking_FC_Unit_Price", d.Booking_FC_Unit_Price},
        {"Booking_Item_Amount", d.Booking_Item_Amount},
        {"Booking_FC_Item_Amount", d.Booking_FC_Item_Amount},
        {"Booking_Dtl_Disc_Amount", d.Booking_Dtl_Disc_Amount},
        // Both discount columns take the line's discount: the writers keep no separate twin.
        {"Booking_Dtl_FC_Disc_Amount", d.Booking_Dtl_Disc_Amount},
        {"Sales_Ord_Overall_Disc_Amount", d.Sales_Ord_Overall_Disc_Amount},
        {"Sales_ord_Overall_FC_Disc_Amount", d.Sales_ord_Overall_FC_Disc_Amount},
        {"Proj_No", d.Proj_No.Get()},
        {"Invoiced_Date", sqlTime(d.Invoiced_Date)},
        {"Booking_Flag", d.Booking_Flag.Get()},
        {"Invoiced_Id", d.Invoiced_Id},
        {"Last_Update", sqlTime(d.Last_Update)},
        {"Address_Code", d.Address_Code.Get()},
        {"Invoice_Ref_No", d.Invoice_Ref_No.Get()},
        {"Return_Qty", d.Return_Qty},
        {"FOC_Flag", d.FOC_Flag},
        {"Invoiced_Dtl_FC_Unit_Price", d.Invoiced_Dtl_FC_Unit_Price},
        {"ParentBooking_AllItemReturned", d.ParentBooking_AllItemReturned},
        {"TaxType", d.TaxType.Get()},
    };
    if (!RowWriter::insert(db, "booking_detail", row))
        return RowWriter::fail(db, tag);

    if (isRentLine(d.Booking_Flag)) {
        modGlobal::WriteLog(auditTag, QStringLiteral("Insert_BookedSlot: Item No:") + d.Item_No.Get()
                                          + QStringLiteral(", Start:") + sqlTime(d.Booking_Rent_Start_Date)
                                          + QStringLiteral(", To:") + sqlTime(d.Booking_Rent_End_Date));
        // An invoiced line's rental belongs to its invoice line already.
        if (d.Invoiced_Id == 0
            && InsertBookedSlot(DbeSupport::numberAfterPrefix(d.Item_No), d.Booking_Rent_Start_Date,
                                d.Booking_Rent_End_Date, 1, d.Booking_Dtl_ID, d.Invoiced_Id)
                   != 0)
            return 0;  // logged by the slot writer; the line rolls back with its slots
    }
    if (!tx.commit())
        return RowWriter::fail(db, tag);
    return 1;
}

int Update_Booking_Detail_Booking_Flag(int bookingLineId, const QString& flag)
{
    static const QString tag = QStringLiteral("modDBE.Update_Booking_Detail_Booking_Flag()");
    // A failed write is reported, never counted as done.
    return DbeSupport::updateCounted(
        QStringLiteral("select count(*) as counter from booking_detail where Booking_Dtl_ID = ?1"), bookingLineId,
        QStringLiteral("update booking_detail set Booking_Flag = ?1 where Booking_Dtl_ID = ?2"), {flag, bookingLineId},
        tag);
}

int storeBookingLine(const Bkg_Detail& line)
{
    static const QString tag = QStringLiteral("modDBE.Insert_Booking_Detail()");
    SqlConnection& db = App::RSysDB();
    SqlTransaction tx(db);
    if (!tx.started())
        return RowWriter::fail(db, tag);
    const int itemId = DbeSupport::numberAfterPrefix(line.Item_No);
    // An item without a row has no booked quantity to keep; only a database error stops the line.
    if (bookingrows::addBookedQty(itemId, line.Booking_Qty) < 0)
        return 0;
    if (Insert_Booking_Detail(line) != 1)
        return 0;
    if (!tx.commit())
        return RowWriter::fail(db, tag);
    return 1;
}

}  // namespace modDBE
