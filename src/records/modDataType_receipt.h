#pragma once
// Receipt and adjustment records.
#include "records/FixedText.h"

#include <QtGlobal>

namespace modDataType {

// One receipt: a payment on an invoice, a booking deposit, or a deposit carried to an invoice
// (receipt_master).
struct Receipt_Master_Structure {
    FixedText<100> Receipt_No;             // "REC" + Receipt_Identity; the insert builds the column from the id
    double receipt_date = 0;               // not stored: the insert stamps its own time
    FixedText<10> Company_Prefix;
    FixedText<10> Branch_Prefix;
    FixedText<10> Document_Prefix;         // never written by the insert, so it reads back empty
    qint32 Receipt_Identity = 0;           // key
    FixedText<50> Receipt_To_Code;         // "INV" + invoice number, or "BKG" + booking number for a deposit
    FixedText<50> Receipt_To_Name;
    FixedText<50> Receipt_To;
    FixedText<50> Receipt_Type;            // the payment medium
    qint32 foreign_currency_flag = 0;
    FixedText<50> Currency_Code;
    FixedText<50> Currency_Symbol;
    double receipt_amount = 0;
    double receipt_FC_amount = 0;          // the one that sums, logs and prints read
    FixedText<300> Receipt_Comments;
    qint32 cancel_flag = 0;                // 1 once a deposit is refunded
    qint32 allow_cancel_flag = 0;
    FixedText<50> Receipt_Cheque_No;
    FixedText<50> Receipt_Cheque_Bank;
    double receipt_cheque_date = 0;        // not stored: the insert stamps its own time
    FixedText<50> Receipt_Bank_Account_No;
    FixedText<50> Receipt_Bank_Account_Name;
    qint32 year_end_flag = 0;
    qint32 processed_flag = 0;
    FixedText<50> Receipt_Cheque_Ref;      // PayPal address for the "PayPal" medium
    FixedText<50> CreditCard_Code;
    FixedText<50> CreditCard_Name;
    FixedText<50> CreditCard_No;           // card number as typed; stored and printed masked to the last four digits
    FixedText<50> Employee_Code;
    FixedText<50> SalesPerson_Name;
    FixedText<50> Receipt_Status;          // "Processed", or "Refunded" once a deposit is refunded
    qint32 cheque_cleared_flag = 0;
    qint32 cheque_nsf_flag = 0;
    double adjusted_amount = 0;            // balance of the paid document before this receipt
    double adjusted_FC_amount = 0;
    double balance_amount = 0;             // adjusted_FC_amount - receipt_FC_amount
    double balance_fc_amount = 0;
    FixedText<50> ADJ_Ref_No;              // link between a deposit and the receipt it was carried to
    double last_update = 0;                // not stored: the insert stamps its own time
    qint32 advance_payment_flag = 0;
    double exchange_rate = 0;
    double voucher_amount = 0;
    double voucher_FC_amount = 0;
    FixedText<50> Proj_No;
    FixedText<50> Receipt_To_Name_Code;    // "CUC" + customer number
};

// One customer-side adjustment: the "Credit" row that follows every receipt, or a credit/debit
// memo on a sales invoice (AR_Adjustment_master).
struct AR_Adjustment_Master_Structure {
    qint32 adjustment_id = 0;              // key
    FixedText<100> Adj_Document_Type;      // "Credit" or "Debit"
    FixedText<100> Company_Prefix;
    FixedText<100> Branch_Prefix;
    qint32 adj_document_identity = 0;      // receipt id, or invoice id for a memo
    FixedText<100> Adj_Document_Prefix;
    double adj_document_date = 0;          // not stored: the insert stamps its own time
    double adj_document_amount = 0;        // balance before this row
    double adj_document_FC_Amount = 0;
    double adj_document_adjusted_amount = 0;
    double adj_document_adjusted_FC_amount = 0;
    double adj_document_bal_amount = 0;    // balance after this row
    double adj_document_bal_fc_amount = 0;
    qint32 foreign_currency_flag = 0;
    FixedText<100> Currency_Code;
    FixedText<100> Currency_Symbol;
    FixedText<100> Customer_Code;
    FixedText<100> Customer_Name;
    qint32 year_end_flag = 0;
    double last_update = 0;                // not stored: the insert stamps its own time
    double exchange_rate = 0;              // a float here, an integer in the AP record
    qint32 fc_revaluation_flag = 0;        // 0 valid, -1 refunded, else the receipt id it was carried to
    FixedText<100> Adj_Document_No;        // "REC" + receipt id, or "INV" + invoice number for a memo
};

// One vendor-side credit or debit memo on a purchase order (AP_Adjustment_master).
struct AP_Adjustment_Master_Structure {
    qint32 adjustment_Id = 0;              // key
    FixedText<50> Adj_Document_Type;       // "Credit" or "Debit"
    FixedText<50> Company_Prefix;
    FixedText<50> Branch_Prefix;
    qint32 adj_document_identity = 0;      // purchase order id
    FixedText<50> Adj_Document_No;         // "LPO" + order number
    FixedText<50> Adj_Document_Prefix;
    double adj_document_date = 0;          // not stored: the insert stamps its own time
    double adj_document_amount = 0;
    double adj_document_fc_amount = 0;
    double adj_document_adjusted_amount = 0;
    double adj_document_adjusted_fc_amount = 0;
    double adj_document_bal_amount = 0;
    double adj_document_bal_fc_amount = 0;
    qint32 foreign_currency_flag = 0;
    FixedText<50> Currency_Code;
    FixedText<50> Currency_Symbol;
    FixedText<50> Vendor_Code;             // "VEN" + vendor number
    FixedText<200> Vendor_Name;
    qint32 year_end_flag = 0;
    double last_update = 0;                // not stored: the insert stamps its own time
    qint32 exchange_rate = 0;              // an integer here: no fractional rate
};

}  // namespace modDataType
