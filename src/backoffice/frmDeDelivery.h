#pragma once
// The batch return window for rented items: the open rentals of a customer and the lines of a
// return. One instance, created on first use.
#include "app/widgets/SoleWindow.h"

#include "app/widgets/ClosableWindow.h"

class ListBox;
class QLineEdit;

class frmDeDelivery : public ClosableWindow, public SoleWindow<frmDeDelivery> {
    Q_OBJECT
    friend class SoleWindow<frmDeDelivery>;

public:
    ListBox* lbDedeliveryList = nullptr;           // open rentals of the customer
    ListBox* lbConfirmedDedeliveryList = nullptr;  // the lines of a return
    QLineEdit* txtCust_No = nullptr;               // customer code of the return

private:
    explicit frmDeDelivery(QWidget* parent = nullptr);
};
