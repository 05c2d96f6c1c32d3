// The payment posting: one receipt, its "Credit" adjustment row, the document's balance and paid
// amounts, all in one transaction; then the sales screen shows the stored document again.
#include "pos/frmPayment.h"

#include "app/App.h"
#include "app/modGlobal.h"
#include "data/modDBE.h"
#include "pos/SalesScreenLink.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace {

const QString kTag = QStringLiteral("frmPayment.cmdPay_Click()");

bool isCaller(const QString& callerType, const char* name)
{
    return callerType.compare(QLatin1String(name), Qt::CaseInsensitive) == 0;
}

}  // namespace

QString frmPayment::failureMessage()
{
    return QStringLiteral("The payment could not be saved.");
}

void frmPayment::cmdPay_Click()
{
    const bool invoice = isCaller(CallerTypeDesc, "INVOICE");
    const bool booking = !invoice && isCaller(CallerTypeDesc, "BOOKING");
    if (!invoice && !booking) {
        closeWindow();  // nothing to pay for this caller
        return;
    }

    const double balance = modGlobal::roundMoney(modGlobal::leadingNumber(txtBalanceAmount->text()));
    const double amount = modGlobal::roundMoney(modGlobal::leadingNumber(txtPaymentAmount->text()));
    // The document the opener named; its code is shown, not edited.
    const int documentId =
        receiptToCode_.size() > 3 ? static_cast<int>(modGlobal::leadingNumber(receiptToCode_.mid(3))) : 0;

    SqlConnection& db = App::RSysDB();
    db.clearError();
    QString reason;
    bool stored = false;
    {
        SqlTransaction tx(db);
        if (!tx.started())
            reason = QStringLiteral("no transaction");
        else if (invoice ? postInvoicePayment(documentId, amount, balance, reason)
                         : postBookingDeposit(documentId, amount, balance, reason)) {
            stored = tx.commit();
            if (!stored)
                reason = QStringLiteral("commit failed");
        }
        // Leaving the scope without a commit rolls every row of the payment back.
    }
    if (!stored) {
        QString detail = QStringLiteral("Payment to ") + receiptToCode_ + QStringLiteral(" of ")
                         + modGlobal::plainNumberText(amount) + QStringLiteral(" not saved: ") + reason;
        if (db.lastErrorCode() != 0)
            detail += QStringLiteral("\n\n") + db.errorText();
        modGlobal::WriteLog(kTag, detail);
        modGlobal::ShowMessageDialog(
            true, false, false, QStringLiteral("OK"), QString(), QString(), failureMessage(),
            QStringLiteral("Nothing was saved and the balance is unchanged. Please try again."), 0, 1);
        refocusAmount();
        return;
    }

    // The sales screen shows the stored document again.
    if (invoice)
        SalesScreenLink::reloadInvoice(documentId, Sales_Detail);
    else
        SalesScreenLink::reloadBooking(documentId, Bkg_Detail);
    closeWindow();
}

bool frmPayment::postInvoicePayment(int documentId, double amount, double balance, QString& reason)
{
    if (modDBE::getReceiptMasterStructure_From_SalesInvMaster(documentId, ReceiptMaster) != 1) {
        reason = QStringLiteral("no such invoice");
        return false;
    }
    const int receiptId = modDBE::getTheLast_Receipt_Master_ID();
    if (receiptId <= 0) {
        reason = QStringLiteral("no receipt id");
        return false;
    }
    ReceiptMaster.Receipt_Identity = receiptId;
    ReceiptMaster.Receipt_No = QStringLiteral("REC") + QString::number(receiptId);
    if (!storeReceipt(amount, balance, txtComment->toPlainText(), reason))
        return false;
    const double paid = ReceiptMaster.receipt_FC_amount;
    if (modDBE::Update_Sales_Invoice_Master_Adjust_BalanceAmount(documentId, -paid) != 1
        || modDBE::Update_Sales_Invoice_Master_Adjust_Paid_Amount(documentId, paid) != 1) {
        reason = QStringLiteral("invoice amounts not updated");
        return false;
    }
    return true;
}

bool frmPayment::postBookingDeposit(int documentId, double amount, double balance, QString& reason)
{
    const int receiptId = modDBE::getTheLast_Receipt_Master_ID();
    if (receiptId <= 0) {
        reason = QStringLiteral("no receipt id");
        return false;
    }
    const SalesScreenLink::Customer customer = SalesScreenLink::customer();
    const QString currencySymbol = modDBE::getCompany_Master_Currency_Symbol(100);

    ReceiptMaster.Receipt_Identity = receiptId;
    ReceiptMaster.Receipt_No = QStringLiteral("REC") + QString::number(receiptId);
    ReceiptMaster.Company_Prefix = "CP";
    ReceiptMaster.Branch_Prefix = "BP";
    ReceiptMaster.Document_Prefix = "REC";
    ReceiptMaster.Receipt_To_Code = receiptToCode_;
    ReceiptMaster.Receipt_To_Name = customer.name;
    ReceiptMaster.Receipt_To = "Customer";
    ReceiptMaster.foreign_currency_flag = 0;
    ReceiptMaster.Currency_Code.clear();
    ReceiptMaster.Currency_Symbol = currencySymbol;
    ReceiptMaster.cancel_flag = 0;
    ReceiptMaster.allow_cancel_flag = 0;
    ReceiptMaster.year_end_flag = 0;
    ReceiptMaster.processed_flag = 0;
    ReceiptMaster.Employee_Code.clear();
    ReceiptMaster.SalesPerson_Name.clear();
    ReceiptMaster.Receipt_Status = "Processed";
    ReceiptMaster.Receipt_To_Name_Code = QStringLiteral("CUC") + customer.id;

    if (!storeReceipt(amount, balance, QStringLiteral("(Deposit)") + txtComment->toPlainText(), reason))
        return false;
    const double paid = ReceiptMaster.receipt_FC_amount;
    if (modDBE::Update_Booking_Master_Adjust_BalanceAmount(documentId, -paid) != 1
        || modDBE::Update_Booking_Master_Adjust_Paid_Amount(documentId, paid) != 1) {
        reason = QStringLiteral("booking amounts not updated");
        return false;
    }
    return true;
}

