#pragma once
// The advanced item search "Advance Item Search": items found by a search text under filters of
// type, family, category, colour, size, stock, hold, deleted and used state and, for rent items,
// only those free over a chosen period. A found item is taken into the sales screen's product list
// or, when the item card opened the search ("ItemMaster"), into the card; or made a favourite.
//
// One instance, on screen from its creation; nobody waits for it. "Exit", Esc and taking an item
// close and discard it, so the next opening starts from the layout and the open step.
#include "records/modDataType_item.h"

#include "app/widgets/ClosableWindow.h"

#include <QDialog>
#include <QString>
#include <vector>

class ImageWell;
class ListBox;
class PaintedFrame;
class PopupMenu;
class QCheckBox;
class QKeyEvent;
class QLabel;
class QPainter;
class QPushButton;
class TextField;

class frmAdvanceItemSearch : public ClosableDialog {
    Q_OBJECT
public:
    static frmAdvanceItemSearch* instance();  // the open window, or a new one (shown)
    static frmAdvanceItemSearch* existing();  // without creating it

    // Stores the caller type ("INVOICE", "BOOKING", "PO" from the sales screen, "ItemMaster" from
    // the item card). Always 0; nothing else happens.
    int setAdvanceItemSearchCallerType(const QString& callerType);
    QString callerType() const { return CallerTypeDesc; }

    // ---- controls, in creation order ----
    PaintedFrame* RoundRectangle4 = nullptr;
    ListBox* lbItemList = nullptr;  // 12 columns; 0 the item id, 11 its deleted mark
    PaintedFrame* RoundRectangle1 = nullptr;
    QLabel* StaticText1 = nullptr;  // "Search:"
    TextField* txtItemSearch = nullptr;
    PopupMenu* pmItemType = nullptr;
    PopupMenu* pmByItem = nullptr;
    QCheckBox* chbHasStock = nullptr;   // "In hand now"
    QCheckBox* chkNotHold = nullptr;    // "Not hold"
    QCheckBox* chkMarkAsDel = nullptr;  // "Deleted"
    QCheckBox* chbUsed = nullptr;       // "Used"
    PaintedFrame* RoundRectangle2 = nullptr;
    QLabel* StaticText2 = nullptr;  // "From:"
    QLabel* lbStartDate = nullptr;  // "YYYY-MM-DD HH:MM:SS"
    QLabel* StaticText3 = nullptr;  // "To:"
    QLabel* lbEndDate = nullptr;
    QPushButton* cmdChangeTimeSlot = nullptr;
    QCheckBox* chbTimeSlot = nullptr;
    PaintedFrame* RoundRectangle3 = nullptr;
    PopupMenu* pmCategory = nullptr;
    PopupMenu* pmColor = nullptr;
    PopupMenu* pmSize = nullptr;
    QLabel* StaticText5 = nullptr;  // "Sub filter:"
    QLabel* StaticText6 = nullptr;  // "Size:"
    QLabel* StaticText7 = nullptr;  // "Color:"
    QLabel* StaticText8 = nullptr;  // "Category:"
    QLabel* StaticText9 = nullptr;  // "Family:"
    PopupMenu* pmFamily = nullptr;
    PaintedFrame* RoundRectangle5 = nullptr;
    ImageWell* imgItem = nullptr;
    QPushButton* cmdTakeThis = nullptr;     // "Take it"
    QPushButton* cmdExit = nullptr;         // "Exit"
    QPushButton* cmdSearch = nullptr;       // "Search"
    QPushButton* cmdAddFavorite = nullptr;  // "Add to favorite List"

    // ---- handlers ----
    bool lbItemList_CellTextPaint(QPainter& g, int row, int column, int x, int y, const QSize& cell);
    bool lbItemList_CellBackgroundPaint(QPainter& g, int row, int column, const QSize& cell);
    // Shows the picture of each selected row's item in turn, top to bottom (the last one stays).
    void lbItemList_Change();
    bool lbItemList_KeyDown(int key);
    void lbItemList_DoubleClick();
    bool txtItemSearch_KeyDown(int key);
    void txtItemSearch_GotFocus();
    void cmdChangeTimeSlot_Action();
    void chbTimeSlot_Action();
    void cmdTakeThis_Action();
    void cmdExit_Action();
    void cmdSearch_Action();
    void cmdAddFavorite_Action();
    void Event_Open();
    bool Event_KeyDown(int key);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    explicit frmAdvanceItemSearch(QWidget* parent = nullptr);
    void CreateControls();
    void bindEvents();
    void fillReferenceMenu(PopupMenu* menu, const char* countSql, const char* listSql);
    void ProcessItemAdvanceSearch();
    void StartOverAdvanceItemSearchForm();
    void TakeThisItem();
    void showResults(const std::vector<QStringList>& rows);
    void noRecordFound();
    void failedSearch();

    QString CallerTypeDesc;
    modDataType::Item_Favorite_Master_Structure Favorite_Master;
};
