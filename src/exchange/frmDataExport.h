#pragma once
// The data export window. One instance, created on first use.
#include "app/widgets/ClosableWindow.h"

class frmDataExport : public ClosableWindow {
    Q_OBJECT
public:
    static frmDataExport* instance();
    static frmDataExport* existing();  // without creating it

private:
    explicit frmDataExport(QWidget* parent = nullptr);
};
