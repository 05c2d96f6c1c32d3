#pragma once
// The tax type window: one tax authority (a description and a rate). One instance, created on
// first use.
#include "app/widgets/SoleWindow.h"

#include <QWidget>

class QLineEdit;

class frmTaxAuthorities : public QWidget, public SoleWindow<frmTaxAuthorities> {
    Q_OBJECT
    friend class SoleWindow<frmTaxAuthorities>;

public:
    QLineEdit* txtCode = nullptr;     // the tax type's id; read-only
    QLineEdit* txtDesc = nullptr;
    QLineEdit* txtTaxRate = nullptr;  // percent

private:
    explicit frmTaxAuthorities(QWidget* parent = nullptr);
};
