#pragma once
// Rental return records.
#include "records/FixedText.h"

#include <QtGlobal>

namespace modDataType {

// One batch return of a customer's rented items (DeDelivery_Master).
struct DeDelivery_Master_Structure {
    qint32 DeDelivery_ID = 0;              // key
    FixedText<30> DeDelivery_No;           // "DDY" + DeDelivery_ID
    FixedText<30> Customer_Code;
    FixedText<50> Customer_Name;
    FixedText<30> Employee_ID;
    FixedText<50> Employee_Name;
    FixedText<100> DeDelivery_Comments;
    double Last_Update = 0;                // not stored: the insert stamps its own time
    double DeDelivery_Date = 0;            // not stored: the insert stamps its own time
};

// One returned rental line of a sales invoice (DeDelivery_Detail); its dates are stored as held.
struct DeDelivery_Detail_Structure {
    qint32 DeDelivery_DTL_ID = 0;          // key
    FixedText<25> DeDelivery_DTL_No;       // "DDD" + DeDelivery_DTL_ID
    FixedText<25> Item_No;                 // "ITE" + item id
    FixedText<400> Item_Name;
    double Rent_Start_Date = 0;
    double Rent_End_Date = 0;
    qint32 Sales_Inv_Qty = 0;
    qint32 DeDelivery_Qty = 0;             // always Sales_Inv_Qty: a line is returned whole
    qint32 Expired_flag = 0;               // 1 when the rental ended strictly before the return
    qint32 Booked_Qty = 0;
    double DeDelivery_Date = 0;
    qint32 Sales_Inv_DTL_ID = 0;           // the returned invoice line, whose booked slots are freed
    FixedText<25> Sales_Inv_No;
    qint32 Cust_ID = 0;                    // no column: only carried between the return lists
    double Last_Update = 0;
    FixedText<30> DeDelivery_No;           // header's "DDY" code; empty for a single-line return
    FixedText<500> DeDelivery_DTL_Remark;
};

}  // namespace modDataType
