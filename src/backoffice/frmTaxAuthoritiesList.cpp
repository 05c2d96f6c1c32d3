#include "backoffice/frmTaxAuthoritiesList.h"

#include "app/widgets/ListBox.h"

#include <QLineEdit>
#include <QPointer>
#include <QVBoxLayout>

namespace {
QPointer<frmTaxAuthoritiesList> g_instance;
}

frmTaxAuthoritiesList* frmTaxAuthoritiesList::instance()
{
    if (!g_instance)
        g_instance = new frmTaxAuthoritiesList();
    return g_instance;
}

frmTaxAuthoritiesList* frmTaxAuthoritiesList::existing()
{
    return g_instance;
}

frmTaxAuthoritiesList::frmTaxAuthoritiesList(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmTaxAuthoritiesList"));
    setWindowTitle(QStringLiteral("Tax Type List"));

    txtSearch = new QLineEdit(this);
    txtSearch->setObjectName(QStringLiteral("txtSearch"));
    lbTaxTypeList = new ListBox(3, this);
    lbTaxTypeList->setObjectName(QStringLiteral("lbTaxTypeList"));
    lbTaxTypeList->setHeadings(QStringLiteral("Tax Code\tDescription\tTax Rate(%)"));
    lbTaxTypeList->setColumnWidths(QStringLiteral("90,331,90"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(txtSearch);
    layout->addWidget(lbTaxTypeList);
}
