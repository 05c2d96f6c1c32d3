#pragma once
// Writes report pages as a PDF 1.3 document: one A4 portrait page per report page, holding the
// page picture as one PNG image placed at the sheet's top-left corner at its physical size.
// Everything happens in memory; the caller saves the bytes.
#include <QByteArray>
#include <QImage>
#include <QString>
#include <functional>

namespace ReportPdf {

struct Result {
    bool ok = false;
    QByteArray bytes;
    QString error;  // why it failed, for the log and the user
};

// `renderPage(i)` gives page i at `resolution` dots per inch; pages are rendered one at a time.
Result write(int pageCount, int resolution, const std::function<QImage(int)>& renderPage);

}  // namespace ReportPdf
