#pragma once
// The mail account (SMTP) settings window. One instance, created on first use.
#include <QWidget>

class frmEmailConfig : public QWidget {
    Q_OBJECT
public:
    static frmEmailConfig* instance();
    static frmEmailConfig* existing();  // without creating it

private:
    explicit frmEmailConfig(QWidget* parent = nullptr);
};
