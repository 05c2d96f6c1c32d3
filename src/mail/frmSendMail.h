#pragma once
// "Send Mail": one plain-text mail typed by hand or filled in by a mail text, sent through the SMTP
// account (row 1000) with the window's own client. One instance, created on first use; creating it
// reads the account and shows the window maximized, or, without an account, says so and closes at
// once. A mail text that writes into a window closed that way writes into nothing and opens none.
#include "app/widgets/ClosableWindow.h"
#include "app/widgets/SoleWindow.h"
#include "mail/EmailMessage.h"
#include "records/modDataType_mail.h"

class PaintedFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class SMTPSocket;

class frmSendMail : public ClosableWindow, public SoleWindow<frmSendMail> {
    Q_OBJECT
    friend class SoleWindow<frmSendMail>;

public:
    // Whether the window opened with an account and has not been closed.
    bool isOpen() const { return opened_ && !closed_; }

    // ---- handlers ----
    void cmdSend_Action();
    void cmdClose_Action();
    void SMTPSocket1_ServerError(int code, const QString& line, const EmailMessage& mail);
    void SMTPSocket1_MailSent();
    void SMTPSocket1_Error();
    void Event_Open();
    bool Event_KeyDown(int key);

    // ---- controls (window coordinates before the maximize) ----
    QPushButton* cmdSend = nullptr;
    QPushButton* cmdClose = nullptr;
    PaintedFrame* RoundRectangle1 = nullptr;  // holds the controls below down to bodyFld
    QLabel* lbStatus = nullptr;
    QLabel* StaticText2 = nullptr;  // "To:"
    QPlainTextEdit* toAddressFld = nullptr;
    QLabel* StaticText3 = nullptr;  // "CC:"
    QPlainTextEdit* ccAddressFld = nullptr;
    QLabel* StaticText4 = nullptr;  // "Subject:"
    QLineEdit* subjectFld = nullptr;
    QLabel* StaticText5 = nullptr;  // "Body:"
    QPlainTextEdit* bodyFld = nullptr;
    QProgressBar* ProgressBar1 = nullptr;  // the busy indicator
    SMTPSocket* SMTPSocket1 = nullptr;

protected:
    void aboutToClose() override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit frmSendMail(QWidget* parent = nullptr);
    void buildLayout();
    void SendMail();
    void sendEnded();

    modDataType::Email_Account_Config_Structure EmailAccountConfig;  // never shown or logged
    bool opened_ = false;
    bool closed_ = false;
};
