#pragma once
// The customer card, window "Customer Information": billing, shipping and other pages of one
// customer. One instance, created (and shown) on first use; Exit and Esc discard it. txtCustID
// tells which customer the card shows (empty for a new one). The card fill and the save reach the
// controls by name, the hidden ones on "Others" included.
#include "app/widgets/ClickableLabel.h"
#include "app/widgets/ClosableWindow.h"
#include "app/widgets/SoleWindow.h"
#include "records/modDataType_party.h"

#include <QDialog>

class PaintedFrame;
class PopupMenu;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;

class frmCustomerCard : public ClosableDialog, public SoleWindow<frmCustomerCard> {
    Q_OBJECT
    friend class SoleWindow<frmCustomerCard>;

public:
    // ---- above the pages ----
    QPushButton* cmdAddNew = nullptr;
    QPushButton* cmdSave = nullptr;
    QPushButton* cmdExit = nullptr;
    PaintedFrame* RoundRectangle1 = nullptr;  // the id bar
    QLabel* StaticText1 = nullptr;
    PaintedFrame* RoundRectangle2 = nullptr;
    ClickableLabel* txtCustID = nullptr;  // customer id as bare decimal text; empty for a new customer
    QLabel* lbLast_Update = nullptr;
    QTabWidget* TabPanel1 = nullptr;  // "Billing Info", "Shipping Info", "Others"

    // ---- billing ----
    PaintedFrame* RoundRectangle3 = nullptr;
    PaintedFrame* RoundRectangle4 = nullptr;
    QLabel* StaticText2 = nullptr;
    QLineEdit* txtCustName = nullptr;
    QLabel* StaticText19 = nullptr;
    QLineEdit* txtCustomerCompany = nullptr;
    QLabel* StaticText3 = nullptr;
    QPlainTextEdit* txtCustAddress = nullptr;
    QLabel* StaticText4 = nullptr;
    QLineEdit* txtCustCity = nullptr;
    QLabel* StaticText5 = nullptr;
    QLineEdit* txtCustState = nullptr;
    QLabel* StaticText6 = nullptr;
    QLineEdit* txtCustCountry = nullptr;
    QLabel* StaticText7 = nullptr;
    QLineEdit* txtCustPostal = nullptr;
    QLabel* StaticText8 = nullptr;
    QLineEdit* txtCustPhone = nullptr;
    QLabel* StaticText9 = nullptr;
    QLineEdit* txtCustFax = nullptr;
    QLabel* StaticText10 = nullptr;
    QLineEdit* txtCustEmail = nullptr;

    // ---- shipping ----
    PaintedFrame* RoundRectangle5 = nullptr;
    QPushButton* cmdSameAsBilling = nullptr;
    QLabel* StaticText28 = nullptr;
    QLineEdit* txtCustShippingName = nullptr;
    QLabel* StaticText27 = nullptr;
    QLineEdit* txtCustShippingCompany = nullptr;
    QLabel* StaticText26 = nullptr;
    QPlainTextEdit* txtCustShippingAddress = nullptr;
    QLabel* StaticText25 = nullptr;
    QLineEdit* txtCustShippingCity = nullptr;
    QLabel* StaticText24 = nullptr;
    QLineEdit* txtCustShippingState = nullptr;
    QLabel* StaticText23 = nullptr;
    QLineEdit* txtCustShippingCountry = nullptr;
    QLabel* StaticText22 = nullptr;
    QLineEdit* txtCustShippingPostal = nullptr;

    // ---- others (the last thirteen are hidden) ----
    PaintedFrame* RoundRectangle6 = nullptr;
    QLabel* StaticText18 = nullptr;
    QLineEdit* txtCustBarCode = nullptr;
    PaintedFrame* RoundRectangle7 = nullptr;
    QLabel* StaticText14 = nullptr;
    QPlainTextEdit* txtCustComments = nullptr;
    QLabel* StaticText12 = nullptr;
    QLineEdit* txtContactName = nullptr;
    QLabel* StaticText13 = nullptr;
    QLineEdit* txtContactPhone = nullptr;
    QLabel* StaticText15 = nullptr;
    QLineEdit* txtCustDiscount = nullptr;
    QLabel* StaticText16 = nullptr;
    QLineEdit* txtCustCreditLimit = nullptr;
    QLabel* StaticText17 = nullptr;
    QLineEdit* txtCustBalance = nullptr;
    QLabel* StaticText20 = nullptr;
    PopupMenu* pmCurrencyName = nullptr;  // "N/A", then the currency names by id
    QPushButton* cmdCurrencyEdit = nullptr;

    // ---- handlers ----
    // Stores the card: a new customer under the next id, or the shown one's editable columns.
    void cmdSave_Action();
    void cmdAddNew_Action();
    void cmdExit_Action();
    void cmdCurrencyEdit_Action();
    void cmdSameAsBilling_Action();
    bool txtCustID_MouseDown(int x, int y);  // opens the customer list to load another customer
    void Event_Open();
    bool Event_KeyDown(int key);  // Esc closes the card; no key is consumed

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    explicit frmCustomerCard(QWidget* parent = nullptr);
    void buildLayout();
    void ClearCustomerCard_Form();

    modDataType::Customer_Master_Structure CustMaster;
};
