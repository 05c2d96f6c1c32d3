#pragma once
// The item card, window "Item". One instance, created on first use. This holds the card's controls
// and its item-type and start-over handling; the save and the button actions come with the item
// master windows.
#include "app/widgets/SoleWindow.h"

#include <QDialog>

class ClickableLabel;
class ImageWell;
class PopupMenu;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

class frmItemMaster : public QDialog, public SoleWindow<frmItemMaster> {
    Q_OBJECT
    friend class SoleWindow<frmItemMaster>;

public:
    // Empties the card for a new item.
    void StartOverItemMasterForm();
    // The item type's change handling: the costing type shows for "STOCK" only.
    void pmItemType_Change();
    // "N/A" and then the reference names in ascending id order, into the four reference menus.
    void loadReferenceMenus();

    ClickableLabel* txtItem_ID = nullptr;  // the id of the item shown; empty for a new item
    QLabel* txtAverageCost = nullptr;
    QLabel* txtOnHand = nullptr;
    QLabel* txtStockValue = nullptr;
    QLabel* txtCommitedQty = nullptr;  // "Sold Qty"
    QLabel* txtOrderedQty = nullptr;
    QLabel* lbItem_CostingType = nullptr;
    QLineEdit* txtItem_Name = nullptr;
    QLineEdit* txtItem_Barcode = nullptr;
    QLineEdit* txtPartNo = nullptr;
    QLineEdit* txtItem_Serial = nullptr;
    QLineEdit* txtSellingPrice = nullptr;
    QLineEdit* txtPurchasePrice = nullptr;
    QLineEdit* txtMinSellingPrice = nullptr;
    QPlainTextEdit* txtItem_Desc = nullptr;
    PopupMenu* pmItemType = nullptr;     // STOCK, NON-STOCK, RENT, SERVICE, MISCELLANEOUS: entry i is type i + 1
    PopupMenu* pmCostingType = nullptr;  // FIFO, LIFO, AVERAGE
    PopupMenu* pmTaxType = nullptr;      // TAXABLE, EXEMPTED
    PopupMenu* pmCategoryName = nullptr;
    PopupMenu* pmColorName = nullptr;
    PopupMenu* pmSizeName = nullptr;
    PopupMenu* pmFamilyName = nullptr;
    QCheckBox* chkMarkAsDel = nullptr;
    QCheckBox* ckbHoldSales = nullptr;
    QCheckBox* chbUsed = nullptr;
    ImageWell* imgItem = nullptr;
    QPushButton* cmdAdjustOnHand = nullptr;  // hidden until a stock or rent item is shown
    QPushButton* cmdSetOB = nullptr;         // kept hidden

private:
    explicit frmItemMaster(QWidget* parent = nullptr);
};
