#include "backoffice/frmDeDelivery.h"

#include "app/widgets/DialogParts.h"
#include "app/widgets/ListBox.h"

#include <QLineEdit>
#include <QVBoxLayout>

using namespace DialogParts;

namespace {

const QString kHeadings = QStringLiteral(
    "Item No\tName\tRent Start Date\tRent End Date\tRented Qty\tSales_Inv_DTL_ID\tSales_Inv_No\tCust_ID\tNow\tExpired");
}  // namespace

frmDeDelivery::frmDeDelivery(QWidget* parent) : ClosableWindow(parent)
{
    setObjectName(QStringLiteral("frmDeDelivery"));
    setWindowTitle(QStringLiteral("DeDelivery From"));
    setFixedSize(1035, 634);

    auto* layout = new QVBoxLayout(this);
    txtCust_No = named(new QLineEdit(this), "txtCust_No");
    lbDedeliveryList = named(new ListBox(10, this), "lbDedeliveryList");
    lbDedeliveryList->setHeadings(kHeadings);
    lbConfirmedDedeliveryList = named(new ListBox(10, this), "lbConfirmedDedeliveryList");
    lbConfirmedDedeliveryList->setHeadings(kHeadings);
    layout->addWidget(txtCust_No);
    layout->addWidget(lbDedeliveryList);
    layout->addWidget(lbConfirmedDedeliveryList);
}
