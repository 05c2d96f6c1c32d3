// Purchase order headers: next id, insert, the whole-header rewrite and the vendor change.
#include "data/modDBE_purchase.h"

#include "app/App.h"
#include "app/modGlobal.h"
#include "data/DbeSupport.h"
#include "data/RowWriter.h"
#include "data/MoneyAmounts.h"

using modDataType::LPO_Master_Structure;

namespace modDBE {

int getTheLast_PO_Master_ID()
{
    return DbeSupport::nextKey("LPO_master", "LPO_identity", QStringLiteral("modDBE.getTheLast_PO_Master_ID()"));
}

int Insert_LPO_Master(LPO_Master_Structure o)
{
    static const QString tag = QStringLiteral("modDBE.Insert_LPO_Master()");
    SqlConnection& db = App::RSysDB();
    const auto num = modGlobal::plainNumberText;
    const QString now = modGlobal::toSqlDateTime(modGlobal::nowSeconds());

    modGlobal::WriteLog(QStringLiteral("modDBE.Insert_LPO_Master:"),
                        QStringLiteral("PO No:") + QString::number(o.LPO_identity) + QStringLiteral(", Vendor_code:")
                            + o.Vendor_Code.Get() + QStringLiteral(", Sub:") + num(o.lpo_fc_subtotal)
                            + QStringLiteral(", Total:") + num(o.LPO_fc_total_Amount) + QStringLiteral(", Balance:")
                            + num(o.balance_amount) + QStringLiteral(", Tax Rate:") + num(o.LPO_taxRate)
                            + QStringLiteral(", Tax Amt:") + num(o.LPO_TaxAmount));

    MoneyAmounts::round(o);
    const RowWriter::Values row = {
        {"LPO_NO", o.LPO_No.Get()},
        {"Company_Prefix", o.Company_Prefix.Get()},
        {"Branch_Prefix", o.Branch_Prefix.Get()},
        {"document_prefix", o.Document_Prefix.Get()},
        {"LPO_identity", o.LPO_identity},
        {"LPO_Date", now},
        {"Vendor_code", o.Vendor_Code.Get()},
        {"vendor_name", o.Vendor_Name.Get()},
        {"LPO_total_amount", o.LPO_total_amount},
        {"LPO_Due_Date", now},
        {"LPO_comments", modGlobal::EscapeSQLDataWithTrim(o.LPO_Comments)},
        {"cancel_flag", o.cancel_flag},
        {"rfq_no", o.RFQ_No.Get()},
        {"fulfilled_flag", o.fulfilled_flag},
        {"allow_cancel_flag", o.allow_cancel_flag},
        {"lpo_discount_percent", o.lpo_discount_percent},
        {"lpo_discount_amount", o.lpo_discount_amount},
        {"lpo_fc_discount_amount", o.lpo_fc_discount_amount},
        {"lpo_subtotal", o.lpo_subtotal},
        {"lpo_fc_subtotal", o.lpo_fc_subtotal},
        {"foreign_currency_flag", o.foreign_currency_flag},
        {"Currency_code", o.Currency_Code.Get()},
        {"currency_symbol", o.Currency_Symbol.Get()},
        {"LPO_fc_total_Amount", o.LPO_fc_total_Amount},
        {"processed_flag", o.processed_flag},
        {"year_end_flag", o.year_end_flag},
        {"last_update", now},
        {"exchange_rate", o.exchange_rate},
        {"invoiced_flag", o.invoiced_flag},
        {"purchase_type", o.Purchase_Type.Get()},
        {"taxcode", o.TaxCode.Get()},
        {"taxDescription", o.TaxDescription.Get()},
        {"LPO_taxRate", o.LPO_taxRate},
        {"LPO_TaxAmount", o.LPO_TaxAmount},
        {"lpo_PaymentTerm_Code", o.LPO_PaymentTerm_Code.Get()},
        {"LPO_PaymentTerm_Name", o.LPO_PaymentTerm_Name.Get()},
        {"balance_amount", o.balance_amount},
        {"paid_To_Vendor_Amt", o.paid_To_Vendor_Amt},
    };
    return RowWriter::insertKeyed(db, "LPO_Master", row, o.LPO_identity, tag, QStringLiteral("no purchase order id"));
}

int Update_PO_Master(LPO_Master_Structure o)
{
    MoneyAmounts::round(o);
    SqlConnection& db = App::RSysDB();
    const auto clean = modGlobal::EscapeSQLDataWithTrim;
    const QString now = modGlobal::toSqlDateTime(modGlobal::nowSeconds());
    const RowWriter::Values values = {
        {"company_prefix", QString()},
        {"Branch_prefix", QString()},
        {"document_prefix", QStringLiteral("LPO")},
        {"lpo_date", now},
        {"Vendor_code", o.Vendor_Code.Get()},
        {"vendor_name", clean(o.Vendor_Name)},
        {"lpo_total_amount", o.LPO_total_amount},
        {"lpo_due_date", now},
        {"lpo_comments", clean(o.LPO_Comments)},
        {"cancel_flag", o.cancel_flag},
        {"RFQ_No", o.RFQ_No.Get()},
        {"fulfilled_flag", o.fulfilled_flag},
        {"allow_cancel_flag", o.allow_cancel_flag},
        {"lpo_discount_percent", o.lpo_discount_percent},
        {"lpo_discount_amount", o.lpo_discount_amount},
        {"lpo_fc_discount_amount", o.lpo_fc_discount_amount},
        {"lpo_subtotal", o.lpo_subtotal},
        {"LPO_fc_subtotal", o.lpo_fc_subtotal},
        {"foreign_currency_flag", o.foreign_currency_flag},
        {"currency_code", o.Currency_Code.Get()},
        {"Currency_symbol", o.Currency_Symbol.Get()},
        {"lpo_fc_total_amount", o.LPO_fc_total_Amount},
        {"processed_flag", o.processed_flag},
        {"year_end_flag", o.year_end_flag},
        {"exchange_rate", o.exchange_rate},
        {"purchase_type", o.Purchase_Type.Get()},
        {"taxcode", o.TaxCode.Get()},
        {"taxdescription", clean(o.TaxDescription)},
        {"lpo_taxrate", o.LPO_taxRate},
        {"lpo_taxamount", o.LPO_TaxAmount},
        {"lpo_paymentTerm_code", o.LPO_PaymentTerm_Code.Get()},
        {"lpo_paymentTerm_name", o.LPO_PaymentTerm_Name.Get()},
        {"balance_amount", o.balance_amount},
    };
    return RowWriter::updateByKey(db, "LPO_master", values, "LPO_identity", o.LPO_identity,
                                  QStringLiteral("modDBE.Update_PO_Master()"),
                                  QStringLiteral("moddbe.Update_PO_Master()"));
}

int Update_PO_Master_Vendor_Code_And_Name(int orderId, int vendorId, const QString& vendorName)
{
    static const QString tag = QStringLiteral("modDBE.Update_PO_Master_Vendor_Code_And_Name()");
    return DbeSupport::updateCounted(
        QStringLiteral("select count(*) as counter from LPO_master where LPO_identity = ?1"), orderId,
        QStringLiteral("update LPO_master set vendor_code = ?1, vendor_name = ?2 where LPO_identity = ?3"),
        {QStringLiteral("VEC") + QString::number(vendorId), vendorName, orderId}, tag);
}

}  // namespace modDBE
