#include "backoffice/frmCustomerCard.h"

#include "app/widgets/DialogParts.h"
#include "app/widgets/PagePanel.h"
#include "app/widgets/PopupMenu.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QVBoxLayout>

using DialogParts::named;

frmCustomerCard::frmCustomerCard(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("frmCustomerCard"));
    setWindowTitle(QStringLiteral("Customer Card"));

    auto* top = new QFormLayout();
    txtCustID = named(new QLabel(this), "txtCustID");
    txtCustName = named(new QLineEdit(this), "txtCustName");
    top->addRow(QStringLiteral("Customer ID"), txtCustID);
    top->addRow(QStringLiteral("Name"), txtCustName);

    ppCustomer = named(new PagePanel(3, this), "ppCustomer");

    auto* billing = new QFormLayout(ppCustomer->page(0));
    txtCustAddress = named(new QPlainTextEdit(this), "txtCustAddress");
    txtCustCity = named(new QLineEdit(this), "txtCustCity");
    txtCustState = named(new QLineEdit(this), "txtCustState");
    txtCustCountry = named(new QLineEdit(this), "txtCustCountry");
    txtCustPostal = named(new QLineEdit(this), "txtCustPostal");
    txtCustPhone = named(new QLineEdit(this), "txtCustPhone");
    txtCustFax = named(new QLineEdit(this), "txtCustFax");
    txtCustEmail = named(new QLineEdit(this), "txtCustEmail");
    txtCustomerCompany = named(new QLineEdit(this), "txtCustomerCompany");
    billing->addRow(QStringLiteral("Company"), txtCustomerCompany);
    billing->addRow(QStringLiteral("Address"), txtCustAddress);
    billing->addRow(QStringLiteral("City"), txtCustCity);
    billing->addRow(QStringLiteral("State"), txtCustState);
    billing->addRow(QStringLiteral("Country"), txtCustCountry);
    billing->addRow(QStringLiteral("Postal"), txtCustPostal);
    billing->addRow(QStringLiteral("Phone"), txtCustPhone);
    billing->addRow(QStringLiteral("Fax"), txtCustFax);
    billing->addRow(QStringLiteral("Email"), txtCustEmail);

    auto* shipping = new QFormLayout(ppCustomer->page(1));
    txtCustShippingCompany = named(new QLineEdit(this), "txtCustShippingCompany");
    txtCustShippingName = named(new QLineEdit(this), "txtCustShippingName");
    txtCustShippingAddress = named(new QPlainTextEdit(this), "txtCustShippingAddress");
    txtCustShippingPostal = named(new QLineEdit(this), "txtCustShippingPostal");
    txtCustShippingCity = named(new QLineEdit(this), "txtCustShippingCity");
    txtCustShippingCountry = named(new QLineEdit(this), "txtCustShippingCountry");
    txtCustShippingState = named(new QLineEdit(this), "txtCustShippingState");
    shipping->addRow(QStringLiteral("Company"), txtCustShippingCompany);
    shipping->addRow(QStringLiteral("Name"), txtCustShippingName);
    shipping->addRow(QStringLiteral("Address"), txtCustShippingAddress);
    shipping->addRow(QStringLiteral("Postal"), txtCustShippingPostal);
    shipping->addRow(QStringLiteral("City"), txtCustShippingCity);
    shipping->addRow(QStringLiteral("Country"), txtCustShippingCountry);
    shipping->addRow(QStringLiteral("State"), txtCustShippingState);

    auto* other = new QFormLayout(ppCustomer->page(2));
    txtCustBarCode = named(new QLineEdit(this), "txtCustBarCode");
    txtContactName = named(new QLineEdit(this), "txtContactName");
    txtContactPhone = named(new QLineEdit(this), "txtContactPhone");
    txtCustDiscount = named(new QLineEdit(this), "txtCustDiscount");
    txtCustCreditLimit = named(new QLineEdit(this), "txtCustCreditLimit");
    txtCustBalance = named(new QLineEdit(this), "txtCustBalance");
    pmCurrencyName = named(new PopupMenu(this), "pmCurrencyName");
    txtCustComments = named(new QPlainTextEdit(this), "txtCustComments");
    other->addRow(QStringLiteral("Barcode"), txtCustBarCode);
    other->addRow(QStringLiteral("Contact Name"), txtContactName);
    other->addRow(QStringLiteral("Contact Phone"), txtContactPhone);
    other->addRow(QStringLiteral("Discount"), txtCustDiscount);
    other->addRow(QStringLiteral("Credit Limit"), txtCustCreditLimit);
    other->addRow(QStringLiteral("Balance"), txtCustBalance);
    other->addRow(QStringLiteral("Currency"), pmCurrencyName);
    other->addRow(QStringLiteral("Comments"), txtCustComments);

    lbLast_Update = named(new QLabel(this), "lbLast_Update");

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(ppCustomer);
    layout->addWidget(lbLast_Update);
}
