#include "reports/documents/DocumentBlocks_booking.h"

#include "reports/engine/VedozAzuzov.h"

namespace DocumentBlocks {

namespace {

const QColor kBlack(0, 0, 0);
const QColor kWhite(255, 255, 255);
const QColor kGrey(230, 230, 230);

CellStyle withoutBorders(CellStyle cell)
{
    for (const char* key : {"border_left", "border_right", "border_top", "border_bottom"})
        cell.set(QLatin1String(key), false);
    return cell;
}

}  // namespace

// ---- the void mark ------------------------------------------------------------------------------

bool isVoidFlag(const QString& flag)
{
    return flag.left(6).toUpper() == QLatin1String("REFUND");
}

QString nameWithVoidMark(const QString& name, const QString& flag)
{
    return isVoidFlag(flag) ? name + QStringLiteral(" (Void)") : name;
}

// ---- line table on sheets -------------------------------------------------------------------------

void bookingSheetLineTable(DocumentFrame& frame, const QList<DocumentLine>& lines, const QString& currency,
                           const BookingSheetColumns& columns)
{
    VedozAzuzov& report = frame.report();
    const CellStyle def = sheetDefault(false);
    report.TableStartMM(frame.paper().tablePadding, frame.paper().tableBorder, kBlack, def);

    // Grey and white columns, only the table's outer edges drawn; a line row has no bottom
    // border: the next row's top border closes it.
    const double widths[6] = {columns.id,    columns.description, columns.quantity,
                              columns.price, columns.discount,    columns.amount};
    const char* const aligns[6] = {"left", "left", "center", "right", "right", "right"};
    const auto row = [&](const QVariantList& texts, bool heading) {
        QList<CellStyle> cells;
        for (int i = 0; i < 6; ++i) {
            cells.append(cellOf(def, widths[i], texts.at(i),
                                {{"is_bold", true},
                                 {"halign", aligns[i]},
                                 {"background", i % 2 == 0 ? kGrey : kWhite},
                                 {"border_left", i == 0},
                                 {"border_right", i == 5},
                                 {"border_bottom", heading}}));
        }
        report.writeTableMM(cells);
    };
    row({QStringLiteral("ID"), QStringLiteral("Description"), QString::fromLatin1(columns.quantityHeading),
         QStringLiteral("Unit/Period Price"), QStringLiteral("Disc. Amount"),
         QStringLiteral("Line Total(") + currency + QLatin1Char(')')},
        true);
    for (const DocumentLine& line : lines)
        row({codeWithoutPrefix(line.code), line.name, line.quantity, maskUnsigned(line.unitPrice),
             maskUnsigned(line.discount), maskUnsigned(line.amount)},
            false);
}

// ---- receipts -------------------------------------------------------------------------------------------

void bookingSheetReceiptsTable(DocumentFrame& frame, const DocumentReceipts& receipts, const QString& currency)
{
    sheetReceiptsTable(frame, receipts, currency, false, {{15, 22, 20, 24, 23, 23, 20, 25}, true});
}

void bookingRollReceiptsTable(DocumentFrame& frame, const DocumentReceipts& receipts, const QString& currency,
                              const BookingRollReceiptLook& look)
{
    if (receipts.count <= 0)
        return;
    VedozAzuzov& report = frame.report();
    const CellStyle def = rollDefault();
    report.TableStartMM(frame.paper().tablePadding, frame.paper().tableBorder, kBlack, def);
    report.writeTableMM(
        withoutBorders(cellOf(def, look.width, QStringLiteral("Recept :"), {{"size", look.size}, {"is_bold", true}})));
    rule(report, 0.5, 0.5);
    rollReceiptsRows(frame, def, receipts,
                     {RollReceiptColumn{look.comments, QStringLiteral("Desc."), [](const DocumentReceipt& r) { return r.comments; }},
                      RollReceiptColumn{look.media, QStringLiteral("Pay Media"), [](const DocumentReceipt& r) { return r.type; }},
                      RollReceiptColumn{look.status, QStringLiteral("Status"), [](const DocumentReceipt& r) { return r.status; }},
                      RollReceiptColumn{look.amount, QStringLiteral("Amt(") + currency + QLatin1Char(')'),
                                        [](const DocumentReceipt& r) { return maskUnsigned(r.amount); }}},
                     look.size, look.totalLabel, look.totalValue);
    report.TableEndMM();
    report.writeBreakMM(2, false);
}

}  // namespace DocumentBlocks
