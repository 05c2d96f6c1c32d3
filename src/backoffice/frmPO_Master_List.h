#pragma once
// The purchase-order search list: picks a saved purchase order for the sales screen. The opener
// shows it modally.
// One instance, created on first use. The window, its search and its pick belong with the
// window's own work; what stands here is the window the opener shows.
#include "app/widgets/ClosableWindow.h"

class ListBox;
class QLineEdit;

class frmPO_Master_List : public ClosableDialog {
    Q_OBJECT
public:
    static frmPO_Master_List* instance();
    static frmPO_Master_List* existing();  // without creating it

    QLineEdit* txtSearchPO = nullptr;
    ListBox* lbPO_List = nullptr;

private:
    explicit frmPO_Master_List(QWidget* parent = nullptr);
};
