#include "data/RowWriter.h"

#include <QStringList>

namespace RowWriter {

namespace {
constexpr int kRefused = 19;  // the engine's code for a refused (constraint) write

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

int refuse(SqlConnection& db, const QString& tag, const QString& reason)
{
    db.recordError(kRefused, reason);
    db.logError(tag);
    return 0;
}

}  // namespace RowWriter
