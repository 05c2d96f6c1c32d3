#pragma once
// Purchase order and goods receiving records.
#include "records/FixedText.h"

#include <QtGlobal>

namespace modDataType {

// One purchase order header (LPO_master).
struct LPO_Master_Structure {
    FixedText<30> LPO_No;                  // "LPO" + LPO_identity; stored as it stands
    FixedText<10> Company_Prefix;
    FixedText<10> Branch_Prefix;
    FixedText<10> Document_Prefix;         // no column: never stored
    qint32 LPO_identity = 0;               // key; the update finds the order by it
    double LPO_Date = 0;                   // not stored: insert and update stamp their own time
    FixedText<30> Vendor_Code;             // "VEC" + vendor id
    FixedText<80> Vendor_Name;
    double LPO_total_amount = 0;
    double LPO_Due_Date = 0;               // not stored: insert and update stamp their own time
    FixedText<500> LPO_Comments;
    qint32 cancel_flag = 0;
    FixedText<10> RFQ_No;
    qint32 fulfilled_flag = 0;
    qint32 allow_cancel_flag = 0;
    double lpo_discount_percent = 0;
    double lpo_discount_amount = 0;
    double lpo_fc_discount_amount = 0;
    double lpo_subtotal = 0;
    double lpo_fc_subtotal = 0;
    qint32 foreign_currency_flag = 0;
    FixedText<20> Currency_Code;
    FixedText<20> Currency_Symbol;
    double LPO_fc_total_Amount = 0;
    qint32 processed_flag = 0;
    qint32 year_end_flag = 0;
    double last_update = 0;                // not stored: the insert stamps its own time
    double exchange_rate = 0;
    qint32 invoiced_flag = 0;
    FixedText<20> Purchase_Type;
    FixedText<30> TaxCode;                 // the tax group's bare id, no "TCM"
    FixedText<200> TaxDescription;
    double LPO_taxRate = 0;
    double LPO_TaxAmount = 0;
    FixedText<50> LPO_PaymentTerm_Code;    // payment term id as decimal text
    FixedText<200> LPO_PaymentTerm_Name;
    double balance_amount = 0;
    double paid_To_Vendor_Amt = 0;
};

// One purchase order line (LPO_Detail).
struct LPO_Detail_Structure {
    qint32 lpo_detail_id = 0;              // key
    FixedText<30> LPO_No;                  // "LPO" + order id
    FixedText<30> Item_Code;               // "ITE" + item id
    FixedText<100> Item_Name;
    FixedText<30> Vendor_Item_Code;
    FixedText<30> Unit_Code;               // text here, an integer in the receiving line
    FixedText<200> Unit_Name;
    qint32 unit_qty = 0;
    qint32 lpo_qty = 0;
    qint32 received_qty = 0;
    qint32 SL_no = 0;
    qint32 processed_flag = 0;
    double LPO_unit_price = 0;
    double LPO_item_amount = 0;            // lpo_qty * LPO_unit_price
    double LPO_fc_item_amount = 0;         // the one lists, receiving and documents read
    double LPO_item_discount_percent = 0;
    double LPO_item_discount_amount = 0;
    double LPO_FC_item_discount_amount = 0;
    FixedText<10> Proj_No;
    FixedText<20> Account_No;
    double last_update = 0;                // not stored: the insert stamps its own time
    qint32 FOC_flag = 0;
    FixedText<20> Period_Type;
    double LPO_overall_disc = 0;
    double lpo_overall_fc_disc = 0;
    FixedText<20> TaxType;                 // "TAXABLE" or "EXEMPTED"
    FixedText<50> Item_Type;               // line flag ("STOCK_SALES", ...)
    FixedText<50> Item_Part_No;
    FixedText<900> Item_Desc;
    qint32 void_qty = 0;
};

// One received purchase order line (goods_receive_detail); there is no header row.
struct Goods_Receive_Detail_Structure {
    qint32 grn_dtl_id = 0;                 // key
    FixedText<50> GRN_No;                  // "GRN" + grn_dtl_id
    FixedText<50> Item_Code;               // "ITE" + item id
    FixedText<200> Item_Name;
    FixedText<50> Vendor_Item_Code;
    qint32 unit_code = 0;                  // an integer here, text in the order line
    FixedText<200> Unit_Name;
    qint32 unit_qty = 0;
    qint32 grn_qty = 0;
    qint32 sl_no = 0;
    qint32 ordered_balance_qty = 0;
    qint32 POD_SL_no = 0;
    qint32 processed_flag = 0;
    double grn_unit_price = 0;
    double grn_item_amount = 0;
    double grn_fc_item_amount = 0;
    double grn_item_discount_percent = 0;
    double grn_item_discount_amount = 0;
    double grn_fc_item_discount_amount = 0;
    FixedText<50> Proj_No;
    FixedText<50> Account_No;
    double last_update = 0;                // not stored: the insert stamps its own time
    qint32 FOC_flag = 0;
    FixedText<50> Period_Type;
    double grn_overall_disc = 0;
    double grn_overall_fc_disc = 0;
    FixedText<50> TaxType;
    FixedText<50> Item_Type;               // the item's type code "1".."5", not the line flag
    FixedText<100> Item_Part_No;
    FixedText<200> Item_Desc;
    FixedText<50> Vendor_Delivery_No;
    qint32 lpo_detail_id = 0;              // the received order line
    FixedText<50> LPO_No;
    FixedText<300> GRN_Remark;
};

}  // namespace modDataType
