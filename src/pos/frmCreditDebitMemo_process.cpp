// The memo itself: one adjustment row and the document's balance and paid amounts, in one
// transaction; then the sales screen shows the document again and the memo list may be printed.
#include "pos/frmCreditDebitMemo.h"

#include "app/App.h"
#include "app/modGlobal.h"
#include "app/widgets/PopupMenu.h"
#include "data/modDBE_company.h"
#include "data/modDBE_invoice.h"
#include "pos/modDBE_invoice_ui.h"
#include "pos/modDBE_purchase_ui.h"
#include "data/modDBE_purchase_updates.h"
#include "data/modDBE_receipt.h"
#include "reports/CompanyPaper.h"
#include "reports/documents/CreditDebitMemoReport.h"
#include "reports/engine/frmShowReport.h"

#include <QLineEdit>
#include <QPointer>
#include <cmath>

namespace {

const QString kTag = QStringLiteral("frmCreditDebitMemo.cmdProcess_Action()");
constexpr int kCompany = 100;

bool sameText(const QString& a, const char* b)
{
    return a.compare(QLatin1String(b), Qt::CaseInsensitive) == 0;
}

int okDialog(const QString& message, const QString& explanation = QString())
{
    return modGlobal::ShowMessageDialog(true, false, false, QStringLiteral("ok"), QString(), QString(), message,
                                        explanation, 0, 1);
}

}  // namespace

QString frmCreditDebitMemo::failureMessage()
{
    return QStringLiteral("The credit/debit memo could not be saved.");
}

void frmCreditDebitMemo::cmdProcess_Action()
{
    if (processing_ || isClosing())
        return;
    processing_ = true;
    // Cleared on every way out; a closed window stays closed, so a second run cannot start either.
    struct Reset {
        QPointer<frmCreditDebitMemo> window;
        ~Reset()
        {
            if (window)
                window->processing_ = false;
        }
    } reset{this};

    const double moment = modGlobal::nowSeconds();

    const double amount = modGlobal::roundMoney(modGlobal::leadingNumber(txtAdjustAmount->text()));
    // An amount too large to be a number (1e999) is refused with the rest.
    if (!(amount > 0) || !std::isfinite(amount)) {
        okDialog(QStringLiteral("Adjust amount cannot be low or equal to zero"));
        txtAdjustAmount->setFocus();
        return;
    }
    if (modGlobal::ShowMessageDialog(true, true, false, QStringLiteral("Process"), QStringLiteral("Cancel"), QString(),
                                     QStringLiteral("Are you confirm to process ?"), QString(), 0, 1)
        != 1)
        return;

    const bool invoice = sameText(CallerTypeDesc, "AR_Adjustment_Master");
    if (!invoice && !sameText(CallerTypeDesc, "AP_Adjustment_Master"))
        return;
    if (invoice && !sameText(pmStatement->Text(), "Invoice"))
        return;

    const bool credit = sameText(pmTypeName->Text(), "Credit");
    const int documentId = static_cast<int>(modGlobal::leadingNumber(txtStatementID->text()));
    const double balance = modGlobal::roundMoney(modGlobal::leadingNumber(txtOrgBalanceAmount->text()));

    SqlConnection& db = App::RSysDB();
    db.clearError();
    QString reason;
    bool stored = false;
    {
        SqlTransaction tx(db);
        if (!tx.started())
            reason = QStringLiteral("no transaction");
        else if (invoice ? postInvoiceMemo(documentId, amount, balance, credit, moment, reason)
                         : postOrderMemo(documentId, amount, balance, credit, moment, reason)) {
            stored = tx.commit();
            if (!stored)
                reason = QStringLiteral("commit failed");
        }
        // Leaving the scope without a commit takes every write of the memo back.
    }
    if (!stored) {
        QString detail = (invoice ? QStringLiteral("Memo on INV") : QStringLiteral("Memo on LPO"))
                         + QString::number(documentId) + QStringLiteral(" (") + pmTypeName->Text()
                         + QStringLiteral(" ") + modGlobal::plainNumberText(amount) + QStringLiteral(") not saved: ")
                         + reason;
        if (db.lastErrorCode() != 0)
            detail += QStringLiteral("\n\n") + db.errorText();
        modGlobal::WriteLog(kTag, detail);
        okDialog(failureMessage(), QStringLiteral("Nothing was saved and the balance is unchanged."));
        txtAdjustAmount->setFocus();
        return;
    }

    const int memoId = invoice ? AR_Adjust.adjustment_id : AP.adjustment_Id;
    txtMemoID->setText(QString::number(memoId));
    txtDate->setText(modGlobal::toSqlDateTime(moment));
    // The sales screen shows the new balance.
    if (invoice)
        modDBE::setSalesInvoiceForm_Master(documentId);
    else
        modDBE::setPO_Form_Master(documentId);

    okDialog(QStringLiteral("Process compete"));
    closeWindow();
    // The window is closed (its deletion waits for the event loop): nothing below touches it.
    offerPrint(invoice, documentId);
}

