#pragma once
// The currency window, "Currrency": lists every currency and edits one (a symbol of at most four
// characters and a description). Every save refills the customer card's currency pop-up, opening
// the card when it is closed. One instance, created on first use (which shows it and fills the
// list); closing it discards it.
#include "app/widgets/SoleWindow.h"
#include "backoffice/ReferenceWindow_ui.h"
#include "records/modDataType_reference.h"

class frmCurrencyMaster : public ReferenceWindow, public SoleWindow<frmCurrencyMaster> {
    Q_OBJECT
    friend class SoleWindow<frmCurrencyMaster>;

public:
    // Stores the opener's caller type; nothing reads it. Always 0.
    int setCurrencyMasterCallerType(const QString& callerType);
    // "N/A" and the currency names into frmCustomerCard's pmCurrencyName, "N/A" selected; nothing
    // changes while the table is empty.
    void Reload_Item_Master_Currency_PopUpMenu();

    ListBox* lbCurrencyList = nullptr;
    QLineEdit* txtCurrencyID = nullptr;
    QLineEdit* txtCurrencyName = nullptr;  // the symbol, at most 4 characters
    QPlainTextEdit* txtCurrencyDesc = nullptr;

private:
    frmCurrencyMaster();
    int saveRecord(bool insert, int id, double now, int paymentDays) override;
    void refillOpenerPopup() override { Reload_Item_Master_Currency_PopUpMenu(); }

    QString CallerTypeDesc;
    modDataType::Currency_Master_Structure CurrencyMaster;
};
