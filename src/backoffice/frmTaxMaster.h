#pragma once
// The tax group window, "Tax Group": one tax group (description, total rate, default flag) with
// its member tax types. The group id field tells the state: empty for a new group, the id of a
// saved one. One instance, created on first use; closing it discards it. Saves and deletions are
// for administrators, checked at the press, and each runs as one transaction.
#include "app/widgets/ClosableWindow.h"
#include "app/widgets/SoleWindow.h"
#include "records/modDataType_tax.h"

#include <QWidget>

class ClickableLabel;
class ListBox;
class PaintedFrame;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class Timer;

class frmTaxMaster : public ClosableWindow, public SoleWindow<frmTaxMaster> {
    Q_OBJECT
    friend class SoleWindow<frmTaxMaster>;

public:
    // ---- handlers ----
    void cmdProcess_Action();
    void cmdNew_Action();
    void cmdDelete_Action();
    void cmdSearch_Action();
    void cmdExit_Action();
    bool lbTaxCodeDetail_KeyDown(int key);
    bool lbAddTaxCodeDetail_MouseDown(int x, int y);
    void lbAddTaxCodeDetail_MouseEnter();
    void lbAddTaxCodeDetail_MouseExit();
    void tmrAddTaxDetailButton_Action();
    bool txtTaxMasterID_KeyDown(int key);
    bool Event_KeyDown(int key);

    PaintedFrame* RoundRectangle1 = nullptr;
    PaintedFrame* RoundRectangle2 = nullptr;
    QLabel* lbTaxMasterID = nullptr;
    QLineEdit* txtTaxMasterID = nullptr;         // the group's id; empty for a new group; read-only
    QPushButton* cmdSearch = nullptr;
    QLabel* lbTaxMasterDesc = nullptr;
    QPlainTextEdit* txtTaxMasterDesc = nullptr;
    QLabel* lbTotalTaxRate = nullptr;
    QLineEdit* txtTotalTaxRate = nullptr;        // plain sum of the members' rates; read-only
    QCheckBox* chbSetDefault = nullptr;
    ListBox* lbTaxCodeDetail = nullptr;          // "Type Code" (authority id), "Description", "Tax Rate (%)"
    ClickableLabel* lbAddTaxCodeDetail = nullptr;  // "+": adds a member through the tax type pick list
    QPushButton* cmdNew = nullptr;
    QPushButton* cmdProcess = nullptr;
    QPushButton* cmdExit = nullptr;
    QPushButton* cmdDelete = nullptr;  // hidden, below the window's edge
    Timer* tmrAddTaxDetailButton = nullptr;  // blinks "+" while the pointer is over it

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void aboutToClose() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit frmTaxMaster(QWidget* parent = nullptr);
    void fillGroupRecord(int groupId);
    bool descriptionGiven();
    bool mayChange();
    // The edit warning of a saved group's member list: true when the user said "Yes".
    bool memberEditAllowed();
    void setPlusUnderlined(bool on);

    modDataType::TaxCodeMasterStructure TaxCodeMaster;
    modDataType::TaxCodeDetailStructure TaxCodeDetail;
};
