#pragma once
// The goods-receiving window, "Purchase Receive": finds a saved purchase order by its bare number,
// lists its lines with their status ("Settled", "Pending", "Void"), shows the picked line's item
// and settles it as received ("Settle this item"), with or without stock, in one transaction.
// One instance, created and shown on first use, not modal, open to every user; Exit, Esc and a
// window-manager close discard it.
#include "app/widgets/SoleWindow.h"
#include "records/modDataType_purchase.h"

#include "app/widgets/ClosableWindow.h"

class ImageWell;
class ListBox;
class PaintedFrame;
class QKeyEvent;
class QLabel;
class QPainter;
class QPlainTextEdit;
class QPushButton;
class TextField;

class frmPurchaseReceive : public ClosableDialog, public SoleWindow<frmPurchaseReceive> {
    Q_OBJECT
    friend class SoleWindow<frmPurchaseReceive>;

public:
    static frmPurchaseReceive* instance();  // the open window, or a new one, shown

    // ---- controls (window coordinates, laid out at 807 x 600) ----
    QLabel* StaticText11 = nullptr;          // "Purchase Receive"
    PaintedFrame* RoundRectangle5 = nullptr;  // the search bar
    PaintedFrame* RoundRectangle4 = nullptr;  // the search box
    QLabel* StaticText8 = nullptr;           // "Search By PO No :"
    TextField* txtSearchPO = nullptr;        // the purchase order number typed, without "LPO"
    QLabel* StaticText9 = nullptr;           // "Vendor Name :"
    QLabel* lbVendorName = nullptr;
    PaintedFrame* RoundRectangle3 = nullptr;  // frames the list
    // Twelve columns: "LPO_Detail_ID", "LPO_No", "Item_ID", "Part No", "Item_Name", "Description",
    // "Qty", "Price", "Amount", "Taxable", "Item_Type", "Status" (zero widths hidden).
    ListBox* lbPOItemList = nullptr;
    PaintedFrame* RoundRectangle2 = nullptr;  // the item panel
    ImageWell* ImageWell1 = nullptr;          // 213 x 197: thumbnail of the picked line's item
    QLabel* lbItemDesc = nullptr;             // several lines
    QLabel* StaticText7 = nullptr;            // "Type :"
    QLabel* lbItem_Type = nullptr;            // the picked line's line flag
    QLabel* StaticText5 = nullptr;            // "Item ID :"
    QLabel* lbItem_ID = nullptr;              // the picked line's item id, without "ITE"
    PaintedFrame* RoundRectangle1 = nullptr;  // the settle panel
    QLabel* StaticText10 = nullptr;           // "(Settle with additional information)"
    QLabel* StaticText1 = nullptr;            // "Vendor Delivery Code :"
    TextField* txtVendorDeliveryCode = nullptr;
    QLabel* StaticText6 = nullptr;            // "Remarks :"
    QPlainTextEdit* txtGRN_Remark = nullptr;
    QPushButton* cmdExit = nullptr;
    QPushButton* cmdSettle = nullptr;         // "Settle this item"
    QLabel* StaticText4 = nullptr;            // hidden: "LPO_DTL_ID"
    QLabel* lbLPO_DTL_ID = nullptr;           // hidden: the picked line's id

    // ---- handlers ----
    bool txtSearchPO_KeyDown(int key);
    void txtSearchPO_GotFocus();
    void cmdSettle_Action();
    void cmdExit_Action();
    void lbPOItemList_Change();
    bool lbPOItemList_CellBackgroundPaint(QPainter& g, int row, int column, const QSize& cell);
    bool lbPOItemList_CellTextPaint(QPainter& g, int row, int column, int x, int y, const QSize& cell);
    void Event_Open();
    bool Event_KeyDown(int key);

    // The colour a row's cells are filled with; a status's badge colour (invalid for none).
    QColor rowBackground(int row) const;
    static QColor statusColor(const QString& status);

    // The last settlement's goods-receiving record.
    const modDataType::Goods_Receive_Detail_Structure& lastReceipt() const { return GRN_Detail; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    explicit frmPurchaseReceive(QWidget* parent = nullptr);
    void CreateControls();
    void placeControls(int height);
    void Reload_lbPOItemList();
    void Clear_Item_Info();

    modDataType::Goods_Receive_Detail_Structure GRN_Detail;
};
