#pragma once
// The refund window: refunds part or all of one line of the saved invoice on the sales screen.
// The first reference creates and shows it; Refund, Cancel and Esc close and discard it, so each
// opening starts from the layout.
#include "records/modDataType_invoice.h"

#include "app/widgets/ClosableWindow.h"
#include <QString>

class ImageWell;
class PaintedFrame;
class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

class frmRefundItem : public ClosableDialog {
    Q_OBJECT
public:
    static frmRefundItem* instance();    // creates and shows the window when none is open
    static frmRefundItem* existing();    // without creating it

    // Stores the caller type ("SalesInvoiceForm" from the sales screen). Always 0.
    int setAddRefundItemCallerType(const QString& callerType);

    // ---- properties ----
    QString CallerTypeDesc;
    modDataType::Sales_Inv_Detail SalesInvDetail;  // the refund line the posting builds
    modDataType::Sales_Inv SalesInvMaster;         // the header figures the posting writes back

    // ---- controls that show ----
    QPushButton* cmdRefund = nullptr;
    QPushButton* cmdCancel = nullptr;
    QFrame* Separator1 = nullptr;
    QLabel* lbItemName = nullptr;
    QLabel* StaticText10 = nullptr;      // "Invoice No"
    QLabel* lbInv_No = nullptr;          // invoice code, "INV" + id
    QLabel* StaticText2 = nullptr;       // "Item Type"
    QLabel* lbItemType = nullptr;        // the line flag
    QLabel* StaticText3 = nullptr;       // "Item ID"
    QLabel* lbItemID = nullptr;          // bare item id
    PaintedFrame* RoundRectangle1 = nullptr;
    ImageWell* imgItem = nullptr;
    QLabel* StaticText6 = nullptr;       // "Return Qty."
    QLineEdit* txtReturnQty = nullptr;
    QLabel* StaticText7 = nullptr;       // "("
    QLabel* lbInvoicedQty = nullptr;     // quantity still refundable
    QLabel* StaticText17 = nullptr;      // ")"
    QLabel* lbAlertMessage = nullptr;    // "(Wrong return qty. input)", shown on a refused quantity
    // ---- hidden: the line's values the posting computes with, each with its hidden caption ----
    QLabel* StaticText1 = nullptr;
    QLabel* lbTransactionID = nullptr;   // the line's id
    QLabel* StaticText15 = nullptr;
    QLineEdit* txtBookingID = nullptr;
    QLabel* StaticText14 = nullptr;
    QLineEdit* txtBookingRef = nullptr;
    QLabel* StaticText8 = nullptr;
    QLineEdit* txtUnitPrice = nullptr;
    QLabel* StaticText16 = nullptr;
    QLineEdit* txtDiscAmtPerUnit = nullptr;
    QLabel* StaticText9 = nullptr;
    QLineEdit* txtReturnAmount = nullptr;
    QLabel* StaticText11 = nullptr;
    QLineEdit* txtTaxable = nullptr;
    QLabel* StaticText12 = nullptr;
    QLineEdit* txtRentStartDate = nullptr;
    QLabel* StaticText13 = nullptr;
    QLineEdit* txtRentEndDate = nullptr;
    QLabel* StaticText5 = nullptr;
    QPlainTextEdit* txtDesc = nullptr;

    // ---- handlers ----
    bool txtReturnQty_KeyDown(int key);  // Return or Enter checks the quantity; the key goes on
    void cmdRefund_Action();             // the posting (frmRefundItem_post.cpp)
    void cmdCancel_Action();
    bool Event_KeyDown(int key);         // Esc closes the window

    static QString failureMessage();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    explicit frmRefundItem(QWidget* parent = nullptr);
    void buildLayout();

    void setRefundItemAmount();
    int CheckUserInput();
    // The most that may be refunded: the line's quantity for a rent line, else its quantity less
    // what was refunded or returned before.
    double refundableQuantity() const;
    bool isRentLine() const;
    // Why a posting was refused: the message, its explanation and what is left of the line.
    struct Refusal {
        QString message;
        QString explanation;
        int left = 0;
    };
    bool postRefund(QString& reason, Refusal& refusal, int& shownRow);

};
