#pragma once
// The whole-document discount dialog "Apply Discount": the discount rate of the open invoice,
// booking or purchase order (caller types "SalesInvoice", "SalesBooking", "PO"). One instance,
// created on first use; the opener stores the caller type, writes the current rate into
// txtDiscountRate and shows it modally. Applying the rate belongs with the dialog's own work.
#include <QDialog>
#include <QString>

class QLineEdit;

class frmApplyDisc : public QDialog {
    Q_OBJECT
public:
    static frmApplyDisc* instance();
    static frmApplyDisc* existing();  // without creating it

    // Only stores the caller type. Always 0.
    int setApplyDiscountFormCallerType(const QString& callerType);
    QString callerType() const { return CallerTypeDesc; }

    QLineEdit* txtDiscountRate = nullptr;

private:
    explicit frmApplyDisc(QWidget* parent = nullptr);

    QString CallerTypeDesc;
};
