#pragma once
// The quantity adjustment window, "Item Qty Adjust". One instance, created on first use.
#include "app/widgets/SoleWindow.h"
#include "records/modDataType_qtyadjust.h"

#include <QDialog>
#include <QString>

class PopupMenu;
class QLineEdit;
class QPushButton;

class frmItemQtyAdjust : public QDialog, public SoleWindow<frmItemQtyAdjust> {
    Q_OBJECT
    friend class SoleWindow<frmItemQtyAdjust>;

public:
    // Stores who opened the window ("ItemMasterForm") and focuses the adjust type.
    void setItemQtyAdjustFormCallerType(const QString& callerType);
    QString callerType() const { return callerType_; }
    // "Confirm": checks the entry, writes the adjustment with its stock movement, refreshes the
    // item card and closes; a refused entry keeps the window open with its message.
    void cmdConfirm_Action();

    QLineEdit* txtItemID = nullptr;     // read-only
    QLineEdit* txtItemName = nullptr;   // read-only
    QLineEdit* txtOnHandQty = nullptr;  // read-only
    QLineEdit* txtCostPrice = nullptr;
    QLineEdit* txtQtyAdjust = nullptr;
    PopupMenu* pmAdjustType = nullptr;  // "IN", "OUT"
    QPushButton* cmdConfirm = nullptr;
    QPushButton* cmdCancel = nullptr;
    modDataType::Item_Qty_Adjust_Structure ItemQtyAdjust;

private:
    explicit frmItemQtyAdjust(QWidget* parent = nullptr);
    QString callerType_;
};
