#pragma once
// The category window, "Category": lists every row of category master and edits one. Opened from the
// item card's "Edit" beside its category pop-up; every save refills that pop-up. One instance,
// created on first use (which shows it and fills the list); closing it discards it.
#include "app/widgets/SoleWindow.h"
#include "backoffice/ReferenceWindow_ui.h"
#include "records/modDataType_reference.h"

class frmCategoryMaster : public ReferenceWindow, public SoleWindow<frmCategoryMaster> {
    Q_OBJECT
    friend class SoleWindow<frmCategoryMaster>;

public:
    // Stores the opener's caller type; nothing reads it. Always 0.
    int setCategoryMasterCallerType(const QString& callerType);
    // Refills the item card's pmCategoryName (see ReferenceWindows::refillItemCardPopup).
    void Reload_Item_Master_Category_PopUpMenu();

    ListBox* lbCategoryList = nullptr;
    QLineEdit* txtCategoryID = nullptr;
    QLineEdit* txtCategoryName = nullptr;
    QPlainTextEdit* txtCategoryDesc = nullptr;
    QPushButton* cmdDelete = nullptr;  // hidden: nothing shows it
    void cmdDelete_Action();

private:
    frmCategoryMaster();
    int saveRecord(bool insert, int id, double now, int paymentDays) override;
    void refillOpenerPopup() override { Reload_Item_Master_Category_PopUpMenu(); }

    QString CallerTypeDesc;
    modDataType::Category_Master_Structure CategoryMaster;
};
