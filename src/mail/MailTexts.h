#pragma once
// The plain-text mails that the report window's "Send to mail" puts into the send-mail window.
// Each text is built whole here (recipient, subject, body) from the database; the thin writers of
// modDBE_mailtexts_ui.h then put it into frmSendMail. Core library: no widgets.
//
// Every text shares one frame: the company row, the subject, the nine-line header (company, rule),
// body rows of labelled fields joined by five blanks, and the blocks below. Line end "\n".
#include "reports/documents/DocumentBlocks.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>

class SqlStatement;

namespace MailTexts {

using DocumentBlocks::DocumentRow;

// ---- the frame ----------------------------------------------------------------------------------

// 88 hyphens.
QString rule();
// Labelled fields joined by five blanks, closed by a line end.
QString fieldRow(const QStringList& fields);
// The nine header lines: company name, 16 blanks and the title; address; postal and city; state and
// country; "Email: "; "Phone: ", "   Fax: "; an empty line, the rule, an empty line.
QString header(const DocumentRow& company, const QString& title);
// "Bill To:" and "Ship To:" of a customer row, then an empty line, the rule and an empty line.
QString customerAddressBlock(const DocumentRow& customer);
// "To:" the vendor, "Ship To:" the company, the rule and an empty line.
QString vendorAddressBlock(const DocumentRow& vendor, const DocumentRow& company);
// One receipt: "Receipt ID: " and the id, the date, the medium, the reference (and, for bookings,
// the comment directly after it), the receipt's currency symbol with the amount.
QString receiptLine(const DocumentRow& receipt, bool withComments);
// One adjustment: type, document code, the balances before and after and the adjusted amount
// (magnitudes), and for customer-side rows the status flag.
QString adjustmentLine(const DocumentRow& adjustment, bool withStatus);
// The line under the invoice and booking memos.
QString statusLegend();
// The statistic block: "Item Sold (Non-rental)", the rule, a line per sold item, two empty lines,
// "Item Sold (Rental)", the rule, a line per rented item. Rows carry Item_No, Item_Name and
// Sales_Quality.
QString statisticBlock(const QList<DocumentRow>& sold, const QList<DocumentRow>& rented);

// ---- a built text -------------------------------------------------------------------------------

struct MailText {
    bool write = false;     // false: the send-mail window is left as it was
    bool writesTo = false;  // whether toAddressFld is written
    QString to;
    QString subject;
    QString body;
    int result = 0;  // what the text returns once the window's fields are written
};

// The reads of one text under its log tag. Values are bound to ?1, ?2, ... A failed statement is
// logged ("SQL: " and the statement first when asked, then the database error) and the read fails.
class MailReader {
public:
    explicit MailReader(QString tag, bool logStatement = false);
    const QString& tag() const { return tag_; }
    // The first column of the first row; -1 after an error.
    qint64 count(const QString& sql, const QVariantList& values);
    // The first row, or an empty row when there is none. False after an error.
    bool readFirst(const QString& sql, const QVariantList& values, DocumentRow& row);
    // Every row in the order returned. False after an error.
    bool readRows(const QString& sql, const QVariantList& values, QList<DocumentRow>& rows);
    // The first column of the first row as a number (NULL and no row read 0). False after an error.
    bool readSum(const QString& sql, const QVariantList& values, double& sum);
    // The first company row; an empty row when there is none. False after an error.
    bool readCompany(DocumentRow& company);
    // The rows of a result set handed over, from the row it stands before to its end. False when
    // the set reports an error.
    bool readSet(SqlStatement& set, QList<DocumentRow>& rows);

private:
    void logFailure(const QString& sql, const QVariantList& values) const;
    QString tag_;
    bool logStatement_;
};

// The customer's address for the To field: empty when the customer row is missing or the lookup
// fails, never the lookup's failure text.
QString customerAddress(const DocumentRow& customer);

// ---- the documents ------------------------------------------------------------------------------

// Order acknowledgments: heading, address block, three lines per document line, the totals. Written
// with result 1; a missing document or a database error leaves the window alone (result 0).
MailText invoiceOrder(int invoiceId);
MailText bookingOrder(int bookingId);
MailText purchaseOrder(int purchaseOrderId);
// The same with the receipts paid to the document after an empty line.
MailText invoiceOrderWithReceipts(int invoiceId);
MailText bookingOrderWithReceipts(int bookingId);

// Receipt acknowledgments: heading, address block, one line per receipt. Result 1 when written.
MailText invoiceReceipts(int invoiceId);
MailText bookingReceipts(int bookingId);

// Credit/debit memos (result 0 on every path). A missing invoice or booking gives an empty subject
// and the legend; a missing purchase order empty subject and body. The To field is not written.
MailText invoiceMemos(int invoiceId);
MailText bookingMemos(int bookingId);
MailText purchaseOrderMemos(int purchaseOrderId);

// ---- the lists ---------------------------------------------------------------------------------
// Each takes the result set of the report window's search (read to its end), writes subject and
// body (result 0) and leaves the To field. A database error while the company row, the set or a
// statement of the text is read is logged under the text's tag and leaves the window alone.

// A row per item: id, name, family and category names, colour and size names (list 1) or serial
// and barcode (list 2), quantity in hand, booked quantity, part number. Names looked up anew.
MailText itemList1(SqlStatement& items);
MailText itemList2(SqlStatement& items);
// A row per customer: id, company, name, phone, fax, e-mail.
MailText customerList(SqlStatement& customers);
// A row per open rental of each item: its invoice lines not returned, then its booking lines not
// invoiced.
MailText itemReserveList(SqlStatement& items);
// A row per returned rental line.
MailText rentReturnList(SqlStatement& returns);
// A row per received purchase order line.
MailText goodsReceiveList(SqlStatement& received);

// ---- the period reports and statistics -----------------------------------------------------------
// Each reads through the data helper of its printed report and writes subject and body (result 0),
// leaving the To field. Dates are date seconds. A failing statement is logged under the text's tag
// and leaves the window alone.

// A row per sales invoice line of the day, then the four sums of the day; the line totals and sums
// carry their sign.
MailText endOfDay(double day);
// The eight figures of the income statement of the period (both ends to the second).
MailText incomeStatement(double from, double to);
// A row per staff member of the per-staff sums that the report search opened (read to its end).
MailText endOfShift(SqlStatement& staffSums, double from, double to);
// The items sold and rented over the whole days from the first through the last.
MailText salesStatistic(double from, double to);
// The same for one customer, below a line with the customer's name.
MailText clientSalesStatistic(double from, double to, int customerId);

}  // namespace MailTexts
