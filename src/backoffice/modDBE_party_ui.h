#pragma once
// The customer and vendor fills of windows (GUI library). Each reads through data/modDBE_party.h
// first, then writes the controls.

namespace modDBE {

// Fills frmCustomerCard with the row (GUI library). 1 filled or no such row (card untouched);
// 0 on a database error (card untouched).
int setCustomer_Master_Form(int customerId);
// Fill frmVendorMaster / the purchase-order panel of frmSalesInvoice (GUI library). 1 filled, and 1
// with nothing written when no row has the id; 0 on a database error (nothing written).
int setVendorMaster_Form(int vendorId);
int setPO_Form_Vendor(int vendorId);

}  // namespace modDBE
