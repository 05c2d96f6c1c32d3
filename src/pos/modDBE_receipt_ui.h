#pragma once
// The receipt data layer's window fill (GUI library).

namespace modDBE {

// Prepares the credit/debit memo window for a sales invoice: txtStatementID the id,
// txtOrgBalanceAmount and txtAdjustAmount its balance (the whole balance is proposed).
// 1 filled, and 1 with nothing written when no invoice has the id; 0 on a database error.
int setCreditDebitMemoForm_From_Sales_Invoice_Master(int invoiceId);

}  // namespace modDBE
