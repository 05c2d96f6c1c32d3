#pragma once
// The credit/debit memo window. Only what the sales invoice search list fills is here so far: the
// statement id and the balance fields. The rest of the window (memo type, Process, Exit) is built
// with the memo processing.
#include <QDialog>

class QLineEdit;

class frmCreditDebitMemo : public QDialog {
    Q_OBJECT
public:
    static frmCreditDebitMemo* instance();  // the open window, or a new one
    static frmCreditDebitMemo* existing();  // without creating it

    QLineEdit* txtStatementID = nullptr;       // bare id of the adjusted document; read-only
    QLineEdit* txtOrgBalanceAmount = nullptr;  // its balance before the memo; read-only
    QLineEdit* txtAdjustAmount = nullptr;      // the memo amount

private:
    explicit frmCreditDebitMemo(QWidget* parent = nullptr);
};
