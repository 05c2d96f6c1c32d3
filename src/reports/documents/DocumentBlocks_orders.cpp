#include "reports/documents/DocumentBlocks_orders.h"

#include "reports/engine/VedozAzuzov.h"

namespace DocumentBlocks {

namespace {

const QColor kBlack(0, 0, 0);
const QColor kWhite(255, 255, 255);
const QColor kGrey(230, 230, 230);

// The four border keys of a cell: left, right, top, bottom.
CellStyle bordered(CellStyle cell, bool left, bool right, bool top, bool bottom)
{
    cell.set("border_left", left);
    cell.set("border_right", right);
    cell.set("border_top", top);
    cell.set("border_bottom", bottom);
    return cell;
}

CellStyle tableDefault(const DocumentFrame& frame, bool sheetBold)
{
    return frame.paper().isRoll ? rollDefault() : sheetDefault(sheetBold);
}

}  // namespace

// ---- purchase orders ------------------------------------------------------------------------------

QString orderLineDescription(const OrderLine& line)
{
    const bool isVoid = line.itemType.left(6).compare(QLatin1String("REFUND"), Qt::CaseInsensitive) == 0;
    return isVoid ? line.description + QStringLiteral(" (Void)") : line.description;
}

void orderPartyBlock(DocumentFrame& frame, const DocumentRow& vendor, const DocumentRow& company,
                     OrderPartyForm form)
{
    VedozAzuzov& report = frame.report();
    const CellStyle def = sheetDefault(true);
    report.TableStartMM(frame.paper().tablePadding, frame.paper().tableBorder, kWhite, def);
    const auto row = [&](const QString& left, const QString& right) {
        report.writeTableMM(cellOf(def, 85, left), cellOf(def, 85, right));
    };
    const auto place = [](const DocumentRow& r, const char* postal, const char* city) {
        return r.text(QLatin1String(postal)) + QLatin1Char(' ') + r.text(QLatin1String(city));
    };
    if (form == OrderPartyForm::A4) {
        row(QStringLiteral("To :"), QStringLiteral("Ship To :"));
        row(vendor.text("vendor_name"), company.text("company_name"));
    } else {
        row(QStringLiteral("To : ") + vendor.text("vendor_name"),
            QStringLiteral("Ship To : ") + company.text("company_name"));
    }
    row(vendor.text("vendor_address"), company.text("company_address"));
    row(place(vendor, "vendor_postal", "vendor_city"), place(company, "company_postal", "company_city"));
    row(vendor.text("vendor_country"), company.text("company_country"));
    report.writeBreakMM(2, false);
}

void orderSheetLineTable(DocumentFrame& frame, const QList<OrderLine>& lines, const QString& currency)
{
    VedozAzuzov& report = frame.report();
    const CellStyle def = sheetDefault(false);
    report.TableStartMM(frame.paper().tablePadding, frame.paper().tableBorder, kBlack, def);

    const double widths[6] = {15, 30, 55, 9, 32, 29};
    const char* aligns[6] = {"left", "left", "left", "center", "right", "right"};
    // Grey and white columns, the table's outer sides drawn; a top border on the heading and the
    // first line row only, a bottom border under the heading only.
    const auto row = [&](const QVariantList& texts, bool top, bool bottom) {
        QList<CellStyle> cells;
        for (int i = 0; i < 6; ++i) {
            cells.append(bordered(cellOf(def, widths[i], texts.at(i),
                                         {{"is_bold", true},
                                          {"halign", QLatin1String(aligns[i])},
                                          {"background", i % 2 == 0 ? kGrey : kWhite}}),
                                  i == 0, i == 5, top, bottom));
        }
        report.writeTableMM(cells);
    };
    row({QStringLiteral("ID"), QStringLiteral("Part No"), QStringLiteral("Description"), QStringLiteral("Qty"),
         QStringLiteral("Unit/Period Price"), QStringLiteral("Price")},
        true, true);
    for (int i = 0; i < lines.size(); ++i) {
        const OrderLine& line = lines.at(i);
        row({codeWithoutPrefix(line.itemCode), line.partNo, orderLineDescription(line), line.quantity,
             currency + maskUnsigned(line.unitPrice), currency + maskUnsigned(line.amount)},
            i == 0, false);
    }
}

void orderRollLineTable(DocumentFrame& frame, const QList<OrderLine>& lines, const QString& currency,
                        const OrderRollLineLook& look)
{
    VedozAzuzov& report = frame.report();
    const CellStyle def = rollDefault();
    report.TableStartMM(frame.paper().tablePadding, frame.paper().tableBorder, kBlack, def);
    const auto row = [&](const QString& part, const QString& description, const QVariant& qty,
                         const QString& unitPrice, const QString& amount) {
        const auto cell = [&](double width, const QVariant& text, const char* align) {
            return cellOf(def, width, text, {{"size", look.size}, {"halign", QLatin1String(align)}});
        };
        report.writeTableMM(cell(look.part, part, "left"), cell(look.description, description, "left"),
                            cell(look.quantity, qty, "right"), cell(look.unitPrice, unitPrice, "right"),
                            cell(look.amount, amount, "right"));
    };
    row(QStringLiteral("Part"), QStringLiteral("Desc."), QStringLiteral("Qty"), QStringLiteral("Unit/$"),
        currency + QStringLiteral("Price"));
    rule(report, 0.5, 0.5);
    for (const OrderLine& line : lines)
        row(line.partNo, orderLineDescription(line), line.quantity, maskUnsigned(line.unitPrice),
            maskUnsigned(line.amount));
    rule(report, 0.5, 0.5);
}

void orderTotalsRows(DocumentFrame& frame, const DocumentTotals& totals, const QString& currency,
                     const OrderTotalsLook& look)
{
    VedozAzuzov& report = frame.report();
    const CellStyle def = look.sheet ? sheetDefault(false) : rollDefault();
    const auto row = [&](const QString& label, const QString& value, bool first) {
        const auto cell = [&](double width, const QString& text) {
            return cellOf(def, width, text, {{"size", look.size}, {"is_bold", look.sheet}, {"halign", "right"}});
        };
        // Sheets: the labels open but for their right side (and the line closing the last line
        // row above "Subtotal: "), the amounts boxed. Rolls draw no line.
        report.writeTableMM(bordered(cell(look.labelWidth, label), false, look.sheet, look.sheet && first, false),
                            bordered(cell(look.valueWidth, value), look.sheet, look.sheet, look.sheet, look.sheet));
    };
    row(QStringLiteral("Subtotal: "), currency + maskUnsigned(totals.subtotal), true);
    row(QStringLiteral("Discount % (") + maskUnsigned(totals.discountPercent) + QStringLiteral("): "),
        QStringLiteral("-") + currency + maskUnsigned(totals.discountAmount), false);
    row(QStringLiteral("Tax % (") + taxRatesText(totals.taxCode) + QStringLiteral("): "),
        currency + maskUnsigned(totals.tax), false);
    row(QStringLiteral("Total: "), currency + maskUnsigned(totals.total), false);
    report.TableEndMM();
}

void buyerNotesBlock(DocumentFrame& frame, const QString& notes, const BuyerNotesLook& look)
{
    VedozAzuzov& report = frame.report();
    const CellStyle def = tableDefault(frame, false);
    report.writeBreakMM(look.breakBefore, false);
    report.TableStartMM(frame.paper().tablePadding, frame.paper().tableBorder, kBlack, def);
    const auto cell = [&](double width, const QString& text) {
        return cellOf(def, width, text, {{"size", look.size}, {"is_bold", look.bold}});
    };
    report.writeTableMM(bordered(cell(look.notesWidth, QStringLiteral("Notes :")), false, false, false, false),
                        bordered(cell(look.buyerWidth, QStringLiteral("Buyer :")), false, false, false, false));
    CellStyle signature = bordered(cell(look.buyerWidth, QString()), false, false, false, true);
    signature.set("min_height", look.signatureHeight);
    report.writeTableMM(bordered(cell(look.notesWidth, notes), false, false, false, false), signature);
    report.TableEndMM();
    if (look.rollEnd) {
        report.writeBreakMM(1, false);
        report.writeBreakMM(0.5, false);
    }
}

// ---- official receipts ------------------------------------------------------------------------------

void rollReceiptTitle(DocumentFrame& frame, const QString& documentNumber, const RollHeadLook& look)
{
    VedozAzuzov& report = frame.report();
    const CellStyle def = rollDefault();
    report.TableStartMM(frame.paper().tablePadding, frame.paper().tableBorder, kWhite, def);
    const auto cell = [&](double width, const QString& text, bool bold) {
        return cellOf(def, width, text, {{"size", look.textSize}, {"is_bold", bold}});
    };
    report.writeTableMM(cell(look.titleWidth, QStringLiteral("Official Receipt"), true),
                        cell(look.numberWidth, QString(), true));
    report.writeTableMM(cell(look.titleWidth, QStringLiteral("Document No :"), false),
                        cell(look.numberWidth, documentNumber, false));
    rule(report, 0.5, 0.5);
}

void officialSheetReceiptsTable(DocumentFrame& frame, const DocumentReceipts& receipts, const QString& currency)
{
    VedozAzuzov& report = frame.report();
    const CellStyle def = sheetDefault(false);
    report.TableStartMM(frame.paper().tablePadding, frame.paper().tableBorder, kBlack, def);
    const double widths[8] = {15, 22, 20, 25, 22, 23, 20, 25};
    // One band: outer left and right sides, no line between the columns; the heading boxed, each
    // receipt row ruled along its top and closed by the row below it.
    const auto row = [&](const QStringList& texts, bool heading) {
        QList<CellStyle> cells;
        for (int i = 0; i < 8; ++i) {
            const QString align = i == 7 ? QStringLiteral("right")
                                  : (heading && i == 5) ? QStringLiteral("center")
                                                        : QStringLiteral("left");
            cells.append(bordered(cellOf(def, widths[i], texts.at(i),
                                         {{"is_bold", true}, {"halign", align},
                                          {"background", i % 2 == 0 ? kGrey : kWhite}}),
                                  i == 0, i == 7, true, heading));
        }
        report.writeTableMM(cells);
    };
    row({QStringLiteral("Rec. ID"), QStringLiteral("Date"), QStringLiteral("Doc. No"), QStringLiteral("Desc."),
         QStringLiteral("Pay Media"), QStringLiteral("Status"), QStringLiteral("Ref. No"),
         QStringLiteral("Amt(") + currency + QLatin1Char(')')},
        true);
    for (const DocumentReceipt& r : receipts.rows)
        row({r.id, r.date, r.toCode, r.comments, r.type, r.status, r.refNo, maskUnsigned(r.amount)}, false);
    report.writeTableMM(bordered(cellOf(def, 146, QStringLiteral("Total: "), {{"is_bold", true}, {"halign", "right"}}),
                                 false, true, true, false),
                        cellOf(def, 25.4, maskUnsigned(receipts.total), {{"is_bold", true}, {"halign", "right"}}));
    report.TableEndMM();
    report.writeBreakMM(2, false);
}

void officialRollReceiptsTable(DocumentFrame& frame, const DocumentReceipts& receipts, const QString& currency,
                               const OfficialRollReceiptsLook& look)
{
    VedozAzuzov& report = frame.report();
    const CellStyle def = rollDefault();
    report.TableStartMM(look.padding, look.border, kBlack, def);
    const auto row = [&](const QStringList& texts) {
        QList<CellStyle> cells;
        for (int i = 0; i < 4; ++i)
            cells.append(cellOf(def, look.widths[i], texts.at(i),
                                {{"size", look.size}, {"halign", i == 3 ? "right" : "left"}}));
        report.writeTableMM(cells);
    };
    const QString amount = QStringLiteral("Amt(") + currency + QLatin1Char(')');
    if (look.booking)
        row({QStringLiteral("Desc."), QStringLiteral("Pay Media"), QStringLiteral("Status"), amount});
    else
        row({QStringLiteral("Pay Media"), QStringLiteral("Status"), QStringLiteral("Ref. No"), amount});
    rule(report, 0.5, 0.5);
    for (const DocumentReceipt& r : receipts.rows) {
        if (look.booking)
            row({r.comments, r.type, r.status, maskUnsigned(r.amount)});
        else
            row({r.type, r.status, r.refNo, maskUnsigned(r.amount)});
    }
    rule(report, 0.5, 0.5);
    report.writeTableMM(cellOf(def, look.totalLabel, QStringLiteral("Total: "), {{"size", look.size}, {"halign", "right"}}),
                        cellOf(def, look.totalValue, maskUnsigned(receipts.total),
                               {{"size", look.size}, {"halign", "right"}}));
    report.TableEndMM();
    report.writeBreakMM(look.breakAfter, false);
}

void stampField(DocumentFrame& frame, const StampLook& look)
{
    VedozAzuzov& report = frame.report();
    const CellStyle def = tableDefault(frame, false);
    report.TableStartMM(frame.paper().tablePadding, frame.paper().tableBorder, kBlack, def);
    const auto cell = [&](double width, const QString& text, bool bottom) {
        return bordered(cellOf(def, width, text,
                               {{"size", look.size}, {"is_bold", look.bold}, {"min_height", look.height}}),
                        false, false, false, bottom);
    };
    report.writeTableMM(cell(look.labelWidth, QStringLiteral("Official Stamp:"), true),
                        cell(look.spaceWidth, QString(), false));
    report.writeBreakMM(look.breakAfter, false);
}

}  // namespace DocumentBlocks
