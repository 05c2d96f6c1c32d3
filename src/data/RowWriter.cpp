#include "data/RowWriter.h"

#include <QStringList>

namespace RowWriter {

namespace {
void bindValues(SqlStatement& q, const Values& values)
{
    int i = 1;
    for (const auto& [column, value] : values)
        q.bindVariant(i++, value);
}
}  // namespace

bool insert(SqlConnection& db, const char* table, const Values& values)
{
    QStringList columns;
    QStringList marks;
    for (std::size_t i = 0; i < values.size(); ++i) {
        columns << QLatin1String(values[i].first);
        marks << QStringLiteral("?%1").arg(i + 1);
    }
    SqlStatement q = db.prepare(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                    .arg(QLatin1String(table), columns.join(QStringLiteral(", ")),
                                         marks.join(QStringLiteral(", "))));
    bindValues(q, values);
    return q.exec();
}

int insertRow(SqlConnection& db, const char* table, const Values& values, const QString& tag)
{
    if (!insert(db, table, values))
        return fail(db, tag);
    return 1;
}

int insertKeyed(SqlConnection& db, const char* table, const Values& values, int key, const QString& tag,
                const QString& noKeyReason)
{
    if (key <= 0)
        return refuse(db, tag, noKeyReason);
    return insertRow(db, table, values, tag);
}

int updateByKey(SqlConnection& db, const char* table, const Values& values, const char* keyColumn, int key,
                const QString& tag, const QString& editTag)
{
    QStringList sets;
    for (std::size_t i = 0; i < values.size(); ++i)
        sets << QStringLiteral("%1 = ?%2").arg(QLatin1String(values[i].first)).arg(i + 1);
    SqlStatement q = db.prepare(QStringLiteral("UPDATE %1 SET %2 WHERE %3 = ?%4")
                                    .arg(QLatin1String(table), sets.join(QStringLiteral(", ")),
                                         QLatin1String(keyColumn))
                                    .arg(values.size() + 1));
    if (!q.isValid())
        return fail(db, editTag.isEmpty() ? tag : editTag);
    bindValues(q, values);
    q.bind(static_cast<int>(values.size()) + 1, key);
    if (!q.exec())
        return fail(db, tag);
    return db.changes() > 0 ? 1 : 0;
}

int fail(SqlConnection& db, const QString& tag)
{
    db.logError(tag);
    return 0;
}

int refuse(SqlConnection& db, const QString& tag, const QString& reason, int code)
{
    db.recordError(code, reason);
    db.logError(tag);
    return 0;
}

}  // namespace RowWriter
