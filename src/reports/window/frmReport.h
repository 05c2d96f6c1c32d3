#pragma once
// The report window: report types, papers, parameters and actions. One instance, created on first use.
#include <QWidget>

class frmReport : public QWidget {
    Q_OBJECT
public:
    static frmReport* instance();
    static frmReport* existing();  // without creating it

private:
    explicit frmReport(QWidget* parent = nullptr);
};
