#pragma once
// The opening-balance window, "Item Opening Balane": edits an item's stored opening quantity and
// cost. Only the data layer's fill opens it (from the item card's hidden "Set O/B"); Process, Exit
// and the close box discard it.
#include "app/widgets/ClosableWindow.h"
#include "app/widgets/SoleWindow.h"
#include "records/modDataType_item.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

class frmItemOB : public ClosableDialog, public SoleWindow<frmItemOB> {
    Q_OBJECT
    friend class SoleWindow<frmItemOB>;

public:
    QLineEdit* txtItemID = nullptr;  // read-only
    QLabel* lbItemID = nullptr;
    QLineEdit* txtItemName = nullptr;  // read-only
    QLabel* lbItem_Name = nullptr;
    QLineEdit* txtOpeningQty = nullptr;  // disabled for a rent item
    QLabel* lbOpeningQty = nullptr;
    QLineEdit* txtCostPrice = nullptr;
    QLabel* lbCostPrice = nullptr;
    QLineEdit* txtOpeningAmount = nullptr;  // recomputed whenever it gets the focus
    QLabel* lbOpeningAmount = nullptr;
    QPushButton* cmdProcess = nullptr;
    QPushButton* cmdExit = nullptr;

    // The amount becomes quantity x cost price.
    void txtOpeningAmount_GotFocus();
    // Rewrites the opening figures and moves the stock in hand by the change of the opening quantity
    // (one transaction); then shows the outcome and closes.
    void cmdProcess_Action();
    void cmdExit_Action();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    explicit frmItemOB(QWidget* parent = nullptr);
    void buildLayout();
    void recomputeOpeningAmount();

    modDataType::Item_OB_Structure itemOB;
};
