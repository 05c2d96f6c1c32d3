#include "data/modDBE_mail.h"

#include "app/App.h"
#include "app/modGlobal.h"
#include "data/DbeSupport.h"
#include "data/Schema.h"

namespace modDBE {

namespace {

int createDeclaredTable(const QString& table, const QString& tag)
{
    SqlConnection& db = App::RSysDB();
    if (Schema::tableExists(db, table)) {
        // What the engine reports for a second create statement.
        db.recordError(1, QStringLiteral("table %1 already exists").arg(table));
        db.logError(tag);
        return 0;
    }
    SqlTransaction tx(db);
    if (!tx.started() || !Schema::ensureTable(db, table, App::DatabaseVersion) || !tx.commit()) {
        db.logError(tag);
        return 0;
    }
    return 1;
}

}  // namespace

int CreateTable_Email_Account_Config()
{
    return createDeclaredTable(QStringLiteral("Email_Account_Config"),
                               QStringLiteral("modDBE.CreateTable_Email_Account_Config()"));
}

int CreateTable_Email_Query_Pool()
{
    return createDeclaredTable(QStringLiteral("Email_Query_Pool"), QStringLiteral("modDBE.CreateTable_Email_Query_Pool()"));
}

int getTheLast_Email_Query_Pool_ID()
{
    return DbeSupport::nextKey("Email_Query_Pool", "EQP_ID", QStringLiteral("modDBE.getTheLast_Email_Query_Pool_ID()"));
}

int Insert_Email_Query_Pool(const modDataType::Email_Query_Pool_Structure& row)
{
    const QString tag = QStringLiteral("modDBE.Insert_Email_Query_Pool()");
    SqlConnection& db = App::RSysDB();
    if (row.EQP_ID <= 0) {
        // A failed next-id lookup: a row keyed 0 would block every later one.
        db.recordError(0, QStringLiteral("no queue id"));
        db.logError(tag);
        return 0;
    }
    const bool ok = DbeSupport::run(
        QStringLiteral("INSERT INTO Email_Query_Pool (EQP_ID, Trantime, Document_Type, Document_Code, Customer_ID, "
                       "Customer_Code, Pool_Status, Document_ID, To_Email, Customer_Name, CC_Email) "
                       "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11)"),
        {row.EQP_ID, modGlobal::toSqlDateTime(modGlobal::nowSeconds()), row.document_type, row.Document_Code.Get(),
         row.customer_id, row.Customer_Code.Get(), row.Pool_Status, row.document_id, row.To_Email.Get(),
         row.Customer_Name.Get(), row.CC_Email.Get()},
        tag);
    return ok ? 1 : 0;
}

QString getCustomerEmail(int customerId)
{
    QVariant v;
    const int r = DbeSupport::readValue(
        QStringLiteral("select Customer_Email from customer_master where Customer_ID = ?1 order by rowid limit 1"),
        customerId, QStringLiteral("modDBE.getCustomerEmail()"), v);
    if (r < 0)
        return QStringLiteral("0");
    return r == 1 ? v.toString() : QString();
}

QString getCompany_Master_Email(int companyId)
{
    QVariant v;
    if (DbeSupport::readValue(
            QStringLiteral("select company_email from company_master where company_ID = ?1 order by rowid limit 1"),
            companyId, QStringLiteral("modDBE.getCompany_Master_Email()"), v)
        != 1)
        return QString();
    return v.toString();
}

}  // namespace modDBE