bool frmPayment::storeReceipt(double amount, double balance, const QString& comments, QString& reason)
{
    ReceiptMaster.receipt_amount = amount;
    ReceiptMaster.receipt_FC_amount = ReceiptMaster.receipt_amount;
    ReceiptMaster.Receipt_Comments = comments;
    ReceiptMaster.adjusted_amount = balance;
    ReceiptMaster.adjusted_FC_amount = ReceiptMaster.adjusted_amount;
    ReceiptMaster.balance_amount =
        modGlobal::roundMoney(ReceiptMaster.adjusted_FC_amount - ReceiptMaster.receipt_FC_amount);
    ReceiptMaster.balance_fc_amount = ReceiptMaster.balance_amount;

    fillAdjustment(amount, balance, modDBE::getCompany_Master_Currency_Symbol(100));
    if (AR_Adj_Master.adjustment_id <= 0) {
        reason = QStringLiteral("no adjustment id");
        return false;
    }
    fillMedium();

    if (modDBE::Insert_Receipt_Master(ReceiptMaster) != 1) {
        reason = QStringLiteral("receipt not stored");
        return false;
    }
    if (modDBE::Insert_AR_Adjustment_Master(AR_Adj_Master) != 1) {
        reason = QStringLiteral("adjustment not stored");
        return false;
    }
    return true;
}

void frmPayment::fillAdjustment(double amount, double balance, const QString& currencySymbol)
{
    const SalesScreenLink::Customer customer = SalesScreenLink::customer();
    modDataType::AR_Adjustment_Master_Structure& a = AR_Adj_Master;
    a.adjustment_id = modDBE::getTheLastAR_Adjustment_Master_ID();
    a.Adj_Document_Type = "Credit";
    a.Company_Prefix = "CP";
    a.Branch_Prefix = "BP";
    a.adj_document_identity = ReceiptMaster.Receipt_Identity;
    a.Adj_Document_No = QStringLiteral("REC") + QString::number(ReceiptMaster.Receipt_Identity);
    a.Adj_Document_Prefix = "REC";
    a.adj_document_amount = balance;
    a.adj_document_FC_Amount = balance;
    a.adj_document_adjusted_amount = amount;
    a.adj_document_adjusted_FC_amount = amount;
    a.adj_document_bal_amount = ReceiptMaster.balance_amount;
    a.adj_document_bal_fc_amount = ReceiptMaster.balance_amount;
    a.foreign_currency_flag = 0;
    a.Currency_Code.clear();
    a.Currency_Symbol = currencySymbol;
    a.Customer_Code = QStringLiteral("CUC") + customer.id;
    a.Customer_Name = customer.name;
    a.year_end_flag = 0;
    a.exchange_rate = 1.0;
    a.fc_revaluation_flag = 0;
}

void frmPayment::fillMedium()
{
    struct Medium {
        const char* media;
        const char* cardCode;  // nullptr: not a card
    };
    static const Medium media[] = {
        {"Cash", nullptr},     {"AmericanExpress", "AMEX"}, {"VisaCard", "VC"},     {"Cheque", nullptr},
        {"Discover", "DIS"},   {"MasterCard", "MC"},        {"PayPal", nullptr},    {"Other", nullptr},
    };
    modDataType::Receipt_Master_Structure& r = ReceiptMaster;
    r.Receipt_Type.clear();
    r.CreditCard_Code.clear();
    r.CreditCard_Name.clear();
    r.CreditCard_No.clear();
    r.Receipt_Cheque_No.clear();
    r.Receipt_Cheque_Ref.clear();
    for (const Medium& m : media) {
        const QString name = QString::fromLatin1(m.media);
        if (PaymentMedia.compare(name, Qt::CaseInsensitive) != 0)
            continue;
        r.Receipt_Type = name;
        if (m.cardCode) {
            r.CreditCard_Code = m.cardCode;
            r.CreditCard_Name = name;
            r.CreditCard_No = modDBE::maskCardNumber(txtCreditCardNo->text());
        } else if (name == QLatin1String("Cheque")) {
            r.Receipt_Cheque_No = txtChequeNo->text();
        } else if (name == QLatin1String("PayPal")) {
            r.Receipt_Cheque_Ref = txtPayPalEmail->text();
        }
        break;
    }
}
