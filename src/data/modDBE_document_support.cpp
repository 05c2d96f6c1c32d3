#include "data/modDBE_document_support.h"

#include "app/App.h"
#include "app/modGlobal.h"
#include "data/DbeSupport.h"

#include <limits>

namespace modDBE::docrows {

namespace {
void logFailure(SqlConnection& db, const QString& sql, const QVariantList& values, const QString& tag,
                StatementLine statement)
{
    db.logError(tag);
    if (statement == StatementLine::Yes)
        modGlobal::WriteLog(tag + QStringLiteral(" SQL: "), DbeSupport::statementWithValues(sql, values));
}
}  // namespace

void bindValues(SqlStatement& q, const QVariantList& values)
{
    for (int i = 0; i < values.size(); ++i)
        q.bindVariant(i + 1, values.at(i));
}

int nextKey(const char* table, const char* keyColumn, const QString& tag)
{
    SqlConnection& db = App::RSysDB();
    const QString countSql = QStringLiteral("select count(*) as counter from %1").arg(QLatin1String(table));
    const qint64 rows = DbeSupport::countOf(db, countSql);
    if (rows < 0) {
        db.logError(tag);
        return 0;
    }
    if (rows == 0)
        return 1000;
    SqlStatement q = db.prepare(QStringLiteral("select %2 from %1 order by %2 desc limit 1")
                                    .arg(QLatin1String(table), QLatin1String(keyColumn)));
    if (!q.next()) {
        db.logError(tag);
        return 0;
    }
    return q.intAt(0) + 1;
}

qint64 count(const QString& sql, const QVariantList& values, const QString& tag, StatementLine statement)
{
    SqlConnection& db = App::RSysDB();
    SqlStatement q = db.prepare(sql);
    if (q.isValid()) {
        bindValues(q, values);
        if (q.next())
            return q.int64At(0);
    }
    logFailure(db, sql, values, tag, statement);
    return -1;
}

bool run(const QString& sql, const QVariantList& values, const QString& tag, StatementLine statement, int* changed)
{
    SqlConnection& db = App::RSysDB();
    SqlStatement q = db.prepare(sql);
    bool ok = q.isValid();
    if (ok) {
        bindValues(q, values);
        ok = q.exec();
    }
    if (!ok) {
        logFailure(db, sql, values, tag, statement);
        return false;
    }
    if (changed)
        *changed = db.changes();
    return true;
}

int numberAfterPrefix(const QString& code)
{
    return wholeNumber(code.mid(3));
}

int wholeNumber(const QString& text)
{
    // Held to the integer range: a converted double outside it would be undefined.
    const double n = modGlobal::leadingNumber(text);
    if (!(n >= std::numeric_limits<int>::min()) || n > std::numeric_limits<int>::max())
        return 0;
    return static_cast<int>(n);
}

double secondsOf(const QString& sqlDateTime)
{
    return modGlobal::ConvertSQLDateTimeToDouble(sqlDateTime);
}

}  // namespace modDBE::docrows
