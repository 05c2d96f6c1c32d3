#pragma once
// The sales invoice and the invoice with its receipts on every paper, each built from the
// document blocks (DocumentBlocks.h).
//
// Every builder lays the document out on the engine it is given, finishes it, shows it at the
// paper's zoom and, when printDirect is set, hides the preview window and prints. It returns 0 on
// every path. The company id is accepted and not read: the logo is company 100's, the letterhead
// the first company row. A missing invoice logs "Sales_Invoice_Master not found with ID: " + id,
// an invoice without lines draws nothing, and a database error logs the statement and the error;
// the engine is untouched in all three cases. A database error while the receipts are read
// leaves the report unfinished: it is never shown or printed.
#include <QString>

class VedozAzuzov;

namespace modDBE {

int setReport_Invoice_A4(int invoiceId, bool printDirect, VedozAzuzov& report, int companyId);
int setReport_Invoice_A5(int invoiceId, bool printDirect, VedozAzuzov& report, int companyId);
int setReport_Invoice_72(int invoiceId, bool printDirect, VedozAzuzov& report, int companyId);
int setReport_Invoice_60(int invoiceId, bool printDirect, VedozAzuzov& report, int companyId);

int setReport_InvoiceWithReceipt_A4(int invoiceId, bool printDirect, VedozAzuzov& report, int companyId);
int setReport_InvoiceWithReceipt_A5(int invoiceId, bool printDirect, VedozAzuzov& report, int companyId);
int setReport_InvoiceWithReceipt_72(int invoiceId, bool printDirect, VedozAzuzov& report, int companyId);
int setReport_InvoiceWithReceipt_60(int invoiceId, bool printDirect, VedozAzuzov& report, int companyId);

using DocumentBuilder = int (*)(int documentId, bool printDirect, VedozAzuzov& report, int companyId);

// The builder of a sales document kind on a paper, for the report window and checkout:
// kind "Invoice" or "Invoice With Receipt", paper "A4", "A5", "72mm" or "60mm" (letter case
// ignored). nullptr for anything else.
DocumentBuilder salesInvoiceBuilderFor(const QString& kind, const QString& paper);

}  // namespace modDBE
