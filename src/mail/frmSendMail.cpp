#include "mail/frmSendMail.h"

#include <QPointer>

namespace {
QPointer<frmSendMail> g_instance;
}

frmSendMail* frmSendMail::instance()
{
    if (!g_instance)
        g_instance = new frmSendMail();
    return g_instance;
}

frmSendMail* frmSendMail::existing()
{
    return g_instance;
}

frmSendMail::frmSendMail(QWidget* parent) : ClosableWindow(parent)
{
    setObjectName(QStringLiteral("frmSendMail"));
    setWindowTitle(QStringLiteral("Send Mail"));
    resize(800, 600);
}
