#include "reports/engine/ReportOutput.h"

namespace {

class NoOutput final : public ReportOutput {
public:
    bool print(const ReportPrintJob&) override { return false; }
    bool openFile(const QString&) override { return false; }
};

ReportOutput* g_override = nullptr;
ReportOutput* g_default = nullptr;

}  // namespace

ReportOutput::~ReportOutput() = default;

ReportOutput& ReportOutput::current()
{
    static NoOutput none;
    if (g_override)
        return *g_override;
    if (g_default)
        return *g_default;
    return none;
}

void ReportOutput::setOverride(ReportOutput* output)
{
    g_override = output;
}

void ReportOutput::setDefault(ReportOutput* output)
{
    g_default = output;
}

bool ReportOutput::hasDefault()
{
    return g_default != nullptr;
}
