#include "backoffice/frmBookingMasterList.h"

#include "app/widgets/ListBox.h"
#include "app/widgets/ModalRunner.h"

#include <QLineEdit>
#include <QPointer>
#include <QVBoxLayout>

namespace {
QPointer<frmBookingMasterList> g_instance;
}

frmBookingMasterList* frmBookingMasterList::instance()
{
    if (!g_instance)
        g_instance = new frmBookingMasterList();
    return g_instance;
}

frmBookingMasterList* frmBookingMasterList::existing()
{
    return g_instance;
}

frmBookingMasterList::frmBookingMasterList(QWidget* parent) : ClosableDialog(parent)
{
    setObjectName(QStringLiteral("frmBookingMasterList"));
    setWindowTitle(QStringLiteral("Booking Search"));
    txtSearchBooking = new QLineEdit(this);
    txtSearchBooking->setObjectName(QStringLiteral("txtSearchBooking"));
    lbBookingList = new ListBox(this);
    lbBookingList->setObjectName(QStringLiteral("lbBookingList"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(txtSearchBooking);
    layout->addWidget(lbBookingList, 1);
}

int frmBookingMasterList::setBookingMasterListCallerType(const QString& callerType)
{
    CallerTypeDesc = callerType;
    txtSearchBooking->setFocus();
    ModalRunner::run(this);
    return 0;
}
