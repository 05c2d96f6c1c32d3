#pragma once
// The item pick list, "Item List": the items written in the last 730 days. The opener calls
// setItemSearchListCallerType, which shows the list modally; a pick hands the item id to the fill
// of the caller ("ItemMaster": the item card) and closes the list. Closing discards it.
#include "app/widgets/ClosableWindow.h"
#include "app/widgets/SoleWindow.h"

#include <QDialog>
#include <QString>

class ListBox;
class QLineEdit;
class QPainter;
class QPushButton;
class QSize;

class frmItemList : public ClosableDialog, public SoleWindow<frmItemList> {
    Q_OBJECT
    friend class SoleWindow<frmItemList>;

public:
    // Stores the caller type and shows the list modally; returns 0 once it has closed.
    int setItemSearchListCallerType(const QString& callerType);
    QString callerType() const { return CallerTypeDesc; }

    QLineEdit* txtItemSearch = nullptr;
    ListBox* lbItemList = nullptr;  // "Item ID", "Item Name", "Description"
    QPushButton* cmdExit = nullptr;

    // Even rows (0, 2, ...) filled #F3F3F3; "not handled", so text and selection still draw.
    bool lbItemList_CellBackgroundPaint(QPainter& g, int row, int column, const QSize& cell);
    void lbItemList_DoubleClick();
    void lbItemList_GotFocus();
    bool lbItemList_KeyDown(int key);  // Return or Enter picks for "ItemMaster"; the key goes on
    void cmdExit_Action();
    void Event_Open();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    explicit frmItemList(QWidget* parent = nullptr);
    void pick(int row);

    QString CallerTypeDesc;
};
