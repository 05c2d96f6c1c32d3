#include "backoffice/frmTaxMaster.h"

#include "app/widgets/DialogParts.h"
#include "app/widgets/ListBox.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPlainTextEdit>

using DialogParts::named;

frmTaxMaster::frmTaxMaster(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("frmTaxMaster"));
    setWindowTitle(QStringLiteral("Tax Group"));

    txtTaxMasterID = named(new QLineEdit(this), "txtTaxMasterID");
    txtTaxMasterID->setReadOnly(true);
    txtTaxMasterDesc = named(new QPlainTextEdit(this), "txtTaxMasterDesc");
    txtTotalTaxRate = named(new QLineEdit(this), "txtTotalTaxRate");
    txtTotalTaxRate->setReadOnly(true);
    chbSetDefault = named(new QCheckBox(QStringLiteral("Set As Default"), this), "chbSetDefault");
    lbTaxCodeDetail = named(new ListBox(3, this), "lbTaxCodeDetail");
    lbTaxCodeDetail->setHeadings(QStringLiteral("Type Code\tDescription\tTax Rate (%)"));
    lbTaxCodeDetail->setColumnWidths(QStringLiteral("80,224,80"));
    lbTaxCodeDetail->setColumnAlignment(2, Qt::AlignRight);

    auto* form = new QFormLayout(this);
    form->addRow(QStringLiteral("Tax Group"), txtTaxMasterID);
    form->addRow(QStringLiteral("Description"), txtTaxMasterDesc);
    form->addRow(QStringLiteral("Total Tax Rate(%)"), txtTotalTaxRate);
    form->addRow(QString(), chbSetDefault);
    form->addRow(lbTaxCodeDetail);
}
