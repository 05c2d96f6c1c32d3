#pragma once
// The payment window: settles all or part of the balance of the saved invoice or booking on the
// sales screen in one of eight media. One instance at a time; every way out closes and discards
// it, so each opening starts from the layout.
#include "app/widgets/SoleWindow.h"
#include "records/modDataType_booking.h"
#include "records/modDataType_invoice.h"
#include "records/modDataType_receipt.h"

#include "app/widgets/ClosableWindow.h"
#include <QString>

class ClickableLabel;
class PagePanel;
class PaintedFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;

class frmPayment : public ClosableDialog, public SoleWindow<frmPayment> {
    Q_OBJECT
    friend class SoleWindow<frmPayment>;

public:
    // Takes the caller type ("INVOICE" or "BOOKING"), the code of the document to pay ("INV" or
    // "BKG" + id) and its balance, then shows the window modally. Always 0.
    int setPaymentMediaCallerType(const QString& callerType, const QString& receiptToCode, double balance);

    // ---- properties ----
    QString PaymentMedia;  // "Cash", "VisaCard", "MasterCard", "Discover", "Cheque", "AmericanExpress", "PayPal", "Other"
    QString CallerTypeDesc;
    modDataType::Receipt_Master_Structure ReceiptMaster;
    modDataType::AR_Adjustment_Master_Structure AR_Adj_Master;
    modDataType::Sales_Inv_Detail Sales_Detail;
    modDataType::Bkg_Detail Bkg_Detail;

    // ---- controls ----
    QLabel* StaticText11 = nullptr;  // "Payment"
    PaintedFrame* RoundRectangle6 = nullptr;  // tile board
    PaintedFrame* RR_Cash = nullptr;
    PaintedFrame* RR_VisaCard = nullptr;
    PaintedFrame* RR_MasterCard = nullptr;
    PaintedFrame* RR_Discover = nullptr;
    PaintedFrame* RR_AMEX = nullptr;
    PaintedFrame* RR_Cheque = nullptr;
    PaintedFrame* RR_PayPal = nullptr;
    PaintedFrame* RR_Other = nullptr;
    ClickableLabel* lbCash = nullptr;
    ClickableLabel* lbVisa_Card = nullptr;
    ClickableLabel* lbMaster_Card = nullptr;
    ClickableLabel* lbDiscover = nullptr;
    ClickableLabel* lbAMEX = nullptr;
    ClickableLabel* lbCheque = nullptr;
    ClickableLabel* lbPayPal = nullptr;
    ClickableLabel* lbOther = nullptr;
    // The medium strip: page 0 cash, 1 cheque, 2 card, 3 PayPal, 4 other.
    PaintedFrame* Canvas1 = nullptr;
    PagePanel* PagePanel1 = nullptr;
    PaintedFrame* RoundRectangle5 = nullptr;
    QLabel* lbMediaName = nullptr;
    PaintedFrame* RoundRectangle1 = nullptr;
    QLabel* StaticText4 = nullptr;
    QLineEdit* txtChequeNo = nullptr;      // hidden
    PaintedFrame* RoundRectangle2 = nullptr;
    QLabel* StaticText6 = nullptr;         // the card medium's text
    QLineEdit* txtCreditCardNo = nullptr;  // hidden; masked
    PaintedFrame* RoundRectangle8 = nullptr;
    QLabel* StaticText12 = nullptr;
    QLineEdit* txtPayPalEmail = nullptr;   // hidden
    PaintedFrame* RoundRectangle9 = nullptr;
    QLabel* StaticText13 = nullptr;
    // Notes.
    PaintedFrame* RoundRectangle3 = nullptr;
    QLabel* StaticText7 = nullptr;
    QPlainTextEdit* txtComment = nullptr;
    // Amount panel.
    PaintedFrame* RoundRectangle4 = nullptr;
    QLabel* StaticText1 = nullptr;
    QLineEdit* txtReceiptToCode = nullptr;  // the opener's document code; shown, not editable
    QLabel* StaticText2 = nullptr;
    QLabel* txtBalanceAmount = nullptr;
    QLabel* StaticText8 = nullptr;
    QLabel* StaticText3 = nullptr;
    QLineEdit* txtPaymentAmount = nullptr;
    QLabel* StaticText9 = nullptr;
    QLabel* txtChange = nullptr;
    QLabel* StaticText10 = nullptr;
    // Buttons made of painted rectangles; only the caption labels react.
    PaintedFrame* RR_Cancel_Back = nullptr;
    PaintedFrame* RR_Cancel = nullptr;
    ClickableLabel* lbCancel = nullptr;  // "Pending"
    PaintedFrame* RR_Payment_Back = nullptr;
    PaintedFrame* RoundRectangle7 = nullptr;
    ClickableLabel* lbPay = nullptr;

    // ---- handlers ----
    void lbCash_MouseDown();
    void lbVisa_Card_MouseDown();
    void lbMaster_Card_MouseDown();
    void lbDiscover_MouseDown();
    void lbCheque_MouseDown();
    void lbAMEX_MouseDown();
    void lbPayPal_MouseDown();
    void lbOther_MouseDown();
    void lbPay_MouseDown();
    void lbCancel_MouseDown();
    // Return or Enter runs the Pay rule; the key always goes on to the field.
    bool txtPaymentAmount_KeyDown(int key);
    void txtPaymentAmount_GotFocus();
    void Event_Open();
    bool Event_KeyDown(int key);  // Esc closes the window

    // The message shown when a payment cannot be stored.
    static QString failureMessage();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    explicit frmPayment(QWidget* parent = nullptr);
    void buildLayout();
    void chooseMedium(const QString& medium, int page, bool card);
    void payRule();
    void refocusAmount();

    // The posting (frmPayment_post.cpp). Closes the window when the payment is stored; on a
    // failure nothing is kept, the failure is logged and shown, and the window stays open.
    void cmdPay_Click();
    bool postInvoicePayment(int documentId, double amount, double balance, QString& reason);
    bool postBookingDeposit(int documentId, double amount, double balance, QString& reason);
    // The receipt's amounts, its "Credit" adjustment and the two inserts both postings share.
    bool storeReceipt(double amount, double balance, const QString& comments, QString& reason);
    void fillAdjustment(double amount, double balance, const QString& currencySymbol);
    void fillMedium();

    QString receiptToCode_;  // the document the opener named
};
