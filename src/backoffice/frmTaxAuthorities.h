#pragma once
// The tax type window, "Tax Type": adds, changes and (behind a hidden button) deletes one tax
// authority, a description and a rate. The code field holds the id of the loaded tax type and is
// empty for a new one. One instance, created on first use; closing it discards it. Saves and
// deletions are for administrators, checked at the press.
#include "app/widgets/ClosableWindow.h"
#include "app/widgets/SoleWindow.h"

#include <QWidget>

class PaintedFrame;
class QLabel;
class QLineEdit;
class QPushButton;

class frmTaxAuthorities : public ClosableWindow, public SoleWindow<frmTaxAuthorities> {
    Q_OBJECT
    friend class SoleWindow<frmTaxAuthorities>;

public:
    // ---- handlers ----
    void cmdNew_Action();
    void cmdSearch_Action();
    void cmdProcess_Action();
    void cmdDelete_Action();
    void cmdExit_Action();
    bool txtDesc_KeyDown(int key);
    bool Event_KeyDown(int key);

    PaintedFrame* RoundRectangle1 = nullptr;
    QLabel* lbCode = nullptr;
    QLineEdit* txtCode = nullptr;     // the tax type's id; read-only
    QPushButton* cmdSearch = nullptr;
    QLabel* lbDesc = nullptr;
    QLineEdit* txtDesc = nullptr;
    QLabel* lbTaxRate = nullptr;
    QLineEdit* txtTaxRate = nullptr;  // percent
    QPushButton* cmdNew = nullptr;
    QPushButton* cmdProcess = nullptr;
    QPushButton* cmdExit = nullptr;
    QPushButton* cmdDelete = nullptr;  // hidden: nothing shows it

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit frmTaxAuthorities(QWidget* parent = nullptr);
    void clearFields();
    void enableButtons();
    bool mayChange();
};
