#pragma once
// The tax type pick list, "Tax Type List": every tax type with its code, description and rate.
// The pick goes by the caller type: "TaxType" loads the type into the tax type window, "TaxGroup"
// adds it to the tax group window's member list. Shown without waiting; one instance, created on
// first use (which reads the table); closing it discards it.
#include "app/widgets/ClosableWindow.h"
#include "app/widgets/SoleWindow.h"

#include <QDialog>

class ListBox;
class PaintedFrame;
class QLabel;
class QLineEdit;
class QPushButton;

class frmTaxAuthoritiesList : public ClosableDialog, public SoleWindow<frmTaxAuthoritiesList> {
    Q_OBJECT
    friend class SoleWindow<frmTaxAuthoritiesList>;

public:
    // Focuses the search field, stores the caller type and shows the list. Always 0.
    int setTaxListCallerType(const QString& callerType);
    QString callerType() const { return CallerTypeDesc; }

    // ---- handlers ----
    void Event_Open();
    void pick();  // double-click, or Return/Enter in the list
    bool txtSearch_KeyDown(int key);
    bool Event_KeyDown(int key);
    void cmdAddMoreType_Action();

    QLabel* StaticText1 = nullptr;
    PaintedFrame* RoundRectangle1 = nullptr;
    ListBox* lbTaxTypeList = nullptr;  // "Tax Code", "Description", "Tax Rate(%)"
    QLineEdit* txtSearch = nullptr;    // hidden, beyond the right edge
    QPushButton* cmdExit = nullptr;
    QPushButton* cmdAddMoreType = nullptr;  // "Go to Tax Type", beyond the right edge

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit frmTaxAuthoritiesList(QWidget* parent = nullptr);

    QString CallerTypeDesc;
};
