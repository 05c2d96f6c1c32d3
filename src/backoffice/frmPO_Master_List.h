#pragma once
// The purchase-order search list, "Search Purchase Order": opens with the 20 newest orders,
// searches by order number, vendor name, vendor id or the last 100, and a pick (double click,
// Return or Enter on a selected row) loads the order onto the sales screen's purchase-order panel
// and closes. The opener shows it modally; reads only. One instance; every way out discards it.
#include "app/widgets/SoleWindow.h"

#include "app/widgets/ClosableWindow.h"

class ListBox;
class PaintedFrame;
class PopupMenu;
class QKeyEvent;
class QLabel;
class QPainter;
class QPushButton;
class TextField;

class frmPO_Master_List : public ClosableDialog, public SoleWindow<frmPO_Master_List> {
    Q_OBJECT
    friend class SoleWindow<frmPO_Master_List>;

public:
    // ---- controls (window coordinates) ----
    PaintedFrame* RoundRectangle2 = nullptr;
    QLabel* StaticText1 = nullptr;      // "Search :"
    TextField* txtPO_Search = nullptr;
    PopupMenu* pmSearchPOBy = nullptr;  // "By PO No", "By Vendor Name", "By Vendor ID", "Last 100 Records"
    PaintedFrame* RoundRectangle1 = nullptr;
    ListBox* lbPO_List = nullptr;       // "PO No", "Date", "Vendor Name"
    QPushButton* cmdExit = nullptr;

    // ---- handlers ----
    void txtPO_Search_GotFocus();
    bool txtPO_Search_KeyDown(int key);
    void lbPO_List_DoubleClick();
    bool lbPO_List_KeyDown(int key);
    bool lbPO_List_CellBackgroundPaint(QPainter& g, int row, int column, const QSize& cell);
    void cmdExit_Action();
    void pmSearchPOBy_Change();
    void Event_Open();
    bool Event_KeyDown(int key);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    explicit frmPO_Master_List(QWidget* parent = nullptr);
    void ProcessPOSearch();
    void loadSelectedOrder();

};
