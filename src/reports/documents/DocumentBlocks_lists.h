#pragma once
// List-report blocks: the page and letterhead of a list (sheet or roll), the list table with its
// heading, rule, rows shaded in turn and closing, and the reading of the result set a search
// hands over. The item, customer, reservation, return and goods-receive lists are built on them,
// and so are the period reports.
//
//   DocumentFrame frame(report, QStringLiteral("modDBE.setReport_Customer_List_A4()"));
//   const QDate printed = QDate::currentDate();
//   DocumentRow company;
//   QList<DocumentRow> rows;
//   if (!readCompany(frame, company) || !readSet(frame, customers, rows)) return 0;  // logged
//   startList(frame, ListPage::a4(), company, {"Customer List", printDateCell(printed)});
//   ListTable table(frame, {{"ID", 15}, {"Company Name", 35}, {"Contact Name", 28, "Left"}},
//                   ListLook::sheet(ListShade::Zebra));
//   for (const DocumentRow& r : rows) table.row({r.whole("customer_id"), r.text("customer_company"), ...});
//   table.close(ListClosing::sheet());      // TableEndMM, 2 mm
//   frame.finish(printDirect);              // finish, show at the paper's zoom, print
//   return 0;
#include "reports/documents/DocumentBlocks.h"

#include <QDate>
#include <deque>
#include <functional>

class SqlStatement;

namespace DocumentBlocks {

// ---- values -------------------------------------------------------------------------------------

// A stored date-time as SQL date-time text ("YYYY-MM-DD HH:MM:SS"); empty when it holds none.
QString sqlDateTime(const QString& stored);

// ---- reading ------------------------------------------------------------------------------------

// The first company row (empty texts when there is none). False after a database error, logged
// under the frame's tag; nothing has touched the engine then.
bool readCompany(DocumentFrame& frame, DocumentRow& company);

// The rows of a result set a search hands over, from the row it stands before to its end: rows
// the caller has already stepped over are not read, and the set is neither rewound nor closed.
// False when the set reports a database error (logged under the frame's tag as the database
// error).
bool readSet(DocumentFrame& frame, SqlStatement& set, QList<DocumentRow>& rows);
// The same, handing each row to `each` as it is read instead of keeping every row: a builder
// keeps only what it prints. With `columns` (names in lower case) only those columns are read
// into the row; the others read as empty.
bool readSet(DocumentFrame& frame, SqlStatement& set, const std::function<void(const DocumentRow&)>& each,
             const QStringList& columns = {});

// The same a row at a time, for a builder that lays out while it reads: next() fills row() with
// the next row; false at the end or after a database error (failed(); not logged here).
class SetReader {
public:
    explicit SetReader(SqlStatement& set, QStringList columns = {});
    bool next();
    const DocumentRow& row() const { return row_; }
    bool failed() const;

private:
    SqlStatement& set_;
    QStringList columns_;
    bool named_ = false;
    QList<std::pair<int, QString>> read_;
    DocumentRow row_;
};

// ---- page and letterhead ------------------------------------------------------------------------

// The page of a list builder: its paper, the first break under the header picture and, on rolls,
// the look of the letterhead.
struct ListPage {
    ReportPaper paper;
    double firstBreak = 2;
    RollHeadLook rollHead = RollHeadLook::roll80();

    static ListPage a4() { return {ReportPaper::A4(), 2, RollHeadLook::roll80()}; }
    static ListPage a5() { return {ReportPaper::A5(), 2, RollHeadLook::roll80()}; }
    static ListPage roll80(double firstBreak) { return {ReportPaper::Roll80(), firstBreak, RollHeadLook::roll80()}; }
    static ListPage roll57(double firstBreak) { return {ReportPaper::Roll57(), firstBreak, RollHeadLook::roll57()}; }
};

// The title and the date cell of a list's letterhead.
struct ListHead {
    QString title;     // "Item List 1", "Customer List"
    QString dateCell;  // "Print Date : 2026-03-05"
};
// "Print Date : " and the day in SQL form.
QString printDateCell(const QDate& day);

// createReportMM with the page's paper and the pictures, the first break, then the letterhead:
// sheets: the six company rows with the title and the date cell on the right, a 1 mm rule
// between 2 mm breaks; rolls: the seven company rows, the title (bold, beside an empty cell), the
// date cell, a 0.5 mm rule between 0.5 mm breaks.
void startList(DocumentFrame& frame, const ListPage& page, const DocumentRow& company, const ListHead& head);

// ---- the list table -----------------------------------------------------------------------------

struct ListColumn {
    QString heading;
    double width = 20;                              // mm
    QString halign = QStringLiteral("left");  // "Left" is aligned as "left"
};

// Rows shaded in turn (white, grey 230, white, ... by a counter that never restarts) or all white.
enum class ListShade { Zebra, White };

// How a list table looks: one size and weight for the heading and the rows (no cell borders), the
// rule under the heading, the shading of the rows.
struct ListLook {
    int size = 10;
    bool bold = true;
    double ruleGap = 2, ruleThickness = 1;  // break, rule, break
    ListShade shade = ListShade::White;
    double padding = -1, border = -1;       // mm; negative: the paper's

    static ListLook sheet(ListShade shade) { return {10, true, 2, 1, shade}; }
    static ListLook roll(int size) { return {size, false, 0.5, 0.5, ListShade::White}; }
};

// What stands between the last row and finishing: an optional break, TableEndMM, a break.
struct ListClosing {
    double breakBefore = 0;  // mm; 0 writes none
    double breakAfter = 2;   // mm; 0 writes none

    static ListClosing sheet() { return {0, 2}; }
    static ListClosing roll(double breakBefore) { return {breakBefore, 0.5}; }
};

// The table of a list: the constructor starts it (black borders, the frame's paper padding and
// border width, a regular default cell without borders), writes the heading row (white) and the
// rule under it; row() writes one row; close() ends it. The row counter counts every row written
// and decides its shade; it never restarts, not on a new page either.
class ListTable {
public:
    ListTable(DocumentFrame& frame, QList<ListColumn> columns, const ListLook& look);

    // One row, a value per column (an int prints as its digits; missing values print empty).
    void row(const QVariantList& values);
    // The same with the values as the texts they print.
    void rowTexts(const QStringList& texts);
    int rowsWritten() const { return counter_; }
    // Shade on from the rows of an earlier table, as if both were one list.
    void continueShadeOf(const ListTable& before) { counter_ = before.counter_; }
    // The background the next row gets.
    QColor nextShade() const;
    void close(const ListClosing& closing);

private:
    void write(const QStringList& texts, const QColor& background);
    const QList<CellFormat>& rowFormats(const QColor& background);

    DocumentFrame& frame_;
    QList<ListColumn> columns_;
    ListLook look_;
    CellStyle default_;
    int counter_ = 0;
    // The cells of a row by background, without their text, shared by every row of that shade
    // (deque: references stay valid).
    std::deque<std::pair<QColor, QList<CellFormat>>> rowFormats_;
};

}  // namespace DocumentBlocks
