#include "app/modGlobal.h"
#include "app/modGlobal_lists.h"

#include "app/widgets/ListBox.h"
#include "pos/frmSalesInvoice.h"
#include "records/modDataType_booking.h"

namespace modGlobal {

int AddBookingDetailList(modDataType::Bkg_Detail line)
{
    const bool taxable = line.TaxType.Get().compare(QLatin1String("Taxable"), Qt::CaseInsensitive) == 0;
    frmSalesInvoice::instance()->lbBooking_Detail_List->AddRow({
        QString::number(line.Booking_Dtl_ID),
        line.Booking_No.Get(),
        QString::number(line.Invoiced_Id),
        toSqlDateTime(line.Last_Update),
        line.Item_No.Get(),
        line.Item_Name.Get(),
        taxable ? QStringLiteral("Taxable") : QStringLiteral("Exempted"),
        line.Booking_Flag.Get(),
        QString::number(line.Booking_Qty),
        getRoundedAndFormatedWith2DigitString(line.Booking_FC_Unit_Price),
        getRoundedAndFormatedWith2DigitString(line.Booking_Dtl_FC_Disc_Amount),
        getRoundedAndFormatedWith2DigitString(line.Booking_FC_Item_Amount),
        rentDateText(line.Booking_Rent_Start_Date),
        rentDateText(line.Booking_Rent_End_Date),
        line.Invoice_Ref_No.Get(),
        plainNumberText(line.Booking_Rent_Start_Date),
        plainNumberText(line.Booking_Rent_End_Date),
    });
    return 1;
}

int AddBookingDetailItemList(modDataType::BookingDetailItemStructure line)
{
    // A line not stored yet: its price keeps the dialog's plain number text.
    frmSalesInvoice::instance()->lbBooking_Detail_List->AddRow({
        QString::number(line.Booking_DTL_ID),
        line.Booking_No.Get(),
        QString::number(line.InvoicedID),
        toSqlDateTime(line.LineDate),
        QString::number(line.ItemID),
        line.ItemName.Get(),
        line.Taxable == 1 ? QStringLiteral("Taxable") : QStringLiteral("Exempted"),
        line.BookingFlag.Get(),
        QString::number(line.Qty),
        plainNumberText(line.Price),
        getRoundedAndFormatedWith2DigitString(line.DiscAmt),
        getRoundedAndFormatedWith2DigitString(line.Amount),
        rentDateText(line.RentStart),
        rentDateText(line.RentEnd),
        line.Ref_No.Get(),
        plainNumberText(line.RentStart),
        plainNumberText(line.RentEnd),
    });
    setBookingAllAmtAndRate();
    return 1;
}

}  // namespace modGlobal
