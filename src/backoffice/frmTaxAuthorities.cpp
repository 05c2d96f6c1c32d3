#include "backoffice/frmTaxAuthorities.h"

#include "app/widgets/DialogParts.h"

#include <QFormLayout>
#include <QLineEdit>

using DialogParts::named;

frmTaxAuthorities::frmTaxAuthorities(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("frmTaxAuthorities"));
    setWindowTitle(QStringLiteral("Tax Type"));

    txtCode = named(new QLineEdit(this), "txtCode");
    txtCode->setReadOnly(true);
    txtDesc = named(new QLineEdit(this), "txtDesc");
    txtTaxRate = named(new QLineEdit(this), "txtTaxRate");

    auto* form = new QFormLayout(this);
    form->addRow(QStringLiteral("Tax Code"), txtCode);
    form->addRow(QStringLiteral("Description"), txtDesc);
    form->addRow(QStringLiteral("Tax Rate (%)"), txtTaxRate);
}
