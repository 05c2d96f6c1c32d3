#pragma once
// The mail account (SMTP) settings window. One instance, created on first use.
#include "app/widgets/ClosableWindow.h"

class frmEmailConfig : public ClosableWindow {
    Q_OBJECT
public:
    static frmEmailConfig* instance();
    static frmEmailConfig* existing();  // without creating it

private:
    explicit frmEmailConfig(QWidget* parent = nullptr);
};
