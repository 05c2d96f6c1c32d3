#include "backoffice/frmCompanyMaster.h"

#include "app/widgets/DialogParts.h"
#include "app/widgets/PopupMenu.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

using DialogParts::named;

frmCompanyMaster::frmCompanyMaster(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("frmCompanyMaster"));
    setWindowTitle(QStringLiteral("Company Information"));
    resize(800, 600);

    txtCompanyID = named(new QLineEdit(this), "txtCompanyID");
    txtCompanyID->setReadOnly(true);
    txtCurrencySymbol = named(new QLineEdit(this), "txtCurrencySymbol");
    txtCurrencySymbol->setMaxLength(3);
    txtCompanyName = named(new QLineEdit(this), "txtCompanyName");
    txtCompanyAddress = named(new QPlainTextEdit(this), "txtCompanyAddress");
    txtCompanyCity = named(new QLineEdit(this), "txtCompanyCity");
    txtCompanyCountry = named(new QLineEdit(this), "txtCompanyCountry");
    txtCompanyState = named(new QLineEdit(this), "txtCompanyState");
    txtPostal = named(new QLineEdit(this), "txtPostal");
    txtCompanyURL = named(new QLineEdit(this), "txtCompanyURL");
    txtCompanyEmail = named(new QLineEdit(this), "txtCompanyEmail");
    txtCompanyPhone = named(new QLineEdit(this), "txtCompanyPhone");
    txtCompanyFax = named(new QLineEdit(this), "txtCompanyFax");
    pmReportPaperSize = named(new PopupMenu(this), "pmReportPaperSize");
    chbShifChangeConfirm = named(new QCheckBox(QStringLiteral("Shift confirm enable"), this), "chbShifChangeConfirm");
    chbQuickSale = named(new QCheckBox(QStringLiteral("Quick Sale Mode (3 steps to create invoice or booking)"), this),
                         "chbQuickSale");
    chbCC_To_CompanyEmail = named(
        new QCheckBox(QStringLiteral("Enable CC email to Company email after check out"), this), "chbCC_To_CompanyEmail");
    chbEmailToCustomer = named(
        new QCheckBox(QStringLiteral("Enable send email to customer after check out"), this), "chbEmailToCustomer");
    imgCompanyLogo = named(new QLabel(this), "imgCompanyLogo");
    imgCompanyLogo->setFixedSize(72, 72);
    imgCompanyLogo->setAlignment(Qt::AlignCenter);
    imgCompanyLogo->setFrameShape(QFrame::Box);
    cmdBrowse = named(new QPushButton(QStringLiteral("Browse"), this), "cmdBrowse");
    cmdClear = named(new QPushButton(QStringLiteral("Clear"), this), "cmdClear");
    cmdProcess = named(new QPushButton(QStringLiteral("Process"), this), "cmdProcess");

    auto* logoButtons = new QHBoxLayout();
    logoButtons->addWidget(imgCompanyLogo);
    logoButtons->addWidget(cmdBrowse);
    logoButtons->addWidget(cmdClear);
    logoButtons->addStretch();

    auto* form = new QFormLayout(this);
    form->addRow(QStringLiteral("Company ID"), txtCompanyID);
    form->addRow(QStringLiteral("Currency Symbol (eg, US$, HK$)"), txtCurrencySymbol);
    form->addRow(QStringLiteral("Company Name"), txtCompanyName);
    form->addRow(QStringLiteral("Address"), txtCompanyAddress);
    form->addRow(QStringLiteral("City"), txtCompanyCity);
    form->addRow(QStringLiteral("State"), txtCompanyState);
    form->addRow(QStringLiteral("Postal"), txtPostal);
    form->addRow(QStringLiteral("Country"), txtCompanyCountry);
    form->addRow(QStringLiteral("Web Site"), txtCompanyURL);
    form->addRow(QStringLiteral("Email"), txtCompanyEmail);
    form->addRow(QStringLiteral("Phone"), txtCompanyPhone);
    form->addRow(QStringLiteral("Fax"), txtCompanyFax);
    form->addRow(QStringLiteral("Report Paper"), pmReportPaperSize);
    form->addRow(QString(), chbShifChangeConfirm);
    form->addRow(QString(), chbQuickSale);
    form->addRow(QString(), chbCC_To_CompanyEmail);
    form->addRow(QString(), chbEmailToCustomer);
    form->addRow(QStringLiteral("Logo"), logoButtons);
    form->addRow(QString(), cmdProcess);
}
