#pragma once
// The tax group pick list. One instance, created on first use.
#include <QDialog>
#include <QString>

class ListBox;
class QLineEdit;

class frmTaxGroupList : public QDialog {
    Q_OBJECT
public:
    static frmTaxGroupList* instance();
    static frmTaxGroupList* existing();  // without creating it

    // Stores the caller type ("SalesInvoice", "BookingForm" or "PO"), focuses the search field
    // and shows the list without waiting for it. Always 0.
    int setTaxGroupListCallerType(const QString& callerType);
    QString callerType() const { return CallerTypeDesc; }

    ListBox* lbTaxGroupList = nullptr;  // "Group ID", "Description", "Total Tax Rate(%)", "Default"
    QLineEdit* txttaxGroupSerach = nullptr;

private:
    explicit frmTaxGroupList(QWidget* parent = nullptr);

    QString CallerTypeDesc;
};
