#pragma once
// The tax group pick list. One instance, created on first use.
#include <QDialog>

class ListBox;
class QLineEdit;

class frmTaxGroupList : public QDialog {
    Q_OBJECT
public:
    static frmTaxGroupList* instance();
    static frmTaxGroupList* existing();  // without creating it

    ListBox* lbTaxGroupList = nullptr;  // "Group ID", "Description", "Total Tax Rate(%)", "Default"
    QLineEdit* txttaxGroupSerach = nullptr;

private:
    explicit frmTaxGroupList(QWidget* parent = nullptr);
};
