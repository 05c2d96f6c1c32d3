#include "reports/documents/DocumentBlocks.h"

#include "app/App.h"
#include "app/modGlobal.h"
#include "data/DbeSupport.h"
#include "data/modDBE_company.h"
#include "data/modDBE_tax.h"
#include "reports/engine/VedozAzuzov.h"

#include <QDate>
#include <QDir>
#include <cmath>
#include <vector>

namespace DocumentBlocks {

namespace {

const QColor kBlack(0, 0, 0);
const QColor kWhite(255, 255, 255);
const QColor kGrey(230, 230, 230);
const QString kLogoFile = QStringLiteral("companylogo.jpg");

QString programFile(const QString& name)
{
    return QDir(App::programFolder()).filePath(name);
}

// The keys a cell turns its four borders off with.
std::initializer_list<std::pair<QString, QVariant>> noBorders()
{
    static const std::initializer_list<std::pair<QString, QVariant>> keys{
        {"border_left", false}, {"border_right", false}, {"border_top", false}, {"border_bottom", false}};
    return keys;
}

CellStyle withKeys(CellStyle cell, std::initializer_list<std::pair<QString, QVariant>> keys)
{
    for (const auto& [key, value] : keys)
        cell.set(key, value);
    return cell;
}

}  // namespace

// ---- values -------------------------------------------------------------------------------------

QString masked(double value, Mask mask)
{
    return modGlobal::getRoundedAndFormatedWith2DigitString(mask == Mask::Unsigned ? std::fabs(value) : value);
}

QString sqlDate(const QString& stored)
{
    const QString day = stored.trimmed().left(10);
    return QDate::fromString(day, QStringLiteral("yyyy-MM-dd")).isValid() ? day : QString();
}

QString builderTag(const char* name)
{
    return QStringLiteral("modDBE.") + QLatin1String(name) + QStringLiteral("()");
}

QString codeWithoutPrefix(const QString& code)
{
    return code.size() > 3 ? code.mid(3) : QString();
}

double netUnitPrice(double unitPrice, double lineDiscount, int quantity)
{
    return quantity != 0 ? unitPrice - lineDiscount / double(quantity) : unitPrice;
}

QString taxRatesText(const QString& taxCode)
{
    std::vector<int> ids;
    if (modDBE::getTaxCodeDetail_TaxCodeDetail_ID(DbeSupport::wholeNumber(taxCode), ids) != 1 || ids.empty())
        return QStringLiteral("0.00");
    QStringList rates;
    for (int id : ids)
        rates << modGlobal::getRoundedAndFormatedWith2DigitString(modDBE::getTaxCodeDetail_TaxAuthorityRate(id));
    return rates.join(QLatin1Char(','));
}

// ---- rows read ----------------------------------------------------------------------------------

QString DocumentRow::text(const QString& column) const
{
    const QVariant v = values_.value(column.toLower());
    return v.isNull() ? QString() : v.toString();
}

double DocumentRow::number(const QString& column) const
{
    return values_.value(column.toLower()).toDouble();
}

int DocumentRow::whole(const QString& column) const
{
    const QVariant v = values_.value(column.toLower());
    if (v.typeId() == QMetaType::QString)
        return DbeSupport::wholeNumber(v.toString());
    return int(v.toLongLong());
}

namespace {

DocumentRow rowOf(const SqlStatement& q)
{
    DocumentRow row;
    for (int i = 0; i < q.columnCount(); ++i)
        row.set(q.columnName(i), q.isNull(i) ? QVariant() : q.valueAt(i));
    return row;
}

}  // namespace

DocumentFrame::DocumentFrame(VedozAzuzov& report, const QString& tag)
    : report_(report), tag_(tag), paper_(ReportPaper::A4())
{
    logoFileWritten_ = modDBE::ExportCompanyPicuture(100, kLogoFile) == 1;
    if (logoFileWritten_)
        return;
    SqlStatement q = App::RSysDB().prepare(
        QStringLiteral("select company_logo from company_master where company_ID = ?1 order by rowid limit 1"));
    q.bind(1, 100);
    if (q.next())
        logoInMemory_ = QImage::fromData(q.blobAt(0));
}

void DocumentFrame::logFailure(const QString& sql, const QVariantList& values) const
{
    modGlobal::WriteLog(tag_, QStringLiteral("SQL: ") + DbeSupport::statementWithValues(sql, values));
    App::RSysDB().logError(tag_);
}

void DocumentFrame::log(const QString& message) const
{
    modGlobal::WriteLog(tag_, message);
}

qint64 DocumentFrame::count(const QString& sql, const QVariantList& values)
{
    SqlStatement q = App::RSysDB().prepare(sql);
    DbeSupport::bindValues(q, values);
    if (!q.next()) {
        logFailure(sql, values);
        return -1;
    }
    return q.int64At(0);
}

bool DocumentFrame::readFirst(const QString& sql, const QVariantList& values, DocumentRow& row)
{
    SqlStatement q = App::RSysDB().prepare(sql);
    DbeSupport::bindValues(q, values);
    if (q.next()) {
        row = rowOf(q);
        return true;
    }
    if (q.failed()) {
        logFailure(sql, values);
        return false;
    }
    row = DocumentRow();
    return true;
}

bool DocumentFrame::readRows(const QString& sql, const QVariantList& values, QList<DocumentRow>& rows)
{
    SqlStatement q = App::RSysDB().prepare(sql);
    DbeSupport::bindValues(q, values);
    rows.clear();
    while (q.next())
        rows.append(rowOf(q));
    if (q.failed()) {
        logFailure(sql, values);
        return false;
    }
    return true;
}

bool DocumentFrame::readSum(const QString& sql, const QVariantList& values, double& sum)
{
    SqlStatement q = App::RSysDB().prepare(sql);
    DbeSupport::bindValues(q, values);
    sum = 0;
    if (q.next()) {
        sum = q.isNull(0) ? 0 : q.doubleAt(0);
        return true;
    }
    if (q.failed()) {
        logFailure(sql, values);
        return false;
    }
    return true;
}

void DocumentFrame::start(const ReportPaper& paper, double firstBreak)
{
    paper_ = paper;
    const QImage logo = logoFileWritten_ ? QImage(programFile(kLogoFile)) : logoInMemory_;
    const QImage footer(programFile(QStringLiteral("footer.jpg")));
    paper.start(report_, logo, footer);
    report_.writeBreakMM(firstBreak, false);
}

void DocumentFrame::finish(bool printDirect)
{
    report_.finishReportMM();
    report_.showReportMM(paper_.zoom);
    if (printDirect) {
        report_.hideHostWindow();
        report_.printReportMM();
    }
}

// ---- cells --------------------------------------------------------------------------------------

CellStyle sheetDefault(bool bold)
{
    return CellStyle{{"width", 20},         {"halign", "left"},         {"valign", "top"},
                     {"text", QString()},   {"font", "Arial"},          {"size", 10},
                     {"color", kBlack},     {"background", kWhite},     {"is_bold", bold},
                     {"is_italic", false},  {"is_underline", false},    {"min_height", 1},
                     {"border_left", true}, {"border_right", true},     {"border_top", true},
                     {"border_bottom", true}};
}

CellStyle rollDefault()
{
    CellStyle style = sheetDefault(false);
    for (const auto& [key, value] : noBorders())
        style.set(key, value);
    return style;
}

CellStyle cellOf(const CellStyle& tableDefault, double width, const QVariant& text,
                 std::initializer_list<std::pair<QString, QVariant>> keys)
{
    CellStyle cell = tableDefault.clone();
    cell.set("width", width);
    cell.set("text", text);
    return withKeys(cell, keys);
}

void rule(VedozAzuzov& report, double gap, double thickness)
{
    report.writeBreakMM(gap, false);
    report.writeLineMM(kBlack, thickness);
    report.writeBreakMM(gap, false);
}

// ---- letterheads ----------------------------------------------------------------------------------

void sheetLetterhead(DocumentFrame& frame, const DocumentRow& company, const SheetLetterhead& head)
{
    sheetLetterhead(frame, company, head, QString());
}

void sheetLetterhead(DocumentFrame& frame, const DocumentRow& company, const SheetLetterhead& head,
                     const QString& row5Right)
{
    VedozAzuzov& report = frame.report();
    const CellStyle def = sheetDefault(true);
    report.TableStartMM(frame.paper().tablePadding, frame.paper().tableBorder, kWhite, def);
    const auto row = [&](const QString& left, const QString& right, int size, bool bold, int rightSize,
                         const QString& rightAlign = QStringLiteral("left")) {
        report.writeTableMM(cellOf(def, 110, left, {{"size", size}, {"is_bold", bold}}),
                            cellOf(def, 10, QString(), {{"size", size}, {"is_bold", bold}}),
                            cellOf(def, 50, right, {{"size", rightSize}, {"is_bold", bold}, {"halign", rightAlign}}));
    };
    row(company.text("company_name"), head.title, 15, false, 15);
    row(company.text("company_address"), head.dateLabel + head.date, 10, true, 11);
    row(company.text("company_postal") + QLatin1Char(' ') + company.text("company_city"), head.numberLabel, 10, true,
        10);
    row(company.text("company_state") + QLatin1Char(' ') + company.text("company_country"), head.number, 10, true, 10);
    row(QStringLiteral("Email: ") + company.text("company_email"), row5Right, 10, true, 10);
    row(QStringLiteral("Phone: ") + company.text("company_phone") + QStringLiteral("      Fax: ")
            + company.text("company_fax"),
        head.row6Right, 10, true, 10, head.row6Align);
    rule(report, 2, 1);
}

void rollCompanyBlock(DocumentFrame& frame, const DocumentRow& company, const RollHeadLook& look)
{
    VedozAzuzov& report = frame.report();
    const CellStyle def = rollDefault();
    report.TableStartMM(frame.paper().tablePadding, frame.paper().tableBorder, kWhite, def);
    const QStringList rows{
        company.text("company_name"),
        company.text("company_address"),
        company.text("company_postal") + QLatin1Char(' ') + company.text("company_city"),
        company.text("company_state") + QLatin1Char(' ') + company.text("company_country"),
        QStringLiteral("Email: ") + company.text("company_email"),
        QStringLiteral("Phone: ") + company.text("company_phone"),
        QStringLiteral("Fax: ") + company.text("company_fax")};
    for (int i = 0; i < rows.size(); ++i)
        report.writeTableMM(cellOf(def, look.width, rows.at(i), {{"size", i == 0 ? look.nameSize : look.textSize}}));
}

void rollLetterhead(DocumentFrame& frame, const DocumentRow& company, const RollLetterhead& head,
                    const RollHeadLook& look)
{
    VedozAzuzov& report = frame.report();
    const CellStyle def = rollDefault();
    const double padding = frame.paper().tablePadding, border = frame.paper().tableBorder;
    rollCompanyBlock(frame, company, look);
    report.TableStartMM(padding, border, kWhite, def);
    report.writeTableMM(cellOf(def, look.titleWidth, head.title, {{"size", look.textSize}, {"is_bold", true}}),
                        cellOf(def, look.numberWidth, QStringLiteral("No.: ") + head.number,
                               {{"size", look.textSize}, {"is_bold", true}}));
    report.TableStartMM(padding, border, kWhite, def);
    report.writeTableMM(cellOf(def, look.width, QStringLiteral("Date : ") + head.date, {{"size", look.textSize}}));
    rule(report, 0.5, 0.5);
}

// ---- parties --------------------------------------------------------------------------------------

PartyAddress customerBillTo(const DocumentRow& c)
{
    return {c.text("customer_name"),   c.text("customer_company"), c.text("customer_address"),
            c.text("customer_postal"), c.text("customer_city"),    c.text("customer_country")};
}

PartyAddress customerShipTo(const DocumentRow& c)
{
    return {c.text("customer_shipping_name"),   c.text("customer_shipping_company"),
            c.text("customer_shipping_address"), c.text("customer_shipping_postal"),
            c.text("customer_shipping_city"),    c.text("customer_shipping_country")};
}

void billToShipTo(DocumentFrame& frame, const PartyAddress& billTo, const PartyAddress& shipTo,
                  const QString& billLabel, const QString& shipLabel)
{
    VedozAzuzov& report = frame.report();
    const CellStyle def = sheetDefault(true);
    report.TableStartMM(frame.paper().tablePadding, frame.paper().tableBorder, kWhite, def);
    const auto row = [&](const QString& left, const QString& right) {
        report.writeTableMM(cellOf(def, 85, left), cellOf(def, 85, right));
    };
    row(billLabel, shipLabel);
    row(billTo.name, shipTo.name);
    row(billTo.company, shipTo.company);
    row(billTo.address, shipTo.address);
    row(billTo.postal + QLatin1Char(' ') + billTo.city, shipTo.postal + QLatin1Char(' ') + shipTo.city);
    row(billTo.country, shipTo.country);
    report.writeBreakMM(2, false);
}

// ---- line tables ------------------------------------------------------------------------------------

void sheetLineTable(DocumentFrame& frame, const QList<DocumentLine>& lines, const QString& currency,
                    const SheetLineMasks& masks)
{
    VedozAzuzov& report = frame.report();
    const CellStyle def = sheetDefault(false);
    report.TableStartMM(frame.paper().tablePadding, frame.paper().tableBorder, kBlack, def);

    // Grey and white columns; no line between them, the table's left and right edges drawn. A line
    // row has no bottom border: the next row's top border closes it.
    const auto row = [&](const QVariantList& texts, bool heading) {
        const bool bottom = heading;
        report.writeTableMM(
            cellOf(def, 15, texts.at(0),
                   {{"is_bold", true}, {"background", kGrey}, {"border_right", false}, {"border_bottom", bottom}}),
            cellOf(def, 57, texts.at(1),
                   {{"is_bold", true}, {"border_left", false}, {"border_right", false}, {"border_bottom", bottom}}),
            cellOf(def, 9, texts.at(2),
                   {{"is_bold", true}, {"halign", "center"}, {"background", kGrey}, {"border_left", false},
                    {"border_right", false}, {"border_bottom", bottom}}),
            cellOf(def, 32, texts.at(3),
                   {{"is_bold", true}, {"halign", "right"}, {"border_left", false}, {"border_right", false},
                    {"border_bottom", bottom}}),
            cellOf(def, 29, texts.at(4),
                   {{"is_bold", true}, {"halign", "right"}, {"background", kGrey}, {"border_left", false},
                    {"border_right", false}, {"border_bottom", bottom}}),
            cellOf(def, 30, texts.at(5),
                   {{"is_bold", true}, {"halign", "right"}, {"border_left", false}, {"border_bottom", bottom}}));
    };
    row({QStringLiteral("ID"), QStringLiteral("Description"), QStringLiteral("Qty"),
         QStringLiteral("Unit/Period Price"), QStringLiteral("Disc. Amount"),
         QStringLiteral("Line Total(") + currency + QLatin1Char(')')},
        true);
    for (const DocumentLine& line : lines)
        row({codeWithoutPrefix(line.code), line.name, line.quantity, masked(line.unitPrice, masks.price),
             masked(line.discount, masks.discount), masked(line.amount, masks.amount)},
            false);
}

void rollLineTable(DocumentFrame& frame, const QList<DocumentLine>& lines, const QString& currency,
                   const RollLineLook& look)
{
    VedozAzuzov& report = frame.report();
    const CellStyle def = rollDefault();
    report.TableStartMM(frame.paper().tablePadding, frame.paper().tableBorder, kBlack, def);
    const auto row = [&](const QVariant& name, const QVariant& qty, const QString& price, const QString& amount) {
        report.writeTableMM(cellOf(def, look.description, name, {{"size", look.size}}),
                            cellOf(def, look.quantity, qty, {{"size", look.size}, {"halign", "right"}}),
                            cellOf(def, look.price, price, {{"size", look.size}, {"halign", "right"}}),
                            cellOf(def, look.amount, amount, {{"size", look.size}, {"halign", "right"}}));
    };
    row(QStringLiteral("Description"), QStringLiteral("Qty"), QStringLiteral("Price"),
        QStringLiteral("Amt(") + currency + QLatin1Char(')'));
    rule(report, 0.5, 0.5);
    for (const DocumentLine& line : lines)
        row(line.name, line.quantity, maskUnsigned(netUnitPrice(line.unitPrice, line.discount, line.quantity)),
            maskSigned(line.amount));
    rule(report, 0.5, 0.5);
}

// ---- totals ----------------------------------------------------------------------------------------------

void totalsRows(DocumentFrame& frame, const DocumentTotals& totals, const TotalsLook& look)
{
    VedozAzuzov& report = frame.report();
    // The rows go into the open line table, whose default these cells start from.
    const CellStyle def = look.sheet ? sheetDefault(false) : rollDefault();
    const bool bold = look.sheet;
    const auto row = [&](const QString& label, const QString& value, bool labelTop) {
        report.writeTableMM(cellOf(def, look.labelWidth, label,
                                   {{"size", look.size}, {"is_bold", bold}, {"halign", "right"},
                                    {"border_left", false}, {"border_bottom", false},
                                    {"border_top", look.sheet && labelTop}}),
                            cellOf(def, look.valueWidth, value,
                                   {{"size", look.size}, {"is_bold", bold}, {"halign", "right"}}));
    };
    row(QStringLiteral("Subtotal: "), maskUnsigned(totals.subtotal), true);
    row(QStringLiteral("Discount % (") + maskUnsigned(totals.discountPercent) + QStringLiteral("): "),
        QStringLiteral("-") + maskUnsigned(totals.discountAmount), false);
    row(QStringLiteral("Tax % (") + taxRatesText(totals.taxCode) + QStringLiteral("): "), maskUnsigned(totals.tax),
        false);
    row(QStringLiteral("Total: "), masked(totals.total, look.totalMask), false);
    report.TableEndMM();
}

// ---- notes and closing ------------------------------------------------------------------------------

void notesBlock(DocumentFrame& frame, const QString& notes, const NotesLook& look)
{
    VedozAzuzov& report = frame.report();
    const CellStyle def = frame.paper().isRoll ? rollDefault() : sheetDefault(false);
    report.writeBreakMM(look.breakBefore, false);
    report.TableStartMM(frame.paper().tablePadding, frame.paper().tableBorder, kBlack, def);
    for (const QString& text : {QStringLiteral("Notes :"), notes})
        report.writeTableMM(withKeys(cellOf(def, look.width, text, {{"size", look.size}, {"is_bold", look.bold}}),
                                     noBorders()));
    report.TableEndMM();
    report.writeBreakMM(look.breakAfter, false);
}

void closingBand(DocumentFrame& frame, const ClosingLook& look, const QString& text)
{
    VedozAzuzov& report = frame.report();
    const CellStyle def = frame.paper().isRoll ? rollDefault() : sheetDefault(false);
    report.TableStartMM(frame.paper().tablePadding, frame.paper().tableBorder, kBlack, def);
    report.writeTableMM(withKeys(cellOf(def, look.width, text,
                                        {{"size", look.size}, {"background", kGrey}, {"is_bold", true},
                                         {"halign", "center"}, {"valign", "middle"}, {"min_height", look.minHeight}}),
                                 noBorders()));
}

// ---- receipts ---------------------------------------------------------------------------------------------

bool readReceipts(DocumentFrame& frame, const QString& documentCode, DocumentReceipts& receipts)
{
    receipts = DocumentReceipts();
    receipts.count = frame.count(
        QStringLiteral("select count(*) as counter from receipt_master where receipt_to_code = ?1"), {documentCode});
    if (receipts.count < 0)
        return false;
    if (receipts.count == 0)
        return true;
    if (!frame.readSum(QStringLiteral("select sum(receipt_fc_amount) as TotalReceiptAmount from receipt_master "
                                      "where receipt_to_code = ?1"),
                       {documentCode}, receipts.total))
        return false;
    QList<DocumentRow> rows;
    if (!frame.readRows(QStringLiteral("select * from receipt_master where receipt_to_code = ?1"), {documentCode},
                        rows))
        return false;
    for (const DocumentRow& r : rows) {
        receipts.rows.append({QString::number(r.whole("receipt_identity")), sqlDate(r.text("last_update")),
                              r.text("receipt_to_code"), r.text("receipt_comments"), r.text("receipt_type"),
                              r.text("receipt_status"), r.text("adj_ref_no"), r.number("receipt_fc_amount")});
    }
    return true;
}

void sheetReceiptsTable(DocumentFrame& frame, const DocumentReceipts& receipts, const QString& currency,
                        bool withHeading)
{
    sheetReceiptsTable(frame, receipts, currency, withHeading, {{15, 22, 20, 25, 22, 23, 20, 25}, false});
}

void sheetReceiptsTable(DocumentFrame& frame, const DocumentReceipts& receipts, const QString& currency,
                        bool withHeading, const SheetReceiptColumns& columns)
{
    if (receipts.count <= 0)
        return;
    VedozAzuzov& report = frame.report();
    const CellStyle def = sheetDefault(false);
    const double padding = frame.paper().tablePadding, border = frame.paper().tableBorder;
    if (withHeading) {
        report.TableStartMM(padding, border, kBlack, def);
        report.writeTableMM(withKeys(cellOf(def, 170, QStringLiteral("Receipt"), {{"is_bold", true}}), noBorders()));
    }
    report.TableStartMM(padding, border, kBlack, def);
    // The heading keeps a bottom border under Date, Ref. No and the amount only.
    const bool headingBottom[8] = {false, true, false, false, false, false, true, true};
    const auto row = [&](const QStringList& texts, bool heading) {
        QList<CellStyle> cells;
        for (int i = 0; i < 8; ++i) {
            const char* align = i == 7 ? "right" : (heading && i == 5 && columns.statusCentred ? "center" : "left");
            cells.append(cellOf(def, columns.widths[i], texts.at(i),
                                {{"is_bold", true},
                                 {"background", i % 2 == 0 ? kGrey : kWhite},
                                 {"halign", align},
                                 {"border_left", i == 0},
                                 {"border_right", i == 7},
                                 {"border_bottom", heading && headingBottom[i]}}));
        }
        report.writeTableMM(cells);
    };
    row({QStringLiteral("Rec. ID"), QStringLiteral("Date"), QStringLiteral("Doc. No"), QStringLiteral("Desc."),
         QStringLiteral("Pay Media"), QStringLiteral("Status"), QStringLiteral("Ref. No"),
         QStringLiteral("Amt(") + currency + QLatin1Char(')')},
        true);
    for (const DocumentReceipt& r : receipts.rows)
        row({r.id, r.date, r.toCode, r.comments, r.type, r.status, r.refNo, maskUnsigned(r.amount)}, false);
    report.writeTableMM(cellOf(def, 146, QStringLiteral("Total: "),
                               {{"is_bold", true}, {"halign", "right"}, {"border_left", false},
                                {"border_bottom", false}}),
                        cellOf(def, 25.4, maskUnsigned(receipts.total), {{"is_bold", true}, {"halign", "right"}}));
    report.TableEndMM();
    report.writeBreakMM(2, false);
}

void rollReceiptsRows(DocumentFrame& frame, const CellStyle& def, const DocumentReceipts& receipts,
                      const std::array<RollReceiptColumn, 4>& columns, int size, double totalLabel,
                      double totalValue)
{
    VedozAzuzov& report = frame.report();
    report.TableStartMM(frame.paper().tablePadding, frame.paper().tableBorder, kBlack, def);
    const auto row = [&](const std::array<QString, 4>& texts) {
        report.writeTableMM(cellOf(def, columns[0].width, texts[0], {{"size", size}}),
                            cellOf(def, columns[1].width, texts[1], {{"size", size}}),
                            cellOf(def, columns[2].width, texts[2], {{"size", size}}),
                            cellOf(def, columns[3].width, texts[3], {{"size", size}, {"halign", "right"}}));
    };
    row({columns[0].heading, columns[1].heading, columns[2].heading, columns[3].heading});
    rule(report, 0.5, 0.5);
    for (const DocumentReceipt& r : receipts.rows)
        row({columns[0].value(r), columns[1].value(r), columns[2].value(r), columns[3].value(r)});
    rule(report, 0.5, 0.5);
    report.writeTableMM(cellOf(def, totalLabel, QStringLiteral("Total: "), {{"size", size}, {"halign", "right"}}),
                        cellOf(def, totalValue, maskUnsigned(receipts.total), {{"size", size}, {"halign", "right"}}));
}

void rollReceiptsTable(DocumentFrame& frame, const DocumentReceipts& receipts, const QString& currency,
                       const RollReceiptLook& look)
{
    if (receipts.count <= 0)
        return;
    VedozAzuzov& report = frame.report();
    const CellStyle def = rollDefault();
    report.TableStartMM(frame.paper().tablePadding, frame.paper().tableBorder, kBlack, def);
    report.writeTableMM(cellOf(def, look.width, QStringLiteral("Receipt"), {{"size", look.size}}));
    rule(report, 0.5, 0.5);
    rollReceiptsRows(frame, def, receipts,
                     {RollReceiptColumn{look.media, QStringLiteral("Pay Media"), [](const DocumentReceipt& r) { return r.type; }},
                      RollReceiptColumn{look.status, QStringLiteral("Status"), [](const DocumentReceipt& r) { return r.status; }},
                      RollReceiptColumn{look.refNo, QStringLiteral("Ref. No"), [](const DocumentReceipt& r) { return r.refNo; }},
                      RollReceiptColumn{look.amount, QStringLiteral("Amt(") + currency + QLatin1Char(')'),
                                        [](const DocumentReceipt& r) { return maskUnsigned(r.amount); }}},
                     look.size, look.totalLabel, look.totalValue);
    report.TableEndMM();
    report.writeBreakMM(1.0, false);
}

}  // namespace DocumentBlocks
