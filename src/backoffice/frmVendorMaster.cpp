#include "backoffice/frmVendorMaster.h"

#include "app/widgets/ClickableLabel.h"
#include "app/widgets/DialogParts.h"
#include "app/widgets/PopupMenu.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QPlainTextEdit>

using DialogParts::named;

frmVendorMaster::frmVendorMaster(QWidget* parent) : ClosableWindow(parent)
{
    setObjectName(QStringLiteral("frmVendorMaster"));
    setWindowTitle(QStringLiteral("Vendor Card"));

    lbVendorID = named(new ClickableLabel(this), "lbVendorID");
    txtCompany = named(new QLineEdit(this), "txtCompany");
    txtAddress = named(new QPlainTextEdit(this), "txtAddress");
    txtCity = named(new QLineEdit(this), "txtCity");
    txtState = named(new QLineEdit(this), "txtState");
    txtCountry = named(new QLineEdit(this), "txtCountry");
    txtPostal = named(new QLineEdit(this), "txtPostal");
    txtPhone = named(new QLineEdit(this), "txtPhone");
    txtFax = named(new QLineEdit(this), "txtFax");
    txtEmail = named(new QLineEdit(this), "txtEmail");
    txtContactName = named(new QLineEdit(this), "txtContactName");
    txtContactPhone = named(new QLineEdit(this), "txtContactPhone");
    txtComments = named(new QPlainTextEdit(this), "txtComments");
    pmPaymentTerm = named(new PopupMenu(this), "pmPaymentTerm");

    auto* form = new QFormLayout(this);
    form->addRow(QStringLiteral("Vendor ID"), lbVendorID);
    form->addRow(QStringLiteral("Company"), txtCompany);
    form->addRow(QStringLiteral("Address"), txtAddress);
    form->addRow(QStringLiteral("City"), txtCity);
    form->addRow(QStringLiteral("State"), txtState);
    form->addRow(QStringLiteral("Country"), txtCountry);
    form->addRow(QStringLiteral("Postal"), txtPostal);
    form->addRow(QStringLiteral("Phone"), txtPhone);
    form->addRow(QStringLiteral("Fax"), txtFax);
    form->addRow(QStringLiteral("Email"), txtEmail);
    form->addRow(QStringLiteral("Contact Name"), txtContactName);
    form->addRow(QStringLiteral("Contact Phone"), txtContactPhone);
    form->addRow(QStringLiteral("Payment Term"), pmPaymentTerm);
    form->addRow(QStringLiteral("Comments"), txtComments);
}
