#include "backoffice/frmPaymentTermSearchList.h"

#include "app/widgets/ListBox.h"
#include "app/widgets/ModalRunner.h"

#include <QLineEdit>
#include <QPointer>
#include <QVBoxLayout>

namespace {
QPointer<frmPaymentTermSearchList> g_instance;
}

frmPaymentTermSearchList* frmPaymentTermSearchList::instance()
{
    if (!g_instance)
        g_instance = new frmPaymentTermSearchList();
    return g_instance;
}

frmPaymentTermSearchList* frmPaymentTermSearchList::existing()
{
    return g_instance;
}

frmPaymentTermSearchList::frmPaymentTermSearchList(QWidget* parent) : ClosableDialog(parent)
{
    setObjectName(QStringLiteral("frmPaymentTermSearchList"));
    setWindowTitle(QStringLiteral("Payment Term List"));
    txtSearchPaymentTerm = new QLineEdit(this);
    txtSearchPaymentTerm->setObjectName(QStringLiteral("txtSearchPaymentTerm"));
    lbPaymentTermList = new ListBox(this);
    lbPaymentTermList->setObjectName(QStringLiteral("lbPaymentTermList"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(txtSearchPaymentTerm);
    layout->addWidget(lbPaymentTermList, 1);
}

int frmPaymentTermSearchList::setPaymentSearchListCallerType(const QString& callerType)
{
    CallerTypeDesc = callerType;
    return 0;
}
