#pragma once
// Writes one row given as named columns, the way the data layer's inserts and row updates do.
// Column and table names come from the caller's code, never from input; every value is bound.
#include "data/SqlConnection.h"

#include <QString>
#include <QVariant>
#include <utility>
#include <vector>

namespace RowWriter {

using Values = std::vector<std::pair<const char*, QVariant>>;

// INSERT of the named columns. False on a database error (left on the connection).
bool insert(SqlConnection& db, const char* table, const Values& values);

// UPDATE of the named columns of the rows whose key column equals `key`.
// 1 written, 0 when no row has the key (nothing logged), 0 on a database error (logged under tag;
// an error that stops the statement before it runs is logged under editTag when one is given).
int updateByKey(SqlConnection& db, const char* table, const Values& values, const char* keyColumn, int key,
                const QString& tag, const QString& editTag = QString());

// Logs the connection's error under the tag; returns 0.
int fail(SqlConnection& db, const QString& tag);

// Refuses a write before it reaches the database: records the reason on the connection, logs it
// under the tag in the program's error form and returns 0.
int refuse(SqlConnection& db, const QString& tag, const QString& reason);

}  // namespace RowWriter
