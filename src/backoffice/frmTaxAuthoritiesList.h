#pragma once
// The tax type pick list. One instance, created on first use.
#include <QDialog>

class ListBox;
class QLineEdit;

class frmTaxAuthoritiesList : public QDialog {
    Q_OBJECT
public:
    static frmTaxAuthoritiesList* instance();
    static frmTaxAuthoritiesList* existing();  // without creating it

    ListBox* lbTaxTypeList = nullptr;  // "Tax Code", "Description", "Tax Rate(%)"
    QLineEdit* txtSearch = nullptr;

private:
    explicit frmTaxAuthoritiesList(QWidget* parent = nullptr);
};
