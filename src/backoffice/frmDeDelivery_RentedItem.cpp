#include "backoffice/frmDeDelivery_RentedItem.h"

#include <QPointer>

namespace {
QPointer<frmDeDelivery_RentedItem> g_instance;
}

frmDeDelivery_RentedItem* frmDeDelivery_RentedItem::instance()
{
    if (!g_instance)
        g_instance = new frmDeDelivery_RentedItem();
    return g_instance;
}

frmDeDelivery_RentedItem* frmDeDelivery_RentedItem::existing()
{
    return g_instance;
}

frmDeDelivery_RentedItem::frmDeDelivery_RentedItem(QWidget* parent) : ClosableWindow(parent)
{
    setObjectName(QStringLiteral("frmDeDelivery_RentedItem"));
    setWindowTitle(QStringLiteral("Rent Return"));
    resize(800, 600);
}
