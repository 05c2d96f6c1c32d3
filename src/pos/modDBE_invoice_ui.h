#pragma once
// The invoice fills of windows (GUI library): a saved invoice on the sales screen and one line in
// the refund window. Each reads through modDBE_invoice.h first, then writes the controls.
#include "records/modDataType_invoice.h"

namespace modDBE {

// The sales screen's header controls from a saved invoice. 1 shown, or no such invoice (nothing
// changes); 0 after a database error (nothing changes).
int setSalesInvoiceForm_Master(int invoiceId);
// Replaces the rows of lbInv_Detail with the invoice's stored lines; an invoice without lines or a
// database error leaves the list as it was. No total is recomputed. 1 replaced, 0 otherwise.
// The working record is not used: every line is read into a record of its own.
int setSalesInvoiceForm_Detail(int invoiceId,
                               modDataType::Sales_Inv_Detail workingRecord = modDataType::Sales_Inv_Detail());
// lbCust_ID and lbCust_Name of the open document from a customer ("" as name when none).
int setSalesInvoiceForm_Customer(int customerId);

// The refund window from one stored line and its item. 1 when both were found; 0 otherwise (a
// missing line changes nothing, a missing item leaves txtDesc and imgItem as they were).
int setRefundItemForm(int lineId);

}  // namespace modDBE
