#include "backoffice/frmVendorMasterList.h"

#include "app/widgets/ListBox.h"
#include "app/widgets/ModalRunner.h"

#include <QLineEdit>
#include <QPointer>
#include <QVBoxLayout>

namespace {
QPointer<frmVendorMasterList> g_instance;
}

frmVendorMasterList* frmVendorMasterList::instance()
{
    if (!g_instance)
        g_instance = new frmVendorMasterList();
    return g_instance;
}

frmVendorMasterList* frmVendorMasterList::existing()
{
    return g_instance;
}

frmVendorMasterList::frmVendorMasterList(QWidget* parent) : ClosableDialog(parent)
{
    setObjectName(QStringLiteral("frmVendorMasterList"));
    setWindowTitle(QStringLiteral("Vendor Search List"));
    txtSearchVendor = new QLineEdit(this);
    txtSearchVendor->setObjectName(QStringLiteral("txtSearchVendor"));
    lbVendorList = new ListBox(this);
    lbVendorList->setObjectName(QStringLiteral("lbVendorList"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(txtSearchVendor);
    layout->addWidget(lbVendorList, 1);
}

int frmVendorMasterList::setVendorListCallerType(const QString& callerType)
{
    CallerTypeDesc = callerType;
    txtSearchVendor->setFocus();
    ModalRunner::run(this);
    return 0;
}
