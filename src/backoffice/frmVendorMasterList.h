#pragma once
// The vendor pick list, "Vendor Search List": the first 100 vendors, searched by vendor id,
// contact name ("By Vendor Name") or company name ("By Vendor Company"). A pick (double click,
// Return or Enter on a selected row) hands the vendor id on by caller type: "PO" shows the vendor
// and its payment term on the sales screen's purchase-order panel, "VendorForm" loads the vendor
// card; the list then closes. Other caller types pick nothing. One instance; every way out
// discards it.
//
// Opener: frmVendorMasterList::instance()->setVendorListCallerType("PO") (returns once closed).
#include "app/widgets/SoleWindow.h"

#include "app/widgets/ClosableWindow.h"
#include <QString>

class ListBox;
class PaintedFrame;
class PopupMenu;
class QKeyEvent;
class QLabel;
class QPainter;
class QPushButton;
class TextField;

class frmVendorMasterList : public ClosableDialog, public SoleWindow<frmVendorMasterList> {
    Q_OBJECT
    friend class SoleWindow<frmVendorMasterList>;

public:
    // Stores the caller type, focuses the search field and shows the list modally; returns when it
    // has closed. Always 0.
    int setVendorListCallerType(const QString& callerType);
    QString callerType() const { return CallerTypeDesc; }

    // ---- controls (window coordinates) ----
    QLabel* StaticText1 = nullptr;  // "Vendor List"
    PaintedFrame* RoundRectangle2 = nullptr;
    QLabel* StaticText2 = nullptr;  // "Search :"
    TextField* txtSearchVendor = nullptr;
    PopupMenu* pmVendorSearchBy = nullptr;  // "By Vendor ID", "By Vendor Name", "By Vendor Company"
    PaintedFrame* RoundRectangle1 = nullptr;
    ListBox* lbVendorList = nullptr;  // "ID", "Company", "Contact Name"
    QPushButton* cmdExit = nullptr;

    // ---- handlers ----
    bool txtSearchVendor_KeyDown(int key);
    void txtSearchVendor_GotFocus();
    bool lbVendorList_CellBackgroundPaint(QPainter& g, int row, int column, const QSize& cell);
    bool lbVendorList_KeyDown(int key);
    void lbVendorList_DoubleClick();
    void cmdExit_Action();
    void Event_Open();
    bool Event_KeyDown(int key);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    explicit frmVendorMasterList(QWidget* parent = nullptr);
    void SearchVendor_Selected();
    void ProcessVendorSearch();

    QString CallerTypeDesc;
};
