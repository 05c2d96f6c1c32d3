#pragma once
// The purchase-order line dialog: one item's figures and the quantity to order. One instance,
// created on first use. This is the part the data layer fills; the dialog's actions belong to the
// purchasing windows.
#include "records/modDataType_purchase.h"

#include <QDialog>

class ImageWell;
class QCheckBox;
class QLineEdit;

class frmPOAddItem : public QDialog {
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

private:
    explicit frmPOAddItem(QWidget* parent = nullptr);
};
