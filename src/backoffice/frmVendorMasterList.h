#pragma once
// The vendor search list: picks the vendor of the open purchase order of the sales screen
// (caller type "PO").
// One instance, created on first use. The window, its search and its pick belong with the
// window's own work; what stands here is the opener's entry point.
#include "app/widgets/ClosableWindow.h"
#include <QString>

class ListBox;
class QLineEdit;

class frmVendorMasterList : public ClosableDialog {
    Q_OBJECT
public:
    static frmVendorMasterList* instance();
    static frmVendorMasterList* existing();  // without creating it

    // Stores the caller type, focuses the search field and shows the list modally; returns when it
    // has closed. Always 0.
    int setVendorListCallerType(const QString& callerType);
    QString callerType() const { return CallerTypeDesc; }

    QLineEdit* txtSearchVendor = nullptr;
    ListBox* lbVendorList = nullptr;

private:
    explicit frmVendorMasterList(QWidget* parent = nullptr);

    QString CallerTypeDesc;
};
