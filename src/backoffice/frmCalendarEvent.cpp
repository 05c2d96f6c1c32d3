#include "backoffice/frmCalendarEvent.h"

#include <QPointer>

namespace {
QPointer<frmCalendarEvent> g_instance;
}

frmCalendarEvent* frmCalendarEvent::instance()
{
    if (!g_instance)
        g_instance = new frmCalendarEvent();
    return g_instance;
}

frmCalendarEvent* frmCalendarEvent::existing()
{
    return g_instance;
}

frmCalendarEvent::frmCalendarEvent(QWidget* parent) : ClosableWindow(parent)
{
    setObjectName(QStringLiteral("frmCalendarEvent"));
    setWindowTitle(QStringLiteral("Calendar"));
    resize(800, 600);
}
