#pragma once
// Goods receiving: one goods_receive_detail row per received purchase-order line ("GRN" + its id;
// there is no header row), the received quantity of the line, the goods-receiving window's list
// and item panel, and the settlement of one line as one transaction.
#include "records/modDataType_purchase.h"

#include <QImage>
#include <QString>
#include <QStringList>
#include <vector>

namespace modDBE {

// ---- goods receiving lines ----------------------------------------------------------------------
// Writes the row from the record (taken by value). item_name and grn_remark are stored cleaned
// (apostrophes to blanks, trimmed); last_update is the moment of the insert. 1 written; 0 on a
// database error (logged under "modDBE.Insert_Goods_Receive_Detail()") and for an id of 0.
int Insert_Goods_Receive_Detail(modDataType::Goods_Receive_Detail_Structure line);
// 1000 for an empty table, else the highest grn_dtl_id + 1; 0 on a database error (logged).
int getTheLast_Goods_Receive_Detail_ID();
// Adds the quantity to received_qty of the line. 1 written; 0 when no line has the id (nothing
// changes) or on a database error (logged).
int Update_LPO_Detail_Received_Qty(int lpoDetailId, int quantity);
// The purchase order id of the line: its lpo_no less "LPO". 0 for an unknown line (not logged)
// and on a database error (logged).
int getLPO_Master_ID_From_LPO_Detail(int lpoDetailId);

// ---- the goods-receiving window: loading ----------------------------------------------------------
// The twelve cells of a line-list row: line id, order number and item id (bare numbers), part
// number, item name, description, quantity, price and amount (plain numbers; the amount is
// LPO_fc_item_amount), tax type, line flag, and the status "Void", "Settled" or "Pending".
// Every line of order "LPO" + id, in line id order. 1 read (at least one line); 0 when the order
// has no lines; -1 on a database error (logged under "modDBE.setPurchaseReceive_LPO_Detail_List()").
int readPurchaseReceive_LPO_Detail_List(int orderId, std::vector<QStringList>& rows);
// One line as such a row. 1 read; 0 no such line; -1 on a database error (logged under
// "modDBE.setPurchaseReceive_LPO_Detail_List_LPO_DTL_ID()").
int readPurchaseReceive_LPO_Detail_Row(int lpoDetailId, QStringList& row);
// What the item panel shows of one line.
struct PurchaseReceiveItemInfo {
    QString lbLPO_DTL_ID;  // the line id
    QString lbItemDesc;    // item_desc
    QString lbItem_ID;     // item_code less "ITE"
    QString lbItem_Type;   // the line flag
    QImage picture;        // the item's picture, 180 pixels on its longer side; null when none
};
// 1 read; 0 no such line; -1 on a database error (logged under "modDBE.setPurchaseReceive_Item_Info()").
int readPurchaseReceive_Item_Info(int lpoDetailId, PurchaseReceiveItemInfo& info);
// The item's vendor_item_code; "" for an unknown item; "0" on a database error (logged under
// "modDBE.getProduct_Vendor_Item_Code()").
QString getProduct_Vendor_Item_Code(int itemId);
// The window's fills are in backoffice/modDBE_goodsreceive_ui.h.

// ---- settling one line ----------------------------------------------------------------------------
// What the window hands over for the line shown in its item panel.
struct PurchaseReceiveSettle {
    int lpoDetailId = 0;       // lbLPO_DTL_ID
    QString itemIdText;        // lbItem_ID: the item id without "ITE"
    QString itemDesc;          // lbItemDesc
    QString vendorDeliveryNo;  // txtVendorDeliveryCode
    QString remark;            // txtGRN_Remark
    QImage picture;            // ImageWell1: the picture of each new rent unit
    bool withStock = true;     // "Settle"; false: "Settle without stock maintain"
};
enum class SettleResult {
    Done,            // every row written, in one transaction
    AlreadySettled,  // the line's received quantity is not 0, or no line has the id: nothing written
    Failed,          // a database error (logged): nothing written
};
// Settles the line whole and at once, in one transaction: the goods-receiving row, the line's
// received quantity raised to its ordered quantity, the item's quantity still on order, and for
// withStock the stock: a stock item ("1") gets one "IN" unit per unit received and its stock
// figures recomputed; a rent item ("3") takes the first unit ever received itself and every other
// unit becomes an item row of its own with one "IN" unit. Any failure rolls everything back, so a
// line is never settled twice and never half. `line` receives the stored goods-receiving record.
SettleResult settlePurchaseReceiveLine(const PurchaseReceiveSettle& request,
                                       modDataType::Goods_Receive_Detail_Structure& line);

}  // namespace modDBE
