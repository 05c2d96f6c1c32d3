#pragma once
// The batch return window for rented items: a customer's open rentals, the lines confirmed for the
// return, and "Process", which stores them under one return header. One instance, created on first
// use; closing discards it.
#include "app/widgets/ClosableWindow.h"
#include "app/widgets/SoleWindow.h"
#include "records/modDataType_return.h"

class ClickableLabel;
class ListBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class TextField;
class Timer;

class frmDeDelivery : public ClosableWindow, public SoleWindow<frmDeDelivery> {
    Q_OBJECT
    friend class SoleWindow<frmDeDelivery>;

public:
    QLabel* lbDeDelivery_No = nullptr;
    QLineEdit* txtDeDelivery_No = nullptr;  // bare header number once stored or shown
    ClickableLabel* lbSearchDeDelivery = nullptr;
    QLabel* lbItemBarcode = nullptr;
    TextField* txtItem_Barcode = nullptr;
    ClickableLabel* lbSearchProduct = nullptr;
    QLabel* lbDate = nullptr;
    QLineEdit* txtDeDeliveryDate = nullptr;
    QLabel* lbCust_No = nullptr;
    QLineEdit* txtCust_No = nullptr;  // "CUC" + id, or the bare id after a customer pick
    QLabel* lbCust_Name = nullptr;
    QLineEdit* txtCust_Name = nullptr;
    ClickableLabel* lbSearchCustomer = nullptr;
    QPlainTextEdit* txtComments = nullptr;
    QLabel* StaticText2 = nullptr;
    ListBox* lbConfirmedDedeliveryList = nullptr;  // the lines of this return
    QLabel* StaticText1 = nullptr;
    ListBox* lbDedeliveryList = nullptr;  // open rentals of the customer
    QPushButton* cmdNew = nullptr;
    QPushButton* cmdProcess = nullptr;
    QPushButton* cmdStartOver = nullptr;
    Timer* tmrlbSearchDeDelivery = nullptr;
    Timer* tmrSearchCustomer = nullptr;
    Timer* tmrSeachProduct = nullptr;

    // Handlers, public so that tests reach them as the events do.
    bool txtItem_Barcode_KeyDown(int key);
    void cmdStartOver_Action();
    void cmdNew_Action();
    void cmdProcess_Action();
    void lbDedeliveryList_DoubleClick();
    void lbConfirmedDedeliveryList_DoubleClick();
    void lbSearchDeDelivery_MouseDown();
    void lbSearchCustomer_MouseDown();
    void lbSearchProduct_MouseDown();
    // True when every field and both lists are empty.
    bool isStartedOver() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void aboutToClose() override;

private:
    explicit frmDeDelivery(QWidget* parent = nullptr);
    void buildLayout();
    void moveLine(ListBox* source, bool toConfirmed);
    void blink(ClickableLabel* label);
    void hover(ClickableLabel* label, Timer* timer, bool entered);

    modDataType::DeDelivery_Master_Structure DeDeliveryMaster;
    modDataType::DeDelivery_Detail_Structure DeDeliveryDetail;
};
