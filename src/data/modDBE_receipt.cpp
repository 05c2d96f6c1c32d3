// Receipt rows: next id, the receipt of a payment prepared from its invoice, and the insert.
#include "data/modDBE_receipt.h"

#include "app/App.h"
#include "app/modGlobal.h"
#include "data/DbeSupport.h"
#include "data/RowWriter.h"
#include "data/modDBE_receipt_internal.h"
#include "data/MoneyAmounts.h"

using modDataType::Receipt_Master_Structure;

namespace modDBE {

namespace receiptdetail {

QString errorTag(const char* name)
{
    return QStringLiteral("modDBE.") + QLatin1String(name) + QStringLiteral("()");
}

QString auditTag(const char* name)
{
    return QStringLiteral("modDBE.") + QLatin1String(name) + QLatin1Char(':');
}

qint64 countById(const QString& sql, int id, const QString& tag)
{
    return DbeSupport::count(sql, {id}, tag);
}

}  // namespace receiptdetail

using namespace receiptdetail;

int getTheLast_Receipt_Master_ID()
{
    return DbeSupport::nextKey("receipt_master", "receipt_identity", errorTag("getTheLast_Receipt_Master_ID"));
}

int getReceiptMasterStructure_From_SalesInvMaster(int invoiceId, Receipt_Master_Structure& receipt)
{
    const QString tag = errorTag("getReceiptMasterStructure_From_SalesInvMaster");
    const qint64 count = countById(
        QStringLiteral("select count(*) counter from sales_invoice_master where sales_inv_id = ?1"), invoiceId, tag);
    if (count < 1)
        return 0;

    SqlConnection& db = App::RSysDB();
    SqlStatement q = db.prepare(QStringLiteral(
        "select customer_name, customer_code, foreign_currency_flag, currency_code, currency_symbol, "
        "year_end_flag, employee_id from sales_invoice_master where sales_inv_id = ?1"));
    q.bind(1, invoiceId);
    if (!q.next()) {
        if (q.failed())
            db.logError(tag);
        return 0;
    }
    // Read everything before the record changes, so a failure leaves it as it was.
    Receipt_Master_Structure r = receipt;
    r.Document_Prefix = "REC";
    r.Receipt_To_Code = QStringLiteral("INV") + QString::number(invoiceId);
    r.Receipt_To_Name = q.textAt(0);
    r.Receipt_To_Name_Code = q.textAt(1);
    r.Receipt_To = "Customer";
    r.foreign_currency_flag = q.intAt(2);
    r.Currency_Code = q.textAt(3);
    r.Currency_Symbol = q.textAt(4);
    r.year_end_flag = q.intAt(5);
    r.processed_flag = 1;
    r.Employee_Code = QString::number(static_cast<qint64>(modGlobal::leadingNumber(q.textAt(6))));
    r.Receipt_Status = "Processed";
    receipt = r;
    return 1;
}

QString maskCardNumber(const QString& cardNumber)
{
    int digitsLeft = 0;
    for (const QChar c : cardNumber)
        if (c.isDigit())
            ++digitsLeft;
    QString out = cardNumber;
    for (qsizetype i = 0; i < out.size() && digitsLeft > 4; ++i) {
        if (out.at(i).isDigit()) {
            out[i] = QLatin1Char('*');
            --digitsLeft;
        }
    }
    return out;
}

int Insert_Receipt_Master(Receipt_Master_Structure r)
{
    SqlConnection& db = App::RSysDB();
    const QString tag = errorTag("Insert_Receipt_Master");
    const auto clean = [](const QString& text) { return modGlobal::EscapeSQLDataWithTrim(text); };
    const auto num = modGlobal::plainNumberText;
    const QString now = modGlobal::nowSqlDateTime();

    modGlobal::WriteLog(auditTag("Insert_Receipt_Master"),
                        QStringLiteral("Rec No:") + QString::number(r.Receipt_Identity)
                            + QStringLiteral(", Rec to Code:") + r.Receipt_To_Code.Get()
                            + QStringLiteral(", Rec Type:") + clean(r.Receipt_Type)
                            + QStringLiteral(", Rec Amt:") + num(r.receipt_FC_amount)
                            + QStringLiteral(", Invoice Before Balance Amt:") + num(r.adjusted_FC_amount)
                            + QStringLiteral(", Invoice after Balance Amt:") + num(r.balance_fc_amount)
                            + QStringLiteral(", Adj Ref No:") + clean(r.ADJ_Ref_No));

    MoneyAmounts::round(r);
    const RowWriter::Values values = {
        {"Receipt_Identity", r.Receipt_Identity},
        {"Receipt_No", QStringLiteral("REC") + QString::number(r.Receipt_Identity)},
        {"receipt_date", now},
        {"company_prefix", r.Company_Prefix.Get()},
        {"branch_prefix", r.Branch_Prefix.Get()},
        {"receipt_to_code", r.Receipt_To_Code.Get()},
        {"receipt_to_name", clean(r.Receipt_To_Name)},
        {"Receipt_to", clean(r.Receipt_To)},
        {"receipt_type", clean(r.Receipt_Type)},
        {"foreign_currency_flag", r.foreign_currency_flag},
        {"currency_code", r.Currency_Code.Get()},
        {"currency_symbol", r.Currency_Symbol.Get()},
        {"receipt_amount", r.receipt_amount},
        {"receipt_FC_amount", r.receipt_FC_amount},
        {"receipt_comments", clean(r.Receipt_Comments)},
        {"cancel_flag", r.cancel_flag},
        {"allow_cancel_flag", r.allow_cancel_flag},
        {"receipt_cheque_no", clean(r.Receipt_Cheque_No)},
        {"receipt_cheque_bank", clean(r.Receipt_Cheque_Bank)},
        {"receipt_cheque_date", now},
        {"receipt_bank_account_no", clean(r.Receipt_Bank_Account_No)},
        {"Receipt_bank_account_name", clean(r.Receipt_Bank_Account_Name)},
        {"year_end_flag", r.year_end_flag},
        {"processed_flag", r.processed_flag},
        {"Receipt_Cheque_ref", clean(r.Receipt_Cheque_Ref)},
        {"creditcard_code", clean(r.CreditCard_Code)},
        {"creditcard_name", clean(r.CreditCard_Name)},
        // Only the last four digits of a card number are ever kept.
        {"creditcard_no", maskCardNumber(clean(r.CreditCard_No))},
        {"employee_code", clean(r.Employee_Code)},
        {"salesPerson_name", clean(r.SalesPerson_Name)},
        {"receipt_status", clean(r.Receipt_Status)},
        {"cheque_cleared_flag", r.cheque_cleared_flag},
        {"cheque_nsf_flag", r.cheque_nsf_flag},
        {"adjusted_amount", r.adjusted_amount},
        {"adjusted_FC_amount", r.adjusted_FC_amount},
        {"balance_amount", r.balance_amount},
        {"balance_fc_amount", r.balance_fc_amount},
        {"adj_ref_no", clean(r.ADJ_Ref_No)},
        {"last_update", now},
        {"advance_payment_flag", r.advance_payment_flag},
        {"exchange_rate", r.exchange_rate},
        {"voucher_amount", r.voucher_amount},
        {"voucher_FC_amount", r.voucher_FC_amount},
        {"Proj_no", clean(r.Proj_No)},
        {"Receipt_to_name_code", clean(r.Receipt_To_Name_Code)},
    };
    return RowWriter::insertKeyed(db, "receipt_master", values, r.Receipt_Identity, tag,
                                  QStringLiteral("no receipt id"));
}

}  // namespace modDBE
