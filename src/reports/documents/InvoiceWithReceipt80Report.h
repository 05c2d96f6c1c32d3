#pragma once
// The invoice with its receipts on the 80 mm receipt roll.
class VedozAzuzov;

namespace modDBE {

// Lays the invoice out on the engine, finishes it, shows it at 100 % and, when printDirectly is
// set, hides the window showing the engine and prints. The company id is not read (row 100 is).
// Always 0. A missing invoice is logged and draws nothing; an invoice without lines draws nothing.
int setReport_InvoiceWithReceipt_72(int invoiceId, bool printDirectly, VedozAzuzov& report, int companyId);

}  // namespace modDBE
