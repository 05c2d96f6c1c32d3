#pragma once
// Receipts (receipt_master), the customer-side adjustment rows (AR_Adjustment_master: the "Credit"
// row of every receipt, credit and debit memos), the vendor-side memo rows (AP_Adjustment_master)
// and booking deposits.
//
// Writers join the caller's transaction when there is one (a payment, a deposit carry-over);
// alone, each call commits its own change. No row is ever written with id 0.
#include "records/modDataType_receipt.h"

#include <QString>
#include <vector>

namespace modDBE {

// ---- receipts -------------------------------------------------------------------------------------
// Id for a new receipt: 1000 for an empty table, else one above the highest; 0 on a database error.
int getTheLast_Receipt_Master_ID();
// Fills the fields a payment on the invoice takes from it (party, currency, year-end flag,
// employee, processed flag, status, codes). 1 filled; 0 no such invoice or a database error (the
// record is then untouched).
int getReceiptMasterStructure_From_SalesInvMaster(int invoiceId, modDataType::Receipt_Master_Structure& receipt);
// Stores one receipt, Receipt_No "REC" + id, its three dates the time of the insert, the card
// number masked (maskCardNumber). The audit line is written first, whatever follows.
// 1 stored; 0 on a database error or an id of 0 (nothing stored).
int Insert_Receipt_Master(modDataType::Receipt_Master_Structure receipt);
// A card number as it may be stored or shown: every digit but the last four becomes "*"
// ("4111 1111 1111 1234" -> "**** **** **** 1234"). A masked text stays as it is.
QString maskCardNumber(const QString& cardNumber);

// ---- customer adjustment rows --------------------------------------------------------------------
int getTheLastAR_Adjustment_Master_ID();  // 1000 for an empty table; 0 on a database error
// 1 stored; 0 on a database error or an id of 0. Audit line first. Both dates are the insert's time.
int Insert_AR_Adjustment_Master(modDataType::AR_Adjustment_Master_Structure adjustment);

// ---- vendor adjustment rows ----------------------------------------------------------------------
int getTheLastAP_Adjustment_Master_ID();  // 1000 for an empty table; 0 on a database error
// 1 stored; 0 on a database error or an id of 0. No audit line. Both dates are the insert's time.
int Insert_AP_Adjustment_Master(modDataType::AP_Adjustment_Master_Structure adjustment);

// ---- receipt lookups and updates -----------------------------------------------------------------
// A missing receipt and a database error both give the failure value; only the error is logged.
double getReceiptMaster_ReceiptAmount(int receiptId);   // receipt_FC_amount; 0
QString getReceiptMaster_ReceiptToCode(int receiptId);  // "INV..." or "BKG..."; ""
// Every column into the record (receipt_cheque_bank excepted). 1 filled; 0 (record untouched).
int getReceiptMasterStructure_Copy(int receiptId, modDataType::Receipt_Master_Structure& receipt);
// The receipt ids of a document in ascending order. 1 with `ids` replaced; 0 none or an error
// (`ids` untouched).
int getSales_Invoice_Master_ReceiptID(int invoiceId, std::vector<int>& ids);
int getBooking_Master_ReceiptID(int bookingId, std::vector<int>& ids);
// One column of one receipt, then an audit line. 1 written; 0 no such receipt or an error.
int Update_ReceiptMaster_Adj_Ref_No(int receiptId, const QString& referenceNo);   // stored as given
int Update_ReceiptMaster_Receipt_Status(int receiptId, const QString& status);    // stored cleaned
int Update_ReceiptMaster_Cancel_Flag(int receiptId, int flag);

// ---- booking deposits ----------------------------------------------------------------------------
// A deposit is a receipt to "BKG" + booking id; it is open while its adjustment row's
// fc_revaluation_flag is 0 (-1 refunded, else the id of the invoice receipt it was carried to).
// The open deposits' receipt ids in ascending order. 1 with `ids` replaced; 0 none or an error.
int getBooking_Remain_Deposit_ReceiptID(int bookingId, std::vector<int>& ids);
// Sum of the open deposits' receipt_FC_amount; 0 when none or on an error.
double getBooking_Remain_Deposit(int bookingId);
// Sets the state of the receipt's adjustment row. 1 written; 0 no such row or an error.
int Update_AR_Adjustment_Master_FC_Revaluation_Flag(int receiptId, int flag);

// ---- the credit/debit memo window's figures for one invoice (the window fill is in
// pos/modDBE_receipt_ui.h) -------------------------------------------------------------------------------
struct CreditDebitMemoFormData {
    QString txtStatementID;       // the bare invoice id
    QString txtOrgBalanceAmount;  // balance_amount as plain number text
    QString txtAdjustAmount;      // the same: the whole balance is proposed
};
// 1 read (found set); 0 on a database error (logged under
// "modDBE.setCreditDebitMemoForm_From_Sales_Invoice_Master()").
int readCreditDebitMemoForm_From_Sales_Invoice_Master(int invoiceId, CreditDebitMemoFormData& data, bool& found);

}  // namespace modDBE
