#pragma once
// The color window, "Color": lists every row of color master and edits one. Opened from the
// item card's "Edit" beside its color pop-up; every save refills that pop-up. One instance,
// created on first use (which shows it and fills the list); closing it discards it.
#include "app/widgets/SoleWindow.h"
#include "backoffice/ReferenceWindow_ui.h"
#include "records/modDataType_reference.h"

class frmColorMaster : public ReferenceWindow, public SoleWindow<frmColorMaster> {
    Q_OBJECT
    friend class SoleWindow<frmColorMaster>;

public:
    // Stores the opener's caller type; nothing reads it. Always 0.
    int setColorMasterCallerType(const QString& callerType);
    // Refills the item card's pmColorName (see ReferenceWindows::refillItemCardPopup).
    void Reload_Item_Master_Color_PopUpMenu();

    ListBox* lbColorList = nullptr;
    QLineEdit* txtColorID = nullptr;
    QLineEdit* txtColorName = nullptr;
    QPlainTextEdit* txtColorDesc = nullptr;

private:
    frmColorMaster();
    int saveRecord(bool insert, int id, double now, int paymentDays) override;
    void refillOpenerPopup() override { Reload_Item_Master_Color_PopUpMenu(); }

    QString CallerTypeDesc;
    modDataType::Color_Master_Structure ColorMaster;
};
