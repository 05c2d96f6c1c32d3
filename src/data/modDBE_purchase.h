#pragma once
// Purchase orders: header rows (LPO_master), line rows (LPO_Detail) and the quantity on order of
// items. Writers join the caller's transaction when there is one; alone, each call commits its own
// change. The window fills are in pos/modDBE_purchase_ui.h.
#include "records/modDataType_purchase.h"

#include <QImage>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace modDBE {

// ---- headers ----------------------------------------------------------------------------------------
// Id for a new order: 1000 for an empty table, else one above the highest; 0 on a database error.
int getTheLast_PO_Master_ID();
// Stores a new header (audit line first); LPO_Date, LPO_Due_Date and last_update are the moment of
// the insert. 1 stored, 0 failed (logged; nothing stored; id 0 is refused).
int Insert_LPO_Master(modDataType::LPO_Master_Structure order);
// Rewrites the header whose id is the record's LPO_identity (not its code, creation date, invoiced
// flag or amount paid); LPO_Date and LPO_Due_Date become the moment of the rewrite.
// 1 written, 0 no such order or failed (logged).
int Update_PO_Master(modDataType::LPO_Master_Structure order);
// Vendor code "VEC" + vendor id and the vendor name as given. 1 written, 0 no such order, -1 error.
int Update_PO_Master_Vendor_Code_And_Name(int orderId, int vendorId, const QString& vendorName);

// ---- lines ----------------------------------------------------------------------------------------------
// Id for a new line: 1000 for an empty table, else one above the highest; 0 on a database error.
int getTheLast_PO_Detail_ID();
// Stores one line (audit line first); last_update is the moment of the insert.
// 1 stored, 0 failed (logged; nothing stored; id 0 is refused).
int Insert_LPO_Detail(modDataType::LPO_Detail_Structure line);

// ---- quantity on order ------------------------------------------------------------------------------------
// The item's quantity on order: the sum over its lines of ordered less received less voided, a
// line never counting below 0. 1 read (0 when there are no lines); -1 on a database error, logged
// under `tag` (the statement with the item code, then the error), quantity untouched.
int readQuantityOnOrder(int itemId, const QString& tag, int& quantity);
// The same figure; 0 when nothing is on order and on a database error (logged under
// "modDBE.getProduct_Purchase_Order_Qty()"). A caller that stores it checks the error first.
int getProduct_Purchase_Order_Qty(int itemId);
// Overwrites the item's purchase_order_qty; the audit line follows a successful write only.
// 1 written, 0 no such item or a database error (logged).
int Update_Item_Master_Purchase_Order_Qty_Direct(int itemId, int quantity);

// ---- loading a stored order for the sales screen and the line dialog ----------------------------------
// The texts of the sales screen's purchase-order header controls, formatted as the screen shows them.
struct POScreenHeader {
    QString lbPO_No, lbVendor_No, lbVendor_Name, lbPaymentTermID, lbPaymentTermName, lbInv_Date, txtComment,
        lbTaxID, lbTaxDesc, lbTaxRate, lbTaxAmt, lbSubTotal, lbDiscRate, lbDiscAmt, lbTotalAmt, lbBalanceAmt,
        lbCurrency;
};
// 1 read, 0 no such order, -1 database error (logged under "modDBE.setPO_Form_Master()").
int readPOScreenHeader(int orderId, POScreenHeader& header);
// The order's lines as the eleven cells of lbPO_Detail_List (line id, order code, item id, part
// number, item name, description, quantity, price, amount, tax type, line flag), voided lines
// included. 1 read (at least one line), 0 none, -1 database error (logged under
// "modDBE.setPO_Form_Detail()").
int readPOLines(int orderId, std::vector<QStringList>& rows);
// What the purchase-order line dialog shows of one item.
struct AddPOItemForm {
    QString txtItemID, txtItemName, txtItemDesc, txtPartNo, txtPurchasePrice, txtTotalAmount, txtInHandQty,
        txtBookedQty;
    std::optional<bool> taxable;  // none: the tax type is neither "TAXABLE" nor "EXEMPTED"
    QImage picture;               // longer side 200 pixels; null when the item has no readable picture
};
// 1 read, 0 no such item, -1 database error (logged under "modDBE.setAdd_PO_Item_Form()").
int readAddPOItemForm(int itemId, AddPOItemForm& form);

}  // namespace modDBE
