#pragma once
// The log-in window, "System Login". It gates the sales screen: while it is shown it is
// application-modal, so nothing else of the program takes input before a log-in. It has no
// close button and ignores Esc; it ends by a successful log-in or by "Quit".
//
// Entry point for the sales screen (its start-up log-in timer and its log-out label):
//     frmLogin::showLogin(QStringLiteral("salesInvoice"));
// which creates and shows the window (or returns the one that is open) and stores the caller
// type. It never waits for the log-in: the caller's handler goes on at once.
//
// First start: when user_master has no row, the window opens on the owner set-up instead: the
// owner's login id, name and password typed twice create account 1000, an administrator; the
// window then turns into the normal log-in.
//
// A successful log-in makes the account the session's user (Session::logIn, id and name), writes
// the name into the sales screen's lbUserName, closes the window and arms the sales screen's
// tmrRefreshPagePanel (single shot). An unknown or ambiguous login id, a void account, a wrong
// password and a database error all get "(Wrong user ID or password)".
#include "app/widgets/ClosableWindow.h"
#include <QString>

class PaintedFrame;
class QKeyEvent;
class QLabel;
class QPushButton;
class TextField;

class frmLogin : public ClosableDialog {
    Q_OBJECT
public:
    // The open window; when none is open, a new one: built, Event_Open run, shown.
    static frmLogin* instance();
    static frmLogin* existing();  // the open window, without creating one
    // instance() and then setUserLoginCallerType(callerType).
    static frmLogin* showLogin(const QString& callerType);

    // Stores the caller type; nothing reads it. Always 0.
    int setUserLoginCallerType(const QString& callerType);
    QString callerType() const { return CallerTypeDesc; }
    // True while the window shows the first-start owner set-up.
    bool isOwnerSetup() const { return ownerSetup_; }

    // ---- handlers ----
    bool txtLoginID_KeyDown(QKeyEvent* key);
    void txtLoginID_GotFocus();
    bool txtPassword_KeyDown(QKeyEvent* key);
    void txtPassword_GotFocus();
    void cmdLogin_Action();
    void cmdQuitSystem_Action();
    void Event_Open();
    void cmdCreateOwner_Action();

    // ---- controls (window coordinates) ----
    PaintedFrame* RoundRectangle1 = nullptr;
    QLabel* StaticText1 = nullptr;  // "Login ID"
    TextField* txtLoginID = nullptr;
    QLabel* StaticText2 = nullptr;  // "Password"
    TextField* txtPassword = nullptr;  // masked
    QLabel* lbStatus = nullptr;
    QLabel* StaticText3 = nullptr;
    QLabel* lbSystemVersion = nullptr;
    QPushButton* cmdQuitSystem = nullptr;
    QPushButton* cmdLogin = nullptr;

    // First-start owner set-up (shown only while user_master has no row).
    QLabel* lbOwnerSetup = nullptr;         // heading
    QLabel* StaticText4 = nullptr;          // "Login ID"
    TextField* txtOwnerLoginID = nullptr;
    QLabel* StaticText5 = nullptr;          // "User Name"
    TextField* txtOwnerName = nullptr;
    QLabel* StaticText6 = nullptr;          // "Password"
    TextField* txtOwnerPassword = nullptr;  // masked
    QLabel* StaticText7 = nullptr;          // "Password again"
    TextField* txtOwnerPassword2 = nullptr; // masked
    QLabel* lbOwnerStatus = nullptr;
    QPushButton* cmdCreateOwner = nullptr;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool mayClose() override { return closeAllowed_; }

private:
    explicit frmLogin(QWidget* parent = nullptr);
    void buildLayout();
    void ProcessLogout();  // the log-in check
    void showOwnerSetup(bool on);
    void closeWindow();

    QString CallerTypeDesc;
    bool ownerSetup_ = false;
    bool closeAllowed_ = false;
};
