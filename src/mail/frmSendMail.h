#pragma once
// The send-mail window. One instance, created on first use.
#include <QWidget>

class frmSendMail : public QWidget {
    Q_OBJECT
public:
    static frmSendMail* instance();
    static frmSendMail* existing();  // without creating it

private:
    explicit frmSendMail(QWidget* parent = nullptr);
};
