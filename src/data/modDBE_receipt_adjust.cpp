// Customer (AR) and vendor (AP) adjustment rows: next ids and inserts.
#include "app/App.h"
#include "app/modGlobal.h"
#include "data/DbeSupport.h"
#include "data/RowWriter.h"
#include "data/modDBE_receipt.h"
#include "data/modDBE_receipt_internal.h"
#include "data/MoneyAmounts.h"

using modDataType::AP_Adjustment_Master_Structure;
using modDataType::AR_Adjustment_Master_Structure;

namespace modDBE {

using namespace receiptdetail;

int getTheLastAR_Adjustment_Master_ID()
{
    return DbeSupport::nextKey("AR_Adjustment_master", "adjustment_ID",
                               errorTag("getTheLastAR_Adjustment_Master_ID"));
}

int Insert_AR_Adjustment_Master(AR_Adjustment_Master_Structure a)
{
    SqlConnection& db = App::RSysDB();
    const QString tag = errorTag("Insert_AR_Adjustment_Master");
    const auto num = modGlobal::plainNumberText;
    const QString now = modGlobal::nowSqlDateTime();

    modGlobal::WriteLog(auditTag("Insert_AR_Adjustment_Master"),
                        QStringLiteral("Adj Type:") + a.Adj_Document_Type.Get() + QStringLiteral(", Adj_Doc_No:")
                            + a.Adj_Document_No.Get() + QStringLiteral(", Adj_Doc_Amt:")
                            + num(a.adj_document_FC_Amount) + QStringLiteral(", Adj_Doc_Adjusted_Amt:")
                            + num(a.adj_document_adjusted_FC_amount) + QStringLiteral(", Adj_Doc_Bal_Amt:")
                            + num(a.adj_document_bal_fc_amount) + QStringLiteral(", FC_Rev_Flag:")
                            + QString::number(a.fc_revaluation_flag));

    MoneyAmounts::round(a);
    const RowWriter::Values values = {
        {"adjustment_id", a.adjustment_id},
        {"adj_document_type", a.Adj_Document_Type.Get()},
        {"company_prefix", a.Company_Prefix.Get()},
        {"branch_prefix", a.Branch_Prefix.Get()},
        {"adj_document_identity", a.adj_document_identity},
        {"adj_document_no", a.Adj_Document_No.Get()},
        {"adj_document_prefix", a.Adj_Document_Prefix.Get()},
        {"adj_document_date", now},
        {"adj_document_amount", a.adj_document_amount},
        {"adj_document_FC_Amount", a.adj_document_FC_Amount},
        {"adj_document_adjusted_amount", a.adj_document_adjusted_amount},
        {"adj_document_adjusted_FC_amount", a.adj_document_adjusted_FC_amount},
        {"adj_document_bal_amount", a.adj_document_bal_amount},
        {"adj_document_bal_fc_amount", a.adj_document_bal_fc_amount},
        {"foreign_currency_flag", a.foreign_currency_flag},
        {"currency_code", a.Currency_Code.Get()},
        {"currency_symbol", a.Currency_Symbol.Get()},
        {"customer_code", a.Customer_Code.Get()},
        {"customer_name", a.Customer_Name.Get()},
        {"year_end_flag", a.year_end_flag},
        {"last_update", now},
        {"exchange_rate", a.exchange_rate},
        {"fc_revaluation_flag", a.fc_revaluation_flag},
    };
    return RowWriter::insertKeyed(db, "AR_Adjustment_Master", values, a.adjustment_id, tag,
                                  QStringLiteral("no adjustment id"));
}

int getTheLastAP_Adjustment_Master_ID()
{
    return DbeSupport::nextKey("AP_Adjustment_master", "adjustment_ID",
                               errorTag("getTheLastAP_Adjustment_Master_ID"));
}

int Insert_AP_Adjustment_Master(AP_Adjustment_Master_Structure a)
{
    MoneyAmounts::round(a);
    SqlConnection& db = App::RSysDB();
    const QString tag = errorTag("Insert_AP_Adjustment_Master");
    const QString now = modGlobal::nowSqlDateTime();

    const RowWriter::Values values = {
        {"adjustment_Id", a.adjustment_Id},
        {"adj_document_type", a.Adj_Document_Type.Get()},
        {"company_prefix", a.Company_Prefix.Get()},
        {"branch_prefix", a.Branch_Prefix.Get()},
        {"adj_document_identity", a.adj_document_identity},
        {"adj_document_no", a.Adj_Document_No.Get()},
        {"adj_document_prefix", a.Adj_Document_Prefix.Get()},
        {"adj_document_date", now},
        {"adj_document_amount", a.adj_document_amount},
        {"adj_document_fc_amount", a.adj_document_fc_amount},
        {"adj_document_adjusted_amount", a.adj_document_adjusted_amount},
        {"adj_document_adjusted_fc_amount", a.adj_document_adjusted_fc_amount},
        {"adj_document_bal_amount", a.adj_document_bal_amount},
        {"adj_document_bal_fc_amount", a.adj_document_bal_fc_amount},
        {"foreign_currency_flag", a.foreign_currency_flag},
        {"Currency_code", a.Currency_Code.Get()},
        {"Currency_symbol", a.Currency_Symbol.Get()},
        {"vendor_code", a.Vendor_Code.Get()},
        {"vendor_name", a.Vendor_Name.Get()},
        {"year_end_flag", a.year_end_flag},
        {"last_update", now},
        {"exchange_rate", a.exchange_rate},  // a whole number: the record holds no fraction
    };
    return RowWriter::insertKeyed(db, "AP_Adjustment_Master", values, a.adjustment_Id, tag,
                                  QStringLiteral("no adjustment id"));
}

}  // namespace modDBE
