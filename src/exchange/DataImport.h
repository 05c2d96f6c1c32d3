#pragma once
// The import of items and customers from semicolon-separated text files: reading a file into rows
// of cells, the cell check, and the two imports, each written in one transaction.
//
// The file is UTF-8 (a byte-order mark is dropped); LF, CRLF or a lone CR ends a line and a final
// line end adds no row. A line is cut into cells at every ";" (no quoting), every double quote is
// deleted and each cell trimmed; a short line gets empty cells, a long one loses its extra cells.
// There is no header line.
#include <QList>
#include <QString>
#include <QStringList>
#include <vector>

namespace DataImport {

enum class Kind { Item = 0, Customer = 1 };

using Rows = std::vector<QStringList>;

// The column headings of the item grid (23) and the customer grid (21), in file order.
const QStringList& itemHeadings();
const QStringList& customerHeadings();
const QStringList& headings(Kind kind);

// ---- reading a file ---------------------------------------------------------------------------------
struct LoadedFile {
    bool ok = false;
    QString message;  // why the file was refused
    Rows rows;        // each with exactly `columnCount` cells
};
// The largest file read: far above a shop's list of items or customers, small enough to hold.
inline constexpr qint64 kMaxFileBytes = qint64(64) << 20;
// A file that is not a plain file, cannot be read, is larger than kMaxFileBytes (refused before it
// is read), holds NUL bytes or is not valid UTF-8 is refused with a message.
LoadedFile readFile(const QString& path, int columnCount);
LoadedFile parseText(const QByteArray& bytes, int columnCount);

// ---- cell check ----------------------------------------------------------------------------------------
struct CellProblem {
    int row = -1;
    int column = -1;
    QString heading;
    QString rule;              // what the cell must hold
    bool rentalLimit = false;  // the row is a rent item ("Type" 3) with more than 1 in stock
};
// -2 when there are no rows, -1 when every row passes, else the index of the first bad row (its
// first bad cell in `problem`).
int Check_All_Column(Kind kind, const Rows& rows, CellProblem* problem = nullptr);
// The message that names a bad row (counted from 1) and its column.
QString problemMessage(const CellProblem& problem);

// A number: an optional sign, digits and an optional "." fraction; nothing else.
bool readNumber(const QString& text, double& value);
// A whole number within [low, high]; a fraction of zeros ("3.0") counts as whole.
bool readWhole(const QString& text, qint64 low, qint64 high, qint64& value);

// ---- the imports -------------------------------------------------------------------------------------------
struct ImportOutcome {
    enum Status {
        Done,
        BadRows,  // the cell check refused the rows: nothing written
        Failed,   // a write failed: everything rolled back
    };
    Status status = Done;
    int written = 0;   // new rows
    int skipped = 0;   // rows whose id exists already
    int failedRow = -1;  // the row whose write failed (-1: the transaction itself)
    QList<qint64> skippedIds;  // the ids of the skipped rows, in grid order
};
// What the user is told after a finished import: the usual success text when every row was
// stored, else how many were stored and which ids were skipped (`message`, `explanation`).
struct ImportReport {
    QString message;
    QString explanation;
};
ImportReport reportOf(Kind kind, const ImportOutcome& outcome);
// Every row whose id is new becomes an item; the categories, colours, sizes and families it names
// by a code other than 0 are created when missing, and a stock or rent item with stock in hand
// gets its opening stock as an "IN" adjustment with one stock row per unit (one for a rent item).
// One transaction for all rows.
ImportOutcome importItems(const Rows& rows);
// Every row whose id is new becomes a customer with the import's fixed values and the company's
// currency symbol. One transaction for all rows.
ImportOutcome importCustomers(const Rows& rows);

}  // namespace DataImport
