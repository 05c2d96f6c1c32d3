#pragma once
// The data import window. One instance, created on first use.
#include <QWidget>

class frmDataImport : public QWidget {
    Q_OBJECT
public:
    static frmDataImport* instance();
    static frmDataImport* existing();  // without creating it

private:
    explicit frmDataImport(QWidget* parent = nullptr);
};
