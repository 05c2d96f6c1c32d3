#pragma once
// The report window: report types, papers, parameters and actions. One instance, created on first use.
#include "app/widgets/ClosableWindow.h"

class frmReport : public ClosableWindow {
    Q_OBJECT
public:
    static frmReport* instance();
    static frmReport* existing();  // without creating it

private:
    explicit frmReport(QWidget* parent = nullptr);
};