bool frmCreditDebitMemo::postInvoiceMemo(int documentId, double amount, double balance, bool credit, double moment,
                                         QString& reason)
{
    const double signedAmount = credit ? amount : -amount;
    modDataType::AR_Adjustment_Master_Structure& a = AR_Adjust;
    a = modDataType::AR_Adjustment_Master_Structure();
    a.adjustment_id = modDBE::getTheLastAR_Adjustment_Master_ID();
    if (a.adjustment_id <= 0) {
        reason = QStringLiteral("no adjustment id");
        return false;
    }
    a.Adj_Document_Type = pmTypeName->Text();
    a.Company_Prefix = "DC";
    a.Branch_Prefix = "HO";
    a.adj_document_identity = documentId;
    // The number as read, so the row names exactly the invoice whose amounts it moved.
    a.Adj_Document_No = QStringLiteral("INV") + QString::number(documentId);
    a.Adj_Document_Prefix = "INV";
    a.Currency_Symbol = modDBE::getCompany_Master_Currency_Symbol(kCompany);
    a.Customer_Code = QStringLiteral("CUC") + QString::number(modDBE::getSalesInvoiceMaster_Customer_ID(documentId));
    a.Customer_Name = modDBE::getSalesInvoiceMaster_Customer_Name(documentId);
    a.adj_document_amount = balance;
    a.adj_document_FC_Amount = balance;
    a.adj_document_adjusted_amount = signedAmount;
    a.adj_document_adjusted_FC_amount = signedAmount;
    a.adj_document_bal_amount = modGlobal::roundMoney(balance - signedAmount);
    a.adj_document_bal_fc_amount = a.adj_document_bal_amount;
    a.adj_document_date = moment;
    a.foreign_currency_flag = 0;
    a.Currency_Code = "0";
    a.year_end_flag = 0;
    a.last_update = moment;
    a.exchange_rate = 1.0;
    a.fc_revaluation_flag = 0;

    // A credit moves the amount from the balance to the paid amount; a debit moves it back.
    if (modDBE::Update_Sales_Invoice_Master_Adjust_BalanceAmount(documentId, -signedAmount) != 1
        || modDBE::Update_Sales_Invoice_Master_Adjust_Paid_Amount(documentId, signedAmount) != 1) {
        reason = QStringLiteral("invoice amounts not updated");
        return false;
    }
    if (modDBE::Insert_AR_Adjustment_Master(a) != 1) {
        reason = QStringLiteral("adjustment not stored");
        return false;
    }
    return true;
}

bool frmCreditDebitMemo::postOrderMemo(int documentId, double amount, double balance, bool credit, double moment,
                                       QString& reason)
{
    const double signedAmount = credit ? amount : -amount;
    modDataType::AP_Adjustment_Master_Structure& a = AP;
    a = modDataType::AP_Adjustment_Master_Structure();
    a.adjustment_Id = modDBE::getTheLastAP_Adjustment_Master_ID();
    if (a.adjustment_Id <= 0) {
        reason = QStringLiteral("no adjustment id");
        return false;
    }
    a.Adj_Document_Type = pmTypeName->Text();
    a.Company_Prefix = "CP";
    a.Branch_Prefix = "BP";
    a.adj_document_identity = documentId;
    a.Adj_Document_No = QStringLiteral("LPO") + QString::number(documentId);
    a.Adj_Document_Prefix = "LPO";
    a.adj_document_date = moment;
    a.adj_document_amount = balance;
    a.adj_document_fc_amount = balance;
    a.adj_document_adjusted_amount = signedAmount;
    a.adj_document_adjusted_fc_amount = signedAmount;
    a.adj_document_bal_amount = modGlobal::roundMoney(balance - signedAmount);
    a.adj_document_bal_fc_amount = a.adj_document_bal_amount;
    a.foreign_currency_flag = 0;
    a.Currency_Code.clear();
    a.Currency_Symbol = modDBE::getCompany_Master_Currency_Symbol(kCompany);
    // "VEN", not the "VEC" of the purchase orders themselves.
    a.Vendor_Code = QStringLiteral("VEN") + QString::number(modDBE::getLPO_Master_Vendor_ID(documentId));
    a.Vendor_Name = modDBE::getLPO_Master_Vendor_Name(documentId);
    a.year_end_flag = 0;
    a.last_update = moment;
    a.exchange_rate = 0;

    if (modDBE::Update_PO_Master_Paid_To_Vendor_Amount_Adjust(documentId, signedAmount) != 1
        || modDBE::Update_PO_Master_Balance_amount_Adjust(documentId, -signedAmount) != 1) {
        reason = QStringLiteral("purchase order amounts not updated");
        return false;
    }
    if (modDBE::Insert_AP_Adjustment_Master(a) != 1) {
        reason = QStringLiteral("adjustment not stored");
        return false;
    }
    return true;
}

void frmCreditDebitMemo::offerPrint(bool invoice, int documentId)
{
    const int answer = modGlobal::ShowMessageDialog(
        true, true, true, QStringLiteral("Preview"), QStringLiteral("Cancel"), QStringLiteral("Print Direct"),
        QStringLiteral("Do you want to print the credit/debit memo ?"),
        QStringLiteral("You can print the it from the report tool later."), 3, 1);
    if (answer != 1 && answer != 3)
        return;
    const bool printDirect = answer == 3;

    // The memo window prints on the sheets only; a roll paper prints nothing here.
    const QString paper = CompanyPaper::forPrinting(kTag);
    using Builder = int (*)(int, bool, VedozAzuzov&, int);
    Builder builder = nullptr;
    if (sameText(paper, "A4"))
        builder = invoice ? modDBE::setReport_CRDR_Invoice_A4 : modDBE::setReport_CRDR_PO_A4;
    else if (sameText(paper, "A5"))
        builder = invoice ? modDBE::setReport_CRDR_Invoice_A5 : modDBE::setReport_CRDR_PO_A5;
    if (!builder)
        return;

    builder(documentId, printDirect, frmShowReport::instance()->report(), kCompany);
    if (printDirect) {
        if (frmShowReport* preview = frmShowReport::existing())
            preview->close();
    }
}
