#pragma once
// Purchase orders after they are saved: the quantities of one line (LPO_Detail), the item's
// quantity still on order, one-figure updaters of the header (LPO_master), header lookups and the
// payment term shown on the sales screen's purchase-order panel.
//
// Writers join the caller's transaction when there is one; alone, each call commits its own
// change. Every value reaches SQL as a bound parameter.
#include <QString>

namespace modDBE {

// ---- line quantities ----------------------------------------------------------------------------
// Set void_qty (replaced, not added) / item_type (exactly as passed) of the line.
// 1 written; 0 no such line (nothing logged); -1 database error: logged under the function's tag,
// then a second line under the tag + " SQL: " with the count statement and the line id.
int Update_PO_Detail_Void_Qty_Direct(int lpoDetailId, int quantity);
int Update_PO_Detail_Item_Type(int lpoDetailId, const QString& itemType);
// One column of the line; -1 (-1.0) for a missing line (not logged) and for a database error
// (logged under the function's tag). The amount is LPO_fc_item_amount.
int getLPO_Detail_Received_Qty(int lpoDetailId);
int getLPO_Detail_Void_Qty(int lpoDetailId);
int getLPO_Detail_LPO_Qty(int lpoDetailId);
double getLPO_Detail_Unit_Price(int lpoDetailId);
double getLPO_Detail_Item_Amount(int lpoDetailId);

// ---- quantity still on order ----------------------------------------------------------------------
// The item's quantity on order, the same figure as getProduct_Purchase_Order_Qty (ordered less
// received less voided per line, never below 0). 1 read (0 when there are no lines); -1 on a
// database error (logged under "modDBE.getProduct_Remain_Purchase_Order_Qty()": the statement
// with the item code, then the error), quantity untouched.
int readProduct_Remain_Purchase_Order_Qty(int itemId, int& quantity);
// The same sum; 0 when nothing is on order and on a database error. Never store this result:
// a failed read would zero the item's figure. Use Refresh_Item_Master_Purchase_Order_Qty.
int getProduct_Remain_Purchase_Order_Qty(int itemId);
// Stores the sum as the item's purchase_order_qty only when it could be read. 1 stored; 0 no such
// item; -1 the sum or the write failed (logged; the stored figure unchanged).
int Refresh_Item_Master_Purchase_Order_Qty(int itemId);

// ---- header updaters ---------------------------------------------------------------------------------
// Each sets one figure of the order (and its foreign-currency twin where there is one).
// 1 written; 0 no order has the id (nothing logged); -1 database error: logged under the member's
// tag, then under the tag + " SQL: " with "select count(*) counter from LPO_master where
// LPO_identity=" and the id.
int Update_PO_Master_SubTotal(int orderId, double value);         // lpo_subtotal, lpo_fc_subtotal
int Update_PO_Master_Disc_Amount(int orderId, double value);      // lpo_discount_amount, lpo_fc_discount_amount
int Update_PO_Master_Tax_Amount(int orderId, double value);       // LPO_TaxAmount
int Update_PO_Master_Total_Amount(int orderId, double value);     // LPO_total_amount, LPO_fc_total_Amount
int Update_PO_Master_Disc_Percent(int orderId, double value);     // lpo_discount_percent
int Update_PO_Master_Tax_Percent(int orderId, double value);      // LPO_taxRate
int Update_PO_Master_Balance_amount(int orderId, double value);   // balance_amount
int Update_PO_Master_TaxCode(int orderId, const QString& value);  // taxcode, as passed
int Update_PO_Master_TaxDesc(int orderId, const QString& value);  // taxDescription, as passed
// LPO_comments: apostrophes to blanks, trimmed.
int Update_PO_Master_Comments(int orderId, const QString& value);
// Add the amount to the stored figure (an empty figure counts as 0).
int Update_PO_Master_Paid_To_Vendor_Amount_Adjust(int orderId, double amount);  // paid_To_Vendor_Amt
int Update_PO_Master_Balance_amount_Adjust(int orderId, double amount);         // balance_amount

// ---- header lookups ----------------------------------------------------------------------------------
// A missing order and a database error (logged under the function's tag) give the fallback.
double getLPO_Master_Paid_To_Vendor_Amount(int orderId);  // 0
QString getLPO_Master_Vendor_Name(int orderId);          // "N/A"; also for an empty name
int getLPO_Master_Vendor_ID(int orderId);                // 0; vendor_code less "VEC", as a number
QString getLPO_Master_Comments(int orderId);             // ""

// ---- payment term panel --------------------------------------------------------------------------------
// The payment term as the panel shows it. 1 read; 0 unless exactly one term has the id; -1 on a
// database error (logged under "modDBE.setPO_Form_Payment_Terms()").
int readPO_Form_Payment_Terms(int paymentTermId, QString& idText, QString& name);
// The panel's fill is in pos/modDBE_purchase_ui.h.

}  // namespace modDBE
