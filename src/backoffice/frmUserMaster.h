#pragma once
// The user accounts window, "User Info": administrators create and change accounts here. Shown
// modally by the Company menu's "User" entry; closing it discards it. An existing account comes
// in through the user pick list (a press on lbUserID) and modDBE::setUserMaster_Form.
//
// A stored password is never shown: a picked account's password field stays empty, and saving
// with it empty keeps the stored password. The save is checked again against the session user's
// rights where it happens.
#include "app/widgets/ClickableLabel.h"  // complete: fills outside this class write its text
#include "records/modDataType_company.h"

#include "app/widgets/ClosableWindow.h"

class PaintedFrame;
class QCheckBox;
class QGroupBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

class frmUserMaster : public ClosableDialog {
    Q_OBJECT
public:
    static frmUserMaster* instance();  // the open window, or a new one (cleared)
    static frmUserMaster* existing();  // without creating it

    // ---- handlers ----
    bool lbUserID_MouseDown(int x, int y);
    void cmdNew_Action();
    void cmdProcess_Action();  // the save
    void cmdExit_Action();
    void Event_Open();
    bool Event_KeyDown(QKeyEvent* key);

    // ---- controls (window coordinates) ----
    PaintedFrame* RoundRectangle2 = nullptr;
    QLabel* StaticText2 = nullptr;  // "Login ID"
    QLineEdit* txtLoginID = nullptr;
    QLabel* StaticText3 = nullptr;  // "Login Password"
    QLineEdit* txtPassword = nullptr;  // always masked
    PaintedFrame* RoundRectangle1 = nullptr;
    QLabel* StaticText1 = nullptr;  // "User ID"
    QLabel* StaticText4 = nullptr;  // "User Name"
    QLineEdit* txtUserName = nullptr;
    QLabel* StaticText5 = nullptr;  // "Description"
    QPlainTextEdit* txtDesc = nullptr;
    QLabel* StaticText6 = nullptr;  // "Email"
    QLineEdit* txtEmail = nullptr;
    PaintedFrame* RoundRectangle3 = nullptr;
    ClickableLabel* lbUserID = nullptr;  // identity of the account shown; empty for a new one
    QPushButton* cmdNew = nullptr;
    QCheckBox* chkVoid = nullptr;
    QPushButton* cmdProcess = nullptr;
    QPushButton* cmdExit = nullptr;
    QLabel* StaticText7 = nullptr;  // "User Information"
    QGroupBox* GroupBox1 = nullptr;  // "User Right"
    QRadioButton* rbCashier = nullptr;
    QRadioButton* rbAdmin = nullptr;

    // What the last save that passed its checks handed to the data layer.
    modDataType::User_Master_Structure UserMaster;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    explicit frmUserMaster(QWidget* parent = nullptr);
    void buildLayout();
    void ClearUserMasterForm();
    void fillRecord(int identity);

};
