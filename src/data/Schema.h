#pragma once
// The database schema, declared once as data: each table with its typed columns, the schema
// version that added each table and column, and its indexes. The database-creation tool (at any
// version) and the schema upgrade's "does it exist already" checks read this same declaration.
#include "data/SqlConnection.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace Schema {

// Declared column types.
inline constexpr const char* INTEGER = "INTEGER";  // ids, flags, counts
inline constexpr const char* REAL = "REAL";        // money, quantities, rates
inline constexpr const char* TEXT = "TEXT";        // texts and date-times
inline constexpr const char* BLOB = "BLOB";        // pictures

struct Column {
    const char* name;
    const char* type;
    int since = 1;               // database version that added the column
    const char* constraint = "";  // e.g. "PRIMARY KEY", "DEFAULT 0"
};

struct Index {
    const char* name;
    const char* columns;  // "col" or "col1, col2"
    bool unique = false;
    int since = 1;
};

struct Table {
    const char* name;
    int since;  // database version that added the table
    std::vector<Column> columns;
    std::vector<Index> indexes;
};

// Every table of the system.
const std::vector<Table>& tables();
const Table* findTable(const QString& name);                       // ignores case
const Column* findColumn(const Table& table, const QString& name);  // ignores case

// Statement text built from the declaration only (never from input).
QString createTableSql(const Table& table, int version);
QStringList createIndexSqls(const Table& table, int version);
QString addColumnSql(const Table& table, const Column& column);

// What the live database has.
bool tableExists(SqlConnection& db, const QString& table);
bool columnExists(SqlConnection& db, const QString& table, const QString& column);

// Creates the declared table (as of `version`) and its indexes when it does not exist yet.
bool ensureTable(SqlConnection& db, const QString& table, int version);
// Adds the declared column (with its table's indexes on it) when it is missing.
bool ensureColumn(SqlConnection& db, const QString& table, const QString& column);

// The triggers on item_master that write the recent changes to the item names into
// item_name_changes.
struct Trigger {
    const char* name;
    const char* sql;  // CREATE TRIGGER IF NOT EXISTS ...
};
const std::vector<Trigger>& itemNameChangeTriggers();

// Creates every declared index that is missing on the tables and columns the database has, so a
// database made before an index was declared gets it too, and the log of item name changes
// (table, triggers) where item_master has none. One transaction; false on an error.
bool ensureIndexes(SqlConnection& db);

// Creates every table of `version` with its indexes and the version row, in one transaction.
bool createAll(SqlConnection& db, int version);

// Writes the schema version row that a database of `version` holds.
bool writeVersionRow(SqlConnection& db, int version);

}  // namespace Schema
