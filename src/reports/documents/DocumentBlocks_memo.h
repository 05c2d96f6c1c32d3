#pragma once
// Document blocks of the credit/debit memos: the adjustment table on sheets and rolls, the status
// legend and the memos' closing. The letterheads and the frame are the shared ones
// (DocumentBlocks.h).
//
//   frame.start(ReportPaper::Roll80(), 0.5);
//   rollLetterhead(frame, company, {"Invoice (CR/DR)", code, date}, RollHeadLook::roll80());
//   rollAdjustmentTable(frame, rows, currency, RollAdjustmentLook::invoice80());
//   statusLegend(frame, StatusLegendLook::roll80());
//   adjustmentClosing(frame);
//   frame.finish(printDirect);
#include "reports/documents/DocumentBlocks.h"

#include <QList>
#include <QString>
#include <QVariant>

namespace DocumentBlocks {

// One adjustment row as stored. `status` is fc_revaluation_flag as a whole number, or an empty
// text where the table has no status (vendor memos).
struct AdjustmentRow {
    QString type;        // "Credit" or "Debit"
    QString documentNo;  // "INV1000", "REC1003", "BKG1000", "LPO1000"
    double before = 0;   // balance before the adjustment
    double adjusted = 0; // negative for a debit
    double after = 0;    // balance after it
    QVariant status;
    bool boldStatus = false;
};
// A row of AR_Adjustment_master (with its status) or AP_Adjustment_master (without).
AdjustmentRow adjustmentRowOf(const DocumentRow& row, bool withStatus);

// Sheets: Type 25, Doc. No 27, Bef. Bal. 30, Adj. Amt 30, Final Bal. 30 and the status 30 mm
// (172 mm: the last 2 mm stand in the right margin), bold 10 pt on white without borders; a 1 mm
// rule between two 2 mm breaks under the heading. The amounts are "#.00". The table stays open.
struct SheetAdjustmentLook {
    QString statusHeading;  // "Status *", "*Status"; empty over the vendor memo's empty column
    QString beforeHeadingAlign;
    static SheetAdjustmentLook invoice() { return {QStringLiteral("Status *"), QStringLiteral("right")}; }
    static SheetAdjustmentLook booking() { return {QStringLiteral("*Status"), QStringLiteral("right")}; }
    static SheetAdjustmentLook order() { return {QString(), QStringLiteral("center")}; }
};
void sheetAdjustmentTable(DocumentFrame& frame, const QList<AdjustmentRow>& rows, const QString& currency,
                          const SheetAdjustmentLook& look);

// Rolls: document, Bef. Bal., the adjusted amount, the final balance (currency) and the status,
// regular type without borders; a 0.5 mm rule between two 0.5 mm breaks under the heading. The
// table stays open.
struct RollAdjustmentLook {
    double document, before, adjusted, after, status;  // mm
    int size;
    QString documentHeading, adjustedHeading, afterHeading, statusHeading;
    static RollAdjustmentLook invoice80()
    {
        return {14, 14, 15, 17, 7, 8, QStringLiteral("Doc. No"), QStringLiteral("Adj. Amt"), QStringLiteral("F. Bal.("),
                QStringLiteral("*St")};
    }
    static RollAdjustmentLook invoice57()
    {
        return {12, 12, 12, 12, 4, 6, QStringLiteral("Doc. No"), QStringLiteral("Adj. Amt"), QStringLiteral("F. Bal.("),
                QStringLiteral("*St")};
    }
    static RollAdjustmentLook booking80()
    {
        return {13, 15, 15, 17, 7, 8, QStringLiteral("Doc. No"), QStringLiteral("Adj. Amt."),
                QStringLiteral("F. Bal. ("), QStringLiteral("*St")};
    }
    static RollAdjustmentLook booking57()
    {
        return {12, 12, 12, 12, 4, 6, QStringLiteral("Doc. No"), QStringLiteral("Adj. Amt."), QStringLiteral("F. Bal.("),
                QStringLiteral("*St")};
    }
    static RollAdjustmentLook order80()
    {
        return {14, 14, 15, 17, 7, 8, QStringLiteral("Doc."), QStringLiteral("Adj. Amt"), QStringLiteral("F. Bal.("),
                QString()};
    }
    static RollAdjustmentLook order57()
    {
        return {12, 12, 12, 12, 4, 6, QStringLiteral("Doc."), QStringLiteral("Adj. Amt"), QStringLiteral("F. Bal.("),
                QString()};
    }
};
void rollAdjustmentTable(DocumentFrame& frame, const QList<AdjustmentRow>& rows, const QString& currency,
                         const RollAdjustmentLook& look);

// A rule (as under the heading), then "* Status :" and the meaning of the status numbers in one
// full-width column, regular type, in a table of its own.
struct StatusLegendLook {
    double width;
    int size;
    static StatusLegendLook sheet() { return {170, 10}; }
    static StatusLegendLook roll80() { return {67, 6}; }
    static StatusLegendLook roll57() { return {52, 6}; }
};
void statusLegend(DocumentFrame& frame, const StatusLegendLook& look);

// The end of a memo: on sheets TableEndMM and a 2 mm break; on rolls a 0.5 mm break, TableEndMM
// and a 0.5 mm break.
void adjustmentClosing(DocumentFrame& frame);

}  // namespace DocumentBlocks
