#pragma once
// The size window, "Size": lists every row of size master and edits one. Opened from the
// item card's "Edit" beside its size pop-up; every save refills that pop-up. One instance,
// created on first use (which shows it and fills the list); closing it discards it.
#include "app/widgets/SoleWindow.h"
#include "backoffice/ReferenceWindow_ui.h"
#include "records/modDataType_reference.h"

class frmSizeMaster : public ReferenceWindow, public SoleWindow<frmSizeMaster> {
    Q_OBJECT
    friend class SoleWindow<frmSizeMaster>;

public:
    // Stores the opener's caller type; nothing reads it. Always 0.
    int setSizeMasterCallerType(const QString& callerType);
    // Refills the item card's pmSizeName (see ReferenceWindows::refillItemCardPopup).
    void Reload_Item_Master_Size_PopUpMenu();

    ListBox* lbSizeList = nullptr;
    QLineEdit* txtSizeID = nullptr;
    QLineEdit* txtSizeName = nullptr;
    QPlainTextEdit* txtSizeDesc = nullptr;

private:
    frmSizeMaster();
    int saveRecord(bool insert, int id, double now, int paymentDays) override;
    void refillOpenerPopup() override { Reload_Item_Master_Size_PopUpMenu(); }

    QString CallerTypeDesc;
    modDataType::Size_Master_Structure SizeMaster;
};
