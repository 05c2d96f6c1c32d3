#pragma once
// The booking (printed as a quotation) and the booking with its receipts (its deposits) on every
// paper, each built from the document blocks (DocumentBlocks.h, DocumentBlocks_booking.h).
//
// Every builder lays the document out on the engine it is given, finishes it, shows it at the
// paper's zoom and, when printDirect is set, hides the preview window and prints. It returns 0 on
// every path. The company id is accepted and not read: the logo is company 100's, the letterhead
// the first company row. A missing booking logs "Booking_Master not found with ID: " + id, a
// booking without lines draws nothing, and a database error logs the statement and the error;
// the engine is untouched in all three cases. A database error while the receipts are read
// leaves the report unfinished: it is never shown or printed.
#include "reports/documents/SalesInvoiceDocuments.h"

#include <QString>

class VedozAzuzov;

namespace modDBE {

int setReport_Booking_A4(int bookingId, bool printDirect, VedozAzuzov& report, int companyId);
int setReport_Booking_A5(int bookingId, bool printDirect, VedozAzuzov& report, int companyId);
int setReport_Booking_72(int bookingId, bool printDirect, VedozAzuzov& report, int companyId);
int setReport_Booking_60(int bookingId, bool printDirect, VedozAzuzov& report, int companyId);

int setReport_BookingWithReceipt_A4(int bookingId, bool printDirect, VedozAzuzov& report, int companyId);
int setReport_BookingWithReceipt_A5(int bookingId, bool printDirect, VedozAzuzov& report, int companyId);
int setReport_BookingWithReceipt_72(int bookingId, bool printDirect, VedozAzuzov& report, int companyId);
int setReport_BookingWithReceipt_60(int bookingId, bool printDirect, VedozAzuzov& report, int companyId);

// The builder of a booking document kind on a paper, for the report window and checkout:
// kind "Booking" or "Booking With Receipt", paper "A4", "A5", "72mm" or "60mm" (letter case
// ignored). nullptr for anything else.
DocumentBuilder bookingBuilderFor(const QString& kind, const QString& paper);

}  // namespace modDBE
