#include "backoffice/frmTaxAuthoritiesList.h"

#include "app/widgets/DialogParts.h"
#include "app/widgets/ListBox.h"

#include <QLineEdit>
#include <QVBoxLayout>

using namespace DialogParts;

frmTaxAuthoritiesList::frmTaxAuthoritiesList(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmTaxAuthoritiesList"));
    setWindowTitle(QStringLiteral("Tax Type List"));

    txtSearch = named(new QLineEdit(this), "txtSearch");
    lbTaxTypeList = named(new ListBox(3, this), "lbTaxTypeList");
    lbTaxTypeList->setHeadings(QStringLiteral("Tax Code\tDescription\tTax Rate(%)"));
    lbTaxTypeList->setColumnWidths(QStringLiteral("90,331,90"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(txtSearch);
    layout->addWidget(lbTaxTypeList);
}
