#include "backoffice/DeDeliveryPicks.h"

#include "backoffice/modDBE_return_ui.h"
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

}  // namespace DeDeliveryPicks
