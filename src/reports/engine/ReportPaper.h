#pragma once
// The papers documents are laid out on, as data: resolution, sheet size and margins handed to
// createReportMM, the zoom of the preview and the usual table padding and border. A builder
// that needs other margins makes its own value.
#include <QImage>
#include <QString>
#include <optional>

class VedozAzuzov;

struct ReportPaper {
    QString code;               // "A4", "A5", "72mm", "60mm"
    int resolution = 144;       // dots per inch
    double width = 0;           // mm
    double height = 0;          // mm
    double top = 0, left = 0, right = 0, bottom = 0;  // mm
    int zoom = 50;              // preview percent: 50 for sheets, 100 for rolls
    double tablePadding = 1.0;  // mm: 1 on sheets, 0.1 on rolls
    double tableBorder = 0.5;   // mm: 0.5 on sheets, 0.2 on rolls
    bool isRoll = false;

    static ReportPaper A4();    // 210 x 297 mm sheet, margins 10, 20, 20, 10
    static ReportPaper A5();    // 210 x 148 mm sheet, margins 5, 20, 20, 5
    static ReportPaper Roll80();  // "72mm": 80 x 200 mm roll, margins 2, 4.5, 0.3, 2
    static ReportPaper Roll57();  // "60mm": 57 x 200 mm roll, margins 2, 4.5, 0.3, 2
    // The paper of a company's paper code ("A4", "A5", "72mm", "60mm"; letter case ignored).
    static std::optional<ReportPaper> byCode(const QString& code);

    // createReportMM on `report` with this paper and the two pictures (either may be null).
    void start(VedozAzuzov& report, const QImage& header = QImage(), const QImage& footer = QImage()) const;
};
