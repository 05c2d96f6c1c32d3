#include "exchange/frmDataImport.h"

#include <QPointer>

namespace {
QPointer<frmDataImport> g_instance;
}

frmDataImport* frmDataImport::instance()
{
    if (!g_instance)
        g_instance = new frmDataImport();
    return g_instance;
}

frmDataImport* frmDataImport::existing()
{
    return g_instance;
}

frmDataImport::frmDataImport(QWidget* parent) : ClosableWindow(parent)
{
    setObjectName(QStringLiteral("frmDataImport"));
    setWindowTitle(QStringLiteral("Data Import"));
    resize(1024, 545);
}
