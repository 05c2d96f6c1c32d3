#pragma once
// The credit/debit memo list of one document: the letterhead line, the document's code and
// party, a table of its adjustment rows (date, document, type, balance before, adjusted amount,
// balance after) and the total adjusted. One layout serves invoices and purchase orders on A4 and
// A5; the four named builders only pick the rows and the paper.
//
// Every builder lays the memo out on the engine it is given, finishes it, shows it at the paper's
// zoom and, when printDirect is set, hides the window that shows the engine and prints. It returns
// 0 on every path; a document that does not exist or a database error is logged under the
// builder's tag and draws nothing (the engine keeps what it held).
#include <QString>
#include <vector>

class VedozAzuzov;

namespace modDBE {

// The company key is accepted and not used: the first company row gives the letterhead.
int setReport_CRDR_Invoice_A4(int invoiceId, bool printDirect, VedozAzuzov& report, int companyId);
int setReport_CRDR_Invoice_A5(int invoiceId, bool printDirect, VedozAzuzov& report, int companyId);
int setReport_CRDR_PO_A4(int orderId, bool printDirect, VedozAzuzov& report, int companyId);
int setReport_CRDR_PO_A5(int orderId, bool printDirect, VedozAzuzov& report, int companyId);

// ---- what the memo list shows (read without drawing) ------------------------------------------------
struct CreditDebitMemoRow {
    QString date;        // adj_document_date as stored ("YYYY-MM-DD HH:MM:SS")
    QString documentNo;  // "INV1000", "REC1003", "LPO1000"
    QString type;        // "Credit" or "Debit"
    double before = 0;   // adj_document_amount
    double adjusted = 0; // adj_document_adjusted_amount (negative for a debit memo)
    double after = 0;    // adj_document_bal_amount
};
struct CreditDebitMemoList {
    QString title;         // "Invoice (CR/DR)" or "PO (CR/DR)"
    QString companyName;   // "" when the company settings were never saved
    QString documentCode;  // "INV1000" or "LPO1000"
    QString partyLabel;    // "Customer" or "Vendor"
    QString partyName;
    std::vector<CreditDebitMemoRow> rows;
    double totalAdjusted() const;
};
// The invoice's list: the first row of each receipt taken on it (ascending receipt id), then the
// invoice's own memo rows (ascending adjustment id). 1 read, 0 no such invoice, -1 database error;
// both failures are logged under `tag`.
int readCreditDebitMemoList_Invoice(int invoiceId, CreditDebitMemoList& list, const QString& tag);
// The purchase order's memo rows (ascending adjustment id). Results as above.
int readCreditDebitMemoList_PO(int orderId, CreditDebitMemoList& list, const QString& tag);

}  // namespace modDBE
