#pragma once
// Document blocks: the pieces every printed document and report is laid out from. A builder is a
// short function: its paper, its reads, its blocks in order and their constants.
//
//   DocumentFrame frame(report, QStringLiteral("modDBE.setReport_Invoice_A4()"));  // logo first
//   DocumentRow invoice;                       // reads log two lines on a database error
//   if (frame.count(sql, {id}) < 1 || !frame.readFirst(sql, {id}, invoice)) return 0;
//   frame.start(ReportPaper::A4());            // pictures, createReportMM, the 2 mm break
//   DocumentBlocks::sheetLetterhead(frame, company, {"Invoice", ...});
//   DocumentBlocks::sheetLineTable(frame, lines, currency, DocumentBlocks::SheetLineMasks::invoiceA4());
//   DocumentBlocks::totalsRows(frame, totals, DocumentBlocks::TotalsLook::a4Invoice());
//   DocumentBlocks::notesBlock(frame, comments, DocumentBlocks::NotesLook::sheet());
//   DocumentBlocks::closingBand(frame, DocumentBlocks::ClosingLook::a4());
//   frame.finish(printDirect);                 // finish, show at the paper's zoom, print
//   return 0;
//
// Every block sets all sixteen keys of every cell it writes, so no block depends on what an
// earlier block left in a dictionary. Blocks never read the engine's result codes, never run the
// event loop and never throw. Core library: no widgets.
#include "reports/engine/CellStyle.h"
#include "reports/engine/ReportPaper.h"

#include <QHash>
#include <QImage>
#include <QList>
#include <QString>
#include <QVariant>
#include <QVariantList>

#include <array>
#include <cstddef>
#include <functional>

class VedozAzuzov;

namespace DocumentBlocks {

// ---- values -------------------------------------------------------------------------------------

// The two number masks of the documents, on the money text's rounding: no grouping, no digit before
// the point below 1 (".50"). "#.00" writes the magnitude without a sign; "-#.00" puts "-" before a
// negative value.
enum class Mask { Unsigned, Signed };
QString masked(double value, Mask mask);
inline QString maskUnsigned(double value) { return masked(value, Mask::Unsigned); }
inline QString maskSigned(double value) { return masked(value, Mask::Signed); }

// The date part ("YYYY-MM-DD") of a stored date-time text; empty when it holds no date.
QString sqlDate(const QString& stored);
// A code without its three-letter prefix ("ITE1000" -> "1000"); empty for three characters or fewer.
QString codeWithoutPrefix(const QString& code);
// The unit price less the line's discount spread over its units; without a quantity the unit price.
double netUnitPrice(double unitPrice, double lineDiscount, int quantity);
// The current rates of a tax group ("5.00,2.50"); "0.00" when the group lists no authority.
// The group is the number the stored tax code begins with.
QString taxRatesText(const QString& taxCode);

// The log tag of a builder: "modDBE.<name>()".
QString builderTag(const char* name);

// One builder of a document kind on a paper, and the look-up of a table of them: kind and paper
// compared trimmed and ignoring case; nullptr when no entry fits.
template <typename Builder>
struct KindAndPaper {
    const char* kind;
    const char* paper;
    Builder builder;
};

template <typename Builder, std::size_t N>
Builder builderOf(const KindAndPaper<Builder> (&entries)[N], const QString& kind, const QString& paper)
{
    for (const KindAndPaper<Builder>& e : entries) {
        if (kind.trimmed().compare(QLatin1String(e.kind), Qt::CaseInsensitive) == 0
            && paper.trimmed().compare(QLatin1String(e.paper), Qt::CaseInsensitive) == 0)
            return e.builder;
    }
    return nullptr;
}

// ---- rows read ----------------------------------------------------------------------------------

// One row read into memory, columns looked up ignoring case. A missing column or NULL reads as an
// empty text and 0, so a missing party or company row prints empty texts.
class DocumentRow {
public:
    bool isEmpty() const { return values_.isEmpty(); }
    QString text(const QString& column) const;
    double number(const QString& column) const;
    int whole(const QString& column) const;
    void set(const QString& column, const QVariant& value) { values_.insert(column.toLower(), value); }
    // The same with a name already in lower case.
    void setFolded(const QString& column, const QVariant& value) { values_.insert(column, value); }
    void reserve(qsizetype columns) { values_.reserve(columns); }

private:
    QHash<QString, QVariant> values_;
};

// The run of one builder: its log tag, the logo, the reads and the output.
class DocumentFrame {
public:
    // Writes the logo of company 100 to "companylogo.jpg" (atomically) before anything is read;
    // when the file cannot be written the logo is kept in memory instead.
    DocumentFrame(VedozAzuzov& report, const QString& tag);

