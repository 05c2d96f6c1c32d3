#pragma once
// The quantity adjustment record.
#include "records/FixedText.h"

#include <QtGlobal>

namespace modDataType {

// One manual change of an item's stock (item_qty_adjust). An adjustment in has 0 on the out side
// and the reverse; the row's last_update is the moment of the insert.
struct Item_Qty_Adjust_Structure {
    qint32 Adjust_ID = 0;                  // key
    FixedText<30> Adjust_Code;             // "IQA" + Adjust_ID
    FixedText<30> Item_Code;               // "ITE" + item id
    FixedText<200> Item_Name;
    FixedText<30> Company_Prefix;          // no column (this and the next seven fields)
    FixedText<30> Branch_Prefix;
    FixedText<30> Document_Prefix;
    qint32 Unit_Code = 0;
    FixedText<50> Unit_Name;
    qint32 Unit_Qty = 0;
    qint32 Location_Code = 0;
    FixedText<50> Location_Name;
    FixedText<50> Adjust_Type;             // "IN" or "OUT"
    qint32 in_qty = 0;
    double in_price = 0;
    double in_amount = 0;                  // in_qty * in_price
    qint32 out_qty = 0;
    double out_price = 0;
    double out_amount = 0;                 // out_qty * out_price
};

}  // namespace modDataType
