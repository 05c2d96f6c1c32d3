// The two lists of the batch return window: rented lines still out and the lines picked for the
// return. A row moves between them through these twins.
#include "app/modGlobal.h"
#include "app/modGlobal_lists.h"
#include "app/widgets/ListBox.h"
#include "backoffice/frmDeDelivery.h"
#include "records/modDataType_return.h"

namespace modGlobal {

namespace {

void appendReturnRow(ListBox* list, const modDataType::DeDelivery_Detail_Structure& line)
{
    list->AddRow({
        line.Item_No.Get(),
        line.Item_Name.Get(),
        toSqlDateTime(line.Rent_Start_Date),
        toSqlDateTime(line.Rent_End_Date),
        QString::number(line.Sales_Inv_Qty),
        QString::number(line.Sales_Inv_DTL_ID),
        line.Sales_Inv_No.Get(),
        QString::number(line.Cust_ID),
        toSqlDateTime(line.DeDelivery_Date),
        line.Expired_flag == 1 ? QStringLiteral("YES") : QStringLiteral("NO"),
    });
}

}  // namespace

int Add_DeDeliveryForm_DeDeliveryList(modDataType::DeDelivery_Detail_Structure line)
{
    appendReturnRow(frmDeDelivery::instance()->lbDedeliveryList, line);
    return 0;
}

int Add_DeDeliveryForm_ConfirmDeDeliveryList(modDataType::DeDelivery_Detail_Structure line)
{
    appendReturnRow(frmDeDelivery::instance()->lbConfirmedDedeliveryList, line);
    return 0;
}

}  // namespace modGlobal
