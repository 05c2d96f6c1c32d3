#include "backoffice/frmPO_Master_List.h"

#include "app/widgets/ListBox.h"

#include <QLineEdit>
#include <QPointer>
#include <QVBoxLayout>

namespace {
QPointer<frmPO_Master_List> g_instance;
}

frmPO_Master_List* frmPO_Master_List::instance()
{
    if (!g_instance)
        g_instance = new frmPO_Master_List();
    return g_instance;
}

frmPO_Master_List* frmPO_Master_List::existing()
{
    return g_instance;
}

frmPO_Master_List::frmPO_Master_List(QWidget* parent) : ClosableDialog(parent)
{
    setObjectName(QStringLiteral("frmPO_Master_List"));
    setWindowTitle(QStringLiteral("Search Purchase Order"));
    txtSearchPO = new QLineEdit(this);
    txtSearchPO->setObjectName(QStringLiteral("txtSearchPO"));
    lbPO_List = new ListBox(this);
    lbPO_List->setObjectName(QStringLiteral("lbPO_List"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(txtSearchPO);
    layout->addWidget(lbPO_List, 1);
}
