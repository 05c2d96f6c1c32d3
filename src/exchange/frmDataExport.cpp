#include "exchange/frmDataExport.h"

#include <QPointer>

namespace {
QPointer<frmDataExport> g_instance;
}

frmDataExport* frmDataExport::instance()
{
    if (!g_instance)
        g_instance = new frmDataExport();
    return g_instance;
}

frmDataExport* frmDataExport::existing()
{
    return g_instance;
}

frmDataExport::frmDataExport(QWidget* parent) : ClosableWindow(parent)
{
    setObjectName(QStringLiteral("frmDataExport"));
    setWindowTitle(QStringLiteral("Data Export"));
    resize(800, 600);
}
