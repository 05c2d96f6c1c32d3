#pragma once
// Document blocks of the purchase order and of the official receipts (see DocumentBlocks.h for
// the frame, the cells and the shared blocks). Like the shared blocks, every block here sets all
// sixteen keys of each cell it writes.
#include "reports/documents/DocumentBlocks.h"

namespace DocumentBlocks {

// ---- purchase orders ------------------------------------------------------------------------------

// One purchase order line as stored; a voided line keeps its quantity and amounts.
struct OrderLine {
    QString itemCode;  // "ITE1000"
    QString partNo;
    QString description;
    QString itemType;  // "STOCK_SALES", "REFUND_STOCK_SALES", ...
    int quantity = 0;
    double unitPrice = 0;
    double amount = 0;
};
// The description as printed: " (Void)" after it when the line flag begins with "REFUND".
QString orderLineDescription(const OrderLine& line);

// The vendor ("To") beside the shop itself ("Ship To"), two 85 mm columns, then a 2 mm break.
// A4: a label row over name, address, postal and city, country. A5: the labels stand before
// the names, four rows.
enum class OrderPartyForm { A4, A5 };
void orderPartyBlock(DocumentFrame& frame, const DocumentRow& vendor, const DocumentRow& company,
                     OrderPartyForm form);

// Sheets: ID, Part No, Description, Qty, Unit/Period Price, Price in 15, 30, 55, 9, 32 and 29 mm,
// grey and white columns; the heading boxed, the first line row alone with a top border; prices
// with the currency symbol. The table stays open for the totals.
void orderSheetLineTable(DocumentFrame& frame, const QList<OrderLine>& lines, const QString& currency);

// Rolls: Part, Desc., Qty, Unit/$, <symbol>Price; a rule under the heading and one under the last
// line; amounts without the symbol. The table stays open for the totals.
struct OrderRollLineLook {
    double part, description, quantity, unitPrice, amount;
    int size;
    static OrderRollLineLook roll80() { return {10, 11, 9, 12, 16, 6}; }
    static OrderRollLineLook roll57() { return {9, 16, 5, 10, 12, 6}; }
};
void orderRollLineTable(DocumentFrame& frame, const QList<OrderLine>& lines, const QString& currency,
                        const OrderRollLineLook& look);

// Subtotal, Discount % (rate) with "-" before the amount, Tax % (current rates), Total: every
// amount the currency symbol and "#.00". Written into the open line table, which they end.
// Sheets box the amounts and rule the labels' right side.
struct OrderTotalsLook {
    bool sheet;
    double labelWidth, valueWidth;
    int size;
    static OrderTotalsLook sheets() { return {true, 139, 30.8, 10}; }
    static OrderTotalsLook roll80() { return {false, 35, 32, 8}; }
    static OrderTotalsLook roll57() { return {false, 27, 25, 6}; }
};
void orderTotalsRows(DocumentFrame& frame, const DocumentTotals& totals, const QString& currency,
                     const OrderTotalsLook& look);

// A break, "Notes :" beside "Buyer :", then the notes beside an empty signature field ruled along
// its bottom, at least signatureHeight mm high; the table ended; rolls add their closing breaks.
struct BuyerNotesLook {
    double breakBefore, notesWidth, buyerWidth;
    int size;
    bool bold;
    double signatureHeight;  // mm
    bool rollEnd;            // 1 mm and 0.5 mm breaks after the table
    static BuyerNotesLook a4() { return {2, 110, 60, 10, true, 50, false}; }
    static BuyerNotesLook a5() { return {2, 110, 60, 10, true, 30, false}; }
    static BuyerNotesLook roll80() { return {0.5, 35, 32, 8, false, 50, true}; }
    static BuyerNotesLook roll57() { return {0.5, 27, 25, 6, false, 50, true}; }
};
void buyerNotesBlock(DocumentFrame& frame, const QString& notes, const BuyerNotesLook& look);

// ---- official receipts ------------------------------------------------------------------------------

// Rolls: "Official Receipt" (bold) over "Document No :" and the document's code, then a 0.5 mm
// rule between two 0.5 mm breaks. Follows rollCompanyBlock.
void rollReceiptTitle(DocumentFrame& frame, const QString& documentNumber, const RollHeadLook& look);

// Sheets: Rec. ID, Date, Doc. No, Desc., Pay Media, Status, Ref. No, Amt(currency) in 15, 22, 20,
// 25, 22, 23, 20 and 25 mm, grey and white columns, the heading boxed and each receipt row ruled
// along its top; the "Total: " row (146 + 25.4 mm), the table ended and a 2 mm break.
void officialSheetReceiptsTable(DocumentFrame& frame, const DocumentReceipts& receipts, const QString& currency);

// Rolls: four columns, a rule under the heading, the rows, a rule, the "Total: " row, the table
// ended and a break. Invoices list Pay Media, Status, Ref. No, Amt; bookings Desc., Pay Media,
// Status, Amt.
struct OfficialRollReceiptsLook {
    bool booking;
    double padding, border;
    double widths[4];
    int size;
    double totalLabel, totalValue;
    double breakAfter;
    static OfficialRollReceiptsLook invoice80() { return {false, 1, 0.5, {17, 16, 14, 20}, 8, 35, 32, 1}; }
    static OfficialRollReceiptsLook invoice57() { return {false, 1, 0.5, {13, 15, 11, 13}, 6, 27, 25, 1}; }
    static OfficialRollReceiptsLook booking80() { return {true, 0.1, 0.2, {19, 18, 14, 16}, 8, 35, 32, 0.5}; }
    static OfficialRollReceiptsLook booking57() { return {true, 0.1, 0.2, {17, 13, 11, 11}, 6, 27, 25, 0.5}; }
};
void officialRollReceiptsTable(DocumentFrame& frame, const DocumentReceipts& receipts, const QString& currency,
                               const OfficialRollReceiptsLook& look);

// "Official Stamp:" over a line to stamp above, beside an empty space, at least height mm high;
// then the break before the closing band.
struct StampLook {
    double labelWidth, spaceWidth;
    int size;
    bool bold;
    double height;  // mm
    double breakAfter;
    static StampLook sheet() { return {50, 120, 10, true, 50, 3}; }
    static StampLook roll80() { return {35, 32, 8, false, 80, 2}; }
    static StampLook roll57() { return {27, 25, 6, false, 80, 2}; }
};
void stampField(DocumentFrame& frame, const StampLook& look);

}  // namespace DocumentBlocks
