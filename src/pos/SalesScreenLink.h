#pragma once
// What the settlement windows (payment, refund, invoice search list) read from and write to the
// sales screen, in one place: its customer labels, its invoice line list and totals, and the
// reloads of a stored document. GUI library.
#include "records/modDataType_booking.h"
#include "records/modDataType_invoice.h"

#include <QString>

namespace SalesScreenLink {

struct Customer {
    QString id;    // lbCust_ID: the customer id without its "CUC" prefix
    QString name;  // lbCust_Name
};
Customer customer();

// The stored invoice again: header labels, line list, taxable subtotal (`work`: a scratch record).
void reloadInvoice(int invoiceId, const modDataType::Sales_Inv_Detail& work);
// The stored booking again: header labels, line list, taxable subtotal (`work`: a scratch record).
void reloadBooking(int bookingId, const modDataType::Bkg_Detail& work);
// The stored invoice header only (the line list stays).
void reloadInvoiceHeader(int invoiceId);

// ---- the invoice line list and its totals ----
// Appends the line as the last row of lbInv_Detail; returns its row.
int appendInvoiceLine(const modDataType::Sales_Inv_Detail& line);
void removeInvoiceLine(int row);
// Recomputes subtotal, discount, taxable subtotal, tax and total from the rows of lbInv_Detail.
void recomputeInvoiceTotals();

struct InvoiceTotals {
    double subTotal = 0;   // lbSubTotal
    double discAmt = 0;    // lbDiscAmt
    double taxAmt = 0;     // lbTaxAmt
    double totalAmt = 0;   // lbTotalAmt
    double discRate = 0;   // lbDiscRate
    double taxRate = 0;    // lbTaxRate
};
InvoiceTotals invoiceTotals();
void setBalanceText(const QString& text);  // lbBalanceAmt
QString balanceText();

}  // namespace SalesScreenLink
