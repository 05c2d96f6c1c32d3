#include "backoffice/frmCustomerCardList.h"

#include "app/widgets/ListBox.h"
#include "app/widgets/ModalRunner.h"

#include <QLineEdit>
#include <QPointer>
#include <QVBoxLayout>

namespace {
QPointer<frmCustomerCardList> g_instance;
}

frmCustomerCardList* frmCustomerCardList::instance()
{
    if (!g_instance)
        g_instance = new frmCustomerCardList();
    return g_instance;
}

frmCustomerCardList* frmCustomerCardList::existing()
{
    return g_instance;
}

frmCustomerCardList::frmCustomerCardList(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmCustomerCardList"));
    setWindowTitle(QStringLiteral("Customer Listing"));
    txtSearchCustomer = new QLineEdit(this);
    txtSearchCustomer->setObjectName(QStringLiteral("txtSearchCustomer"));
    lbCustomerList = new ListBox(this);
    lbCustomerList->setObjectName(QStringLiteral("lbCustomerList"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(txtSearchCustomer);
    layout->addWidget(lbCustomerList, 1);
}

int frmCustomerCardList::setCustomerListCallerType(const QString& callerType)
{
    CallerTypeDesc = callerType;
    txtSearchCustomer->setFocus();
    ModalRunner::run(this);
    return 0;
}
