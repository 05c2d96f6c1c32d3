#pragma once
// The tax group window: one tax group with its member tax types. One instance, created on first
// use.
#include "app/widgets/SoleWindow.h"

#include <QWidget>

class ListBox;
class QCheckBox;
class QLineEdit;
class QPlainTextEdit;

class frmTaxMaster : public QWidget, public SoleWindow<frmTaxMaster> {
    Q_OBJECT
    friend class SoleWindow<frmTaxMaster>;

public:
    QLineEdit* txtTaxMasterID = nullptr;         // the group's id; empty for a new group; read-only
    QPlainTextEdit* txtTaxMasterDesc = nullptr;
    QLineEdit* txtTotalTaxRate = nullptr;        // plain sum of the members' rates; read-only
    QCheckBox* chbSetDefault = nullptr;
    ListBox* lbTaxCodeDetail = nullptr;          // "Type Code" (authority id), "Description", "Tax Rate (%)"

private:
    explicit frmTaxMaster(QWidget* parent = nullptr);
};
