#include "reports/engine/ReportPaper.h"

#include "reports/engine/VedozAzuzov.h"

ReportPaper ReportPaper::A4()
{
    return ReportPaper{QStringLiteral("A4"), 144, 210, 297, 10, 20, 20, 10, 50, 1.0, 0.5, false};
}

ReportPaper ReportPaper::A5()
{
    return ReportPaper{QStringLiteral("A5"), 144, 210, 148, 5, 20, 20, 5, 50, 1.0, 0.5, false};
}

ReportPaper ReportPaper::Roll80()
{
    return ReportPaper{QStringLiteral("72mm"), 144, 80, 200, 2, 4.5, 0.3, 2, 100, 0.1, 0.2, true};
}

ReportPaper ReportPaper::Roll57()
{
    return ReportPaper{QStringLiteral("60mm"), 144, 57, 200, 2, 4.5, 0.3, 2, 100, 0.1, 0.2, true};
}

std::optional<ReportPaper> ReportPaper::byCode(const QString& code)
{
    for (const ReportPaper& paper : {A4(), A5(), Roll80(), Roll57()}) {
        if (paper.code.compare(code.trimmed(), Qt::CaseInsensitive) == 0)
            return paper;
    }
    return std::nullopt;
}

void ReportPaper::start(VedozAzuzov& report, const QImage& header, const QImage& footer) const
{
    report.createReportMM(resolution, width, height, top, left, right, bottom, header, footer);
}
