#include "reports/documents/DocumentBlocks_memo.h"

#include "reports/engine/VedozAzuzov.h"

namespace DocumentBlocks {

namespace {

const QColor kBlack(0, 0, 0);
const QColor kWhite(255, 255, 255);

const QString kLegendLabel = QStringLiteral("* Status :");
const QString kLegendText =
    QStringLiteral("0=Valid, -1=Refunded, Other e.g. : 1002 mean this amount is transfered to receipt ID 1002");

// Every cell of the memo tables: white, no borders.
CellStyle memoCell(const CellStyle& def, double width, const QVariant& text, int size, bool bold,
                   const QString& halign)
{
    return cellOf(def, width, text,
                  {{"size", size},
                   {"is_bold", bold},
                   {"background", kWhite},
                   {"halign", halign},
                   {"border_left", false},
                   {"border_right", false},
                   {"border_top", false},
                   {"border_bottom", false}});
}

QString withCurrency(const QString& heading, const QString& currency)
{
    return heading + currency + QLatin1Char(')');
}

}  // namespace

AdjustmentRow adjustmentRowOf(const DocumentRow& row, bool withStatus)
{
    AdjustmentRow r;
    r.type = row.text("adj_document_type");
    r.documentNo = row.text("adj_document_no");
    r.before = row.number("adj_document_fc_amount");
    r.adjusted = row.number("adj_document_adjusted_fc_amount");
    r.after = row.number("adj_document_bal_fc_amount");
    r.status = withStatus ? QVariant(row.whole("fc_revaluation_flag")) : QVariant(QString());
    return r;
}

void sheetAdjustmentTable(DocumentFrame& frame, const QList<AdjustmentRow>& rows, const QString& currency,
                          const SheetAdjustmentLook& look)
{
    VedozAzuzov& report = frame.report();
    const CellStyle def = sheetDefault(false);
    report.TableStartMM(frame.paper().tablePadding, frame.paper().tableBorder, kBlack, def);
    const auto row = [&](const QVariantList& texts, const QString& beforeAlign) {
        const QString left = QStringLiteral("left"), right = QStringLiteral("right");
        report.writeTableMM(QList<CellStyle>{memoCell(def, 25, texts.at(0), 10, true, left),
                                             memoCell(def, 27, texts.at(1), 10, true, left),
                                             memoCell(def, 30, texts.at(2), 10, true, beforeAlign),
                                             memoCell(def, 30, texts.at(3), 10, true, right),
                                             memoCell(def, 30, texts.at(4), 10, true, right),
                                             memoCell(def, 30, texts.at(5), 10, true, right)});
    };
    row({QStringLiteral("Type"), QStringLiteral("Doc. No"), withCurrency(QStringLiteral("Bef. Bal. ("), currency),
         withCurrency(QStringLiteral("Adj. Amt ("), currency), withCurrency(QStringLiteral("Final Bal. ("), currency),
         look.statusHeading},
        look.beforeHeadingAlign);
    rule(report, 2, 1);
    for (const AdjustmentRow& r : rows)
        row({r.type, r.documentNo, maskUnsigned(r.before), maskUnsigned(r.adjusted), maskUnsigned(r.after), r.status},
            QStringLiteral("right"));
}

void rollAdjustmentTable(DocumentFrame& frame, const QList<AdjustmentRow>& rows, const QString& currency,
                         const RollAdjustmentLook& look)
{
    VedozAzuzov& report = frame.report();
    const CellStyle def = rollDefault();
    report.TableStartMM(frame.paper().tablePadding, frame.paper().tableBorder, kBlack, def);
    const QString left = QStringLiteral("left"), right = QStringLiteral("right");
    const auto row = [&](const QVariantList& texts, bool boldStatus) {
        report.writeTableMM(QList<CellStyle>{memoCell(def, look.document, texts.at(0), look.size, false, left),
                                             memoCell(def, look.before, texts.at(1), look.size, false, right),
                                             memoCell(def, look.adjusted, texts.at(2), look.size, false, right),
                                             memoCell(def, look.after, texts.at(3), look.size, false, right),
                                             memoCell(def, look.status, texts.at(4), look.size, boldStatus, right)});
    };
    row({look.documentHeading, QStringLiteral("Bef. Bal."), look.adjustedHeading,
         withCurrency(look.afterHeading, currency), look.statusHeading},
        false);
    rule(report, 0.5, 0.5);
    for (const AdjustmentRow& r : rows)
        row({r.documentNo, maskUnsigned(r.before), maskUnsigned(r.adjusted), maskUnsigned(r.after), r.status},
            r.boldStatus);
}

void statusLegend(DocumentFrame& frame, const StatusLegendLook& look)
{
    VedozAzuzov& report = frame.report();
    const bool roll = frame.paper().isRoll;
    if (roll)
        rule(report, 0.5, 0.5);
    else
        rule(report, 2, 1);
    const CellStyle def = roll ? rollDefault() : sheetDefault(false);
    report.TableStartMM(frame.paper().tablePadding, frame.paper().tableBorder, kBlack, def);
    for (const QString& text : {kLegendLabel, kLegendText})
        report.writeTableMM(memoCell(def, look.width, text, look.size, false, QStringLiteral("left")));
}

void adjustmentClosing(DocumentFrame& frame)
{
    VedozAzuzov& report = frame.report();
    if (frame.paper().isRoll) {
        report.writeBreakMM(0.5, false);
        report.TableEndMM();
        report.writeBreakMM(0.5, false);
    } else {
        report.TableEndMM();
        report.writeBreakMM(2, false);
    }
}

}  // namespace DocumentBlocks
