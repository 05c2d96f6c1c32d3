#pragma once
// Sales invoices: header rows (sales_invoice_master) and line rows (sales_invoice_detail).
// Writers join the caller's transaction when there is one; alone, each call commits its own change.
#include "records/modDataType_invoice.h"

#include <QImage>
#include <QString>
#include <vector>

namespace modDBE {

// ---- header -----------------------------------------------------------------------------------
// Id for a new invoice: 1000 for an empty table, else one above the highest; 0 on a database error.
int getTheLastInvoiceID();
// Inserts the header (audit line first). 1 stored, 0 failed (nothing stored; id 0 is refused).
int Insert_Sale_Inv_Master(modDataType::Sales_Inv invoice);
// The customer id (Customer_Code after its three-letter prefix, read as a number); 0 when missing.
int getSalesInvoiceMaster_Customer_ID(int invoiceId);
QString getSalesInvoiceMaster_Customer_Name(int invoiceId);  // "" when missing
QString getSalesInvoiceMaster_Comments(int invoiceId);       // "" when missing

// ---- lines --------------------------------------------------------------------------------------
// Id for a new line: 1000 for an empty table, else one above the highest; 0 on a database error.
int getTheLast_Sales_Inv_DTL_ID();
// Stores one line (audit line first). A "RENT_SALES" line sold directly (Delivery_Id 0) books its
// half-hour slots, only after the line itself was stored; line and slots stand or fall together.
// 0 stored, -1 failed (logged; nothing stored).
int Insert_Sale_Inv_Detail(modDataType::Sales_Inv_Detail line);

// ---- paid and balance amounts --------------------------------------------------------------------
double getSalesInvoiceMaster_BalanceAmount(int invoiceId);  // 0 when missing or on an error
double getSalesInvoiceMaster_PaidAmount(int invoiceId);     // Paid_FC_Amount; 0 when missing
// Add a signed amount to the stored value. 1 done, 0 no such invoice, -1 database error.
int Update_Sales_Invoice_Master_Adjust_BalanceAmount(int invoiceId, double amount);
int Update_Sales_Invoice_Master_Adjust_Paid_Amount(int invoiceId, double amount);

// ---- one-field header updates: 1 written, 0 no such invoice, -1 database error ------------------
int Update_Sales_Invoice_Master_Disc_Amount(int invoiceId, double amount);
int Update_Sales_Invoice_Master_Tax_Amount(int invoiceId, double amount);
int Update_Sales_Invoice_Master_Total_Amount(int invoiceId, double amount);
int Update_Sales_Invoice_Master_Disc_Percent(int invoiceId, double percent);
int Update_Sales_Invoice_Master_Tax_Percent(int invoiceId, double percent);
int Update_Sales_Invoice_Master_Balance_Amount(int invoiceId, double amount);
int Update_Sales_Invoice_Master_TaxCode(int invoiceId, const QString& taxGroupId);
int Update_Sales_Invoice_Master_TaxDesc(int invoiceId, const QString& taxDescription);
int Update_Sales_Invoice_Master_Customer_Code_And_Name(int invoiceId, int customerId, const QString& customerName);
int Update_Sales_Invoice_Master_Comments(int invoiceId, const QString& notes);

// ---- header totals after a refund or an added line: 0 done or no such invoice, -1 error ---------
// Writes the ten totals and the record's Balance_Amount.
int Update_Sales_Inovice_Master_After_Refund(modDataType::Sales_Inv invoice);
// Writes the ten totals; the balance moves by the change of the FC total.
int Update_Sales_Invoice_Master_After_Sales_Inv_Detail_Adjust(modDataType::Sales_Inv invoice);

// ---- line lookups and flags ----------------------------------------------------------------------
int getSales_Inv_Detail_FOC_Flag(int lineId);               // -1 no such line, 0 on an error
int getSales_Inv_Detail_Remain_Invoiced_Qty(int lineId);    // Sales_Inv_Qty - Return_Qty; -1, 0 as above
QString getSales_Inv_Detail_Item_Name(int lineId);          // "" when missing or on an error
int Update_Sales_Inv_Detail_FOC_Flag(int lineId, int flag);  // 0 done (or no such line), -1 error
// Adds the quantity to Return_Qty. 0 done, -1 database error.
int Update_Sales_Inv_Detail_ReturnQty(int lineId, int returnedQty);

// ---- refunding a sold line -----------------------------------------------------------------------
enum class RefundClaim {
    Claimed,          // the units are marked refunded on the line
    AlreadyRefunded,  // nothing of the line is left to refund, or it is a refund line: nothing written
    TooMany,          // fewer units are left than asked, or a quantity below 1: nothing written
    NoLine,           // no line has the id: nothing written
    Failed,           // a database error (logged): nothing written
};
// The refund posting's first step, inside its transaction: checks that `quantity` units of the
// line are still there to refund and marks them, so no path refunds a line twice or beyond what
// was sold. A rent line ("RENT_SALES") is refunded once, for at most its quantity: FOC_Flag
// becomes 1 and Return_Qty, the return of the rented item, is kept. Any other line adds the
// quantity to Return_Qty while Sales_Inv_Qty - Return_Qty covers it. `left`, when given, receives
// the units that could be refunded before this claim (0 for a rent line refunded already).
RefundClaim claimSalesInvDetailRefund(int lineId, int quantity, int* left = nullptr);

// ---- loading a saved invoice for the sales screen (the screen fill is in pos/modDBE_invoice_ui.h) -----
// The texts of the sales screen's header controls, formatted as the screen shows them.
struct SalesInvoiceScreenHeader {
    QString lbInv_No, lbInv_Ref_No, lbInv_Date, lbCust_ID, lbCust_Name, lbTaxDesc, lbTaxID, lbTaxRate,
        txtComment, lbDiscAmt, lbSubTotal, lbTotalAmt, lbBalanceAmt, lbTaxAmt, lbDiscRate, lbInv_By_emplyee,
        lbCurrency;
};
// 1 loaded, 0 no such invoice, -1 database error (logged under "modDBE.setSalesInvoiceForm_Master()").
int readSalesInvoiceScreenHeader(int invoiceId, SalesInvoiceScreenHeader& header);
// The stored lines in ascending line id, Item_No without its "ITE" prefix.
// 1 loaded (at least one line), 0 none, -1 database error (logged under "modDBE.setSalesInvoiceForm_Detail()").
int readSalesInvoiceLines(int invoiceId, std::vector<modDataType::Sales_Inv_Detail>& lines);
// The customer's name; "" when missing. False after a database error (logged under
// "modDBE.setSalesInvoiceForm_Customer()").
bool readSalesInvoiceCustomerName(int customerId, QString& name);

// ---- the refund window's contents for one stored line (the window fill is in pos/modDBE_invoice_ui.h) --
struct RefundItemFormData {
    bool lineFound = false;  // the line's controls below are set
    bool itemFound = false;  // txtDesc and imgItem are set
    QString lbInv_No, lbTransactionID, txtBookingID, lbItemType, lbItemID, lbItemName, lbInvoicedQty, txtReturnQty,
        txtUnitPrice, txtDiscAmtPerUnit, txtReturnAmount, txtRentStartDate, txtRentEndDate, txtTaxable,
        txtBookingRef, txtDesc;
    QImage imgItem;  // thumbnail, longer side 180 pixels; null when the item has no picture
};
// 1 when line and item were read; 0 otherwise (database errors logged under "modDBE.setRefundItemForm()").
int readRefundItemForm(int lineId, RefundItemFormData& form);

}  // namespace modDBE
