#pragma once
// The tax type pick list. One instance, created on first use.
#include "app/widgets/SoleWindow.h"

#include <QDialog>

class ListBox;
class QLineEdit;

class frmTaxAuthoritiesList : public QDialog, public SoleWindow<frmTaxAuthoritiesList> {
    Q_OBJECT
    friend class SoleWindow<frmTaxAuthoritiesList>;

public:
    ListBox* lbTaxTypeList = nullptr;  // "Tax Code", "Description", "Tax Rate(%)"
    QLineEdit* txtSearch = nullptr;

private:
    explicit frmTaxAuthoritiesList(QWidget* parent = nullptr);
};
