#pragma once
// Small helpers shared by the data-layer files: count queries, and the text of a statement with
// its bound values for the " SQL: " log lines (log text only, never run).
#include "data/SqlConnection.h"

#include <QString>
#include <QVariant>
#include <QVariantList>

namespace DbeSupport {

// Runs a count query (one column "counter"): the count, or -1 after a database error, which the
// caller logs under its own tag.
template <typename... Ts>
qint64 countOf(SqlConnection& db, const QString& sql, const Ts&... values)
{
    SqlStatement q = db.prepare(sql);
    if (!q.isValid())
        return -1;
    if constexpr (sizeof...(Ts) > 0)
        q.bindAll(values...);
    if (q.next())
        return q.int64At(0);
    return -1;
}

// The statement with ?1, ?2, ... replaced by the values: numbers as plain text, texts in quotes.
QString statementWithValues(const QString& sql, const QVariantList& values);

}  // namespace DbeSupport
