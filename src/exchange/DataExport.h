#pragma once
// The export file of the data export window: one kind of data whose last change falls within a
// range of days, as semicolon-separated lines (a header line, then one line per row).
//
// The file is UTF-8 without a byte-order mark and every line ends with LF. Every line has exactly
// its header's number of values: a ";" inside a value is written as "," and a line end inside a
// value (CR, LF or CRLF) as one blank. An existing file keeps its content and gets the export after
// it (a missing final line end is written first). The new content is streamed into a temporary file
// of mode 0600 that replaces the file only when everything was written, so a failed export leaves
// the file exactly as it was and creates none.
#include <QString>
#include <QStringList>

namespace DataExport {

// The ten kinds, in the order of the window's pop-up menu.
QStringList kinds();
// The kind's header line; empty for an unknown kind.
QString headerLine(const QString& kind);

// A value as it goes into a line: ";" as "," and each line end as one blank.
QString lineValue(const QString& value);

struct Outcome {
    enum Status {
        Done,
        UnknownKind,
        FileFailed,   // the file could not be read, written or replaced
        QueryFailed,  // the database refused the query (logged)
    };
    Status status = Done;
    int rows = 0;      // lines written after the header
    QString detail;    // what went wrong, for the message
};

// Writes the kind's header line and rows changed from firstDay 00:00:00 to lastDay 23:59:59
// (SQL dates, surrounding blanks ignored) to the file at `path`, created or appended to. The kind
// is compared ignoring case. Failures are logged under "frmDataExport.cmdExport()".
Outcome exportKind(const QString& kind, const QString& firstDay, const QString& lastDay, const QString& path);

}  // namespace DataExport
