// Sales invoice headers: next id, insert, lookups, paid and balance amounts, one-field updates and
// the totals rewritten after a refund or an added line.
#include "data/modDBE_invoice.h"

#include "app/App.h"
#include "app/modGlobal.h"
#include "data/DbeSupport.h"
#include "data/MoneyAmounts.h"

#include <QVariantList>

using modDataType::Sales_Inv;

namespace modDBE {

namespace {

const QString kCountById =
    QStringLiteral("select count(*) as counter from sales_invoice_master where Sales_Inv_Id = ?1");

// One column of the header with that id: found, missing (false, nothing logged) or an error
// (false, logged under the tag).
bool readHeaderValue(int invoiceId, const char* column, const QString& tag, QVariant& value)
{
    SqlConnection& db = App::RSysDB();
    SqlStatement q =
        db.prepare(QStringLiteral("select %1 from sales_invoice_master where Sales_Inv_Id = ?1").arg(QLatin1String(column)));
    q.bind(1, invoiceId);
    if (q.next()) {
        value = q.valueAt(0);
        return true;
    }
    if (q.failed())
        db.logError(tag);
    return false;
}

// Counts the invoice's header row for an updater: -1 after an error (two log lines written),
// else the count.
qint64 countForUpdate(int invoiceId, const QString& tag)
{
    SqlConnection& db = App::RSysDB();
    const qint64 count = DbeSupport::countOf(db, kCountById, invoiceId);
    if (count < 0) {
        db.logError(tag);
        modGlobal::WriteLog(tag + QStringLiteral(" SQL: "), DbeSupport::statementWithValues(kCountById, {invoiceId}));
    }
    return count;
}

// Runs an update of the invoice's header row, the id bound last. False after an error (two log
// lines written).
bool runUpdate(const QString& sql, const QVariantList& values, const QString& tag)
{
    SqlConnection& db = App::RSysDB();
    SqlStatement q = db.prepare(sql);
    for (int i = 0; i < values.size(); ++i)
        q.bindVariant(i + 1, values.at(i));
    if (q.exec())
        return true;
    db.logError(tag);
    modGlobal::WriteLog(tag + QStringLiteral(" SQL: "), DbeSupport::statementWithValues(sql, values));
    return false;
}

// The updaters' common road: count, then write. 1 written, 0 no such invoice, -1 error.
int updateHeader(int invoiceId, const QString& setClause, QVariantList values, const QString& tag)
{
    const qint64 count = countForUpdate(invoiceId, tag);
    if (count < 0)
        return -1;
    if (count < 1)
        return 0;
    values << invoiceId;
    const QString sql = QStringLiteral("update sales_invoice_master set %1 where Sales_Inv_Id = ?%2")
                            .arg(setClause)
                            .arg(values.size());
    return runUpdate(sql, values, tag) ? 1 : -1;
}

QString fnTag(const char* name)
{
    return QStringLiteral("modDBE.") + QLatin1String(name) + QStringLiteral("()");
}

}  // namespace

// ---- header -------------------------------------------------------------------------------------

int getTheLastInvoiceID()
{
    return DbeSupport::nextKey("sales_invoice_master", "Sales_Inv_Id", QStringLiteral("modDBE.getTheLastInvoiceID()"));
}

int Insert_Sale_Inv_Master(Sales_Inv invoice)
{
    static const QString tag = QStringLiteral("modDBE.Insert_Sale_Inv_Master:");
    SqlConnection& db = App::RSysDB();
    const QString date = modGlobal::toSqlDateTime(invoice.Sales_Inv_Date);
    const QString comments = modGlobal::EscapeSQLDataWithTrim(invoice.Sales_Inv_Comments);
    const auto num = modGlobal::plainNumberText;

    modGlobal::WriteLog(tag, QStringLiteral("Invoice no:") + invoice.Sales_Inv_No.Get()
                                 + QStringLiteral(", customer code:") + invoice.Customer_Code.Get()
                                 + QStringLiteral(", Sub Total:") + num(invoice.Sales_Inv_FC_SubTotal)
                                 + QStringLiteral(", Total:") + num(invoice.Sales_Inv_FC_Total_Amount)
                                 + QStringLiteral(", Dis. Amt:") + num(invoice.Sales_Inv_FC_Disc_Amount)
                                 + QStringLiteral(", Dis. Rate:") + num(invoice.Sales_Inv_Disc_Percent)
                                 + QStringLiteral(", Tax Rate:") + num(invoice.Sales_Inv_Tax_Percent)
                                 + QStringLiteral(", Tax Amt:") + num(invoice.Sales_Inv_FC_Tax_Amount)
                                 + QStringLiteral(", Balance Amt:") + num(invoice.Balance_Amount)
                                 + QStringLiteral(", Notes:") + comments + QStringLiteral(", Ref no:")
                                 + invoice.Invoice_Ref_No.Get());

    // An id of 0 comes from a failed next-id lookup; such a row must never be stored.
    if (invoice.Sales_Inv_Id <= 0) {
        db.recordError(0, QStringLiteral("no invoice id"));
        db.logError(tag);
        return 0;
    }

    MoneyAmounts::round(invoice);
    SqlStatement q = db.prepare(QStringLiteral(
        "INSERT INTO Sales_Invoice_Master (Sales_Inv_No, Sales_Inv_Date, Company_Prefix, Branch_Prefix, "
        "Documnet_Prefix, Sales_Inv_Id, Customer_Code, Customer_Name, Payment_Terms, Payment_Type, "
        "Foreign_Currency_Flag, Currency_Code, Currency_Symbol, Sales_Inv_SubTotal, Sales_Inv_Disc_Amount, "
        "Sales_Inv_Tax_Amount, Sales_Inv_Total_Amount, Sales_Inv_FC_SubTotal, Sales_Inv_Disc_Percent, "
        "Sales_Inv_Tax_Percent, Sales_Inv_FC_Disc_Amount, Sales_Inv_FC_Tax_Amount, Sales_Inv_FC_Total_Amount, "
        "Cancel_Flag, Allow_Cancel_Flag, Processed_Flag, Sales_Inv_Comments, Employee_ID, Employee_Name, "
        "Year_End_Flag, Paid_Amount, Paid_FC_Amount, Balance_Amount, Last_Update, Exchange_Rate, Voucher_Amount, "
        "Voucher_FC_Amount, Invoice_Ref_No, Sales_Inv_End_Date, TaxCode, TaxDesc) VALUES (?1, ?2, ?3, ?4, ?5, "
        "?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13, ?14, ?15, ?16, ?17, ?18, ?19, ?20, ?21, ?22, ?23, ?24, ?25, ?26, "
        "?27, ?28, ?29, ?30, ?31, ?32, ?33, ?2, ?34, ?35, ?36, ?37, ?2, ?38, ?39)"));
    q.bindAll(invoice.Sales_Inv_No.Get(), date, invoice.Company_Prefix.Get(), invoice.Branch_Prefix.Get(),
              invoice.Document_Prefix.Get(), invoice.Sales_Inv_Id, invoice.Customer_Code.Get(),
              invoice.Customer_Name.Get(), invoice.Payment_Terms.Get(), invoice.Payment_Type.Get(),
              invoice.Foreign_Currency_Flag, invoice.Currency_Code.Get(), invoice.Currency_Symbol.Get(),
              invoice.Sales_Inv_SubTotal, invoice.Sales_Inv_Disc_Amount, invoice.Sales_Inv_Tax_Amount,
              invoice.Sales_Inv_Total_Amount, invoice.Sales_Inv_FC_SubTotal, invoice.Sales_Inv_Disc_Percent,
              invoice.Sales_Inv_Tax_Percent, invoice.Sales_Inv_FC_Disc_Amount, invoice.Sales_Inv_FC_Tax_Amount,
              invoice.Sales_Inv_FC_Total_Amount, invoice.Cancel_Flag, invoice.Allow_Cancel_Flag,
              invoice.Processed_Flag, comments, invoice.Employee_ID.Get(), invoice.Employee_Name.Get(),
              invoice.Year_End_Flag, invoice.Paid_Amount, invoice.Paid_FC_Amount, invoice.Balance_Amount,
              invoice.Exchange_Rate, invoice.Voucher_Amount, invoice.Voucher_FC_Amount,
              invoice.Invoice_Ref_No.Get(), invoice.Tax_Code.Get(), invoice.Tax_Desc.Get().toUpper());
    if (!q.exec()) {
        db.logError(tag);
        return 0;
    }
    return 1;
}

int getSalesInvoiceMaster_Customer_ID(int invoiceId)
{
    QVariant code;
    if (!readHeaderValue(invoiceId, "Customer_Code", fnTag("getSalesInvoiceMaster_Customer_ID"), code))
        return 0;
    return static_cast<int>(modGlobal::leadingNumber(code.toString().mid(3)));
}

QString getSalesInvoiceMaster_Customer_Name(int invoiceId)
{
    QVariant name;
    if (!readHeaderValue(invoiceId, "Customer_Name", fnTag("getSalesInvoiceMaster_Customer_Name"), name))
        return QString();
    return name.toString();
}

QString getSalesInvoiceMaster_Comments(int invoiceId)
{
    QVariant notes;
    if (!readHeaderValue(invoiceId, "Sales_Inv_Comments", fnTag("getSalesInvoiceMaster_Comments"), notes))
        return QString();
    return notes.toString();
}

// ---- paid and balance amounts ------------------------------------------------------------------------

double getSalesInvoiceMaster_BalanceAmount(int invoiceId)
{
    QVariant amount;
    if (!readHeaderValue(invoiceId, "Balance_Amount", fnTag("getSalesInvoiceMaster_BalanceAmount"), amount))
        return 0;
    return amount.toDouble();
}

double getSalesInvoiceMaster_PaidAmount(int invoiceId)
{
    QVariant amount;
    if (!readHeaderValue(invoiceId, "Paid_FC_Amount", fnTag("getSalesInvoiceMaster_PaidAmount"), amount))
        return 0;
    return amount.toDouble();
}

int Update_Sales_Invoice_Master_Adjust_BalanceAmount(int invoiceId, double amount)
{
    return updateHeader(invoiceId, QStringLiteral("Balance_Amount = money(coalesce(Balance_Amount, 0) + ?1)"), {amount},
                        fnTag("Update_Sales_Invoice_Master_Adjust_BalanceAmount"));
}

int Update_Sales_Invoice_Master_Adjust_Paid_Amount(int invoiceId, double amount)
{
    const int result = updateHeader(invoiceId,
                                    QStringLiteral("Paid_Amount = money(coalesce(Paid_Amount, 0) + ?1), "
                                                   "Paid_FC_Amount = money(coalesce(Paid_FC_Amount, 0) + ?1)"),
                                    {amount}, fnTag("Update_Sales_Invoice_Master_Adjust_Paid_Amount"));
    if (result == 1)
        modGlobal::WriteLog(QStringLiteral("modDBE.Update_Sales_Invoice_Master_Adjust_Paid_Amount:"),
                            QStringLiteral("Invoice ID:") + QString::number(invoiceId)
                                + QStringLiteral(", PaidAmountAdjust:") + modGlobal::plainNumberText(amount));
    return result;
}

// ---- one-field updates -----------------------------------------------------------------------------

int Update_Sales_Invoice_Master_Disc_Amount(int invoiceId, double amount)
{
    return updateHeader(invoiceId, QStringLiteral("Sales_Inv_Disc_Amount = ?1, Sales_Inv_FC_Disc_Amount = ?1"),
                        {modGlobal::roundMoney(amount)}, fnTag("Update_Sales_Invoice_Master_Disc_Amount"));
}

int Update_Sales_Invoice_Master_Tax_Amount(int invoiceId, double amount)
{
    return updateHeader(invoiceId, QStringLiteral("Sales_Inv_Tax_Amount = ?1, Sales_Inv_FC_Tax_Amount = ?1"),
                        {modGlobal::roundMoney(amount)}, fnTag("Update_Sales_Invoice_Master_Tax_Amount"));
}

int Update_Sales_Invoice_Master_Total_Amount(int invoiceId, double amount)
{
    return updateHeader(invoiceId, QStringLiteral("Sales_Inv_Total_Amount = ?1, Sales_Inv_FC_Total_Amount = ?1"),
                        {modGlobal::roundMoney(amount)}, fnTag("Update_Sales_Invoice_Master_Total_Amount"));
}

int Update_Sales_Invoice_Master_Disc_Percent(int invoiceId, double percent)
{
    return updateHeader(invoiceId, QStringLiteral("Sales_Inv_Disc_Percent = ?1"), {percent},
                        fnTag("Update_Sales_Invoice_Master_Disc_Percent"));
}

int Update_Sales_Invoice_Master_Tax_Percent(int invoiceId, double percent)
{
    return updateHeader(invoiceId, QStringLiteral("Sales_Inv_Tax_Percent = ?1"), {percent},
                        fnTag("Update_Sales_Invoice_Master_Tax_Percent"));
}

int Update_Sales_Invoice_Master_Balance_Amount(int invoiceId, double amount)
{
    return updateHeader(invoiceId, QStringLiteral("Balance_Amount = ?1"), {modGlobal::roundMoney(amount)},
                        fnTag("Update_Sales_Invoice_Master_Balance_Amount"));
}

int Update_Sales_Invoice_Master_TaxCode(int invoiceId, const QString& taxGroupId)
{
    return updateHeader(invoiceId, QStringLiteral("TaxCode = ?1"), {taxGroupId},
                        fnTag("Update_Sales_Invoice_Master_TaxCode"));
}

int Update_Sales_Invoice_Master_TaxDesc(int invoiceId, const QString& taxDescription)
{
    return updateHeader(invoiceId, QStringLiteral("TaxDesc = ?1"), {taxDescription},
                        fnTag("Update_Sales_Invoice_Master_TaxDesc"));
}

int Update_Sales_Invoice_Master_Customer_Code_And_Name(int invoiceId, int customerId, const QString& customerName)
{
    return updateHeader(invoiceId, QStringLiteral("Customer_Code = ?1, Customer_Name = ?2"),
                        {QStringLiteral("CUC") + QString::number(customerId), customerName},
                        fnTag("Update_Sales_Invoice_Master_Customer_Code_And_Name"));
}

int Update_Sales_Invoice_Master_Comments(int invoiceId, const QString& notes)
{
    return updateHeader(invoiceId, QStringLiteral("Sales_Inv_Comments = ?1"),
                        {modGlobal::EscapeSQLDataWithTrim(notes)}, fnTag("Update_Sales_Invoice_Master_Comments"));
}

// ---- totals after a refund or an added line -----------------------------------------------------------

namespace {

const char* const kTotalsClause =
    "Sales_Inv_SubTotal = ?1, Sales_Inv_Disc_Amount = ?2, Sales_Inv_Tax_Amount = ?3, Sales_Inv_Total_Amount = ?4, "
    "Sales_Inv_FC_SubTotal = ?5, Sales_Inv_Disc_Percent = ?6, Sales_Inv_Tax_Percent = ?7, "
    "Sales_Inv_FC_Disc_Amount = ?8, Sales_Inv_FC_Tax_Amount = ?9, Sales_Inv_FC_Total_Amount = ?10, ";

QVariantList totalsOf(const Sales_Inv& r)
{
    return {r.Sales_Inv_SubTotal,     r.Sales_Inv_Disc_Amount,   r.Sales_Inv_Tax_Amount,
            r.Sales_Inv_Total_Amount, r.Sales_Inv_FC_SubTotal,   r.Sales_Inv_Disc_Percent,
            r.Sales_Inv_Tax_Percent,  r.Sales_Inv_FC_Disc_Amount, r.Sales_Inv_FC_Tax_Amount,
            r.Sales_Inv_FC_Total_Amount};
}

// 0 done or no such invoice, -1 error.
int rewriteTotals(const Sales_Inv& invoice, const QString& balanceClause, const QVariantList& extra,
                  const QString& tag)
{
    const int result = updateHeader(invoice.Sales_Inv_Id, QLatin1String(kTotalsClause) + balanceClause,
                                    totalsOf(invoice) + extra, tag);
    return result < 0 ? -1 : 0;
}

}  // namespace

int Update_Sales_Inovice_Master_After_Refund(Sales_Inv invoice)
{
    MoneyAmounts::round(invoice);
    return rewriteTotals(invoice, QStringLiteral("Balance_Amount = ?11"), {invoice.Balance_Amount},
                         fnTag("Update_Sales_Inovice_Master_After_Refund"));
}

int Update_Sales_Invoice_Master_After_Sales_Inv_Detail_Adjust(Sales_Inv invoice)
{
    MoneyAmounts::round(invoice);
    // Every right-hand side sees the row as it was, so the stored FC total here is the old one: the
    // balance moves by the change of the total, to the cent.
    return rewriteTotals(
        invoice,
        QStringLiteral("Balance_Amount = money(coalesce(Balance_Amount, 0) + (?10 - coalesce(Sales_Inv_FC_Total_Amount, 0)))"),
        {}, fnTag("Update_Sales_Inovice_Master_After_Sales_Inv_Detail_Adjust"));
}

}  // namespace modDBE
