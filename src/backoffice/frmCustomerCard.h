#pragma once
// The customer card: billing, shipping and other pages of one customer. One instance, created on
// first use. txtCustID remembers which customer the card shows (empty for a new one).
#include "app/widgets/SoleWindow.h"

#include <QWidget>

class PagePanel;
class PopupMenu;
class QLabel;
class QLineEdit;
class QPlainTextEdit;

class frmCustomerCard : public QWidget, public SoleWindow<frmCustomerCard> {
    Q_OBJECT
    friend class SoleWindow<frmCustomerCard>;

public:
    QLabel* txtCustID = nullptr;  // customer id as bare decimal text; empty for a new customer
    QLineEdit* txtCustName = nullptr;
    QPlainTextEdit* txtCustAddress = nullptr;
    QLineEdit* txtCustCity = nullptr;
    QLineEdit* txtCustState = nullptr;
    QLineEdit* txtCustCountry = nullptr;
    QLineEdit* txtCustPostal = nullptr;
    QLineEdit* txtCustPhone = nullptr;
    QLineEdit* txtCustFax = nullptr;
    QLineEdit* txtCustEmail = nullptr;
    QLineEdit* txtCustBarCode = nullptr;
    QLineEdit* txtContactName = nullptr;
    QLineEdit* txtContactPhone = nullptr;
    QLineEdit* txtCustDiscount = nullptr;
    QLineEdit* txtCustCreditLimit = nullptr;
    QLineEdit* txtCustBalance = nullptr;
    QPlainTextEdit* txtCustComments = nullptr;
    PopupMenu* pmCurrencyName = nullptr;  // "N/A", then the currency names
    QLineEdit* txtCustomerCompany = nullptr;
    QLineEdit* txtCustShippingCompany = nullptr;
    QLineEdit* txtCustShippingName = nullptr;
    QPlainTextEdit* txtCustShippingAddress = nullptr;
    QLineEdit* txtCustShippingPostal = nullptr;
    QLineEdit* txtCustShippingCity = nullptr;
    QLineEdit* txtCustShippingCountry = nullptr;
    QLineEdit* txtCustShippingState = nullptr;
    QLabel* lbLast_Update = nullptr;
    PagePanel* ppCustomer = nullptr;  // billing, shipping, other

private:
    explicit frmCustomerCard(QWidget* parent = nullptr);
};
