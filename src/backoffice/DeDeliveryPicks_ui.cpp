#include "backoffice/DeDeliveryPicks.h"

#include "app/widgets/ListBox.h"
#include "backoffice/modDBE_return_ui.h"
#include "data/DbeSupport.h"
#include "data/modDBE_return.h"

namespace DeDeliveryPicks {

bool isDeDeliveryCaller(const QString& callerType)
{
    return callerType.compare(QLatin1String("DeDeliveryForm"), Qt::CaseInsensitive) == 0;
}

bool itemPicked(const QString& callerType, int itemId)
{
    if (!isDeDeliveryCaller(callerType))
        return false;
    modDBE::setDeDeliveryForm_DeDeliveryList_with_CustomerCode(modDBE::getDeDelivery_CustomerID_From_ItemID(itemId));
    return true;
}

bool customerPicked(const QString& callerType, int customerId)
{
    if (!isDeDeliveryCaller(callerType))
        return false;
    modDBE::setDeDeliveryForm_DeDeliveryList_with_CustomerCode(customerId);
    modDBE::setDeDeliveryForm_Customer(customerId);
    return true;
}

namespace {
// The id in column 0 of the selected row; 0 when no row is selected.
int selectedId(const ListBox* list)
{
    const int row = list ? list->ListIndex() : -1;
    return row < 0 ? 0 : DbeSupport::wholeNumber(list->Cell(row, 0));
}
}  // namespace

bool itemPicked(const QString& callerType, const ListBox* itemList)
{
    if (!isDeDeliveryCaller(callerType) || !itemList || itemList->ListIndex() < 0)
        return false;
    return itemPicked(callerType, selectedId(itemList));
}

bool customerPicked(const QString& callerType, const ListBox* customerList)
{
    if (!isDeDeliveryCaller(callerType) || !customerList || customerList->ListIndex() < 0)
        return false;
    return customerPicked(callerType, selectedId(customerList));
}

}  // namespace DeDeliveryPicks
