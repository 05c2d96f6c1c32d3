#pragma once
// The data import window. One instance, created on first use.
#include "app/widgets/ClosableWindow.h"

class frmDataImport : public ClosableWindow {
    Q_OBJECT
public:
    static frmDataImport* instance();
    static frmDataImport* existing();  // without creating it

private:
    explicit frmDataImport(QWidget* parent = nullptr);
};
