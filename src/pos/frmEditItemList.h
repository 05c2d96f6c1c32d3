#pragma once
// The line-edit dialog "Edit Item": changes one line already listed on the open document of the
// sales screen (an invoice, booking or purchase-order line): quantity, unit price, discount per
// unit and the taxable flag, with the discount amount, rate and line amount recomputed.
//
// One instance at a time, created on first use; nobody waits for it. Closing ("Done" once the edit
// is written back, "Cancel", the close button) destroys it, so the next use starts from the layout.
//
// The opener's protocol: setEditItemListCallerType, then the line's values into chbTaxable,
// txtInv_Qty, txtInv_Qty_Price, txtTrade_Disc_Amt_Per_Qty and txtAvailableQty, then
// setEditItemList(item id, 0), which loads the item and shows the dialog.
#include "app/widgets/ClosableWindow.h"

#include <QDialog>
#include <QString>

class ImageWell;
class PaintedFrame;
class TextField;
class QCheckBox;
class QCloseEvent;
class QKeyEvent;
class QLabel;
class QPushButton;

class frmEditItemList : public ClosableDialog {
    Q_OBJECT
public:
    static frmEditItemList* instance();  // the open dialog, or a new one
    static frmEditItemList* existing();  // without creating it

    // Stores the caller type ("INVOICE", "BOOKING" or "PO") for "Done". Always 0.
    int setEditItemListCallerType(const QString& callerType);
    // Loads the item (id as decimal text) - id, barcode, name, description, type name, picture -
    // recomputes the discount amount, rate and line amount from the values already in the dialog
    // and, with flag 0, shows the dialog. 1 when loaded; 0 on a database error (logged under
    // "frmEditItemList.setEditItemList()") or for an id no item has; the dialog then closes unseen.
    int setEditItemList(const QString& itemId, int flag);
    // "Done": checks the edit (a whole unit at least, the minimum selling price of an invoice or
    // booking line, the stock of an invoice's stock item), then writes quantity, price, discount,
    // amount and taxable flag ("Taxable" or "Exempted") into the listed line of the same item,
    // recomputes that document's totals and balance and closes the dialog. A refusal keeps the
    // dialog open with the entries as typed.
    void cmdAdd_Click();
    // The discount amount (quantity x discount per unit), then the rate and the line amount.
    void Calculate_Amount();

    // ---- handlers ----
    void txtInv_Qty_Price_GotFocus();
    bool txtInv_Qty_Price_KeyDown(int key);
    void txtInv_Qty_Price_TextChange();
    void txtInv_Qty_GotFocus();
    bool txtInv_Qty_KeyDown(int key);  // also Esc: closes without applying
    void txtInv_Qty_TextChange();
    bool txtTrade_Disc_Amt_Per_Qty_KeyDown(int key);
    void txtTrade_Disc_Amt_Per_Qty_GotFocus();
    void txtTrade_Disc_Amt_Per_Qty_TextChange();
    void cmdAdd_Action();
    void cmdCancel_Action();

    QString callerType() const { return CallerTypeDesc; }

    // ---- controls, in creation order ----
    PaintedFrame* RoundRectangle1 = nullptr;
    QCheckBox* chbTaxable = nullptr;
    QLabel* txtItemType = nullptr;
    QLabel* lbItemType = nullptr;
    PaintedFrame* RoundRectangle2 = nullptr;
    QLabel* txtItemDesc = nullptr;
    QLabel* StaticText1 = nullptr;
    QLabel* txtitemName = nullptr;
    QLabel* lbItemName = nullptr;
    QLabel* txtBarCode = nullptr;
    QLabel* lbBarCode = nullptr;
    QLabel* txtItemID = nullptr;
    QLabel* lbItemID = nullptr;
    PaintedFrame* RoundRectangle3 = nullptr;
    QLabel* lbInv_Qty_Price = nullptr;
    TextField* txtInv_Qty_Price = nullptr;
    QLabel* txtAvailableQty = nullptr;
    QLabel* StaticText2 = nullptr;  // "Available Qty. :"
    QLabel* lbInv_Qty = nullptr;
    TextField* txtInv_Qty = nullptr;
    PaintedFrame* RoundRectangle4 = nullptr;
    QLabel* lbAmt = nullptr;
    QLabel* txtAmt = nullptr;
    QLabel* txtDiscountRate = nullptr;
    QLabel* lbDiscountRate = nullptr;
    QLabel* lbTrade_Disc_Amt = nullptr;
    QLabel* txtTrade_Disc_Amt = nullptr;
    TextField* txtTrade_Disc_Amt_Per_Qty = nullptr;
    QLabel* StaticText3 = nullptr;  // "Disc.Amt (Per Qty.) :"
    PaintedFrame* RoundRectangle5 = nullptr;
    ImageWell* imgItem = nullptr;
    QPushButton* cmdAdd = nullptr;     // "Done"
    QPushButton* cmdCancel = nullptr;  // "Cancel"

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    explicit frmEditItemList(QWidget* parent = nullptr);
    void CreateControls();
    void bindEvents();
    // Recomputes when the changed field holds a number of 0 or more.
    void recomputeIfValid(const TextField* changed);
    // The discount amount as money text while typing, as the exact number for "Done".
    void recompute(bool exact);

    QString CallerTypeDesc;
};
