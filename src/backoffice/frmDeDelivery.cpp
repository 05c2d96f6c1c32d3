#include "backoffice/frmDeDelivery.h"

#include "app/widgets/ListBox.h"

#include <QLineEdit>
#include <QPointer>
#include <QVBoxLayout>

namespace {
QPointer<frmDeDelivery> g_instance;

const QString kHeadings = QStringLiteral(
    "Item No\tName\tRent Start Date\tRent End Date\tRented Qty\tSales_Inv_DTL_ID\tSales_Inv_No\tCust_ID\tNow\tExpired");
}  // namespace

frmDeDelivery* frmDeDelivery::instance()
{
    if (!g_instance)
        g_instance = new frmDeDelivery();
    return g_instance;
}

frmDeDelivery* frmDeDelivery::existing()
{
    return g_instance;
}

frmDeDelivery::frmDeDelivery(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("frmDeDelivery"));
    setWindowTitle(QStringLiteral("DeDelivery From"));
    setFixedSize(1035, 634);

    auto* layout = new QVBoxLayout(this);
    txtCust_No = new QLineEdit(this);
    txtCust_No->setObjectName(QStringLiteral("txtCust_No"));
    lbDedeliveryList = new ListBox(10, this);
    lbDedeliveryList->setObjectName(QStringLiteral("lbDedeliveryList"));
    lbDedeliveryList->setHeadings(kHeadings);
    lbConfirmedDedeliveryList = new ListBox(10, this);
    lbConfirmedDedeliveryList->setObjectName(QStringLiteral("lbConfirmedDedeliveryList"));
    lbConfirmedDedeliveryList->setHeadings(kHeadings);
    layout->addWidget(txtCust_No);
    layout->addWidget(lbDedeliveryList);
    layout->addWidget(lbConfirmedDedeliveryList);
}
