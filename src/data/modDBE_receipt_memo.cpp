// What the credit/debit memo window starts from when a sales invoice is picked for a memo.
#include "app/App.h"
#include "app/modGlobal.h"
#include "data/modDBE_receipt.h"
#include "data/modDBE_receipt_internal.h"

namespace modDBE {

using namespace receiptdetail;

int readCreditDebitMemoForm_From_Sales_Invoice_Master(int invoiceId, CreditDebitMemoFormData& data, bool& found)
{
    const QString tag = errorTag("setCreditDebitMemoForm_From_Sales_Invoice_Master");
    found = false;
    SqlConnection& db = App::RSysDB();
    SqlStatement q =
        db.prepare(QStringLiteral("select balance_amount from sales_invoice_master where Sales_Inv_Id = ?1"));
    q.bind(1, invoiceId);
    if (!q.next()) {
        if (q.failed()) {
            db.logError(tag);
            return 0;
        }
        return 1;
    }
    const QString balance = modGlobal::plainNumberText(modGlobal::roundMoney(q.doubleAt(0)));
    data.txtStatementID = QString::number(invoiceId);
    data.txtOrgBalanceAmount = balance;
    data.txtAdjustAmount = balance;
    found = true;
    return 1;
}

}  // namespace modDBE
