#pragma once
// The tax type window: one tax authority (a description and a rate). One instance, created on
// first use.
#include <QWidget>

class QLineEdit;

class frmTaxAuthorities : public QWidget {
    Q_OBJECT
public:
    static frmTaxAuthorities* instance();
    static frmTaxAuthorities* existing();  // without creating it

    QLineEdit* txtCode = nullptr;     // the tax type's id; read-only
    QLineEdit* txtDesc = nullptr;
    QLineEdit* txtTaxRate = nullptr;  // percent

private:
    explicit frmTaxAuthorities(QWidget* parent = nullptr);
};
