// Reading a stored booking for the sales screen: its header texts and its lines. The screen fills
// (pos/modDBE_booking_form_ui.cpp) write these into the controls.
#include "data/modDBE_booking.h"

#include "app/App.h"
#include "app/modGlobal.h"
#include "data/DbeSupport.h"
#include "data/modDBE_users.h"

using modDataType::Bkg_Detail;

namespace modDBE {

namespace {

using DbeSupport::secondsOf;

QString money(double amount)
{
    return modGlobal::getRoundedAndFormatedWith2DigitString(amount);
}

Bkg_Detail lineFromRow(const SqlStatement& r)
{
    Bkg_Detail d;
    d.Booking_Dtl_ID = r.intAt(QStringLiteral("Booking_Dtl_ID"));
    d.Booking_No = r.textAt(QStringLiteral("Booking_No"));
    d.Item_No = r.textAt(QStringLiteral("Item_No")).mid(3);
    d.Item_Name = r.textAt(QStringLiteral("Item_Name"));
    d.item_Rent_Flag = r.intAt(QStringLiteral("item_Rent_Flag"));
    d.Unit_Code = r.intAt(QStringLiteral("Unit_Code"));
    d.Unit_Name = r.textAt(QStringLiteral("Unit_Name"));
    d.Unit_Qty = r.intAt(QStringLiteral("Unit_Qty"));
    d.Booking_Qty = r.intAt(QStringLiteral("Booking_Qty"));
    d.Booking_Rent_Start_Date = secondsOf(r.textAt(QStringLiteral("Booking_Rent_Start_Date")));
    d.Booking_Rent_End_Date = secondsOf(r.textAt(QStringLiteral("Booking_Rent_End_Date")));
    d.Invoiced_Qty = r.intAt(QStringLiteral("Invoiced_Qty"));
    d.SL_No = r.intAt(QStringLiteral("SL_No"));
    d.Sales_Inv_Dtl_SL_No = r.intAt(QStringLiteral("Sales_Inv_Dtl_SL_No"));
    d.Booking_Unit_Price = r.doubleAt(QStringLiteral("Booking_Unit_Price"));
    d.Booking_FC_Unit_Price = r.doubleAt(QStringLiteral("Booking_FC_Unit_Price"));
    d.Booking_Item_Amount = r.doubleAt(QStringLiteral("Booking_Item_Amount"));
    d.Booking_FC_Item_Amount = r.doubleAt(QStringLiteral("Booking_FC_Item_Amount"));
    d.Booking_Dtl_Disc_Amount = r.doubleAt(QStringLiteral("Booking_Dtl_Disc_Amount"));
    d.Booking_Dtl_FC_Disc_Amount = r.doubleAt(QStringLiteral("Booking_Dtl_FC_Disc_Amount"));
    d.Sales_Ord_Overall_Disc_Amount = r.doubleAt(QStringLiteral("Sales_Ord_Overall_Disc_Amount"));
    d.Sales_ord_Overall_FC_Disc_Amount = r.doubleAt(QStringLiteral("Sales_ord_Overall_FC_Disc_Amount"));
    d.Proj_No = r.textAt(QStringLiteral("Proj_No"));
    d.Invoiced_Date = secondsOf(r.textAt(QStringLiteral("Invoiced_Date")));
    d.Booking_Flag = r.textAt(QStringLiteral("Booking_Flag"));
    d.Invoiced_Id = r.intAt(QStringLiteral("Invoiced_Id"));
    d.Last_Update = secondsOf(r.textAt(QStringLiteral("Last_Update")));
    d.Address_Code = r.textAt(QStringLiteral("Address_Code"));
    d.Invoice_Ref_No = r.textAt(QStringLiteral("Invoice_Ref_No"));
    d.Return_Qty = r.intAt(QStringLiteral("Return_Qty"));
    d.FOC_Flag = r.intAt(QStringLiteral("FOC_Flag"));
    d.Invoiced_Dtl_FC_Unit_Price = r.doubleAt(QStringLiteral("Invoiced_Dtl_FC_Unit_Price"));
    d.ParentBooking_AllItemReturned = r.intAt(QStringLiteral("ParentBooking_AllItemReturned"));
    d.TaxType = r.textAt(QStringLiteral("TaxType"));
    return d;
}

}  // namespace

int readBookingScreenHeader(int bookingId, BookingScreenHeader& h)
{
    static const QString tag = QStringLiteral("modDBE.setBookingForm_Master()");
    const qint64 rows = DbeSupport::count(
        QStringLiteral("select count(*) as counter from booking_master where Booking_Id = ?1"), {bookingId}, tag);
    if (rows < 0)
        return -1;
    if (rows < 1)
        return 0;
    SqlConnection& db = App::RSysDB();
    SqlStatement r = db.prepare(QStringLiteral("select * from booking_master where Booking_Id = ?1"));
    r.bind(1, bookingId);
    if (!r.next()) {
        if (r.failed()) {
            db.logError(tag);
            return -1;
        }
        return 0;
    }
    h.lbBkg_No = QString::number(r.intAt(QStringLiteral("Booking_Id")));
    h.lbBkg_Ref_No = r.textAt(QStringLiteral("Booking_Ref_No"));
    h.lbInv_Date = modGlobal::toSqlDateTime(secondsOf(r.textAt(QStringLiteral("Last_Update"))));
    h.lbCust_ID = r.textAt(QStringLiteral("Customer_Code")).mid(3);
    h.lbCust_Name = r.textAt(QStringLiteral("Customer_Name"));
    h.lbTaxDesc = r.textAt(QStringLiteral("TaxDesc"));
    h.lbTaxID = r.textAt(QStringLiteral("TaxCode"));
    h.lbTaxRate = money(r.doubleAt(QStringLiteral("Booking_Tax_Percent")));
    h.txtComment = r.textAt(QStringLiteral("Booking_Comments"));
    h.lbDiscAmt = money(r.doubleAt(QStringLiteral("booking_FC_Disc_Amount")));
    h.lbSubTotal = money(r.doubleAt(QStringLiteral("Booking_FC_SubTotal")));
    h.lbTotalAmt = money(r.doubleAt(QStringLiteral("Booking_FC_Total_Amount")));
    h.lbBalanceAmt = money(modGlobal::roundMoney(r.doubleAt(QStringLiteral("Balance_Amount"))));
    h.lbTaxAmt = money(r.doubleAt(QStringLiteral("Booking_FC_Tax_Amount")));
    h.lbDiscRate = money(r.doubleAt(QStringLiteral("Booking_Disc_Percent")));
    const QString employee = r.textAt(QStringLiteral("Employee_ID"));
    h.lbInv_By_emplyee = getUserMaster_User_Name(DbeSupport::wholeNumber(employee));
    return 1;
}

int readBookingLines(int bookingId, std::vector<Bkg_Detail>& lines)
{
    static const QString tag = QStringLiteral("modDBE.setBookingForm_Detail()");
    const QString code = QStringLiteral("BKG") + QString::number(bookingId);
    lines.clear();
    const qint64 rows = DbeSupport::count(
        QStringLiteral("select count(*) as counter from booking_detail where Booking_No = ?1"), {code}, tag);
    if (rows < 0)
        return -1;
    if (rows == 0)
        return 1;
    SqlConnection& db = App::RSysDB();
    SqlStatement r = db.prepare(QStringLiteral("select * from booking_detail where Booking_No = ?1 order by Booking_Dtl_ID"));
    r.bind(1, code);
    while (r.next())
        lines.push_back(lineFromRow(r));
    if (r.failed()) {
        db.logError(tag);
        lines.clear();
        return -2;
    }
    return 1;
}

}  // namespace modDBE
