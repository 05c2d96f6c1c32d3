#pragma once
// Steps the booking and purchase-order rows share: next document keys, counts and statements that
// log their failures under the caller's tag (with the statement's text when the caller's log form
// asks for it).
#include "data/SqlConnection.h"

#include <QString>
#include <QVariantList>

namespace modDBE::docrows {

// Whether a failure also logs the statement's text as a second line under tag + " SQL: ".
enum class StatementLine { No, Yes };

// 1000 for an empty table, else one above the highest key; 0 after a database error (logged).
int nextKey(const char* table, const char* keyColumn, const QString& tag);

// Runs a count ("select count(*) as counter ..."): the count, or -1 after a database error (logged).
qint64 count(const QString& sql, const QVariantList& values, const QString& tag,
             StatementLine statement = StatementLine::No);

// Runs a statement that returns no rows. False after a database error (logged). `changed` gets the
// number of rows the statement changed.
bool run(const QString& sql, const QVariantList& values, const QString& tag,
         StatementLine statement = StatementLine::No, int* changed = nullptr);

// Binds the values to ?1, ?2, ... in order.
void bindValues(SqlStatement& q, const QVariantList& values);

// The prefix-less number of a code such as "ITE1005" or "CUC7": the text after its first three
// characters read as a leading number (0 when there are no digits).
int numberAfterPrefix(const QString& code);
// A text's leading number as an integer (0 when there are no digits or it is out of range).
int wholeNumber(const QString& text);

// The stored date-time text read back as seconds; a missing or unreadable one is 0.
double secondsOf(const QString& sqlDateTime);

}  // namespace modDBE::docrows
