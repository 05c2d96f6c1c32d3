#include "app/modGlobal.h"
#include "app/modGlobal_lists.h"

#include "app/widgets/ListBox.h"
#include "pos/frmSalesInvoice.h"
#include "records/modDataType_invoice.h"

namespace modGlobal {

int AddInvoiceDetailList(modDataType::Sales_Inv_Detail line)
{
    const bool taxable = line.TaxType.Get().compare(QLatin1String("Taxable"), Qt::CaseInsensitive) == 0;
    // The figures are the FC twins, the price as money text like the other two.
    frmSalesInvoice::instance()->lbInv_Detail->AddRow({
        QString::number(line.Sales_Inv_Dtl_ID),
        line.Sales_Inv_No.Get(),
        QString::number(line.Delivery_Id),
        toSqlDateTime(line.Last_Update),
        line.Item_No.Get(),
        line.Item_Name.Get(),
        taxable ? QStringLiteral("Taxable") : QStringLiteral("Exempted"),
        line.Delivery_Flag.Get(),
        QString::number(line.Sales_Inv_Qty),
        getRoundedAndFormatedWith2DigitString(line.Sales_Inv_FC_Unit_Price),
        getRoundedAndFormatedWith2DigitString(line.Sales_Inv_Dtl_FC_Disc_Amount),
        getRoundedAndFormatedWith2DigitString(line.Sales_Inv_FC_Item_Amount),
        rentDateText(line.Sales_Inv_Rent_Start_Date),
        rentDateText(line.Sales_Inv_Rent_End_Date),
        line.Delivery_Ref_No.Get(),
        plainNumberText(line.Sales_Inv_Rent_Start_Date),
        plainNumberText(line.Sales_Inv_Rent_End_Date),
    });
    return 1;
}

int AddInvoiceDetailItemList(modDataType::InvoiceDetailItemStructure line)
{
    // A line not stored yet: its price keeps the dialog's plain number text.
    frmSalesInvoice::instance()->lbInv_Detail->AddRow({
        QString::number(line.Sales_Inv_DTL_ID),
        line.Sales_Inv_No.Get(),
        QString::number(line.BookingID),
        toSqlDateTime(line.LineDate),
        QString::number(line.ItemID),
        line.ItemName.Get(),
        line.Taxable == 1 ? QStringLiteral("Taxable") : QStringLiteral("Exempted"),
        line.SalesFlag.Get(),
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
    setSaleInvAllAmtAndRate();
    return 1;
}

}  // namespace modGlobal
