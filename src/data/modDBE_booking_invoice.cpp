// Turning a booking into an invoice: its open lines become invoice lines after a stock check, its
// header fills the invoice header, and a stored invoice line marks its booking line as invoiced.
#include "data/modDBE_booking.h"

#include "app/App.h"
#include "app/MessageService.h"
#include "app/modGlobal.h"
#include "data/DbeSupport.h"
#include "data/modDBE_stock.h"
#include "data/MoneyAmounts.h"

#include <vector>

using modDataType::Sales_Inv_Detail;

namespace modDBE {

namespace {

using DbeSupport::secondsOf;

QString money(double amount)
{
    return modGlobal::getRoundedAndFormatedWith2DigitString(amount);
}

// The invoice line made from one booking_detail row; it refers back to its booking line.
void fillFromBookingLine(const SqlStatement& r, Sales_Inv_Detail& d)
{
    d.Sales_Inv_Dtl_ID = 0;
    d.Sales_Inv_No.clear();
    d.Item_No = r.textAt(QStringLiteral("Item_No")).mid(3);
    d.Item_Name = r.textAt(QStringLiteral("Item_Name"));
    d.item_Rent_Flag = r.intAt(QStringLiteral("item_Rent_Flag"));
    d.Unit_Code = r.intAt(QStringLiteral("Unit_Code"));
    d.Unit_Name = r.textAt(QStringLiteral("Unit_Name"));
    d.Unit_Qty = r.intAt(QStringLiteral("Unit_Qty"));
    d.Sales_Inv_Qty = r.intAt(QStringLiteral("Booking_Qty"));
    d.Sales_Inv_Rent_Start_Date = secondsOf(r.textAt(QStringLiteral("Booking_Rent_Start_Date")));
    d.Sales_Inv_Rent_End_Date = secondsOf(r.textAt(QStringLiteral("Booking_Rent_End_Date")));
    d.Delivery_Qty = r.intAt(QStringLiteral("Booking_Qty"));
    d.SL_No = 0;
    d.Delivery_Dtl_SL_No = r.intAt(QStringLiteral("Sales_Inv_Dtl_SL_No"));
    d.Sales_Inv_Unit_Price = r.doubleAt(QStringLiteral("Booking_Unit_Price"));
    d.Sales_Inv_FC_Unit_Price = r.doubleAt(QStringLiteral("Booking_FC_Unit_Price"));
    d.Sales_Inv_Item_Amount = r.doubleAt(QStringLiteral("Booking_Item_Amount"));
    d.Sales_Inv_FC_Item_Amount = r.doubleAt(QStringLiteral("Booking_FC_Item_Amount"));
    d.Sales_Inv_Dtl_Disc_Amount = r.doubleAt(QStringLiteral("Booking_Dtl_Disc_Amount"));
    d.Sales_Inv_Dtl_FC_Disc_Amount = r.doubleAt(QStringLiteral("Booking_Dtl_FC_Disc_Amount"));
    d.Sales_Ord_Overall_Disc_Amount = r.doubleAt(QStringLiteral("Sales_Ord_Overall_Disc_Amount"));
    d.Sales_ord_Overall_FC_Disc_Amount = r.doubleAt(QStringLiteral("Sales_ord_Overall_FC_Disc_Amount"));
    d.Proj_No = r.textAt(QStringLiteral("Proj_No"));
    d.Delivery_Date = secondsOf(r.textAt(QStringLiteral("Last_Update")));
    d.Delivery_Flag = r.textAt(QStringLiteral("Booking_Flag"));
    d.Delivery_Id = r.intAt(QStringLiteral("Booking_Dtl_ID"));
    d.Last_Update = secondsOf(r.textAt(QStringLiteral("Last_Update")));
    d.Address_Code = r.textAt(QStringLiteral("Address_Code"));
    d.Delivery_Ref_No = r.textAt(QStringLiteral("Booking_No"));
    d.Return_Qty = r.intAt(QStringLiteral("Return_Qty"));
    d.FOC_Flag = r.intAt(QStringLiteral("FOC_Flag"));
    d.Delivery_Dtl_FC_Unit_Price = r.doubleAt(QStringLiteral("Booking_FC_Unit_Price"));
    d.ParentSalesInv_AllItemReturned = r.intAt(QStringLiteral("ParentBooking_AllItemReturned"));
    d.TaxType = r.textAt(QStringLiteral("TaxType"));
}

bool isVoided(const Sales_Inv_Detail& d)
{
    return d.Delivery_Flag.Get().left(6).compare(QLatin1String("REFUND"), Qt::CaseInsensitive) == 0;
}

bool isRentLine(const Sales_Inv_Detail& d)
{
    return d.item_Rent_Flag == 1
        || d.Delivery_Flag.Get().compare(QLatin1String("RENT_SALES"), Qt::CaseInsensitive) == 0;
}

}  // namespace

int fillInvoiceLinesFromBooking(const QString& bookingCode, Sales_Inv_Detail work, InvoiceLineTarget& target)
{
    static const QString tag = QStringLiteral("modDBE.setSalesInvoice_Detail_From_UnInvoiceBooking_Detail()");
    const qint64 open = DbeSupport::count(
        QStringLiteral("select count(*) as counter from booking_detail where Booking_No = ?1 and Invoiced_Id = 0"),
        {bookingCode}, tag);
    if (open < 0)
        return -1;
    if (open == 0)
        return 0;

    // All lines are read before any is listed, so a failed read lists nothing.
    SqlConnection& db = App::RSysDB();
    SqlStatement r = db.prepare(QStringLiteral(
        "select * from booking_detail where Booking_No = ?1 and Invoiced_Id = 0 order by Booking_Dtl_ID"));
    r.bind(1, bookingCode);
    std::vector<Sales_Inv_Detail> lines;
    while (r.next()) {
        fillFromBookingLine(r, work);
        lines.push_back(work);
    }
    if (r.failed()) {
        db.logError(tag);
        return -1;
    }

    for (const Sales_Inv_Detail& line : lines) {
        if (isVoided(line))
            continue;
        const int itemId = DbeSupport::wholeNumber(line.Item_No);
        // A rent item is one unit, out for the whole rental: it needs one unit in stock, whatever
        // the number of rental periods the line counts.
        const int wanted = isRentLine(line) ? 1 : line.Sales_Inv_Qty;
        if (CheckInventoryItemAvailable(itemId, wanted, target.listedQty(itemId)) > 0)
            target.append(line);
        else
            MessageService::showBox(QStringLiteral("Out Of Stock: ") + line.Item_Name.Get()
                                    + QStringLiteral(" with Item ID: ") + line.Item_No.Get());
    }
    return target.rowCount() > 0 ? 1 : 0;
}

int readInvoiceHeaderFromBooking(const QString& bookingCode, InvoiceFromBookingHeader& h)
{
    static const QString tag = QStringLiteral("modDBE.setSalesInvoice_Master_From_UnInvoiceBooking_Master()");
    const qint64 rows = DbeSupport::count(
        QStringLiteral("select count(*) as counter from booking_master where Booking_No = ?1"), {bookingCode},
        QStringLiteral("modDBE.setSalesInvoice_Master_From_UnInvoiceBooking_Master"));
    if (rows < 0)
        return -1;
    if (rows == 0)
        return 0;
    SqlConnection& db = App::RSysDB();
    SqlStatement r = db.prepare(QStringLiteral("select * from booking_master where Booking_No = ?1"));
    r.bind(1, bookingCode);
    if (!r.next()) {
        if (r.failed()) {
            db.logError(tag);
            return -1;
        }
        return 0;
    }
    h.lbInv_Ref_No = QString::number(r.intAt(QStringLiteral("Booking_Id")));
    h.lbCust_ID = r.textAt(QStringLiteral("Customer_Code")).mid(3);
    h.lbCust_Name = r.textAt(QStringLiteral("Customer_Name"));
    h.lbTaxDesc = r.textAt(QStringLiteral("TaxDesc"));
    h.lbTaxID = r.textAt(QStringLiteral("TaxCode"));
    h.lbTaxRate = money(r.doubleAt(QStringLiteral("Booking_Tax_Percent")));
    h.txtComment = r.textAt(QStringLiteral("Booking_Comments"));
    h.lbDiscAmt = money(r.doubleAt(QStringLiteral("booking_FC_Disc_Amount")));
    h.lbDiscRate = money(r.doubleAt(QStringLiteral("Booking_Disc_Percent")));
    h.lbCurrency = r.textAt(QStringLiteral("Currency_Symbol"));
    return 1;
}

int Update_Invoiced_Booking_Detail(Sales_Inv_Detail line)
{
    MoneyAmounts::round(line);
    static const QString tag = QStringLiteral("modDBE.Update_Invoiced_Booking_Detail()");
    const QString now = modGlobal::toSqlDateTime(modGlobal::nowSeconds());
    return DbeSupport::updateCounted(
        QStringLiteral("select count(*) as counter from booking_detail where Booking_Dtl_ID = ?1"), line.Delivery_Id,
        QStringLiteral("update booking_detail set Invoiced_Qty = ?1, Invoiced_Date = ?2, Invoiced_Id = ?3, "
                       "Invoice_Ref_No = ?4, Invoiced_Dtl_FC_Unit_Price = ?5 where Booking_Dtl_ID = ?6"),
        {line.Sales_Inv_Qty, now, line.Sales_Inv_Dtl_ID, line.Sales_Inv_No.Get(), line.Sales_Inv_FC_Unit_Price,
         line.Delivery_Id},
        tag);
}

}  // namespace modDBE
