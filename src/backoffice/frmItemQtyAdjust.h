#pragma once
// The quantity adjustment window, "Item Qty Adjust": puts units of one item into stock or takes
// them out through the stock ledger. One instance, shown when it is created; Confirm (once done),
// Cancel and Esc discard it.
#include "app/widgets/ClosableWindow.h"
#include "app/widgets/SoleWindow.h"
#include "records/modDataType_qtyadjust.h"

#include <QDialog>
#include <QString>

class PaintedFrame;
class PopupMenu;
class QLabel;
class QLineEdit;
class QPushButton;

class frmItemQtyAdjust : public ClosableDialog, public SoleWindow<frmItemQtyAdjust> {
    Q_OBJECT
    friend class SoleWindow<frmItemQtyAdjust>;

public:
    // Stores who opened the window ("ItemMasterForm") and focuses the adjust type. Always 0.
    int setItemQtyAdjustFormCallerType(const QString& callerType);
    QString callerType() const { return CallerTypeDesc; }

    QLabel* StaticText8 = nullptr;  // heading
    PaintedFrame* RoundRectangle1 = nullptr;
    QLabel* StaticText1 = nullptr;
    QLineEdit* txtItemID = nullptr;  // read-only
    QLabel* StaticText2 = nullptr;
    QLineEdit* txtItemName = nullptr;  // read-only
    QLabel* StaticText4 = nullptr;
    QLineEdit* txtOnHandQty = nullptr;  // read-only: stock in hand when the window was filled
    QLabel* StaticText5 = nullptr;
    PopupMenu* pmAdjustType = nullptr;  // "IN", "OUT"
    QLabel* StaticText6 = nullptr;
    QLineEdit* txtQtyAdjust = nullptr;
    QLabel* StaticText7 = nullptr;
    QLineEdit* txtCostPrice = nullptr;
    QPushButton* cmdConfirm = nullptr;
    QPushButton* cmdCancel = nullptr;

    void pmAdjustType_Change();
    // Checks the entry, writes the adjustment with its stock movement in one transaction, refreshes
    // the item card and closes; a refused entry keeps the window open with its message.
    void cmdConfirm_Action();
    void cmdCancel_Action();
    void Event_Open();
    bool Event_KeyDown(int key);  // Esc closes the window as Cancel does

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    explicit frmItemQtyAdjust(QWidget* parent = nullptr);
    void buildLayout();

    QString CallerTypeDesc;
    modDataType::Item_Qty_Adjust_Structure ItemQtyAdjust;
};
