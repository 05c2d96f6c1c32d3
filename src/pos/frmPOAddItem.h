#pragma once
// The purchase-order line dialog: one item's figures and the quantity to order. One instance,
// created on first use. This is the part the data layer fills; the dialog's actions belong to the
// purchasing windows.
#include "records/modDataType_purchase.h"

#include "app/widgets/ClosableWindow.h"

class ImageWell;
class QCheckBox;
class QLineEdit;

class frmPOAddItem : public ClosableDialog {
    Q_OBJECT
public:
    static frmPOAddItem* instance();
    static frmPOAddItem* existing();  // without creating it

    QLineEdit* txtItemID = nullptr;
    QLineEdit* txtItemName = nullptr;
    QLineEdit* txtItemDesc = nullptr;
    QLineEdit* txtPartNo = nullptr;
    QLineEdit* txtPurchasePrice = nullptr;  // money text
    QLineEdit* txtTotalAmount = nullptr;    // money text
    QLineEdit* txtInHandQty = nullptr;
    QLineEdit* txtBookedQty = nullptr;
    QLineEdit* txtOrderQty = nullptr;       // the quantity to order; the item fill leaves it alone
    QCheckBox* chbTaxable = nullptr;
    ImageWell* imgItem = nullptr;

    // The line the dialog builds and hands to the line insert.
    modDataType::LPO_Detail_Structure PO_Detail;

    // Stores the caller type ("PO") the add works for. Always 0.
    int setPOtemListCallerType(const QString& callerType);
    // The dialog's add (frmPOAddItem_add.cpp): refuses an amount (order quantity x purchase price)
    // of 0 or less with "The purchase order qty cannot be <=0" and stays open. Otherwise adds the
    // item as a new line of the sales screen's purchase order: listed on an unsaved one; on a saved
    // one stored at once, header figures and the item's quantity on order with it, in one
    // transaction (nothing is kept when a write fails), then the screen is filled again from the
    // database. Closes the dialog when the line is added.
    void ProcessAddPOItem();

private:
    explicit frmPOAddItem(QWidget* parent = nullptr);

    QString CallerTypeDesc;
};
