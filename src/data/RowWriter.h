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

// INSERT of the named columns: 1 written, 0 after a database error (logged under the tag).
int insertRow(SqlConnection& db, const char* table, const Values& values, const QString& tag);

// INSERT of a row under a key that a next-id function gave. A key of 0 or less comes from a failed
// lookup: such a row is never stored, the write is refused with `noKeyReason` (see refuse()).
// 1 written, 0 refused or failed (logged under the tag).
int insertKeyed(SqlConnection& db, const char* table, const Values& values, int key, const QString& tag,
                const QString& noKeyReason);

// UPDATE of the named columns of the rows whose key column equals `key`.
// 1 written, 0 when no row has the key (nothing logged), 0 on a database error (logged under tag;
// an error that stops the statement before it runs is logged under editTag when one is given).
int updateByKey(SqlConnection& db, const char* table, const Values& values, const char* keyColumn, int key,
                const QString& tag, const QString& editTag = QString());

// Logs the connection's error under the tag; returns 0.
int fail(SqlConnection& db, const QString& tag);

// The engine's code for a refused (constraint) write, which refuse() records by default.
constexpr int kRefusedCode = 19;

// Refuses a write before it reaches the database: records the reason (with the code) on the
// connection, logs it under the tag in the program's error form and returns 0.
int refuse(SqlConnection& db, const QString& tag, const QString& reason, int code = kRefusedCode);

}  // namespace RowWriter
