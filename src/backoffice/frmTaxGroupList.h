#pragma once
// The tax group pick list, "Tax Group List": every tax group with its id, description, total rate
// and default mark. The pick goes by the caller type: "TaxCodeMaster" loads the group into the tax
// group window; "SalesInvoice", "BookingForm" and "PO" put it on the sales screen's open document
// (ProcessTaxGroupSelected). Shown without waiting; one instance, created on first use (which
// reads the table); closing it discards it.
#include "app/widgets/ClosableWindow.h"

#include <QDialog>
#include <QString>

class ListBox;
class PaintedFrame;
class QLabel;
class QLineEdit;
class QPushButton;

class frmTaxGroupList : public ClosableDialog {
    Q_OBJECT
public:
    static frmTaxGroupList* instance();
    static frmTaxGroupList* existing();  // without creating it

    // Stores the caller type ("SalesInvoice", "BookingForm", "PO" or "TaxCodeMaster"), focuses the
    // search field and shows the list without waiting for it. Always 0.
    int setTaxGroupListCallerType(const QString& callerType);
    QString callerType() const { return CallerTypeDesc; }

    // ---- handlers ----
    void Event_Open();
    void pick();  // double-click, or Return/Enter in the list
    bool txttaxGroupSerach_KeyDown(int key);
    bool Event_KeyDown(int key);

    QLabel* StaticText1 = nullptr;
    PaintedFrame* RoundRectangle1 = nullptr;
    ListBox* lbTaxGroupList = nullptr;  // "Group ID", "Description", "Total Tax Rate(%)", "Default"
    QLineEdit* txttaxGroupSerach = nullptr;  // beyond the right edge: unseen, yet it takes the typing
    QPushButton* cmdExit = nullptr;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit frmTaxGroupList(QWidget* parent = nullptr);

    QString CallerTypeDesc;
};

// Puts the group on the sales screen's open invoice ("SalesInvoice"), booking ("BookingForm") or
// purchase order ("PO"): its tax labels, the totals with the group's compound tax and the balance;
// a saved document's stored header gets the new tax, total, balance and group in one transaction.
// Then the pick list closes. Any other caller type changes nothing and leaves the list open.
void ProcessTaxGroupSelected(const QString& callerType, int groupId);
