#pragma once
// The item card, window "Item": an administrator creates and changes items here. One instance,
// created (and shown) on first use; Exit and Esc discard it, so the next use starts afresh.
//
// The controls are reached by name by the data layer's card fill and by the quantity adjustment
// and opening balance windows. Saving is in frmItemMaster_save.cpp, the tools (picture, favourite,
// copy as new, reference editors, item pick) in frmItemMaster_tools.cpp.
#include "app/widgets/ClosableWindow.h"
#include "app/widgets/SoleWindow.h"
#include "records/modDataType_item.h"

#include <QDialog>
#include <QImage>
#include <QString>
#include <functional>

class ClickableLabel;
class ImageWell;
class PaintedFrame;
class PopupMenu;
class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

class frmItemMaster : public ClosableDialog, public SoleWindow<frmItemMaster> {
    Q_OBJECT
    friend class SoleWindow<frmItemMaster>;

public:
    // ---- top row ----
    QPushButton* cmdAddNew = nullptr;       // "New"
    QPushButton* cmdProcess = nullptr;      // "Process"
    QPushButton* cmdDual = nullptr;         // "Copy it as new"
    QPushButton* cmdAddFavorite = nullptr;  // "Add to favorite List"
    QPushButton* cmdExit = nullptr;         // "Exit"
    QPushButton* cmdSetOB = nullptr;        // "Set O/B": below the window's edge and always hidden

    // ---- item box ----
    PaintedFrame* RoundRectangle2 = nullptr;
    QLabel* lbItem_ID = nullptr;
    PaintedFrame* RoundRectangle5 = nullptr;
    ClickableLabel* txtItem_ID = nullptr;  // the id of the item shown; empty for a new item
    QCheckBox* chkMarkAsDel = nullptr;     // item_void
    QCheckBox* ckbHoldSales = nullptr;     // inactive_flag
    QCheckBox* chbUsed = nullptr;          // expiry_flag
    QLabel* lbItem_Name = nullptr;
    QLineEdit* txtItem_Name = nullptr;
    QLabel* StaticText7 = nullptr;
    QLineEdit* txtItem_Serial = nullptr;
    QLabel* StaticText8 = nullptr;
    QLabel* lbItem_Barcode = nullptr;
    QLineEdit* txtItem_Barcode = nullptr;
    QLabel* StaticText9 = nullptr;
    QLineEdit* txtPartNo = nullptr;
    QLabel* lbDesc = nullptr;
    QPlainTextEdit* txtItem_Desc = nullptr;
    ImageWell* imgItem = nullptr;
    QPushButton* cmdClearImage = nullptr;
    QPushButton* cmdBrowse = nullptr;

    // ---- classification box ----
    PaintedFrame* RoundRectangle1 = nullptr;
    QLabel* StaticText10 = nullptr;
    PopupMenu* pmFamilyName = nullptr;
    QPushButton* cmdFamilyModify = nullptr;
    QLabel* StaticText1 = nullptr;
    PopupMenu* pmCategoryName = nullptr;
    QPushButton* cmdCategoryModify = nullptr;
    QLabel* StaticText2 = nullptr;
    PopupMenu* pmColorName = nullptr;
    QPushButton* cmdColorModify = nullptr;
    QLabel* StaticText3 = nullptr;
    PopupMenu* pmSizeName = nullptr;
    QPushButton* cmdSizeModify = nullptr;
    QLabel* lbItem_Type = nullptr;
    PopupMenu* pmItemType = nullptr;  // STOCK, NON-STOCK, RENT, SERVICE, MISCELLANEOUS: entry i is type i + 1
    QLabel* lbTaxType = nullptr;
    PopupMenu* pmTaxType = nullptr;  // TAXABLE, EXEMPTED
    QLabel* lbItem_CostingType = nullptr;
    PopupMenu* pmCostingType = nullptr;  // FIFO, LIFO, AVERAGE

    // ---- stock box ----
    PaintedFrame* RoundRectangle4 = nullptr;
    QLabel* lbOnHand = nullptr;
    QLabel* txtOnHand = nullptr;
    QPushButton* cmdAdjustOnHand = nullptr;  // shown while a stored stock or rent item is loaded
    QFrame* Separator1 = nullptr;
    QLabel* lbStockValue = nullptr;
    QLabel* txtStockValue = nullptr;
    QLabel* lbQrderedQty = nullptr;
    QLabel* txtOrderedQty = nullptr;
    QLabel* lbCommitedQty = nullptr;
    QLabel* txtCommitedQty = nullptr;  // "Sold Qty"
    QLabel* StaticText4 = nullptr;
    QLabel* txtAverageCost = nullptr;

    // ---- price box ----
    PaintedFrame* RoundRectangle3 = nullptr;
    QLabel* lbSellingPrice = nullptr;
    QLineEdit* txtSellingPrice = nullptr;
    QLabel* StaticText6 = nullptr;
    QLabel* StaticText11 = nullptr;
    QLineEdit* txtMinSellingPrice = nullptr;
    QLabel* StaticText5 = nullptr;
    QLineEdit* txtPurchasePrice = nullptr;

    // ---- handlers ----
    void cmdAdjustOnHand_Action();
    void txtSellingPrice_GotFocus();
    bool txtSellingPrice_KeyDown(int key);  // Return or Enter: on to the minimum price; the key goes on
    void txtPurchasePrice_GotFocus();
    bool txtPurchasePrice_KeyDown(int key);
    void txtMinSellingPrice_GotFocus();
    bool txtMinSellingPrice_KeyDown(int key);  // Return or Enter: on to the purchase price
    void cmdProcess_Action();
    void cmdAddNew_Action();
    void pmItemType_Change();  // the costing type shows for "STOCK" only
    void cmdSizeModify_Action();
    void cmdColorModify_Action();
    void cmdCategoryModify_Action();
    void cmdFamilyModify_Action();
    bool txtItem_ID_MouseDown(int x, int y);  // opens the advanced item search to load another item
    // A picture or a picture file dropped on the well replaces its picture (a file that holds no
    // readable picture empties it).
    void imgItem_DropObject(const class QMimeData* data);
    void imgItem_Open();
    void cmdBrowse_Action();
    void cmdClearImage_Action();
    void cmdExit_Action();
    void cmdAddFavorite_Action();
    void cmdSetOB_Action();
    void cmdDual_Action();
    void Event_Open();
    bool Event_KeyDown(int key);  // Esc closes the card; no key is consumed
    // Empties the card for a new item (the opening and "New").
    void StartOverItemMasterForm();

    // The open-file dialog of "Browse"; tests replace it. Given the name filter, returns the chosen
    // path or "" when cancelled.
    using OpenFileDialog = std::function<QString(QWidget* parent, const QString& nameFilter)>;
    static void setOpenFileDialog(OpenFileDialog dialog);

    // The picture in a file, decoded in memory under an allocation limit; null when the file holds
    // no picture that can be read. The caller has refused a database file (DatabaseFiles) first.
    static QImage readPictureFile(const QString& path);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    explicit frmItemMaster(QWidget* parent = nullptr);
    void buildLayout();
    void connectHandlers();
    void loadReferenceMenus();
    QImage GetThumbnailForProduct(const QImage& picture) const;
    bool administratorOrRefuse() const;

    modDataType::Item_Master_Structure ItemMaster;
    modDataType::Item_Favorite_Master_Structure Favorite_Master;
};
