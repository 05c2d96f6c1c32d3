#include "data/modDBE_mail.h"

#include "app/App.h"
#include "app/modGlobal.h"
#include "data/DbeSupport.h"
#include "data/RowWriter.h"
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

// ---- the SMTP account ------------------------------------------------------------------------------

namespace {

using modDataType::Email_Account_Config_Structure;
using modDataType::Email_Query_Pool_Structure;

// The columns an insert and an update write. The password is kept exactly as typed: it is handed
// to the server, and a cleaned password would no longer log in.
RowWriter::Values accountColumns(const Email_Account_Config_Structure& a)
{
    return {
        {"Server_Name", modGlobal::EscapeSQLDataWithTrim(a.Server_Name.Get())},
        {"server_Port", a.server_port},
        {"Authenticate_flag", a.authenticate_flag},
        {"User_Name", modGlobal::EscapeSQLDataWithTrim(a.User_Name.Get())},
        {"User_Password", a.User_Password.Get()},
        {"From_Email", modGlobal::EscapeSQLDataWithTrim(a.From_Email.Get())},
    };
}

}  // namespace

int getTheLast_Email_Account_Config_ID()
{
    return DbeSupport::nextKey("Email_Account_Config", "EAC_ID",
                               QStringLiteral("modDBE.getTheLast_Email_Account_Config_ID()"));
}

int Insert_Email_Account_Config(const Email_Account_Config_Structure& account)
{
    RowWriter::Values values = accountColumns(account);
    values.insert(values.begin(), {"EAC_ID", account.EAC_ID});
    return RowWriter::insertKeyed(App::RSysDB(), "Email_Account_Config", values, account.EAC_ID,
                                  QStringLiteral("modDBE.Insert_Email_Account_Config()"), QStringLiteral("no account id"));
}

int Update_Email_Account_Config(const Email_Account_Config_Structure& account)
{
    return RowWriter::updateByKey(App::RSysDB(), "Email_Account_Config", accountColumns(account), "EAC_ID",
                                  account.EAC_ID, QStringLiteral("moddbe.Update_Email_Account_Config()"));
}

int loadEmail_Account_Config(int id, Email_Account_Config_Structure& account, const QString& tag)
{
    SqlConnection& db = App::RSysDB();
    SqlStatement q = db.prepare(
        QStringLiteral("select EAC_ID, Server_Name, server_Port, Authenticate_flag, User_Name, User_Password, "
                       "From_Email from Email_Account_Config where EAC_ID = ?1"));
    if (!q.isValid()) {
        db.logError(tag);
        return -1;
    }
    q.bind(1, id);
    if (!q.next()) {
        if (q.failed()) {
            db.logError(tag);
            return -1;
        }
        return 0;
    }
    account.EAC_ID = q.intAt(0);
    account.Server_Name = q.textAt(1);
    account.server_port = q.intAt(2);
    account.authenticate_flag = q.intAt(3);
    account.User_Name = q.textAt(4);
    account.User_Password = q.textAt(5);
    account.From_Email = q.textAt(6);
    return 1;
}

int getEmail_Account_Config(int id, Email_Account_Config_Structure& account)
{
    Email_Account_Config_Structure read;
    if (loadEmail_Account_Config(id, read, QStringLiteral("modDBE.getEmail_Account_Config()")) != 1)
        return 0;
    account = read;
    return 1;
}

// ---- the queue ----------------------------------------------------------------------------------------

int getEmail_Query_Pool(Email_Query_Pool_Structure& row)
{
    const QString tag = QStringLiteral("modDBE.getEmail_Query_Pool()");
    SqlConnection& db = App::RSysDB();
    // Oldest first: the status, then the key, which the checkout hands out in increasing order.
    SqlStatement q = db.prepare(
        QStringLiteral("select EQP_ID, Trantime, Document_Type, Document_Code, Customer_ID, Customer_Code, "
                       "Pool_Status, Document_ID, To_Email, Customer_Name, CC_Email from Email_Query_Pool "
                       "order by Pool_Status desc, EQP_ID limit 1"));
    if (!q.isValid()) {
        db.logError(tag);
        return 0;
    }
    if (!q.next()) {
        if (q.failed())
            db.logError(tag);
        return 0;
    }
    row.EQP_ID = q.intAt(0);
    row.trantime = DbeSupport::secondsOf(q.textAt(1));
    row.document_type = q.intAt(2);
    row.Document_Code = q.textAt(3);
    row.customer_id = q.intAt(4);
    row.Customer_Code = q.textAt(5);
    row.Pool_Status = q.intAt(6);
    row.document_id = q.intAt(7);
    row.To_Email = q.textAt(8);
    row.Customer_Name = q.textAt(9);
    row.CC_Email = q.textAt(10);
    return 1;
}

int Remove_EmailQueryPool(int id)
{
    const QString tag = QStringLiteral("modDBE.Remove_EmailQueryPool()");
    const qint64 n = DbeSupport::count(QStringLiteral("select count(*) counter from Email_Query_Pool where EQP_ID = ?1"),
                                       {id}, tag);
    if (n < 0)
        return -1;
    if (n < 1)
        return 0;
    if (!DbeSupport::run(QStringLiteral("delete from Email_Query_Pool where EQP_ID = ?1"), {id}, tag,
                         DbeSupport::StatementLine::Yes))
        return -1;
    return 1;
}

}  // namespace modDBE
