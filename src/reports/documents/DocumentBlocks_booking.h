#pragma once
// What the booking documents add to the document blocks (DocumentBlocks.h): the void mark of a
// line, the line table of the booking sheets, the looks of their totals and notes, and the two
// receipts tables of a booking (its deposits) on sheets and on rolls.
#include "reports/documents/DocumentBlocks.h"

namespace DocumentBlocks {

// ---- the void mark ------------------------------------------------------------------------------

// A voided booking line carries a flag that begins with "REFUND" (any letter case); a shorter flag
// never does.
bool isVoidFlag(const QString& flag);
// The line's name, followed by " (Void)" on a voided line.
QString nameWithVoidMark(const QString& name, const QString& flag);

// ---- line table on sheets -------------------------------------------------------------------------

// The booking sheets' six columns: ID, Description, Qty, Unit/Period Price, Disc. Amount and
// Line Total(currency), grey and white, every text bold and every amount "#.00". The table stays
// open for the totals rows.
struct BookingSheetColumns {
    double id, description, quantity, price, discount, amount;
    const char* quantityHeading;
    static BookingSheetColumns booking() { return {15, 55, 9, 32, 29, 30, "Qty"}; }
    static BookingSheetColumns a5WithReceipts() { return {15, 55, 9, 31, 30, 30, "Qty."}; }
};
void bookingSheetLineTable(DocumentFrame& frame, const QList<DocumentLine>& lines, const QString& currency,
                           const BookingSheetColumns& columns);

// ---- totals and notes ---------------------------------------------------------------------------------

// Every booking amount is "#.00", the total included; the sheets' totals rows end 1 mm inside the
// line table's left edge and exactly under its right edge.
inline TotalsLook bookingSheetTotals() { return {true, 139, 30.8, 10, Mask::Unsigned}; }
inline TotalsLook bookingRoll80Totals() { return {false, 51, 16, 8, Mask::Unsigned}; }
inline TotalsLook bookingRoll57Totals() { return {false, 27, 25, 6, Mask::Unsigned}; }
// The rolls' notes follow the totals after 2 mm.
inline NotesLook bookingRoll80Notes() { return {2, 67, 8, false, 2}; }
inline NotesLook bookingRoll57Notes() { return {2, 52, 6, false, 2}; }

// ---- receipts -------------------------------------------------------------------------------------------

// Sheets: Rec. ID, Date, Doc. No, Desc., Pay Media, Status, Ref. No, Amt(currency) in 15, 22, 20,
// 24, 23, 23, 20 and 25 mm (the "Status" heading centred over left-aligned statuses), the
// "Total: " row (146 + 25.4 mm), the table ended and a 2 mm break. Nothing without receipts.
void bookingSheetReceiptsTable(DocumentFrame& frame, const DocumentReceipts& receipts, const QString& currency);

// Rolls: the bold "Recept :" row, a rule, Desc., Pay Media, Status, Amt(currency), a rule, the
// rows, a rule, the "Total: " row, the table ended and a 2 mm break. Nothing without receipts.
struct BookingRollReceiptLook {
    double width, comments, media, status, amount, totalLabel, totalValue;
    int size;
    static BookingRollReceiptLook roll80() { return {67, 19, 18, 14, 16, 51, 16, 8}; }
    static BookingRollReceiptLook roll57() { return {52, 13, 15, 12, 12, 27, 25, 6}; }
};
void bookingRollReceiptsTable(DocumentFrame& frame, const DocumentReceipts& receipts, const QString& currency,
                              const BookingRollReceiptLook& look);

}  // namespace DocumentBlocks
