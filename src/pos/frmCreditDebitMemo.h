#pragma once
// The credit/debit memo window: moves an amount between the balance and the paid amount of the
// saved invoice (customer side) or purchase order (vendor side) that the sales screen shows.
// One instance, shown as soon as it is created and not modal; Exit, Esc and a processed memo close
// and discard it, so the next opening meets empty fields and empty pop-ups.
//
// The opener names the side with setCreditDebitMemoCallerType, then writes the document's number
// and balance into txtStatementID and txtOrgBalanceAmount (openFor does all three).
#include "records/modDataType_receipt.h"

#include "app/widgets/ClosableWindow.h"
#include <QString>

class PaintedFrame;
class PopupMenu;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

class frmCreditDebitMemo : public ClosableDialog {
    Q_OBJECT
public:
    static frmCreditDebitMemo* instance();  // the open window, or a new one (shown at once)
    static frmCreditDebitMemo* existing();  // without creating it

    // The opener's three steps for the sales screen's "CR/DR" button: the caller type
    // ("AR_Adjustment_Master" for a saved invoice, "AP_Adjustment_Master" for a saved purchase
    // order), then the document's bare id and the balance text as the screen shows them.
    static frmCreditDebitMemo* openFor(const QString& callerType, const QString& statementId,
                                       const QString& balanceText);

    // Stores the caller type and appends the type and statement entries that go with it (letter
    // case ignored); any other text only is stored. Always 0.
    int setCreditDebitMemoCallerType(const QString& callerType);

    // ---- controls, in creation order ----
    PaintedFrame* RoundRectangle1 = nullptr;   // the purple band around the amount
    QLabel* StaticText8 = nullptr;             // "Adjust Amount"
    QLineEdit* txtAdjustAmount = nullptr;      // the memo amount, shown as "+#.00" once typed
    QLabel* StaticText2 = nullptr;             // "Memo ID"
    QLineEdit* txtMemoID = nullptr;            // id of the adjustment row written; read-only
    QGroupBox* GroupBox1 = nullptr;            // "Statement Info"
    QLabel* StaticText3 = nullptr;             // "Statement"
    PopupMenu* pmStatement = nullptr;          // "Invoice" or "Purchase Order"
    QLabel* StaticText4 = nullptr;             // "ID"
    QLineEdit* txtStatementID = nullptr;       // bare id of the adjusted document; read-only
    QLabel* StaticText7 = nullptr;             // "Org. Balance Amount"
    QLineEdit* txtOrgBalanceAmount = nullptr;  // its balance before the memo; read-only
    QLabel* StaticText1 = nullptr;             // "Type Name"
    PopupMenu* pmTypeName = nullptr;           // "Credit" or "Debit"
    QPushButton* cmdProcess = nullptr;
    QPushButton* cmdExit = nullptr;
    QLineEdit* txtDate = nullptr;              // moment of the memo; read-only

    // ---- handlers ----
    void txtAdjustAmount_GotFocus();
    // The memo: checks, confirmation, one transaction (adjustment row, the document's balance and
    // paid amounts), the sales screen reloaded, "Process compete", the window closed, the print
    // offer. A failed write keeps nothing, is logged and shown, and leaves the window open.
    void cmdProcess_Action();
    void cmdExit_Action();
    void Event_Open();
    bool Event_KeyDown(int key);  // Esc (27) closes; every key is reported as not handled

    // Read-only views of the window's private state.
    QString callerType() const { return CallerTypeDesc; }
    const modDataType::AR_Adjustment_Master_Structure& arAdjustment() const { return AR_Adjust; }
    const modDataType::AP_Adjustment_Master_Structure& apAdjustment() const { return AP; }

    // The message shown when a memo could not be stored.
    static QString failureMessage();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    explicit frmCreditDebitMemo(QWidget* parent = nullptr);
    void buildLayout();
    void formatAdjustAmount();

    // The processing (frmCreditDebitMemo_process.cpp). Each fills its record and makes its writes
    // inside the caller's transaction; false with a reason at the first step that failed.
    bool postInvoiceMemo(int documentId, double amount, double balance, bool credit, double moment,
                         QString& reason);
    bool postOrderMemo(int documentId, double amount, double balance, bool credit, double moment,
                       QString& reason);
    // The print offer after the window has closed; `invoice` picks the builder pair.
    static void offerPrint(bool invoice, int documentId);

    QString CallerTypeDesc;
    modDataType::AR_Adjustment_Master_Structure AR_Adjust;
    modDataType::AP_Adjustment_Master_Structure AP;

    bool processing_ = false;  // a Process run is under way: a second press does nothing
};
