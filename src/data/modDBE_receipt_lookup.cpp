// Receipt lookups (amount, paid document, whole copy, the receipts of a document) and the
// one-column updates of a stored receipt.
#include "app/App.h"
#include "app/modGlobal.h"
#include "data/DbeSupport.h"
#include "data/modDBE_receipt.h"
#include "data/modDBE_receipt_internal.h"

using modDataType::Receipt_Master_Structure;

namespace modDBE {

using namespace receiptdetail;

namespace {

const QString kCountByReceiptId =
    QStringLiteral("select count(*) counter from receipt_master where receipt_identity = ?1");

// One column of one receipt: found, missing (false, nothing logged) or an error (false, logged).
bool readReceiptValue(int receiptId, const char* column, const char* function, QVariant& value)
{
    return DbeSupport::readCounted(
               kCountByReceiptId,
               QStringLiteral("select %1 from receipt_master where receipt_identity = ?1").arg(QLatin1String(column)),
               receiptId, errorTag(function), value)
           == 1;
}

// The receipt ids of one paid document ("INV" or "BKG" + id, compared whole), ascending.
int readDocumentReceiptIds(const QString& documentCode, std::vector<int>& ids, const char* function)
{
    SqlConnection& db = App::RSysDB();
    SqlStatement q = db.prepare(QStringLiteral(
        "select receipt_identity from receipt_master where receipt_to_code = ?1 order by receipt_identity"));
    q.bind(1, documentCode);
    std::vector<int> found;
    while (q.next())
        found.push_back(q.intAt(0));
    if (q.failed()) {
        db.logError(errorTag(function));
        return 0;
    }
    if (found.empty())
        return 0;
    ids = std::move(found);
    return 1;
}

// Writes one column of one receipt. 1 written; 0 no such receipt or an error (logged).
int updateReceiptColumn(int receiptId, const char* column, const QVariant& value, const char* function)
{
    const QString sql =
        QStringLiteral("update receipt_master set %1 = ?1 where receipt_identity = ?2").arg(QLatin1String(column));
    const int written = DbeSupport::updateCounted(kCountByReceiptId, receiptId, sql, {value, receiptId},
                                                  errorTag(function), DbeSupport::StatementLine::No,
                                                  DbeSupport::StatementLine::No);
    return written == 1 ? 1 : 0;
}

}  // namespace

double getReceiptMaster_ReceiptAmount(int receiptId)
{
    QVariant v;
    return readReceiptValue(receiptId, "receipt_fc_amount", "getReceiptMaster_ReceiptAmount", v) ? v.toDouble() : 0.0;
}

QString getReceiptMaster_ReceiptToCode(int receiptId)
{
    QVariant v;
    return readReceiptValue(receiptId, "receipt_to_code", "getReceiptMaster_ReceiptToCode", v) ? v.toString()
                                                                                               : QString();
}

int getReceiptMasterStructure_Copy(int receiptId, Receipt_Master_Structure& receipt)
{
    const QString tag = errorTag("getReceiptMasterStructure_Copy");
    if (countById(kCountByReceiptId, receiptId, tag) < 1)
        return 0;
    SqlConnection& db = App::RSysDB();
    SqlStatement q = db.prepare(QStringLiteral("select * from receipt_master where receipt_identity = ?1"));
    q.bind(1, receiptId);
    if (!q.next()) {
        if (q.failed())
            db.logError(tag);
        return 0;
    }
    const auto text = [&q](const char* column) { return q.textAt(QLatin1String(column)); };
    const auto integer = [&q](const char* column) { return q.intAt(QLatin1String(column)); };
    const auto number = [&q](const char* column) { return q.doubleAt(QLatin1String(column)); };
    // An empty or malformed date column reads as 0, the program's "no date".
    const auto date = [&](const char* column) { return modGlobal::ConvertSQLDateTimeToDouble(text(column)); };

    Receipt_Master_Structure& r = receipt;
    r.Receipt_No = text("Receipt_No");
    r.receipt_date = date("receipt_date");
    r.Company_Prefix = text("company_prefix");
    r.Branch_Prefix = text("branch_prefix");
    r.Document_Prefix = text("document_prefix");
    r.Receipt_Identity = integer("Receipt_Identity");
    r.Receipt_To_Code = text("receipt_to_code");
    r.Receipt_To_Name = text("receipt_to_name");
    r.Receipt_To = text("Receipt_to");
    r.Receipt_Type = text("receipt_type");
    r.foreign_currency_flag = integer("foreign_currency_flag");
    r.Currency_Code = text("currency_code");
    r.Currency_Symbol = text("currency_symbol");
    r.receipt_amount = number("receipt_amount");
    r.receipt_FC_amount = number("receipt_FC_amount");
    r.Receipt_Comments = text("receipt_comments");
    r.cancel_flag = integer("cancel_flag");
    r.allow_cancel_flag = integer("allow_cancel_flag");
    r.Receipt_Cheque_No = text("receipt_cheque_no");
    // receipt_cheque_bank is not read: the caller's field keeps its value.
    r.receipt_cheque_date = date("receipt_cheque_date");
    r.Receipt_Bank_Account_No = text("receipt_bank_account_no");
    r.Receipt_Bank_Account_Name = text("Receipt_bank_account_name");
    r.year_end_flag = integer("year_end_flag");
    r.processed_flag = integer("processed_flag");
    r.Receipt_Cheque_Ref = text("Receipt_Cheque_ref");
    r.CreditCard_Code = text("creditcard_code");
    r.CreditCard_Name = text("creditcard_name");
    r.CreditCard_No = maskCardNumber(text("creditcard_no"));
    r.Employee_Code = text("employee_code");
    r.SalesPerson_Name = text("salesPerson_name");
    r.Receipt_Status = text("receipt_status");
    r.cheque_cleared_flag = integer("cheque_cleared_flag");
    r.cheque_nsf_flag = integer("cheque_nsf_flag");
    r.adjusted_amount = number("adjusted_amount");
    r.adjusted_FC_amount = number("adjusted_FC_amount");
    r.balance_amount = number("balance_amount");
    r.balance_fc_amount = number("balance_fc_amount");
    r.ADJ_Ref_No = text("adj_ref_no");
    r.last_update = date("last_update");
    r.advance_payment_flag = integer("advance_payment_flag");
    r.exchange_rate = number("exchange_rate");
    r.voucher_amount = number("voucher_amount");
    r.voucher_FC_amount = number("voucher_FC_amount");
    r.Proj_No = text("Proj_no");
    r.Receipt_To_Name_Code = text("Receipt_to_name_code");
    return 1;
}

int getSales_Invoice_Master_ReceiptID(int invoiceId, std::vector<int>& ids)
{
    return readDocumentReceiptIds(QStringLiteral("INV") + QString::number(invoiceId), ids,
                                  "getSales_Invoice_Master_ReceiptID");
}

int getBooking_Master_ReceiptID(int bookingId, std::vector<int>& ids)
{
    return readDocumentReceiptIds(QStringLiteral("BKG") + QString::number(bookingId), ids,
                                  "getBooking_Master_ReceiptID");
}

int Update_ReceiptMaster_Adj_Ref_No(int receiptId, const QString& referenceNo)
{
    if (!updateReceiptColumn(receiptId, "adj_ref_no", referenceNo, "Update_ReceiptMaster_Adj_Ref_No"))
        return 0;
    modGlobal::WriteLog(auditTag("Update_ReceiptMaster_Adj_Ref_No"),
                        QStringLiteral("ReceiptID:") + QString::number(receiptId) + QStringLiteral(", Ref No:")
                            + referenceNo);
    return 1;
}

int Update_ReceiptMaster_Receipt_Status(int receiptId, const QString& status)
{
    if (!updateReceiptColumn(receiptId, "receipt_status", modGlobal::EscapeSQLDataWithTrim(status),
                             "Update_ReceiptMaster_Receipt_Status"))
        return 0;
    modGlobal::WriteLog(auditTag("Update_ReceiptMaster_Receipt_Status"),
                        QStringLiteral("Rec No:") + QString::number(receiptId) + QStringLiteral(", Rec Status:")
                            + status);
    return 1;
}

int Update_ReceiptMaster_Cancel_Flag(int receiptId, int flag)
{
    if (!updateReceiptColumn(receiptId, "cancel_Flag", flag, "Update_ReceiptMaster_Cancel_Flag"))
        return 0;
    modGlobal::WriteLog(auditTag("Update_ReceiptMaster_Cancel_Flag"),
                        QStringLiteral("Rec ID:") + QString::number(receiptId) + QStringLiteral(", Cancel_Flag:")
                            + QString::number(flag));
    return 1;
}

}  // namespace modDBE
