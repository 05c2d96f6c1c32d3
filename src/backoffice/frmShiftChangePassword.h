#pragma once
// The shift-change password dialog, "Shift Change Password": at checkout it names the staff
// member by password alone. The password is verified against every account that is not void; it
// is accepted only when exactly one account matches, and that account becomes the session's
// current user (id and name) and the name shown in the sales screen's lbUserName.
//
// Checkout: frmShiftChangePassword::instance()->getShift_Staff_Name_From_ShiftPasswrod_Form()
// shows it modally and returns the staff name, or "" when the user gave up (then stop).
#include "app/widgets/ClosableWindow.h"
#include <QString>
#include <memory>

class PaintedFrame;
class QKeyEvent;
class QLabel;
class QPushButton;
class TextField;

class frmShiftChangePassword : public ClosableDialog {
    Q_OBJECT
public:
    static frmShiftChangePassword* instance();  // the open window, or a new one (shown)
    static frmShiftChangePassword* existing();  // without creating one

    // Shows the window modally (through ModalRunner) and returns User_Name once it has closed.
    QString getShift_Staff_Name_From_ShiftPasswrod_Form();

    // The staff member's name after a valid password; "" otherwise.
    QString User_Name;

    // ---- handlers ----
    void txtPassword_GotFocus();
    bool txtPassword_KeyDown(QKeyEvent* key);
    void cmdLogin_Action();
    void cmdCancel_Action();
    void Event_Open();

    // ---- controls (window coordinates) ----
    PaintedFrame* RoundRectangle1 = nullptr;
    QLabel* StaticText1 = nullptr;  // "Staff Password :"
    TextField* txtPassword = nullptr;  // masked
    QLabel* lbStatus = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdLogin = nullptr;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    explicit frmShiftChangePassword(QWidget* parent = nullptr);
    void Process_Login();
    void setResult(const QString& name);

    // The result outlives the window, which is deleted when the modal run ends.
    std::shared_ptr<QString> result_ = std::make_shared<QString>();
};
