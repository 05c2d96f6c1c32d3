#pragma once
// The return of rented items, one invoice line at a time. One instance, created on first use.
#include "app/widgets/ClosableWindow.h"

class frmDeDelivery_RentedItem : public ClosableWindow {
    Q_OBJECT
public:
    static frmDeDelivery_RentedItem* instance();
    static frmDeDelivery_RentedItem* existing();  // without creating it

private:
    explicit frmDeDelivery_RentedItem(QWidget* parent = nullptr);
};
