#pragma once
// The credit/debit memos of an invoice, a booking and a purchase order on every paper, built from
// the document blocks (DocumentBlocks.h, DocumentBlocks_memo.h): the letterhead with the memo's
// title, number and date, the adjustment table and, on customer memos, the status legend.
//
// Rows: the invoice memo lists the first adjustment row of each receipt of the invoice (ascending
// receipt id), then the invoice's own rows; the booking memo its own rows, then its receipts'
// first rows; the purchase order memo its vendor adjustments. Rows of one code come in ascending
// adjustment id; a receipt without an adjustment row adds nothing.
//
// Every builder lays the memo out on the engine it is given, finishes it, shows it at the paper's
// zoom and, when printDirect is set, hides the preview window and prints. It returns 0 on every
// path. The company id is accepted and not read: the logo is company 100's, the letterhead the
// first company row. A missing document logs "AR_Adjustment_Master not found with Invoice ID: "
// (or "... with Booking ID: ", "AP_Adjustment_Master not found with PO ID: ") and the id; a
// database error logs the statement and the error. Everything is read before the page is started,
// so on both paths the engine keeps what it held.
#include <QString>

class VedozAzuzov;

namespace modDBE {

int setReport_CRDR_Invoice_A4(int invoiceId, bool printDirect, VedozAzuzov& report, int companyId);
int setReport_CRDR_Invoice_A5(int invoiceId, bool printDirect, VedozAzuzov& report, int companyId);
int setReport_CRDR_Invoice_72(int invoiceId, bool printDirect, VedozAzuzov& report, int companyId);
int setReport_CRDR_Invoice_60(int invoiceId, bool printDirect, VedozAzuzov& report, int companyId);

int setReport_CRDR_Booking_A4(int bookingId, bool printDirect, VedozAzuzov& report, int companyId);
int setReport_CRDR_Booking_A5(int bookingId, bool printDirect, VedozAzuzov& report, int companyId);
int setReport_CRDR_Booking_72(int bookingId, bool printDirect, VedozAzuzov& report, int companyId);
int setReport_CRDR_Booking_60(int bookingId, bool printDirect, VedozAzuzov& report, int companyId);

int setReport_CRDR_PO_A4(int orderId, bool printDirect, VedozAzuzov& report, int companyId);
int setReport_CRDR_PO_A5(int orderId, bool printDirect, VedozAzuzov& report, int companyId);
int setReport_CRDR_PO_72(int orderId, bool printDirect, VedozAzuzov& report, int companyId);
int setReport_CRDR_PO_60(int orderId, bool printDirect, VedozAzuzov& report, int companyId);

// The report window reaches these through ReportBuilders (memoInvoice, memoBooking,
// memoPurchaseOrder); the memo window calls the A4 and A5 builders by the company's paper.

}  // namespace modDBE
