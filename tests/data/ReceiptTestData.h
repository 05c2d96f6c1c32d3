#pragma once
// Rows and helpers shared by the receipt, adjustment, payment and refund tests.
#include "InvoiceTestData.h"
#include "data/modDBE_receipt.h"

namespace receipttest {

// A receipt as the payment window fills it for a document code ("INV1000", "BKG7").
inline modDataType::Receipt_Master_Structure receipt(int id, const QString& toCode, double amount, double before)
{
    modDataType::Receipt_Master_Structure r;
    r.Receipt_Identity = id;
    r.Receipt_No = QStringLiteral("REC%1").arg(id);
    r.Document_Prefix = "REC";
    r.Receipt_To_Code = toCode;
    r.Receipt_To_Name = "Ann Lee";
    r.Receipt_To = "Customer";
    r.Receipt_Type = "Cash";
    r.Currency_Symbol = "$";
    r.receipt_amount = amount;
    r.receipt_FC_amount = amount;
    r.adjusted_amount = before;
    r.adjusted_FC_amount = before;
    r.balance_amount = before - amount;
    r.balance_fc_amount = before - amount;
    r.Receipt_Status = "Processed";
    r.Receipt_To_Name_Code = "CUC1007";
    return r;
}

// The "Credit" row of a receipt.
inline modDataType::AR_Adjustment_Master_Structure creditRow(int id, const modDataType::Receipt_Master_Structure& r)
{
    modDataType::AR_Adjustment_Master_Structure a;
    a.adjustment_id = id;
    a.Adj_Document_Type = "Credit";
    a.Company_Prefix = "CP";
    a.Branch_Prefix = "BP";
    a.adj_document_identity = r.Receipt_Identity;
    a.Adj_Document_No = QStringLiteral("REC%1").arg(r.Receipt_Identity);
    a.Adj_Document_Prefix = "REC";
    a.adj_document_amount = r.adjusted_FC_amount;
    a.adj_document_FC_Amount = r.adjusted_FC_amount;
    a.adj_document_adjusted_amount = r.receipt_FC_amount;
    a.adj_document_adjusted_FC_amount = r.receipt_FC_amount;
    a.adj_document_bal_amount = r.balance_fc_amount;
    a.adj_document_bal_fc_amount = r.balance_fc_amount;
    a.Currency_Symbol = "$";
    a.Customer_Code = "CUC1007";
    a.Customer_Name = "Ann Lee";
    a.exchange_rate = 1.0;
    return a;
}

inline void addReceipt(const modDataType::Receipt_Master_Structure& r)
{
    ASSERT_EQ(modDBE::Insert_Receipt_Master(r), 1) << App::RSysDB().errorText().toStdString();
}

// A receipt with its credit row (the adjustment id is drawn from the table).
inline void addReceiptWithCredit(int id, const QString& toCode, double amount, double before = 100)
{
    const auto r = receipt(id, toCode, amount, before);
    addReceipt(r);
    ASSERT_EQ(modDBE::Insert_AR_Adjustment_Master(creditRow(modDBE::getTheLastAR_Adjustment_Master_ID(), r)), 1);
}

// One column of a receipt row.
inline QVariant receiptColumn(int id, const char* column)
{
    return testdata::value(
        QStringLiteral("SELECT %1 FROM receipt_master WHERE Receipt_Identity = ?1").arg(QLatin1String(column)), id);
}

inline QVariant adjustmentColumn(const QString& documentNo, const char* column)
{
    return testdata::value(
        QStringLiteral("SELECT %1 FROM AR_Adjustment_master WHERE adj_document_no = ?1").arg(QLatin1String(column)),
        documentNo);
}

}  // namespace receipttest
