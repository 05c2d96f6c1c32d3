#pragma once
// Sales invoice records: header, stored line, and the new line on its way into the line list.
#include "records/FixedText.h"

#include <QtGlobal>

namespace modDataType {

// One sales invoice header (sales_invoice_master).
struct Sales_Inv {
    FixedText<25> Sales_Inv_No;            // "INV" + invoice id
    double Sales_Inv_Date = 0;
    FixedText<10> Company_Prefix;
    FixedText<10> Branch_Prefix;
    FixedText<10> Document_Prefix;         // column Documnet_Prefix
    qint32 Sales_Inv_Id = 0;               // key; the updaters find the invoice by it
    FixedText<25> Customer_Code;           // "CUC" + customer id
    FixedText<25> Customer_Name;
    FixedText<25> Payment_Terms;
    FixedText<25> Payment_Type;
    qint32 Foreign_Currency_Flag = 0;
    FixedText<25> Currency_Code;
    FixedText<25> Currency_Symbol;
    double Sales_Inv_SubTotal = 0;
    double Sales_Inv_Disc_Amount = 0;
    double Sales_Inv_Tax_Amount = 0;
    double Sales_Inv_Total_Amount = 0;
    double Sales_Inv_FC_SubTotal = 0;
    double Sales_Inv_Disc_Percent = 0;
    double Sales_Inv_Tax_Percent = 0;
    double Sales_Inv_FC_Disc_Amount = 0;
    double Sales_Inv_FC_Tax_Amount = 0;
    double Sales_Inv_FC_Total_Amount = 0;  // the total as the screen shows it
    qint32 Cancel_Flag = 0;
    qint32 Allow_Cancel_Flag = 0;
    qint32 Processed_Flag = 0;
    FixedText<500> Sales_Inv_Comments;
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
    FixedText<25> Invoice_Ref_No;          // id of the source booking, no prefix; empty for a direct sale
    double Sales_Inv_End_Date = 0;
    FixedText<25> Tax_Code;                // column TaxCode: the tax group's bare id, no "TCM"
    FixedText<200> Tax_Desc;               // column TaxDesc
};

// One sales invoice line (sales_invoice_detail).
struct Sales_Inv_Detail {
    qint32 Sales_Inv_Dtl_ID = 0;           // key
    FixedText<25> Sales_Inv_No;            // "INV" + invoice id
    FixedText<25> Item_No;                 // new lines "ITE" + item id; lines read back hold the bare id
    FixedText<900> Item_Name;
    qint32 item_Rent_Flag = 0;             // 1 for a "RENT_SALES" line
    qint32 Unit_Code = 0;
    FixedText<45> Unit_Name;
    qint32 Unit_Qty = 0;
    qint32 Sales_Inv_Qty = 0;
    double Sales_Inv_Rent_Start_Date = 0;  // 0 unless a rent or service line
    double Sales_Inv_Rent_End_Date = 0;
    qint32 Delivery_Qty = 0;
    qint32 SL_No = 0;
    qint32 Delivery_Dtl_SL_No = 0;
    double Sales_Inv_Unit_Price = 0;
    double Sales_Inv_FC_Unit_Price = 0;    // the line list shows this one
    double Sales_Inv_Item_Amount = 0;      // negative on refund lines
    double Sales_Inv_FC_Item_Amount = 0;   // the line list shows this one
    double Sales_Inv_Dtl_Disc_Amount = 0;
    double Sales_Inv_Dtl_FC_Disc_Amount = 0;
    double Sales_Ord_Overall_Disc_Amount = 0;
    double Sales_ord_Overall_FC_Disc_Amount = 0;
    FixedText<25> Proj_No;
    double Delivery_Date = 0;
    FixedText<25> Delivery_Flag;           // line flag ("RENT_SALES", "REFUND_RENT", ...)
    qint32 Delivery_Id = 0;                // source booking line; 0 = sold directly (only then are slots booked)
    double Last_Update = 0;
    FixedText<25> Address_Code;
    FixedText<25> Delivery_Ref_No;         // "BKG" + source booking id; empty for a direct sale
    qint32 Return_Qty = 0;
    qint32 FOC_Flag = 0;
    double Delivery_Dtl_FC_Unit_Price = 0;
    qint32 ParentSalesInv_AllItemReturned = 0;
    FixedText<25> TaxType;                 // "Taxable" or "Exempted"
};

// One new invoice line from the add-line dialog; the fields fill the columns 0 to 14 of the
// invoice line list in this order (RentStart and RentEnd also fill 15 and 16 as plain numbers).
struct InvoiceDetailItemStructure {
    qint32 Sales_Inv_DTL_ID = 0;
    FixedText<25> Sales_Inv_No;
    qint32 BookingID = 0;                  // 0 marks a line sold directly
    double LineDate = 0;
    qint32 ItemID = 0;
    FixedText<400> ItemName;
    qint32 Taxable = 0;
    FixedText<25> SalesFlag;
    qint32 Qty = 0;
    double Price = 0;
    double DiscAmt = 0;
    double Amount = 0;
    double RentStart = 0;                  // 0 for lines without a period
    double RentEnd = 0;
    FixedText<10> Ref_No;
};

}  // namespace modDataType
