#pragma once
// Small helpers shared by the data-layer files: next keys, counts, count-then-read, statements
// that log their failures under the caller's tag (with the statement's text when the caller's log
// form asks for it), and the text of a statement with its bound values for the " SQL: " log lines
// (log text only, never run). Table and column names come from the callers' code, never from input.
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

// Whether a failure also logs the statement's text as a second line under tag + " SQL: ".
enum class StatementLine { No, Yes };

// What a next key is when the table was emptied between the count and the read of the highest key.
// The key is read by one statement now (max() of the key), so there is no such moment and both
// give 1000 for an empty table; the argument stays for the callers that name it.
enum class WhenEmptied {
    Fails,     // 0, logged as a database error
    StartOver  // 1000, as for an empty table
};

// The next key of a table: 1000 for an empty table, else one above the highest key; 0 after a
// database error (logged under the tag). One statement that reads the end of the key's index.
int nextKey(const char* table, const char* keyColumn, const QString& tag, WhenEmptied emptied = WhenEmptied::Fails);

// Runs a count ("select count(*) as counter ..."): the count, or -1 after a database error (logged).
qint64 count(const QString& sql, const QVariantList& values, const QString& tag,
             StatementLine statement = StatementLine::No);

// Reads the first column of sql's first row (the id bound to ?1): 1 read (value set), 0 no row,
// -1 database error (logged under the tag).
int readValue(const QString& sql, int id, const QString& tag, QVariant& value);

// Counts the rows of an id (countSql), then reads the first column of readSql's first row (both
// take the id as ?1). 1 read (value set), 0 no such row, -1 database error (logged under the tag).
int readCounted(const QString& countSql, const QString& readSql, int id, const QString& tag, QVariant& value);

// The count-then-write of an update: counts the rows of the key (countSql, the key as ?1), then
// runs updateSql with the values. 1 written, 0 no such row (nothing run), -1 database error
// (logged under the tag; each statement's failure with its statement line when asked).
int updateCounted(const QString& countSql, const QVariant& key, const QString& updateSql, const QVariantList& values,
                  const QString& tag, StatementLine countLine = StatementLine::Yes,
                  StatementLine updateLine = StatementLine::No);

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

}  // namespace DbeSupport
