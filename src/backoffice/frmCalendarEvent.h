#pragma once
// The month calendar of rental and service events. One instance, created on first use.
#include "app/widgets/ClosableWindow.h"

class frmCalendarEvent : public ClosableWindow {
    Q_OBJECT
public:
    static frmCalendarEvent* instance();
    static frmCalendarEvent* existing();  // without creating it

private:
    explicit frmCalendarEvent(QWidget* parent = nullptr);
};
