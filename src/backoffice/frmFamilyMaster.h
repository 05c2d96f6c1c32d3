#pragma once
// The family window, "Family Master": lists every row of family master and edits one. Opened from the
// item card's "Edit" beside its family pop-up; every save refills that pop-up. One instance,
// created on first use (which shows it and fills the list); closing it discards it.
#include "app/widgets/SoleWindow.h"
#include "backoffice/ReferenceWindow_ui.h"
#include "records/modDataType_reference.h"

class frmFamilyMaster : public ReferenceWindow, public SoleWindow<frmFamilyMaster> {
    Q_OBJECT
    friend class SoleWindow<frmFamilyMaster>;

public:
    // Stores the opener's caller type; nothing reads it. Always empty.
    QString setFamilyMasterCallerType(const QString& callerType);
    // Refills the item card's pmFamilyName (see ReferenceWindows::refillItemCardPopup).
    void Reload_Item_Master_Family_PopUpMenu();

    ListBox* lbFamilyList = nullptr;
    QLineEdit* txtFamilyID = nullptr;
    QLineEdit* txtFamilyName = nullptr;
    QPlainTextEdit* txtFamilyDesc = nullptr;

private:
    frmFamilyMaster();
    int saveRecord(bool insert, int id, double now, int paymentDays) override;
    void refillOpenerPopup() override { Reload_Item_Master_Family_PopUpMenu(); }

    QString CallerTypeDesc;
    modDataType::Family_Master_Structure FamilyMaster;
};
