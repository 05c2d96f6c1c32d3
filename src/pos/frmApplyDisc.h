#pragma once
// The whole-document discount dialog "Apply Discount": one discount rate for the open invoice,
// booking or purchase order (caller types "SalesInvoice", "SalesBooking", "PO"). The opener stores
// the caller type, writes the rate in force into txtDiscountRate and shows the dialog modally.
// Apply writes the rate and the discount amount into the sales screen, has its totals and balance
// recomputed and, for a saved document, rewrites the header's figures in one transaction. Every way
// out closes and discards the dialog, so each opening starts from the layout.
#include "app/widgets/ClosableWindow.h"

#include <QDialog>
#include <QString>

class QGroupBox;
class QKeyEvent;
class QPushButton;
class QRadioButton;
class TextField;

class frmApplyDisc : public ClosableDialog {
    Q_OBJECT
public:
    static frmApplyDisc* instance();
    static frmApplyDisc* existing();  // without creating it

    // Only stores the caller type. Always 0.
    int setApplyDiscountFormCallerType(const QString& callerType);
    QString callerType() const { return CallerTypeDesc; }

    // ---- controls, in creation order ----
    QGroupBox* GroupBox1 = nullptr;
    QRadioButton* rbByDiscountAmt = nullptr;  // hidden; never read
    QRadioButton* rbByDiscountRate = nullptr;
    TextField* txtDiscountAmt = nullptr;      // hidden; never read
    TextField* txtDiscountRate = nullptr;
    QPushButton* cmdApply = nullptr;
    QPushButton* cmdExit = nullptr;

    // ---- handlers ----
    void rbByDiscountAmt_Action();
    void rbByDiscountRate_Action();
    void txtDiscountRate_GotFocus();
    void cmdApply_Action();
    void cmdExit_Action();
    void Event_Open();
    bool Event_KeyDown(int key);  // Esc closes as Exit does

    // The message shown when a saved document's header could not be rewritten.
    static QString failureMessage();
    // The message shown for a rate above 100.
    static QString rateTooHighMessage();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    explicit frmApplyDisc(QWidget* parent = nullptr);
    void CreateControls();
    // lbDiscRate and lbDiscAmt of the sales screen from the typed rate.
    void setFormDiscountInfo();
    void cmdApply_Click();

    QString CallerTypeDesc;
};
