#pragma once
// The payment-term window, "Payment Terms": lists every payment term and edits one (a name and its
// pay days). Opened from the payment-term pick list's "Go to modify term"; it refills no other
// window. One instance, created on first use (which shows it and fills the list); closing it
// discards it.
#include "app/widgets/SoleWindow.h"
#include "backoffice/ReferenceWindow_ui.h"
#include "records/modDataType_party.h"

class frmPaymentTermsMaster : public ReferenceWindow, public SoleWindow<frmPaymentTermsMaster> {
    Q_OBJECT
    friend class SoleWindow<frmPaymentTermsMaster>;

public:
    // Stores the opener's caller type; nothing reads it. Always 0.
    int setPayment_Terms_MasterCallerType(const QString& callerType);

    ListBox* lbPayment_Terms_List = nullptr;
    QLineEdit* txtPayment_Terms_ID = nullptr;
    QLineEdit* txtPayment_Terms_Name = nullptr;
    QLineEdit* txtPayment_Terms_Pay_Day = nullptr;  // whole days, 0 or more

private:
    frmPaymentTermsMaster();
    int saveRecord(bool insert, int id, double now, int paymentDays) override;

    QString CallerTypeDesc;
    modDataType::Payment_Terms_Master_Structure Payment_Terms_Master;
};
