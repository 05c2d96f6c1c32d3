#pragma once
// The payment-term pick list: picks the payment term of the open purchase order of the sales
// screen (caller type "PO"). The opener shows it modally after the caller type.
// One instance, created on first use. The window, its search and its pick belong with the
// window's own work; what stands here is the opener's entry point.
#include "app/widgets/ClosableWindow.h"
#include <QString>

class ListBox;
class QLineEdit;

class frmPaymentTermSearchList : public ClosableDialog {
    Q_OBJECT
public:
    static frmPaymentTermSearchList* instance();
    static frmPaymentTermSearchList* existing();  // without creating it

    // Only stores the caller type. Always 0.
    int setPaymentSearchListCallerType(const QString& callerType);
    QString callerType() const { return CallerTypeDesc; }

    QLineEdit* txtSearchPaymentTerm = nullptr;
    ListBox* lbPaymentTermList = nullptr;

private:
    explicit frmPaymentTermSearchList(QWidget* parent = nullptr);

    QString CallerTypeDesc;
};
