#include "reports/CompanyPaper.h"

#include "app/modGlobal.h"
#include "data/modDBE_company.h"
#include "reports/engine/ReportPaper.h"

namespace CompanyPaper {

namespace {
constexpr int kCompany = 100;
constexpr int kWarningIcon = 3;
}  // namespace

QString notSetMessage()
{
    return QStringLiteral("The document cannot be printed: the company is not set up yet.");
}

QString notSetExplanation()
{
    return QStringLiteral("Fill in Company Information (menu Company) with its Default Report Paper Size and press "
                          "Process first. The document is stored: print it later from the report tool.");
}

QString forPrinting(const QString& tag)
{
    const QString paper = modDBE::getCompany_Master_PaperType(kCompany).trimmed();
    if (ReportPaper::byCode(paper))
        return paper;
    modGlobal::WriteLog(tag, QStringLiteral("No company paper (Company Information not processed), nothing printed"));
    modGlobal::ShowMessageDialog(true, false, false, QStringLiteral("OK"), QString(), QString(), notSetMessage(),
                                 notSetExplanation(), kWarningIcon, 1);
    return QString();
}

}  // namespace CompanyPaper
