#include "reports/engine/ReportOutput_ui.h"

#include "reports/engine/ReportOutput.h"

#include <QDesktopServices>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QUrl>

namespace {

class Desktop final : public ReportOutput {
public:
    bool print(const ReportPrintJob& job) override
    {
        if (job.pageCount < 1 || job.resolution < 1 || !job.renderPage)
            return false;
        // Each print starts from the platform's default setup, asking for the report resolution.
        QPrinter printer(QPrinter::HighResolution);
        printer.setResolution(job.resolution);
        printer.setFullPage(true);  // the page picture's corner lands on the sheet's corner
        if (job.pageSetupFirst) {
            QPageSetupDialog setup(&printer, nullptr);
            if (setup.exec() != QDialog::Accepted)
                return false;
        }
        QPrintDialog dialog(&printer, nullptr);
        if (dialog.exec() != QDialog::Accepted)
            return false;

        QPainter painter;
        if (!painter.begin(&printer))
            return false;
        // Where the printer could not take the asked resolution, the pages still print at
        // their physical size.
        const double scaleX = double(printer.logicalDpiX()) / job.resolution;
        const double scaleY = double(printer.logicalDpiY()) / job.resolution;
        painter.scale(scaleX, scaleY);
        for (int i = 0; i < job.pageCount; ++i) {
            if (i > 0)
                printer.newPage();
            painter.drawImage(QPoint(0, 0), job.renderPage(i));
        }
        return painter.end();
    }

    bool openFile(const QString& path) override
    {
        return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
    }
};

}  // namespace

namespace DesktopReportOutput {

ReportOutput& instance()
{
    static Desktop output;
    return output;
}

void install()
{
    if (!ReportOutput::hasDefault())
        ReportOutput::setDefault(&instance());
}

}  // namespace DesktopReportOutput
