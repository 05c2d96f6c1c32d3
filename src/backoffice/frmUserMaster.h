#pragma once
// The user accounts window, shown modally to administrators. One instance, created on first use.
#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QRadioButton;

class frmUserMaster : public QDialog {
    Q_OBJECT
public:
    static frmUserMaster* instance();
    static frmUserMaster* existing();  // without creating it

    QLabel* lbUserID = nullptr;          // identity of the user shown; empty for a new user
    QLineEdit* txtUserName = nullptr;
    QPlainTextEdit* txtDesc = nullptr;
    QLineEdit* txtEmail = nullptr;
    QLineEdit* txtLoginID = nullptr;
    QLineEdit* txtPassword = nullptr;   // always masked
    QCheckBox* chkVoid = nullptr;
    QRadioButton* rbCashier = nullptr;
    QRadioButton* rbAdmin = nullptr;

private:
    explicit frmUserMaster(QWidget* parent = nullptr);
};
