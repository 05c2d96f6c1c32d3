#pragma once
// The purchase-order fills of windows (GUI library). Each reads through data/modDBE_purchase.h or
// data/modDBE_purchase_updates.h first, then writes the controls.

namespace modDBE {

// The sales screen's purchase-order header controls from a stored order (the vendor's current
// name; the order's creation date in lbInv_Date). No such order or a database error: nothing
// changes. Always 1.
int setPO_Form_Master(int orderId);
// Replaces the rows of lbPO_Detail_List with the order's lines, voided ones included. An order
// without lines, or a database error, leaves the list as it was. Always 1.
int setPO_Form_Detail(int orderId);

// frmPOAddItem from one item: id, name, description, part number, purchase price and one-unit
// total (money text), stock in hand, booked quantity, the taxable box ("TAXABLE" ticks it,
// "EXEMPTED" clears it, anything else leaves it) and the picture (longer side 200 pixels; none
// clears the well). hideFlag 1 hides the dialog first. 1 filled, and 1 when no item has the id (the
// dialog keeps its contents); 0 on a database error.
int setAdd_PO_Item_Form(int itemId, int hideFlag);

// Shows the term in frmSalesInvoice's lbPaymentTermID and lbPaymentTermName (GUI library); the
// labels keep what they showed when the term cannot be read. Returns the read's result.
int setPO_Form_Payment_Terms(int paymentTermId);

}  // namespace modDBE
