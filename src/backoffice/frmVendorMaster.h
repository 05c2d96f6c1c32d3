#pragma once
// The vendor card. One instance, created on first use. lbVendorID remembers which vendor the card
// shows (empty for a new one).
#include "app/widgets/SoleWindow.h"
#include "records/modDataType_party.h"

#include "app/widgets/ClosableWindow.h"

class ClickableLabel;
class PopupMenu;
class QLineEdit;
class QPlainTextEdit;

class frmVendorMaster : public ClosableWindow, public SoleWindow<frmVendorMaster> {
    Q_OBJECT
    friend class SoleWindow<frmVendorMaster>;

public:
    ClickableLabel* lbVendorID = nullptr;  // vendor id as bare decimal text; a click opens the pick list
    QLineEdit* txtCompany = nullptr;       // the vendor name
    QPlainTextEdit* txtAddress = nullptr;
    QLineEdit* txtCity = nullptr;
    QLineEdit* txtState = nullptr;
    QLineEdit* txtCountry = nullptr;
    QLineEdit* txtPostal = nullptr;
    QLineEdit* txtPhone = nullptr;
    QLineEdit* txtFax = nullptr;
    QLineEdit* txtEmail = nullptr;
    QLineEdit* txtContactName = nullptr;
    QLineEdit* txtContactPhone = nullptr;
    QPlainTextEdit* txtComments = nullptr;
    PopupMenu* pmPaymentTerm = nullptr;  // "N/A", then the payment-term names by id

    modDataType::Vendor_Master_Structure VendorMaster;  // the record the save fills

private:
    explicit frmVendorMaster(QWidget* parent = nullptr);
};
