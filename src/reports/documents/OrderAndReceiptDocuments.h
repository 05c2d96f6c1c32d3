#pragma once
// The purchase order on every paper and the official receipts of an invoice's and a booking's
// payments on every paper, each built from the document blocks (DocumentBlocks.h,
// DocumentBlocks_orders.h).
//
// Every builder lays the document out on the engine it is given, finishes it, shows it at the
// paper's zoom and, when printDirect is set, hides the preview window and prints. It returns 0 on
// every path. The company id is accepted and not read: the logo is company 100's, the letterhead
// the first company row (empty texts without one). Before anything is drawn:
// - a missing document logs "PO_Master not found with ID: ", "Sales_Invoice_Master not found with
//   ID: " or "Booking_Master not found with ID: " and the id;
// - an order without lines, and an invoice or booking without receipts, draw nothing and log nothing;
// - a database error on any read logs the statement and the error.
// The engine is untouched in all these cases.
#include <QString>

class VedozAzuzov;

namespace modDBE {

int setReport_PO_A4(int orderId, bool printDirect, VedozAzuzov& report, int companyId);
int setReport_PO_A5(int orderId, bool printDirect, VedozAzuzov& report, int companyId);
int setReport_PO_72(int orderId, bool printDirect, VedozAzuzov& report, int companyId);
int setReport_PO_60(int orderId, bool printDirect, VedozAzuzov& report, int companyId);

int setReport_Receipt_Invoice_A4(int invoiceId, bool printDirect, VedozAzuzov& report, int companyId);
int setReport_Receipt_Invoice_A5(int invoiceId, bool printDirect, VedozAzuzov& report, int companyId);
int setReport_Receipt_Invoice_72(int invoiceId, bool printDirect, VedozAzuzov& report, int companyId);
int setReport_Receipt_Invoice_60(int invoiceId, bool printDirect, VedozAzuzov& report, int companyId);

int setReport_Receipt_Booking_A4(int bookingId, bool printDirect, VedozAzuzov& report, int companyId);
int setReport_Receipt_Booking_A5(int bookingId, bool printDirect, VedozAzuzov& report, int companyId);
int setReport_Receipt_Booking_72(int bookingId, bool printDirect, VedozAzuzov& report, int companyId);
int setReport_Receipt_Booking_60(int bookingId, bool printDirect, VedozAzuzov& report, int companyId);

}  // namespace modDBE
