#pragma once
// The vendor card, "Vendor Info": creates and changes vendors. lbVendorID shows the vendor on the
// card (empty for a new one); a press on it opens the vendor list, whose pick loads a vendor. New
// clears the card; Process asks, then adds the vendor under the next id or saves the one shown,
// and says how it went. One instance, created on first use, not modal, open to every user; Exit,
// Esc and a window-manager close discard it.
#include "app/widgets/SoleWindow.h"
#include "records/modDataType_party.h"

#include "app/widgets/ClosableWindow.h"

class ClickableLabel;
class PaintedFrame;
class PopupMenu;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

class frmVendorMaster : public ClosableWindow, public SoleWindow<frmVendorMaster> {
    Q_OBJECT
    friend class SoleWindow<frmVendorMaster>;

public:
    // ---- controls (window coordinates) ----
    QLabel* StaticText17 = nullptr;  // "Vendor Information"
    QPushButton* cmdNew = nullptr;
    QPushButton* cmdProcess = nullptr;
    QPushButton* cmdExit = nullptr;
    PaintedFrame* RoundRectangle2 = nullptr;
    QLabel* StaticText1 = nullptr;  // "ID"
    PaintedFrame* RoundRectangle3 = nullptr;
    ClickableLabel* lbVendorID = nullptr;  // vendor id as bare decimal text; a press opens the pick list
    PaintedFrame* RoundRectangle1 = nullptr;
    QLineEdit* txtCompany = nullptr;  // the vendor name; must not be empty
    QPlainTextEdit* txtAddress = nullptr;
    QLineEdit* txtCity = nullptr;
    QLineEdit* txtState = nullptr;
    QLineEdit* txtCountry = nullptr;
    QLineEdit* txtPostal = nullptr;
    QLineEdit* txtPhone = nullptr;
    QLineEdit* txtFax = nullptr;
    QLineEdit* txtEmail = nullptr;
    QPlainTextEdit* txtComments = nullptr;
    PaintedFrame* RoundRectangle4 = nullptr;
    QLabel* StaticText14 = nullptr;  // "Contact Information"
    QLineEdit* txtContactName = nullptr;
    QLineEdit* txtContactPhone = nullptr;
    PaintedFrame* RoundRectangle5 = nullptr;
    QLabel* StaticText15 = nullptr;      // "Purchase Information"
    PopupMenu* pmPaymentTerm = nullptr;  // "N/A", then the payment-term names by id
    // Captions "Company" .. "Term" (StaticText2 .. StaticText13, StaticText16).
    QLabel* StaticText2 = nullptr;
    QLabel* StaticText3 = nullptr;
    QLabel* StaticText4 = nullptr;
    QLabel* StaticText5 = nullptr;
    QLabel* StaticText6 = nullptr;
    QLabel* StaticText7 = nullptr;
    QLabel* StaticText8 = nullptr;
    QLabel* StaticText9 = nullptr;
    QLabel* StaticText10 = nullptr;
    QLabel* StaticText11 = nullptr;
    QLabel* StaticText12 = nullptr;
    QLabel* StaticText13 = nullptr;
    QLabel* StaticText16 = nullptr;

    // ---- handlers ----
    bool lbVendorID_MouseDown(int x, int y);
    void cmdProcess_Action();
    void cmdExit_Action();
    void cmdNew_Action();
    void Event_Open();
    bool Event_KeyDown(int key);

    // The record the last Process filled.
    const modDataType::Vendor_Master_Structure& record() const { return VendorMaster; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    explicit frmVendorMaster(QWidget* parent = nullptr);
    void CreateControls();
    void Clear_Vendor_Form();
    void fillRecord(double now);

    modDataType::Vendor_Master_Structure VendorMaster;
};
