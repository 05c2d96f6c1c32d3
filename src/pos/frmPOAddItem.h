#pragma once
// The purchase-order line dialog, "Add Purchase Order Item": one item's figures and the quantity
// to order. One instance, created (and shown) on first use, not modal; every way out closes and
// discards it, so each opening starts from the layout.
//
// Opener: setPOtemListCallerType("PO") on instance(), then modDBE::setAdd_PO_Item_Form(id, hide);
// with hide 1 (quick sale) ProcessAddPOItem() at once.
#include "app/widgets/SoleWindow.h"
#include "records/modDataType_purchase.h"

#include "app/widgets/ClosableWindow.h"

class ImageWell;
class PaintedFrame;
class QCheckBox;
class QKeyEvent;
class QLabel;
class TextField;
class QPushButton;

class frmPOAddItem : public ClosableDialog, public SoleWindow<frmPOAddItem> {
    Q_OBJECT
    friend class SoleWindow<frmPOAddItem>;

public:
    static frmPOAddItem* instance();  // the open dialog, or a new one, shown

    // ---- controls (window coordinates) ----
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdAdd = nullptr;
    QCheckBox* chbTaxable = nullptr;
    PaintedFrame* RoundRectangle1 = nullptr;  // the item panel
    PaintedFrame* RoundRectangle2 = nullptr;  // the order panel
    QLabel* StaticText1 = nullptr;            // "Item ID :"
    QLabel* txtItemID = nullptr;              // the bare item id
    QLabel* StaticText2 = nullptr;            // "Item Name :"
    QLabel* txtItemName = nullptr;
    QLabel* StaticText3 = nullptr;            // "Desc. :"
    QLabel* txtItemDesc = nullptr;            // several lines
    ImageWell* imgItem = nullptr;             // 199 x 163
    QLabel* StaticText4 = nullptr;            // "Part No :"
    QLabel* txtPartNo = nullptr;
    QLabel* StaticText5 = nullptr;            // "Order Qty :"
    TextField* txtOrderQty = nullptr;         // "1"; the item fill leaves it alone
    QLabel* StaticText6 = nullptr;            // "Price :"
    QLabel* txtPurchasePrice = nullptr;       // money text
    QLabel* StaticText7 = nullptr;            // "Amount :"
    QLabel* txtTotalAmount = nullptr;         // money text after the fill, plain number after a change
    QLabel* StaticText8 = nullptr;            // "In Hand Qty :"
    QLabel* txtInHandQty = nullptr;
    QLabel* StaticText9 = nullptr;            // "Booked Qty :"
    QLabel* txtBookedQty = nullptr;

    // The line the add builds.
    modDataType::LPO_Detail_Structure PO_Detail;

    // Stores the caller type ("PO"); nothing branches on it. Always 0.
    int setPOtemListCallerType(const QString& callerType);
    QString callerType() const { return CallerTypeDesc; }
    // The add (frmPOAddItem_add.cpp): refuses an amount (order quantity x purchase price) of 0 or
    // less with "The purchase order qty cannot be <=0"; the dialog stays open with the focus in the
    // quantity, unless it was filled hidden (quick sale), which closes it. Otherwise adds the item
    // as a new line of the sales screen's purchase order: listed on an unsaved one; on a saved one
    // (administrators only) stored at once with the order's totals and balance and the item's
    // quantity on order, in one transaction, and the screen filled again from the database.
    // Closes the dialog when the line is added.
    void ProcessAddPOItem();

    // ---- handlers ----
    bool txtOrderQty_KeyDown(int key);
    void txtOrderQty_GotFocus();
    void txtOrderQty_TextChange();
    void cmdAdd_Action();
    void cmdCancel_Action();
    void Event_Open();
    bool Event_KeyDown(int key);

    // The order quantity the text stands for: a number (a fraction is cut to its whole part) within
    // the integer range; false for anything else, an empty text included.
    static bool readOrderQuantity(const QString& text, double& value);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    explicit frmPOAddItem(QWidget* parent = nullptr);
    void CreateControls();
    static double Calculate_PO_Detail_Item_Amount(int qty, double price);

    QString CallerTypeDesc;
};
