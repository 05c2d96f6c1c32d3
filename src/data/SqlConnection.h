#pragma once
// A connection to the encrypted database file and its prepared statements. Every value reaches
// SQL as a bound parameter. The last error code and message stay with the connection and are
// read after the statement that set them.
#include <QByteArray>
#include <QString>
#include <QVariant>
#include <memory>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;
class SqlConnection;

// The column names of a statement's result, read from the engine once and kept with the
// prepared statement while the connection keeps it for reuse.
struct SqlColumnNames {
    std::vector<QString> names;
    std::vector<int> firstOf;  // for each column, the first column of the same name (ignoring case)
};

class SqlStatement {
public:
    SqlStatement() = default;
    SqlStatement(SqlConnection* connection, sqlite3_stmt* stmt, quint64 generation = 0, QByteArray sql = {},
                 std::shared_ptr<const SqlColumnNames> names = nullptr);
    SqlStatement(SqlStatement&& other) noexcept;
    SqlStatement& operator=(SqlStatement&& other) noexcept;
    SqlStatement(const SqlStatement&) = delete;
    SqlStatement& operator=(const SqlStatement&) = delete;
    ~SqlStatement();

    bool isValid() const { return stmt_ != nullptr; }

    // Parameters are numbered from 1, as the engine counts them.
    SqlStatement& bind(int index, int value);
    SqlStatement& bind(int index, qint64 value);
    SqlStatement& bind(int index, double value);
    SqlStatement& bind(int index, const QString& value);
    SqlStatement& bind(int index, const char* value);
    SqlStatement& bind(int index, const QByteArray& blob);  // a null QByteArray binds NULL
    SqlStatement& bindNull(int index);
    SqlStatement& bindVariant(int index, const QVariant& value);
    SqlStatement& bindNamed(const char* name, const QVariant& value);

    // Binds the values to ?1, ?2, ... in order.
    template <typename... Ts>
    SqlStatement& bindAll(const Ts&... values)
    {
        int i = 1;
        (bind(i++, values), ...);
        return *this;
    }

    // Steps once: true when a row is ready. False at the end or on an error (see failed()).
    bool next();
    // Runs to completion (insert, update, delete): true on success.
    bool exec();
    bool failed() const { return failed_; }
    void reset();

    int columnCount() const;
    QString columnName(int column) const;
    int columnIndex(const QString& name) const;  // -1 when absent; ignores case
    bool isNull(int column) const;
    int intAt(int column) const;
    qint64 int64At(int column) const;
    double doubleAt(int column) const;
    QString textAt(int column) const;
    QByteArray blobAt(int column) const;
    QVariant valueAt(int column) const;

    int intAt(const QString& name) const { return intAt(columnIndex(name)); }
    double doubleAt(const QString& name) const { return doubleAt(columnIndex(name)); }
    QString textAt(const QString& name) const { return textAt(columnIndex(name)); }
    QByteArray blobAt(const QString& name) const { return blobAt(columnIndex(name)); }

private:
    SqlConnection* conn_ = nullptr;
    sqlite3_stmt* stmt_ = nullptr;
    quint64 generation_ = 0;  // the connection's statement generation at prepare (0: never reused)
    QByteArray sql_;          // the text it was prepared from: the key of its reuse
    bool failed_ = false;
    bool done_ = false;  // stepped to the end: a further next() must not restart the query
    mutable std::shared_ptr<const SqlColumnNames> names_;  // read on the first search by name
    mutable int nextName_ = 0;                             // where the next search by name starts
    void checkBind(int rc);
    void release();
};

class SqlConnection {
public:
    SqlConnection() = default;
    ~SqlConnection();
    SqlConnection(const SqlConnection&) = delete;
    SqlConnection& operator=(const SqlConnection&) = delete;

    // Opens an existing file (or creates it when `create`), applies the key when given and
    // probes the schema, so a wrong key or a damaged file fails here. WAL mode and a busy
    // timeout are set on success.
    bool open(const QString& path, const QByteArray* key, bool create = false);
    void close();
    bool isOpen() const { return db_ != nullptr; }
    // Unique to each successful open in this process (0 before the first): what is kept about a
    // database beside a connection is told apart from what was kept about an earlier file.
    quint64 openSerial() const { return openSerial_; }
    QString path() const { return path_; }

    SqlStatement prepare(const QString& sql);
    // Runs statement text with no parameters (schema and pragmas only).
    bool execScript(const QString& sql);

    bool begin();
    bool commit();
    bool rollback();
    bool inTransaction() const;

    qint64 lastInsertRowId() const;
    int changes() const;

    int lastErrorCode() const { return errorCode_; }
    QString lastErrorMessage() const { return errorMessage_; }
    // "Database Error: " + code + two line ends + message, the program's form of a database error.
    QString errorText() const;
    // Logs errorText() under the tag; returns false so callers can `return conn.logError(tag)`.
    bool logError(const QString& tag) const;

    sqlite3* handle() const { return db_; }

    void recordError(int code, const QString& message);
    // The engine's last error; a damaged file ("malformed", "not a database") is reported to
    // DatabaseDamage with the text of the statement that met it.
    void recordEngineError(sqlite3_stmt* statement = nullptr);
    void clearError();

private:
    // Prepared statements are kept for reuse: a finished SqlStatement hands its statement back,
    // reset and unbound, and the next prepare of the same text takes it instead of compiling the
    // text again. A schema change on this connection (CREATE, DROP, ALTER) starts a new
    // generation, so statements compiled before it are never reused.
    struct IdleStatement {
        QByteArray sql;
        sqlite3_stmt* stmt;
        std::shared_ptr<const SqlColumnNames> names;
    };
    static constexpr size_t kIdleStatements = 128;
    void recycle(sqlite3_stmt* stmt, quint64 generation, QByteArray sql, std::shared_ptr<const SqlColumnNames> names);
    void dropIdleStatements();
    static bool changesSchema(const QByteArray& sql);
    bool runCached(const QString& sql);
    // Once the file is known damaged nothing more is written: true (and the error recorded) when the
    // statement would write or commit. A refused commit rolls the transaction back.
    bool refusesAfterDamage(sqlite3_stmt* stmt);
    bool refuseScriptAfterDamage(const QByteArray& script);
    void recordRefusedWrite(bool rollBack);

    sqlite3* db_ = nullptr;
    QString path_;
    int errorCode_ = 0;
    QString errorMessage_;
    int savepointDepth_ = 0;
    quint64 generation_ = 1;
    quint64 openSerial_ = 0;
    std::vector<IdleStatement> idle_;  // least recently used first
    friend class SqlTransaction;
    friend class SqlStatement;
};

// One user action that writes several rows: everything commits together or nothing does.
// A guard is for writing: the outermost one begins with BEGIN IMMEDIATE, so it takes the write
// lock at once and waits for another connection's writer within the busy timeout. (A deferred
// transaction that read first would fail without waiting when another connection committed before
// its first write.) Nested guards become savepoints inside the outer transaction. Reads need no
// guard: each statement reads the committed state.
class SqlTransaction {
public:
    explicit SqlTransaction(SqlConnection& connection);
    ~SqlTransaction();
    SqlTransaction(const SqlTransaction&) = delete;
    SqlTransaction& operator=(const SqlTransaction&) = delete;

    bool started() const { return started_; }
    bool commit();
    void rollback();

private:
    SqlConnection& conn_;
    QString name_;        // the savepoint's name; empty for the outermost level
    bool started_ = false;
    bool done_ = false;
};
