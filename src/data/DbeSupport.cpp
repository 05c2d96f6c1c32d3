#include "data/DbeSupport.h"

#include "app/App.h"
#include "app/modGlobal.h"

#include <QRegularExpression>
#include <limits>

namespace DbeSupport {

namespace {
void logFailure(SqlConnection& db, const QString& sql, const QVariantList& values, const QString& tag,
                StatementLine statement)
{
    db.logError(tag);
    if (statement == StatementLine::Yes)
        modGlobal::WriteLog(tag + QStringLiteral(" SQL: "), statementWithValues(sql, values));
}
}  // namespace

QString statementWithValues(const QString& sql, const QVariantList& values)
{
    static const QRegularExpression placeholder(QStringLiteral("\\?(\\d+)"));
    QString out;
    qsizetype last = 0;
    auto it = placeholder.globalMatch(sql);
    while (it.hasNext()) {
        const auto m = it.next();
        out += sql.mid(last, m.capturedStart() - last);
        const int index = m.captured(1).toInt() - 1;
        if (index >= 0 && index < values.size()) {
            const QVariant& v = values.at(index);
            switch (v.typeId()) {
            case QMetaType::Int:
            case QMetaType::LongLong:
                out += QString::number(v.toLongLong());
                break;
            case QMetaType::Double:
                out += modGlobal::plainNumberText(v.toDouble());
                break;
            default:
                out += QLatin1Char('\'') + v.toString().replace(QLatin1Char('\''), QStringLiteral("''"))
                    + QLatin1Char('\'');
            }
        } else {
            out += m.captured(0);
        }
        last = m.capturedEnd();
    }
    out += sql.mid(last);
    return out;
}

void bindValues(SqlStatement& q, const QVariantList& values)
{
    for (int i = 0; i < values.size(); ++i)
        q.bindVariant(i + 1, values.at(i));
}

int nextKey(const char* table, const char* keyColumn, const QString& tag, WhenEmptied)
{
    SqlConnection& db = App::RSysDB();
    // One statement: max() reads the last entry of the key's index, where a count walks the whole
    // table (milliseconds on a large one). It gives NULL for an empty table, emptied or not.
    SqlStatement q = db.prepare(
        QStringLiteral("select max(%2) from %1").arg(QLatin1String(table), QLatin1String(keyColumn)));
    if (!q.next()) {
        db.logError(tag);
        return 0;
    }
    return q.isNull(0) ? 1000 : q.intAt(0) + 1;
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

int readValue(const QString& sql, int id, const QString& tag, QVariant& value)
{
    SqlConnection& db = App::RSysDB();
    SqlStatement q = db.prepare(sql);
    q.bind(1, id);
    if (q.next()) {
        value = q.valueAt(0);
        return 1;
    }
    if (q.failed()) {
        db.logError(tag);
        return -1;
    }
    return 0;
}

int readCounted(const QString& countSql, const QString& readSql, int id, const QString& tag, QVariant& value)
{
    const qint64 rows = count(countSql, {id}, tag);
    if (rows < 0)
        return -1;
    if (rows < 1)
        return 0;
    return readValue(readSql, id, tag, value);  // 0 when the row went between the two statements
}

int updateCounted(const QString& countSql, const QVariant& key, const QString& updateSql, const QVariantList& values,
                  const QString& tag, StatementLine countLine, StatementLine updateLine)
{
    const qint64 rows = count(countSql, {key}, tag, countLine);
    if (rows < 0)
        return -1;
    if (rows < 1)
        return 0;
    return run(updateSql, values, tag, updateLine) ? 1 : -1;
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

}  // namespace DbeSupport
