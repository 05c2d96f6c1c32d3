// The customer and vendor fills: the rows are read in the core (modDBE_party.cpp), the controls
// are written here.
#include "backoffice/modDBE_party_ui.h"

#include "data/modDBE_party.h"

#include "app/modGlobal.h"
#include "app/widgets/ClickableLabel.h"
#include "app/widgets/PopupMenu.h"
#include "backoffice/frmCustomerCard.h"
#include "backoffice/frmVendorMaster.h"
#include "data/modDBE_reference.h"
#include "pos/frmSalesInvoice.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace modDBE {

namespace {
// The general conversion of a double to text ("12.5", "0"), not the money format.
QString plainNumber(double value)
{
    return QString::number(value, 'g', 15);
}
}  // namespace

int setCustomer_Master_Form(int customerId)
{
    CustomerCardRow row;
    bool found = false;
    if (readCustomer_Master_Form(customerId, row, &found) == 0)
        return 0;
    if (!found)
        return 1;
    frmCustomerCard* card = frmCustomerCard::instance();
    card->txtCustID->setText(QString::number(row.Customer_ID));
    card->txtCustName->setText(row.Customer_Name);
    card->txtCustAddress->setPlainText(row.Customer_Address);
    card->txtCustCity->setText(row.Customer_City);
    card->txtCustState->setText(row.Customer_State);
    card->txtCustCountry->setText(row.Customer_Country);
    card->txtCustPostal->setText(row.Customer_Postal);
    card->txtCustPhone->setText(row.Customer_Phone);
    card->txtCustFax->setText(row.Customer_Fax);
    card->txtCustEmail->setText(row.Customer_Email);
    card->txtCustBarCode->setText(row.Customer_Barcode);
    card->txtContactName->setText(row.Customer_Contact_Name);
    card->txtContactPhone->setText(row.Customer_Contact_Phone);
    card->txtCustDiscount->setText(plainNumber(row.customer_Discount));
    card->txtCustCreditLimit->setText(plainNumber(row.customer_credit_Limit));
    card->txtCustBalance->setText(plainNumber(row.customer_FC_Balance));
    card->txtCustComments->setPlainText(row.customer_comments);
    if (card->pmCurrencyName->ListCount() > 0)
        card->pmCurrencyName->setListIndex(modGlobal::get_Popupmenu_ListIndex(card->pmCurrencyName, row.currency_symbol));
    card->txtCustomerCompany->setText(row.customer_company);
    card->txtCustShippingCompany->setText(row.customer_shipping_company);
    card->txtCustShippingName->setText(row.customer_shipping_name);
    card->txtCustShippingAddress->setPlainText(row.customer_shipping_address);
    card->txtCustShippingPostal->setText(row.customer_shipping_postal);
    card->txtCustShippingCity->setText(row.customer_shipping_city);
    card->txtCustShippingCountry->setText(row.customer_shipping_country);
    card->txtCustShippingState->setText(row.customer_shipping_state);
    card->lbLast_Update->setText(row.last_update);
    card->txtCustName->setFocus();
    return 1;
}

int setVendorMaster_Form(int vendorId)
{
    VendorCardRow row;
    bool found = false;
    if (readVendorMaster_Form(vendorId, row, &found, QStringLiteral("modDBE.setVendorMaster_Form()")) == 0)
        return 0;
    if (!found)
        return 1;
    frmVendorMaster* card = frmVendorMaster::instance();
    card->lbVendorID->setText(QString::number(row.vendor_id));
    card->txtCompany->setText(row.vendor_name);
    card->txtAddress->setPlainText(row.vendor_address);
    card->txtCity->setText(row.vendor_city);
    card->txtState->setText(row.vendor_state);
    card->txtCountry->setText(row.vendor_country);
    card->txtPostal->setText(row.vendor_postal);
    card->txtPhone->setText(row.vendor_phone);
    card->txtFax->setText(row.vendor_Fax);
    card->txtEmail->setText(row.vendor_email);
    card->txtComments->setPlainText(row.vendor_comments);
    card->txtContactName->setText(row.vendor_contact_name);
    card->txtContactPhone->setText(row.vendor_contact_phone);
    if (card->pmPaymentTerm->ListCount() > 0) {
        const QString term = getPayment_Terms_Name(row.payment_terms_id);
        card->pmPaymentTerm->setListIndex(modGlobal::get_Popupmenu_ListIndex(card->pmPaymentTerm, term));
    }
    return 1;
}

int setPO_Form_Vendor(int vendorId)
{
    VendorCardRow row;
    bool found = false;
    if (readVendorMaster_Form(vendorId, row, &found, QStringLiteral("modDBE.setPO_Form_Vendor()")) == 0)
        return 0;
    if (!found)
        return 1;
    frmSalesInvoice* screen = frmSalesInvoice::instance();
    screen->lbVendor_Name->setText(row.vendor_name);
    screen->lbVendor_No->setText(QString::number(row.vendor_id));
    return 1;
}

}  // namespace modDBE
