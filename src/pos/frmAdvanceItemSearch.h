#pragma once
// The advanced item search. One instance, created on first use. This holds the result list and the
// picture of the item chosen in it; the search itself comes with the advanced search window.
#include <QDialog>

class ImageWell;
class ListBox;

class frmAdvanceItemSearch : public QDialog {
    Q_OBJECT
public:
    static frmAdvanceItemSearch* instance();
    static frmAdvanceItemSearch* existing();  // without creating it

    // Shows the picture of each selected row's item in turn, top to bottom (the last one stays).
    void lbItemList_Change();
    // Stores the caller type (the sales screen passes its Current_Form_Type). Always 0.
    int setAdvanceItemSearchCallerType(const QString& callerType);

    ListBox* lbItemList = nullptr;  // first column: the item id
    ImageWell* imgItem = nullptr;

private:
    explicit frmAdvanceItemSearch(QWidget* parent = nullptr);

    QString CallerTypeDesc;
};
