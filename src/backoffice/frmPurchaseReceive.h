#pragma once
// The goods-receiving window, "Purchase Receive". One instance, created on first use. This holds
// the controls that the data layer's fillers write (modDBE::setPurchaseReceive_*) and that the
// settlement reads; the window's handlers are added with its own behaviour.
#include "app/widgets/SoleWindow.h"

#include "app/widgets/ClosableWindow.h"

class ImageWell;
class ListBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

class frmPurchaseReceive : public ClosableDialog, public SoleWindow<frmPurchaseReceive> {
    Q_OBJECT
    friend class SoleWindow<frmPurchaseReceive>;

public:
    QLineEdit* txtSearchPO = nullptr;    // the purchase order number typed, without "LPO"
    QLabel* lbVendorName = nullptr;
    // Twelve columns: "LPO_Detail_ID", "LPO_No", "Item_ID", "Part No", "Item_Name", "Description",
    // "Qty", "Price", "Amount", "Taxable", "Item_Type", "Status" (zero widths hidden).
    ListBox* lbPOItemList = nullptr;
    ImageWell* ImageWell1 = nullptr;     // 213 x 197: thumbnail of the picked line's item
    QLabel* lbItemDesc = nullptr;        // several lines
    QLabel* lbItem_Type = nullptr;       // the picked line's line flag
    QLabel* lbItem_ID = nullptr;         // the picked line's item id, without "ITE"
    QLabel* lbLPO_DTL_ID = nullptr;      // hidden: the picked line's id
    QLineEdit* txtVendorDeliveryCode = nullptr;
    QPlainTextEdit* txtGRN_Remark = nullptr;
    QPushButton* cmdSettle = nullptr;    // "Settle this item"
    QPushButton* cmdExit = nullptr;

private:
    explicit frmPurchaseReceive(QWidget* parent = nullptr);
};
