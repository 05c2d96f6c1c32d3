#pragma once
// Item records: the item row, its opening balance and a favourite.
#include "records/FixedText.h"

#include <QtGlobal>

namespace modDataType {

// One item (item_master). The picture is not part of the record.
struct Item_Master_Structure {
    qint32 Item_ID = 0;                    // key
    FixedText<50> Item_Barcode;
    FixedText<50> Item_Code;               // "ITE" + Item_ID
    FixedText<400> Item_Name;
    qint32 Rel_item_group_no = 0;          // id of the item this one was first made from (own id for a new item)
    FixedText<30> Rel_Item_Group;
    FixedText<30> Item_Type;               // "1" stock .. "5" miscellaneous; "3" marks a rent item
    qint32 category_code = 0;              // 0 = no category
    FixedText<30> Category_Name;
    FixedText<50> Part_No;
    qint32 stock_in_hand = 0;
    double stock_amount = 0;
    qint32 purchase_order_qty = 0;
    qint32 sales_order_qty = 0;
    qint32 reorder_qty = 0;
    qint32 reorder_level = 0;
    qint32 base_qty = 0;
    double average_cost = 0;
    double landed_cost = 0;
    double prv_average_cost = 0;
    double prv_landed_cost = 0;
    qint32 sales_flag = 0;
    qint32 commission_flag = 0;
    qint32 inactive_flag = 0;              // 1 = on hold
    FixedText<500> Item_Desc;
    qint32 Opening_qty = 0;
    qint32 sold_qty = 0;
    FixedText<30> Cash_Sales_Account_No;
    FixedText<30> Sales_Account_No;
    FixedText<30> Inventory_Account_No;
    FixedText<30> COGS_Account_No;
    FixedText<30> Pur_Variance_Account_No;
    FixedText<30> Vendor_Item_Code;
    double opening_amount = 0;
    FixedText<30> Item_OB_No;
    FixedText<30> Costing_Type;            // "FIFO", "LIFO" or "AVERAGE"
    FixedText<30> Vendor_Code;
    qint32 allow_delete_flag = 0;
    qint32 expiry_flag = 0;                // 1 = used goods
    double Last_Update = 0;                // the inserts store it; the update stamps its own time
    FixedText<30> Company_Prefix;
    FixedText<30> Pur_Accrual_Account_No;
    FixedText<30> FOC_Account_No;
    qint32 Allow_editing = 0;
    FixedText<30> SubType;
    FixedText<200> Description;
    qint32 Rent_flag = 0;                  // always 0, rent items too: use Item_Type
    FixedText<30> GoodsWithCust_Account_No;
    FixedText<30> RentalInv_Account_No;
    FixedText<30> CashRentalSales_Account_No;
    FixedText<30> CreditRentalSales_Account_No;
    qint32 Discount = 0;
    FixedText<30> PurchaseDiscount_Account_No;
    FixedText<30> TaxType;                 // "TAXABLE" or "EXEMPTED"
    double sellingPrice = 0;
    qint32 Booked_Qty = 0;
    qint32 color_code = 0;                 // 0 = no colour
    FixedText<30> Color_Name;
    qint32 size_code = 0;                  // 0 = no size
    FixedText<30> Size_Name;
    double PO_cost = 0;
    FixedText<50> Item_Serial;
    qint32 item_void = 0;                  // 1 = marked as deleted
    qint32 family_code = 0;                // 0 = no family
    FixedText<30> Family_Name;
    double Min_Selling_Price = 0;          // getProduct_Master_Structure_Copy leaves it as it was
};

// One item's opening balance (item_OB); only updated, found by Item_Code.
struct Item_OB_Structure {
    FixedText<30> Item_Code;               // "ITE" + item id
    FixedText<50> Item_Name;               // no column: never stored
    qint32 Opening_qty = 0;
    double Opening_Price = 0;
    double Opening_Amount = 0;
    double Last_Update = 0;
};

// One favourite item (item_favorite_master).
struct Item_Favorite_Master_Structure {
    qint32 item_favorite_Id = 0;           // key
    qint32 item_id = 0;
    FixedText<50> Item_Code;               // "ITE" + item id
    double Last_Update = 0;                // not read: the insert stamps its own time
};

}  // namespace modDataType
