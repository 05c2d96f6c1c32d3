#pragma once
// The send-mail window. One instance, created on first use.
#include "app/widgets/ClosableWindow.h"

class frmSendMail : public ClosableWindow {
    Q_OBJECT
public:
    static frmSendMail* instance();
    static frmSendMail* existing();  // without creating it

private:
    explicit frmSendMail(QWidget* parent = nullptr);
};
