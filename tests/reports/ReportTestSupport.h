#pragma once
// Helpers for the report engine tests: a recording output in place of the printer and the
// viewer, the papers the builders use, and measuring in the engine's own fonts.
#include "reports/engine/ReportFonts.h"
#include "reports/engine/ReportOutput.h"
#include "reports/engine/VedozAzuzov.h"

#include <QImage>
#include <QStringList>
#include <functional>
#include <vector>

// Records print jobs (rendering every page, as a printer would) and opened files.
class RecordingOutput : public ReportOutput {
public:
    RecordingOutput() { ReportOutput::setOverride(this); }
    ~RecordingOutput() override { ReportOutput::setOverride(nullptr); }

    struct Printed {
        ReportPrintJob job;
        std::vector<QImage> sheets;
    };
    std::vector<Printed> printed;
    QStringList opened;
    bool confirm = true;                      // false: the user cancels the dialog
    std::function<void()> whileDialogOpen;    // runs as if during the modal dialog

    bool print(const ReportPrintJob& job) override
    {
        Printed p;
        p.job = job;
        if (whileDialogOpen)
            whileDialogOpen();
        if (confirm) {
            for (int i = 0; i < job.pageCount; ++i)
                p.sheets.push_back(job.renderPage(i));
        }
        printed.push_back(p);
        return confirm;
    }
    bool openFile(const QString& path) override
    {
        opened << path;
        return true;
    }
};

inline QImage solidPicture(int width, int height, QColor color = Qt::darkBlue)
{
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(color);
    return picture;
}

// The sheet the A4 builders start: 144 dpi, 210 x 297 mm, margins 10, 20, 20, 10.
inline void createA4(VedozAzuzov& e, const QImage& header = QImage(), const QImage& footer = QImage())
{
    e.createReportMM(144, 210, 297, 10, 20, 20, 10, header, footer);
}

// The measure the engine uses for a font asked by name, at `points` on a 144-dpi report.
inline ReportFonts::Measure measureFor(const QString& font, int points, bool bold = false, int dpi = 144)
{
    const int pixels = static_cast<int>(std::llround(points * dpi / 72.0));
    return ReportFonts::Measure(ReportFonts::makeFont(ReportFonts::installedFamily(font), pixels, bold, false, false));
}

// A valid default cell style, as the sheet builders make it.
inline CellStyle sheetDefaults()
{
    return CellStyle{
        {"width", 20.0},        {"halign", "left"},       {"valign", "top"},       {"text", ""},
        {"font", "Arial"},      {"size", 10},             {"color", QColor(0, 0, 0)},
        {"background", QColor(255, 255, 255)},            {"is_bold", true},        {"is_italic", false},
        {"is_underline", false}, {"min_height", 1.0},     {"border_left", true},    {"border_right", true},
        {"border_top", true},   {"border_bottom", true},
    };
}
