#include "backoffice/frmPendingBookingMasterList.h"

#include "app/widgets/ListBox.h"

#include <QLineEdit>
#include <QPointer>
#include <QVBoxLayout>

namespace {
QPointer<frmPendingBookingMasterList> g_instance;
}

frmPendingBookingMasterList* frmPendingBookingMasterList::instance()
{
    if (!g_instance)
        g_instance = new frmPendingBookingMasterList();
    return g_instance;
}

frmPendingBookingMasterList* frmPendingBookingMasterList::existing()
{
    return g_instance;
}

frmPendingBookingMasterList::frmPendingBookingMasterList(QWidget* parent) : ClosableDialog(parent)
{
    setObjectName(QStringLiteral("frmPendingBookingMasterList"));
    setWindowTitle(QStringLiteral("Pending Booking List"));
    txtSearchBooking = new QLineEdit(this);
    txtSearchBooking->setObjectName(QStringLiteral("txtSearchBooking"));
    lbPendingBookingList = new ListBox(this);
    lbPendingBookingList->setObjectName(QStringLiteral("lbPendingBookingList"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(txtSearchBooking);
    layout->addWidget(lbPendingBookingList, 1);
}
