// Currency and payment-term rows: the name lookup and the inserts that the start-up's default rows
// use.
#include "data/modDBE_reference.h"

#include "app/App.h"
#include "app/modGlobal.h"
#include "records/modDataType_party.h"
#include "records/modDataType_reference.h"

namespace modDBE {

QString getCurrency_Name(int currencyId)
{
    const QString tag = QStringLiteral("modDBE.getCurrency_Name()");
    SqlConnection& db = App::RSysDB();
    SqlStatement count = db.prepare(QStringLiteral("select count(*) counter from currency_master where currency_id = ?1"));
    count.bind(1, currencyId);
    if (!count.next()) {
        db.logError(tag);
        return QString();
    }
    if (count.intAt(QStringLiteral("counter")) == 0)
        return QString();
    SqlStatement q = db.prepare(QStringLiteral("select currency_name from currency_master where currency_id = ?1"));
    q.bind(1, currencyId);
    if (q.next())
        return q.textAt(0);
    if (q.failed())
        db.logError(tag);
    return QString();
}

int Insert_Currency_Master(const modDataType::Currency_Master_Structure& currency)
{
    const QString tag = QStringLiteral("modDBE.Insert_Currency_Master()");
    if (currency.currency_ID == 0) {
        modGlobal::WriteLog(tag, QStringLiteral("Refused: currency id 0"));
        return 0;
    }
    SqlConnection& db = App::RSysDB();
    SqlStatement q = db.prepare(QStringLiteral(
        "insert into currency_Master (currency_ID, currency_code, currency_name, currency_description, Last_Update) "
        "values (?1, ?2, ?3, ?4, ?5)"));
    q.bindAll(currency.currency_ID, currency.Currency_Code.Get(),
              modGlobal::EscapeSQLDataWithTrim(currency.Currency_Name.Get()),
              modGlobal::EscapeSQLDataWithTrim(currency.Currency_Description.Get()), modGlobal::nowSqlDateTime());
    if (!q.exec()) {
        db.logError(tag);
        return 0;
    }
    return 1;
}

int Insert_Payment_Terms_Master(const modDataType::Payment_Terms_Master_Structure& term)
{
    const QString tag = QStringLiteral("modDBE.Insert_Payment_Terms_Master()");
    if (term.payment_terms_ID == 0) {
        modGlobal::WriteLog(tag, QStringLiteral("Refused: payment term id 0"));
        return 0;
    }
    SqlConnection& db = App::RSysDB();
    SqlStatement q = db.prepare(QStringLiteral(
        "insert into Payment_Terms (payment_terms_ID, payment_terms_name, payment_days, Last_Update) values (?1, ?2, ?3, ?4)"));
    q.bindAll(term.payment_terms_ID, term.Payment_Terms_Name.Get().trimmed(), term.payment_days,
              modGlobal::nowSqlDateTime());
    if (!q.exec()) {
        db.logError(tag);
        return 0;
    }
    return 1;
}

}  // namespace modDBE
