#include "pos/modDBE_receipt_ui.h"

#include "data/modDBE_receipt.h"
#include "pos/frmCreditDebitMemo.h"

#include <QLineEdit>

namespace modDBE {

int setCreditDebitMemoForm_From_Sales_Invoice_Master(int invoiceId)
{
    CreditDebitMemoFormData data;
    bool found = false;
    if (readCreditDebitMemoForm_From_Sales_Invoice_Master(invoiceId, data, found) != 1)
        return 0;
    if (!found)
        return 1;
    frmCreditDebitMemo* w = frmCreditDebitMemo::instance();
    w->txtStatementID->setText(data.txtStatementID);
    w->txtOrgBalanceAmount->setText(data.txtOrgBalanceAmount);
    w->txtAdjustAmount->setText(data.txtAdjustAmount);
    return 1;
}

}  // namespace modDBE