    VedozAzuzov& report() const { return report_; }
    const QString& tag() const { return tag_; }
    const ReportPaper& paper() const { return paper_; }

    // The reads. Values are bound to ?1, ?2, ...; on a database error two lines are logged under
    // the tag ("SQL: " with the values shown, then the database error) and the read fails.
    // count: the first column of the first row; -1 after an error.
    qint64 count(const QString& sql, const QVariantList& values);
    // readFirst: the first row, or an empty row when there is none. False after an error.
    bool readFirst(const QString& sql, const QVariantList& values, DocumentRow& row);
    // readRows: every row in the order returned. False after an error.
    bool readRows(const QString& sql, const QVariantList& values, QList<DocumentRow>& rows);
    // readSum: the first column of the first row as a number; NULL reads 0. False after an error.
    bool readSum(const QString& sql, const QVariantList& values, double& sum);
    // One log line under the tag.
    void log(const QString& message) const;

    // The page: header picture (the logo), footer picture ("footer.jpg"), createReportMM with the
    // paper, then the first break (2 mm unless a builder asks for another). The first call on the engine.
    void start(const ReportPaper& paper, double firstBreak = 2);
    // finishReportMM, showReportMM at the paper's zoom and, when asked, hides the preview window
    // and prints.
    void finish(bool printDirect);

private:
    void logFailure(const QString& sql, const QVariantList& values) const;

