#pragma once
// Booking records: the booking twins of the sales invoice records.
#include "records/FixedText.h"

#include <QtGlobal>

namespace modDataType {

// One booking header (booking_master).
struct Bkg_Master {
    FixedText<25> Booking_No;              // "BKG" + booking id
    double Booking_Date = 0;
    FixedText<10> Company_Prefix;
    FixedText<10> Branch_Prefix;
    FixedText<10> Document_Prefix;         // column Documnet_Prefix
    qint32 Booking_Id = 0;                 // key; the update finds the booking by it
    FixedText<25> Customer_Code;           // "CUC" + customer id
    FixedText<25> Customer_Name;
    FixedText<25> Payment_Terms;
    FixedText<25> Payment_Type;
    qint32 Foreign_Currency_Flag = 0;
    FixedText<25> Currency_Code;
    FixedText<25> Currency_Symbol;
    double Booking_SubTotal = 0;
    double Booking_Disc_Amount = 0;
    double Booking_Tax_Amount = 0;
    double Booking_Total_Amount = 0;
    double Booking_FC_SubTotal = 0;
    double Booking_Disc_Percent = 0;
    double Booking_Tax_Percent = 0;
    double booking_FC_Disc_Amount = 0;
    double Booking_FC_Tax_Amount = 0;
    double Booking_FC_Total_Amount = 0;
    qint32 Cancel_Flag = 0;
    qint32 Allow_Cancel_Flag = 0;
    qint32 Processed_Flag = 0;
    FixedText<500> Booking_Comments;
    FixedText<25> Employee_ID;             // user identity as decimal text
    FixedText<25> Employee_Name;
    qint32 Year_End_Flag = 0;
    double Paid_Amount = 0;
    double Paid_FC_Amount = 0;
    double Balance_Amount = 0;
    double Last_Update = 0;
    double Exchange_Rate = 0;
    double Voucher_Amount = 0;
    double Voucher_FC_Amount = 0;
    FixedText<25> Booking_Ref_No;
    double Booking_End_Date = 0;
    FixedText<25> Tax_Code;                // column TaxCode: the tax group's bare id, no "TCM"
    FixedText<200> Tax_Desc;               // column TaxDesc
};

// One booking line (booking_detail).
struct Bkg_Detail {
    qint32 Booking_Dtl_ID = 0;             // key
    FixedText<25> Booking_No;              // "BKG" + booking id
    FixedText<25> Item_No;                 // new lines "ITE" + item id; lines read back hold the bare id
    FixedText<900> Item_Name;
    qint32 item_Rent_Flag = 0;             // 1 for a "RENT_SALES" line
    qint32 Unit_Code = 0;
    FixedText<45> Unit_Name;
    qint32 Unit_Qty = 0;
    qint32 Booking_Qty = 0;
    double Booking_Rent_Start_Date = 0;    // 0 unless a rent or service line
    double Booking_Rent_End_Date = 0;
    qint32 Invoiced_Qty = 0;
    qint32 SL_No = 0;
    qint32 Sales_Inv_Dtl_SL_No = 0;
    double Booking_Unit_Price = 0;
    double Booking_FC_Unit_Price = 0;      // the line list shows this one
    double Booking_Item_Amount = 0;
    double Booking_FC_Item_Amount = 0;     // the line list shows this one
    double Booking_Dtl_Disc_Amount = 0;
    double Booking_Dtl_FC_Disc_Amount = 0;
    double Sales_Ord_Overall_Disc_Amount = 0;
    double Sales_ord_Overall_FC_Disc_Amount = 0;
    FixedText<25> Proj_No;
    double Invoiced_Date = 0;
    FixedText<25> Booking_Flag;            // line flag; "REFUND_" + flag once voided
    qint32 Invoiced_Id = 0;                // invoice line made from it; 0 = not invoiced (only then are slots booked)
    double Last_Update = 0;
    FixedText<25> Address_Code;
    FixedText<25> Invoice_Ref_No;          // "INV" + invoice id once invoiced
    qint32 Return_Qty = 0;
    qint32 FOC_Flag = 0;
    double Invoiced_Dtl_FC_Unit_Price = 0;
    qint32 ParentBooking_AllItemReturned = 0;
    FixedText<25> TaxType;                 // "Taxable" or "Exempted"
};

// One new booking line from the add-line dialog; the fields fill the columns 0 to 14 of the
// booking line list in this order (RentStart and RentEnd also fill 15 and 16 as plain numbers).
struct BookingDetailItemStructure {
    qint32 Booking_DTL_ID = 0;             // set only for a line added to a saved booking
    FixedText<25> Booking_No;              // likewise
    qint32 InvoicedID = 0;                 // 0 marks a line not yet invoiced
    double LineDate = 0;
    qint32 ItemID = 0;
    FixedText<400> ItemName;
    qint32 Taxable = 0;
    FixedText<25> BookingFlag;
    qint32 Qty = 0;
    double Price = 0;
    double DiscAmt = 0;
    double Amount = 0;
    double RentStart = 0;                  // 0 for lines without a period
    double RentEnd = 0;
    FixedText<10> Ref_No;
};

}  // namespace modDataType
