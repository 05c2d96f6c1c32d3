#pragma once
// The customer search list: picks a customer for the open invoice or booking of the sales screen
// (caller types "Invoice" and "Booking", compared ignoring case).
// One instance, created on first use. The window, its search and its pick belong with the
// window's own work; what stands here is the opener's entry point.
#include <QDialog>
#include <QString>

class ListBox;
class QLineEdit;

class frmCustomerCardList : public QDialog {
    Q_OBJECT
public:
    static frmCustomerCardList* instance();
    static frmCustomerCardList* existing();  // without creating it

    // Stores the caller type, focuses the search field and shows the list modally; returns when it
    // has closed. Always 0.
    int setCustomerListCallerType(const QString& callerType);
    QString callerType() const { return CallerTypeDesc; }

    QLineEdit* txtSearchCustomer = nullptr;
    ListBox* lbCustomerList = nullptr;

private:
    explicit frmCustomerCardList(QWidget* parent = nullptr);

    QString CallerTypeDesc;
};
