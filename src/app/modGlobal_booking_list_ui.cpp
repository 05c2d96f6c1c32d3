#include "app/modGlobal.h"

#include "app/widgets/ListBox.h"
#include "pos/frmSalesInvoice.h"
#include "records/modDataType_booking.h"

namespace modGlobal {

namespace {

// Rent cells: empty when there is no period.
QString rentDateText(double seconds)
{
    return seconds == 0 ? QString() : toSqlDateTime(seconds);
}

}  // namespace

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

}  // namespace modGlobal
