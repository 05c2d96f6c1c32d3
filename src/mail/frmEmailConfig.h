#pragma once
// "Send Email Account Config": the one SMTP account (row 1000) that every mail of the program goes
// through. One instance, created on first use; closing it discards it. The stored password is
// never shown: the masked field stays empty, and saving with it empty keeps the stored password.
#include "app/widgets/ClosableWindow.h"
#include "app/widgets/SoleWindow.h"
#include "records/modDataType_mail.h"

class PaintedFrame;
class QCheckBox;
class QLabel;
class QPushButton;
class TextField;

class frmEmailConfig : public ClosableWindow, public SoleWindow<frmEmailConfig> {
    Q_OBJECT
    friend class SoleWindow<frmEmailConfig>;

public:
    // ---- handlers ----
    void txtEAC_ID_GotFocus();
    void txtSMTP_Server_Name_GotFocus();
    void txtPort_GotFocus();
    void txtUserName_GotFocus();
    void txtPassword_GotFocus();
    void txtFromEmail_LostFocus();
    void cmdSave_Action();
    void cmdClose_Action();
    void Event_Open();

    // ---- controls (window coordinates) ----
    QPushButton* cmdSave = nullptr;
    QPushButton* cmdClose = nullptr;
    PaintedFrame* RoundRectangle1 = nullptr;
    QLabel* StaticText1 = nullptr;  // "ID :"
    TextField* txtEAC_ID = nullptr;  // read-only: the loaded account's id, empty for none
    QLabel* StaticText2 = nullptr;  // "SMTP Server :"
    TextField* txtSMTP_Server_Name = nullptr;
    QLabel* StaticText3 = nullptr;  // "Port :"
    TextField* txtPort = nullptr;
    QLabel* StaticText6 = nullptr;  // "From Email :"
    TextField* txtFromEmail = nullptr;
    QLabel* StaticText4 = nullptr;  // "User Name :"
    TextField* txtUserName = nullptr;
    QCheckBox* chbAuthenticate = nullptr;
    QLabel* StaticText5 = nullptr;  // "User Password :"
    TextField* txtPassword = nullptr;  // masked; never filled from the store

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit frmEmailConfig(QWidget* parent = nullptr);
    void buildLayout();
    void cmdProcessSave();

    modDataType::Email_Account_Config_Structure EAC;
};
