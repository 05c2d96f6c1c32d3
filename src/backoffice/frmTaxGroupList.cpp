#include "backoffice/frmTaxGroupList.h"

#include "app/widgets/DialogParts.h"
#include "app/widgets/ListBox.h"

#include <QLineEdit>
#include <QPointer>
#include <QVBoxLayout>

using namespace DialogParts;

namespace {
QPointer<frmTaxGroupList> g_instance;
}

frmTaxGroupList* frmTaxGroupList::instance()
{
    if (!g_instance)
        g_instance = new frmTaxGroupList();
    return g_instance;
}

frmTaxGroupList* frmTaxGroupList::existing()
{
    return g_instance;
}

frmTaxGroupList::frmTaxGroupList(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmTaxGroupList"));
    setWindowTitle(QStringLiteral("Tax Group List"));
    setFixedSize(507, 444);

    txttaxGroupSerach = named(new QLineEdit(this), "txttaxGroupSerach");
    lbTaxGroupList = named(new ListBox(4, this), "lbTaxGroupList");
    lbTaxGroupList->setHeadings(QStringLiteral("Group ID\tDescription\tTotal Tax Rate(%)\tDefault"));
    lbTaxGroupList->setColumnWidths(QStringLiteral("70,200,100,62"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(txttaxGroupSerach);
    layout->addWidget(lbTaxGroupList);
}

int frmTaxGroupList::setTaxGroupListCallerType(const QString& callerType)
{
    CallerTypeDesc = callerType;
    txttaxGroupSerach->setFocus();
    show();
    return 0;
}
