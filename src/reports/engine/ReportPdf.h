#pragma once
// Writes report pages as a PDF 1.3 document: one A4 portrait page per report page, holding the
// page picture as one PNG image placed at the sheet's top-left corner at its physical size.
//
// Memory stays at a few pages whatever the page count: each page picture goes as a PNG file into
// a private temporary folder (0700, files 0600) and libharu reads it only while writing that page
// into the document. The document is written into that folder too and then replaces whatever
// stands at the destination (a link included) through PrivateFile::writeStreamed. The temporary
// folder and files are removed on success and on failure.
#include <QImage>
#include <QString>
#include <functional>

namespace ReportPdf {

struct Result {
    bool ok = false;
    QString error;  // why it failed, for the log and the user
};

// Writes the document to `path` (mode 0600); a failure leaves an existing file at `path` as it
// was. `renderPage(i)` gives page i at `resolution` dots per inch; pages are rendered one at a
// time, in order.
Result write(const QString& path, int pageCount, int resolution, const std::function<QImage(int)>& renderPage);

}  // namespace ReportPdf