    VedozAzuzov& report_;
    QString tag_;
    ReportPaper paper_;
    QImage logoInMemory_;
    bool logoFileWritten_ = false;
};

// ---- cells --------------------------------------------------------------------------------------

// The table defaults: sheets bold or regular with four borders; rolls regular without borders.
CellStyle sheetDefault(bool bold);
CellStyle rollDefault();
// A cell: every key of the table default, then width, text and the given keys.
CellStyle cellOf(const CellStyle& tableDefault, double width, const QVariant& text,
                 std::initializer_list<std::pair<QString, QVariant>> keys = {});

// A break, a black rule and a break.
void rule(VedozAzuzov& report, double gap, double thickness);

// ---- letterheads ----------------------------------------------------------------------------------

// Sheets: six rows of 110, 10 and 50 mm; the company on the left, the document on the right; then
// a 1 mm rule between two 2 mm breaks.
struct SheetLetterhead {
    QString title;                     // row 1, 15 pt: "Invoice", "Invoice & Receipt"
    QString date;                      // row 2, after "Date : "
    QString numberLabel;               // row 3: "Invoice No :"
    QString number;                    // row 4: the stored code
    QString row6Right;                 // row 6 right cell ("Thanks for your order !" on some A5s)
    QString row6Align = QStringLiteral("left");
    QString dateLabel = QStringLiteral("Date : ");  // lists: "Print Date : "
};
void sheetLetterhead(DocumentFrame& frame, const DocumentRow& company, const SheetLetterhead& head);
// The same with a text in row 5's right cell ("Payment Term :").
void sheetLetterhead(DocumentFrame& frame, const DocumentRow& company, const SheetLetterhead& head,
                     const QString& row5Right);

// Rolls: seven company rows, the title beside "No.: " and the code, the date; then a 0.5 mm rule
// between two 0.5 mm breaks.
struct RollHeadLook {
    double width, titleWidth, numberWidth;
    int nameSize, textSize;
    static RollHeadLook roll80() { return {67, 37, 30, 10, 8}; }
    static RollHeadLook roll57() { return {52, 27, 25, 8, 6}; }
};
struct RollLetterhead {
    QString title;   // "Invoice", "Invoice & Receipt"
    QString number;  // the stored code, after "No.: "
    QString date;    // after "Date : "
};
void rollLetterhead(DocumentFrame& frame, const DocumentRow& company, const RollLetterhead& head,
                    const RollHeadLook& look);
// The seven company rows of a roll letterhead alone (white table, no rule after them).
void rollCompanyBlock(DocumentFrame& frame, const DocumentRow& company, const RollHeadLook& look);

// ---- parties --------------------------------------------------------------------------------------

struct PartyAddress {
    QString name, company, address, postal, city, country;
};
PartyAddress customerBillTo(const DocumentRow& customer);
PartyAddress customerShipTo(const DocumentRow& customer);
// Sheets: "Bill To :" and "Ship To :" side by side in two 85 mm columns, six rows, then a 2 mm break.
void billToShipTo(DocumentFrame& frame, const PartyAddress& billTo, const PartyAddress& shipTo,
                  const QString& billLabel = QStringLiteral("Bill To :"),
                  const QString& shipLabel = QStringLiteral("Ship To :"));

// ---- line tables ------------------------------------------------------------------------------------

// One document line as stored: quantity, price and discount as the line holds them (a refund line
// keeps its quantity, price and discount positive and its amount negative).
struct DocumentLine {
    QString code;  // "ITE1000"
    QString name;
    int quantity = 0;
    double unitPrice = 0;
    double discount = 0;
    double amount = 0;
};

// Sheets: ID, Description, Qty, Unit/Period Price, Disc. Amount, Line Total(currency): 15, 57, 9,
// 32, 29 and 30 mm, grey and white columns. The table stays open for the totals rows.
struct SheetLineMasks {
    Mask price, discount, amount;
    static SheetLineMasks invoiceA4() { return {Mask::Unsigned, Mask::Unsigned, Mask::Signed}; }
    static SheetLineMasks allSigned() { return {Mask::Signed, Mask::Signed, Mask::Signed}; }
};
void sheetLineTable(DocumentFrame& frame, const QList<DocumentLine>& lines, const QString& currency,
                    const SheetLineMasks& masks);

// Rolls: Description, Qty, Price (net unit price, "#.00"), Amt(currency) ("-#.00"); a rule under the
// heading and one under the last line. The table stays open for the totals rows.
struct RollLineLook {
    double description, quantity, price, amount;
    int size;
    static RollLineLook roll80() { return {29, 9, 13, 16, 8}; }
    static RollLineLook roll57() { return {27, 4, 9, 12, 6}; }
};
void rollLineTable(DocumentFrame& frame, const QList<DocumentLine>& lines, const QString& currency,
                   const RollLineLook& look);

// ---- totals ----------------------------------------------------------------------------------------------

struct DocumentTotals {
    double subtotal = 0;
    double discountPercent = 0;
    double discountAmount = 0;
    QString taxCode;  // the tax group number as stored
    double tax = 0;
    double total = 0;
};
// Subtotal, Discount % (rate), Tax % (current rates), Total, written into the open line table,
// which they end.
struct TotalsLook {
    bool sheet;
    double labelWidth, valueWidth;
    int size;
    Mask totalMask;
    static TotalsLook a4Invoice() { return {true, 142, 29.7, 10, Mask::Signed}; }
    static TotalsLook a5Invoice() { return {true, 142, 29.7, 10, Mask::Unsigned}; }
    static TotalsLook sheetWithReceipts() { return {true, 142, 29.9, 10, Mask::Unsigned}; }
    static TotalsLook roll80() { return {false, 51, 16, 8, Mask::Signed}; }
    static TotalsLook roll57() { return {false, 27, 25, 6, Mask::Signed}; }
};
void totalsRows(DocumentFrame& frame, const DocumentTotals& totals, const TotalsLook& look);

// ---- notes and closing ------------------------------------------------------------------------------

// A break, "Notes :" over the note text (no borders), the table ended, a break.
struct NotesLook {
    double breakBefore, width;
    int size;
    bool bold;
    double breakAfter;
    static NotesLook sheet() { return {2, 170, 10, true, 2}; }
    static NotesLook roll80() { return {0.5, 67, 8, false, 2}; }
    static NotesLook roll57() { return {0.5, 52, 6, false, 2}; }
};
void notesBlock(DocumentFrame& frame, const QString& notes, const NotesLook& look);

// The grey band, bold text centred both ways. The table is left open for finishReportMM.
struct ClosingLook {
    double width;
    int size;
    double minHeight;
    static ClosingLook a4() { return {170, 12, 20}; }
    static ClosingLook a5() { return {170, 10, 10}; }
    static ClosingLook roll80() { return {67, 8, 20}; }
    static ClosingLook roll57() { return {52, 6, 20}; }
};
void closingBand(DocumentFrame& frame, const ClosingLook& look,
                 const QString& text = QStringLiteral("Thanks for your order !"));

// ---- receipts ---------------------------------------------------------------------------------------------

struct DocumentReceipt {
    QString id;  // receipt_identity in decimal
    QString date;
    QString toCode, comments, type, status, refNo;
    double amount = 0;
};
struct DocumentReceipts {
    qint64 count = 0;
    double total = 0;  // the database's sum, refunded receipts included
    QList<DocumentReceipt> rows;
};
// The receipts paid to a document code: count, sum (only when counted), rows. False after a
// database error (logged by the frame).
bool readReceipts(DocumentFrame& frame, const QString& documentCode, DocumentReceipts& receipts);

// Sheets: [the "Receipt" heading,] Rec. ID, Date, Doc. No, Desc., Pay Media, Status, Ref. No,
// Amt(currency) in 15, 22, 20, 25, 22, 23, 20 and 25 mm, the "Total: " row (146 + 25.4 mm), the
// table ended and a 2 mm break. Nothing without receipts.
void sheetReceiptsTable(DocumentFrame& frame, const DocumentReceipts& receipts, const QString& currency,
                        bool withHeading);
// The same table in other column widths, its "Status" heading centred or not.
struct SheetReceiptColumns {
    double widths[8];
    bool statusCentred;
};
void sheetReceiptsTable(DocumentFrame& frame, const DocumentReceipts& receipts, const QString& currency,
                        bool withHeading, const SheetReceiptColumns& columns);

// Rolls: "Receipt", a rule, Pay Media, Status, Ref. No, Amt(currency), a rule, the rows, a rule,
// the "Total: " row, the table ended and a 1 mm break. Nothing without receipts.
struct RollReceiptLook {
    double width, media, status, refNo, amount, totalLabel, totalValue;
    int size;
    static RollReceiptLook roll80() { return {67, 17, 16, 14, 20, 35, 32, 8}; }
    static RollReceiptLook roll57() { return {52, 17, 11, 10, 14, 27, 25, 6}; }
};
void rollReceiptsTable(DocumentFrame& frame, const DocumentReceipts& receipts, const QString& currency,
                       const RollReceiptLook& look);

// What every roll's receipts table shares after its title row: four columns headed and filled
// from each receipt (the last right-aligned), a rule before and after the rows, and the
// "Total: " row. The caller ends the table.
struct RollReceiptColumn {
    double width;
    QString heading;
    std::function<QString(const DocumentReceipt&)> value;
};
void rollReceiptsRows(DocumentFrame& frame, const CellStyle& def, const DocumentReceipts& receipts,
                      const std::array<RollReceiptColumn, 4>& columns, int size, double totalLabel,
                      double totalValue);

}  // namespace DocumentBlocks
