#include "data/Schema.h"

#include "app/modGlobal.h"

#include <QSet>

namespace Schema {

const Table* findTable(const QString& name)
{
    for (const Table& t : tables())
        if (name.compare(QLatin1String(t.name), Qt::CaseInsensitive) == 0)
            return &t;
    return nullptr;
}

const Column* findColumn(const Table& table, const QString& name)
{
    for (const Column& c : table.columns)
        if (name.compare(QLatin1String(c.name), Qt::CaseInsensitive) == 0)
            return &c;
    return nullptr;
}

static QString columnSql(const Column& c)
{
    QString sql = QStringLiteral("\"%1\" %2").arg(QLatin1String(c.name), QLatin1String(c.type));
    if (c.constraint && *c.constraint)
        sql += QLatin1Char(' ') + QLatin1String(c.constraint);
    return sql;
}

QString createTableSql(const Table& table, int version)
{
    QStringList cols;
    for (const Column& c : table.columns)
        if (c.since <= version)
            cols << columnSql(c);
    return QStringLiteral("CREATE TABLE \"%1\" (%2);").arg(QLatin1String(table.name), cols.join(QStringLiteral(", ")));
}

// The column names of an index ("col DESC" and "col COLLATE NOCASE" give "col").
static QStringList indexColumnNames(const Index& index)
{
    QStringList names;
    for (const QString& raw : QString::fromLatin1(index.columns).split(QLatin1Char(','))) {
        QString name = raw.trimmed().section(QLatin1Char(' '), 0, 0);
        name.remove(QLatin1Char('"'));
        names << name;
    }
    return names;
}

static bool indexCoversOnly(const Table& table, const Index& index, int version)
{
    if (index.since > version)
        return false;
    for (const QString& name : indexColumnNames(index)) {
        const Column* c = findColumn(table, name);
        if (!c || c->since > version)
            return false;
    }
    return true;
}

static QString indexSql(const Table& table, const Index& index)
{
    return QStringLiteral("CREATE %1INDEX IF NOT EXISTS \"%2\" ON \"%3\" (%4);")
        .arg(index.unique ? QStringLiteral("UNIQUE ") : QString(), QLatin1String(index.name),
             QLatin1String(table.name), QLatin1String(index.columns));
}

QStringList createIndexSqls(const Table& table, int version)
{
    QStringList out;
    for (const Index& i : table.indexes)
        if (indexCoversOnly(table, i, version))
            out << indexSql(table, i);
    return out;
}

QString addColumnSql(const Table& table, const Column& column)
{
    return QStringLiteral("ALTER TABLE \"%1\" ADD COLUMN %2;").arg(QLatin1String(table.name), columnSql(column));
}

bool tableExists(SqlConnection& db, const QString& table)
{
    SqlStatement q = db.prepare(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'table' AND lower(name) = lower(?1)"));
    q.bind(1, table);
    return q.next() && q.intAt(0) > 0;
}

bool columnExists(SqlConnection& db, const QString& table, const QString& column)
{
    const Table* t = findTable(table);
    if (!t || !tableExists(db, table))
        return false;
    // The table name comes from the declaration, never from input.
    SqlStatement q = db.prepare(QStringLiteral("PRAGMA table_info(\"%1\")").arg(QLatin1String(t->name)));
    while (q.next())
        if (q.textAt(1).compare(column, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

bool ensureTable(SqlConnection& db, const QString& table, int version)
{
    const Table* t = findTable(table);
    if (!t) {
        db.recordError(1, QStringLiteral("no such table in the schema: %1").arg(table));
        return false;
    }
    if (!tableExists(db, table) && !db.execScript(createTableSql(*t, version)))
        return false;
    for (const QString& sql : createIndexSqls(*t, version))
        if (!db.execScript(sql))
            return false;
    return true;
}

bool ensureColumn(SqlConnection& db, const QString& table, const QString& column)
{
    const Table* t = findTable(table);
    const Column* c = t ? findColumn(*t, column) : nullptr;
    if (!c) {
        db.recordError(1, QStringLiteral("no such column in the schema: %1.%2").arg(table, column));
        return false;
    }
    if (!columnExists(db, table, column) && !db.execScript(addColumnSql(*t, *c)))
        return false;
    for (const QString& sql : createIndexSqls(*t, 1000))
        if (!db.execScript(sql))
            return false;
    return true;
}

// The live database's columns of a table, folded for comparison; read once per table.
static QSet<QString> liveColumns(SqlConnection& db, const Table& table)
{
    QSet<QString> names;
    // The table name comes from the declaration, never from input.
    SqlStatement q = db.prepare(QStringLiteral("PRAGMA table_info(\"%1\")").arg(QLatin1String(table.name)));
    while (q.next())
        names.insert(q.textAt(1).toLower());
    return names;
}

// The names of the indexes the live database has, folded for comparison.
// False on a database error.
static bool liveIndexes(SqlConnection& db, QSet<QString>& names)
{
    SqlStatement q = db.prepare(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'index'"));
    if (!q.isValid())
        return false;
    while (q.next())
        names.insert(q.textAt(0).toLower());
    return !q.failed();
}

// The statements that complete the log of item name changes on a database with item_master: its
// table and its triggers, each only when missing. False on a database error.
static bool missingItemNameChanges(SqlConnection& db, QStringList& missing)
{
    if (!tableExists(db, QStringLiteral("item_master")))
        return true;
    const Table* changes = findTable(QStringLiteral("item_name_changes"));
    if (!tableExists(db, QLatin1String(changes->name)))
        missing << createTableSql(*changes, 1000);
    QSet<QString> present;
    SqlStatement q = db.prepare(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'trigger'"));
    while (q.next())
        present.insert(q.textAt(0).toLower());
    if (q.failed())
        return false;
    for (const Trigger& t : itemNameChangeTriggers())
        if (!present.contains(QString::fromLatin1(t.name).toLower()))
            missing << QLatin1String(t.sql);
    return true;
}

bool ensureIndexes(SqlConnection& db)
{
    // Read first: a database that has every declared index is left alone, no write transaction is
    // opened and nothing is committed.
    QSet<QString> present;
    if (!liveIndexes(db, present))
        return false;
    QStringList missing;
    for (const Table& t : tables()) {
        bool anyMissing = false;
        for (const Index& index : t.indexes)
            anyMissing = anyMissing || !present.contains(QString::fromLatin1(index.name).toLower());
        if (!anyMissing)
            continue;
        const QSet<QString> columns = liveColumns(db, t);  // empty when the table does not exist
        if (columns.isEmpty())
            continue;
        for (const Index& index : t.indexes) {
            if (present.contains(QString::fromLatin1(index.name).toLower()))
                continue;
            bool columnsPresent = true;
            for (const QString& name : indexColumnNames(index))
                columnsPresent = columnsPresent && columns.contains(name.toLower());
            if (columnsPresent)
                missing << indexSql(t, index);
        }
    }
    if (!missingItemNameChanges(db, missing))
        return false;
    if (missing.isEmpty())
        return true;
    SqlTransaction tx(db);
    if (!tx.started())
        return false;
    for (const QString& sql : missing)
        if (!db.execScript(sql))
            return false;
    return tx.commit();
}

bool createAll(SqlConnection& db, int version)
{
    SqlTransaction tx(db);
    if (!tx.started())
        return false;
    for (const Table& t : tables()) {
        if (t.since > version)
            continue;
        if (!db.execScript(createTableSql(t, version)))
            return false;
        for (const QString& sql : createIndexSqls(t, version))
            if (!db.execScript(sql))
                return false;
    }
    for (const Trigger& t : itemNameChangeTriggers())
        if (!db.execScript(QLatin1String(t.sql)))
            return false;
    if (!writeVersionRow(db, version))
        return false;
    return tx.commit();
}

}  // namespace Schema
