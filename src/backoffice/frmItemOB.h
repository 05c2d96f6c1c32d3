#pragma once
// The opening-balance window, "Item Opening Balane". One instance, created on first use.
#include "app/widgets/SoleWindow.h"
#include "records/modDataType_item.h"

#include <QDialog>

class QLineEdit;
class QPushButton;

class frmItemOB : public QDialog, public SoleWindow<frmItemOB> {
    Q_OBJECT
    friend class SoleWindow<frmItemOB>;

public:
    // "Process": rewrites the item's opening figures and moves its stock in hand by the change of
    // the opening quantity; then shows the outcome and closes.
    void cmdProcess_Action();
    // The amount field shows quantity x cost price.
    void recomputeOpeningAmount();

    QLineEdit* txtItemID = nullptr;    // read-only
    QLineEdit* txtItemName = nullptr;  // read-only
    QLineEdit* txtOpeningQty = nullptr;
    QLineEdit* txtCostPrice = nullptr;
    QLineEdit* txtOpeningAmount = nullptr;
    QPushButton* cmdProcess = nullptr;
    QPushButton* cmdExit = nullptr;
    modDataType::Item_OB_Structure itemOB;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit frmItemOB(QWidget* parent = nullptr);
};
