#pragma once
// The rows of each report window report, as statements with their bound values: one selection per
// report type serves both its search (the document list or the builder) and its "Send to mail".
// Every typed text, code, id and date label is bound; optional filters are fixed clause texts.
// Core code: no widgets.
#include "data/SqlConnection.h"

#include <QString>
#include <QVariantList>
#include <optional>

namespace ReportSelections {

struct Selection {
    QString sql;  // with ?1, ?2, ... placeholders (what the log shows)
    QVariantList values;
};

// Prepares and binds a selection on the application's connection, ready to read from its first
// row. Invalid when the statement fails; the connection then holds the error.
SqlStatement open(const Selection& s);

// ---- documents -----------------------------------------------------------------------------------

enum class DocumentKind { Invoice, Booking, PurchaseOrder, Receipt };

// "Invoice", "Booking", "Purchase Order", "Receipt" (ignoring case); nothing for another text.
std::optional<DocumentKind> documentKindOf(const QString& text);

struct DocumentSearch {
    Selection count;   // one column "counter"
    Selection select;  // the document's bare number, then its party name (receipts: the paid-to code)
    QString notFound;  // the one-button message when nothing is found
};

// By number (the cleaned text; a text that is not a whole number finds nothing) or by the range of
// last_update between the two SQL date-time labels, both ends included.
DocumentSearch documentSearch(DocumentKind kind, bool byNumber, const QString& number, const QString& from,
                              const QString& to);

// A receipt's paid-to code: "INV" or "BKG" (any letter case) and the document's id.
struct PaidTo {
    DocumentKind kind;
    int id;
};
std::optional<PaidTo> paidToOf(const QString& receiptToCode);

// ---- list reports --------------------------------------------------------------------------------

// Items filtered by family, category, colour and size names ("ALL" or empty: no filter; a name
// that finds no id filters on 0) and the item type name.
Selection itemList(const QString& family, const QString& category, const QString& color, const QString& size,
                   const QString& itemType);
// Rent items by "By Barcode", "By Serial No", "By Part No", "By Item ID", "By Invoice No",
// "By Booking No"; nothing for another mode.
std::optional<Selection> itemReserve(const QString& mode, const QString& text);
// "Full List", "By Company Name", "By Customer Name", "By Email", "By Customer ID".
std::optional<Selection> customerList(const QString& mode, const QString& text);
// "By Invoice No": the returned rental lines of the invoice.
std::optional<Selection> rentReturn(const QString& mode, const QString& text);
// Received lines by "By PO No", "By Item ID", "By Serial No", "By Barcode", "By Part No", or, when
// not byItem, by last_update within the two labels.
std::optional<Selection> purchaseReceive(bool byItem, const QString& mode, const QString& text, const QString& from,
                                         const QString& to);
// Invoice sums per staff member over sales_inv_date within the two labels, for "All" or one user.
Selection endOfShift(const QString& staffName, const QString& from, const QString& to);

// The period labels as seconds.
double dateOf(const QString& sqlDateTime);
// lbDateSelect's day ("YYYY-MM-DD") at 00:00:00.
double dayOf(const QString& sqlDate);

}  // namespace ReportSelections
