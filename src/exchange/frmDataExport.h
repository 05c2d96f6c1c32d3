#pragma once
// The data export window. One instance, created on first use.
#include <QWidget>

class frmDataExport : public QWidget {
    Q_OBJECT
public:
    static frmDataExport* instance();
    static frmDataExport* existing();  // without creating it

private:
    explicit frmDataExport(QWidget* parent = nullptr);
};
