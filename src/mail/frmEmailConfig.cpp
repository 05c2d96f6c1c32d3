#include "mail/frmEmailConfig.h"

#include <QPointer>

namespace {
QPointer<frmEmailConfig> g_instance;
}

frmEmailConfig* frmEmailConfig::instance()
{
    if (!g_instance)
        g_instance = new frmEmailConfig();
    return g_instance;
}

frmEmailConfig* frmEmailConfig::existing()
{
    return g_instance;
}

frmEmailConfig::frmEmailConfig(QWidget* parent) : ClosableWindow(parent)
{
    setObjectName(QStringLiteral("frmEmailConfig"));
    setWindowTitle(QStringLiteral("Send Email Account Config"));
    resize(573, 281);
}
