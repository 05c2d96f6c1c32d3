#include "reports/window/frmReport.h"

#include <QPointer>

namespace {
QPointer<frmReport> g_instance;
}

frmReport* frmReport::instance()
{
    if (!g_instance)
        g_instance = new frmReport();
    return g_instance;
}

frmReport* frmReport::existing()
{
    return g_instance;
}

frmReport::frmReport(QWidget* parent) : ClosableWindow(parent)
{
    setObjectName(QStringLiteral("frmReport"));
    setWindowTitle(QStringLiteral("Report"));
    resize(800, 600);
}
