#include "reports/documents/BlankPageReport.h"

#include "app/App.h"
#include "reports/engine/VedozAzuzov.h"

#include <QDir>
#include <QImage>

namespace modDBE {

int setReport_Blank_72(bool printDirectly, VedozAzuzov& report, int /*zoom*/)
{
    constexpr int kResolution = 72;
    constexpr double kWidth = 80, kHeight = 80;
    constexpr double kTop = 2, kLeft = 0.3, kRight = 0.3, kBottom = 2;
    constexpr int kZoom = 100;

    const QImage footer(QDir(App::programFolder()).filePath(QStringLiteral("footer.jpg")));
    report.createReportMM(kResolution, kWidth, kHeight, kTop, kLeft, kRight, kBottom, footer, footer);
    report.finishReportMM();
    report.showReportMM(kZoom);
    if (printDirectly) {
        report.hideHostWindow();
        report.printReportMM();
    }
    return 1;
}

}  // namespace modDBE
