#include "data/SqlConnection.h"

#include "app/modGlobal.h"

#include <sqlite3.h>

namespace {

void foldFunction(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    if (argc != 1 || sqlite3_value_type(argv[0]) == SQLITE_NULL) {
        sqlite3_result_null(ctx);
        return;
    }
    const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(argv[0]));
    const QByteArray folded = modGlobal::foldCase(QString::fromUtf8(text)).toUtf8();
    sqlite3_result_text(ctx, folded.constData(), folded.size(), SQLITE_TRANSIENT);
}

}  // namespace

// ---------------------------------------------------------------------------------------------
SqlStatement::SqlStatement(SqlConnection* connection, sqlite3_stmt* stmt) : conn_(connection), stmt_(stmt) {}

SqlStatement::SqlStatement(SqlStatement&& other) noexcept
    : conn_(other.conn_), stmt_(other.stmt_), failed_(other.failed_), done_(other.done_)
{
    other.stmt_ = nullptr;
}

SqlStatement& SqlStatement::operator=(SqlStatement&& other) noexcept
{
    if (this != &other) {
        if (stmt_)
            sqlite3_finalize(stmt_);
        conn_ = other.conn_;
        stmt_ = other.stmt_;
        failed_ = other.failed_;
        done_ = other.done_;
        other.stmt_ = nullptr;
    }
    return *this;
}

SqlStatement::~SqlStatement()
{
    if (stmt_)
        sqlite3_finalize(stmt_);
}

void SqlStatement::checkBind(int rc)
{
    if (rc != SQLITE_OK && !failed_) {
        failed_ = true;
        if (conn_)
            conn_->recordEngineError();
    }
}

SqlStatement& SqlStatement::bind(int index, int value)
{
    if (stmt_)
        checkBind(sqlite3_bind_int(stmt_, index, value));
    return *this;
}

SqlStatement& SqlStatement::bind(int index, qint64 value)
{
    if (stmt_)
        checkBind(sqlite3_bind_int64(stmt_, index, value));
    return *this;
}

SqlStatement& SqlStatement::bind(int index, double value)
{
    if (stmt_)
        checkBind(sqlite3_bind_double(stmt_, index, value));
    return *this;
}

SqlStatement& SqlStatement::bind(int index, const QString& value)
{
    if (stmt_) {
        const QByteArray utf8 = value.toUtf8();
        checkBind(sqlite3_bind_text(stmt_, index, utf8.constData(), utf8.size(), SQLITE_TRANSIENT));
    }
    return *this;
}

SqlStatement& SqlStatement::bind(int index, const char* value)
{
    return bind(index, QString::fromUtf8(value));
}

SqlStatement& SqlStatement::bind(int index, const QByteArray& blob)
{
    if (stmt_) {
        if (blob.isNull())
            checkBind(sqlite3_bind_null(stmt_, index));
        else
            checkBind(sqlite3_bind_blob(stmt_, index, blob.constData(), blob.size(), SQLITE_TRANSIENT));
    }
    return *this;
}

SqlStatement& SqlStatement::bindNull(int index)
{
    if (stmt_)
        checkBind(sqlite3_bind_null(stmt_, index));
    return *this;
}

SqlStatement& SqlStatement::bindVariant(int index, const QVariant& value)
{
    if (!value.isValid() || value.isNull())
        return bindNull(index);
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::Bool:
        return bind(index, value.toInt());
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
        return bind(index, value.toLongLong());
    case QMetaType::Double:
    case QMetaType::Float:
        return bind(index, value.toDouble());
    case QMetaType::QByteArray:
        return bind(index, value.toByteArray());
    default:
        return bind(index, value.toString());
    }
}

SqlStatement& SqlStatement::bindNamed(const char* name, const QVariant& value)
{
    if (!stmt_)
        return *this;
    const int index = sqlite3_bind_parameter_index(stmt_, name);
    if (index == 0) {
        failed_ = true;
        if (conn_)
            conn_->recordError(SQLITE_RANGE, QStringLiteral("no parameter named %1").arg(QString::fromUtf8(name)));
        return *this;
    }
    return bindVariant(index, value);
}

bool SqlStatement::next()
{
    if (!stmt_ || failed_) {
        failed_ = true;
        return false;
    }
    if (done_)
        return false;
    const int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW)
        return true;
    done_ = true;
    if (rc != SQLITE_DONE) {
        failed_ = true;
        if (conn_)
            conn_->recordEngineError();
    }
    return false;
}

bool SqlStatement::exec()
{
    if (!stmt_ || failed_) {
        failed_ = true;
        return false;
    }
    if (done_)
        return true;
    int rc;
    while ((rc = sqlite3_step(stmt_)) == SQLITE_ROW) {
    }
    done_ = true;
    if (rc != SQLITE_DONE) {
        failed_ = true;
        if (conn_)
            conn_->recordEngineError();
        return false;
    }
    return true;
}

void SqlStatement::reset()
{
    if (stmt_) {
        sqlite3_reset(stmt_);
        sqlite3_clear_bindings(stmt_);
    }
    failed_ = false;
    done_ = false;
}

int SqlStatement::columnCount() const
{
    return stmt_ ? sqlite3_column_count(stmt_) : 0;
}

QString SqlStatement::columnName(int column) const
{
    return stmt_ ? QString::fromUtf8(sqlite3_column_name(stmt_, column)) : QString();
}

int SqlStatement::columnIndex(const QString& name) const
{
    const int n = columnCount();
    for (int i = 0; i < n; ++i)
        if (columnName(i).compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

bool SqlStatement::isNull(int column) const
{
    return !stmt_ || column < 0 || sqlite3_column_type(stmt_, column) == SQLITE_NULL;
}

int SqlStatement::intAt(int column) const
{
    return (stmt_ && column >= 0) ? sqlite3_column_int(stmt_, column) : 0;
}

qint64 SqlStatement::int64At(int column) const
{
    return (stmt_ && column >= 0) ? sqlite3_column_int64(stmt_, column) : 0;
}

double SqlStatement::doubleAt(int column) const
{
    return (stmt_ && column >= 0) ? sqlite3_column_double(stmt_, column) : 0.0;
}

QString SqlStatement::textAt(int column) const
{
    if (!stmt_ || column < 0)
        return QString();
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column));
    if (!text)
        return QString();
    return QString::fromUtf8(text, sqlite3_column_bytes(stmt_, column));
}

QByteArray SqlStatement::blobAt(int column) const
{
    if (!stmt_ || column < 0)
        return QByteArray();
    const void* data = sqlite3_column_blob(stmt_, column);
    const int size = sqlite3_column_bytes(stmt_, column);
    if (!data)
        return QByteArray();
    return QByteArray(static_cast<const char*>(data), size);
}

QVariant SqlStatement::valueAt(int column) const
{
    if (!stmt_ || column < 0)
        return QVariant();
    switch (sqlite3_column_type(stmt_, column)) {
    case SQLITE_INTEGER:
        return QVariant(int64At(column));
    case SQLITE_FLOAT:
        return QVariant(doubleAt(column));
    case SQLITE_BLOB:
        return QVariant(blobAt(column));
    case SQLITE_NULL:
        return QVariant();
    default:
        return QVariant(textAt(column));
    }
}

// ---------------------------------------------------------------------------------------------
SqlConnection::~SqlConnection()
{
    close();
}

bool SqlConnection::open(const QString& path, const QByteArray* key, bool create)
{
    close();
    clearError();
    path_ = path;
    const int flags = SQLITE_OPEN_READWRITE | (create ? SQLITE_OPEN_CREATE : 0);
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(path.toUtf8().constData(), &db, flags, nullptr);
    if (rc != SQLITE_OK) {
        recordError(db ? sqlite3_errcode(db) : rc, db ? QString::fromUtf8(sqlite3_errmsg(db)) : QString::fromUtf8(sqlite3_errstr(rc)));
        if (db)
            sqlite3_close_v2(db);
        return false;
    }
    db_ = db;
    if (key && !key->isEmpty()) {
        rc = sqlite3_key(db_, key->constData(), key->size());
        if (rc != SQLITE_OK) {
            recordEngineError();
            close();
            return false;
        }
    }
    // The probe: a wrong key or a file that is no database fails here, not at the first query.
    if (!execScript(QStringLiteral("SELECT count(*) FROM sqlite_master;"))) {
        const int code = errorCode_;
        const QString message = errorMessage_;
        close();
        recordError(code, message);
        return false;
    }
    sqlite3_busy_timeout(db_, 10000);
    execScript(QStringLiteral("PRAGMA journal_mode=WAL;"));
    execScript(QStringLiteral("PRAGMA foreign_keys=OFF;"));
    sqlite3_create_function(db_, "fold", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, foldFunction, nullptr, nullptr);
    clearError();
    return true;
}

void SqlConnection::close()
{
    if (db_) {
        sqlite3_close_v2(db_);
        db_ = nullptr;
    }
    savepointDepth_ = 0;
}

SqlStatement SqlConnection::prepare(const QString& sql)
{
    if (!db_) {
        recordError(SQLITE_MISUSE, QStringLiteral("database is not open"));
        return SqlStatement(this, nullptr);
    }
    sqlite3_stmt* stmt = nullptr;
    const QByteArray utf8 = sql.toUtf8();
    const int rc = sqlite3_prepare_v2(db_, utf8.constData(), utf8.size(), &stmt, nullptr);
    if (rc != SQLITE_OK) {
        recordEngineError();
        if (stmt)
            sqlite3_finalize(stmt);
        return SqlStatement(this, nullptr);
    }
    return SqlStatement(this, stmt);
}

bool SqlConnection::execScript(const QString& sql)
{
    if (!db_) {
        recordError(SQLITE_MISUSE, QStringLiteral("database is not open"));
        return false;
    }
    char* err = nullptr;
    const int rc = sqlite3_exec(db_, sql.toUtf8().constData(), nullptr, nullptr, &err);
    if (rc != SQLITE_OK) {
        recordError(sqlite3_errcode(db_), err ? QString::fromUtf8(err) : QString::fromUtf8(sqlite3_errmsg(db_)));
        sqlite3_free(err);
        return false;
    }
    return true;
}

bool SqlConnection::begin()
{
    return execScript(QStringLiteral("BEGIN IMMEDIATE;"));
}

bool SqlConnection::commit()
{
    return execScript(QStringLiteral("COMMIT;"));
}

bool SqlConnection::rollback()
{
    if (!inTransaction())
        return true;
    return execScript(QStringLiteral("ROLLBACK;"));
}

bool SqlConnection::inTransaction() const
{
    return db_ && sqlite3_get_autocommit(db_) == 0;
}

qint64 SqlConnection::lastInsertRowId() const
{
    return db_ ? sqlite3_last_insert_rowid(db_) : 0;
}

int SqlConnection::changes() const
{
    return db_ ? sqlite3_changes(db_) : 0;
}

QString SqlConnection::errorText() const
{
    return QStringLiteral("Database Error: ") + QString::number(errorCode_) + QStringLiteral("\n\n") + errorMessage_;
}

bool SqlConnection::logError(const QString& tag) const
{
    modGlobal::WriteLog(tag, errorText());
    return false;
}

void SqlConnection::recordError(int code, const QString& message)
{
    errorCode_ = code;
    errorMessage_ = message;
}

void SqlConnection::recordEngineError()
{
    if (db_)
        recordError(sqlite3_extended_errcode(db_) & 0xff, QString::fromUtf8(sqlite3_errmsg(db_)));
}

void SqlConnection::clearError()
{
    errorCode_ = 0;
    errorMessage_.clear();
}

// ---------------------------------------------------------------------------------------------
SqlTransaction::SqlTransaction(SqlConnection& connection) : conn_(connection)
{
    name_ = QStringLiteral("tx%1").arg(conn_.savepointDepth_ + 1);
    // A savepoint outside a transaction starts one; inside, it nests.
    started_ = conn_.execScript(QStringLiteral("SAVEPOINT ") + name_ + QLatin1Char(';'));
    if (started_)
        ++conn_.savepointDepth_;
    else
        done_ = true;
}

SqlTransaction::~SqlTransaction()
{
    if (!done_)
        rollback();
}

bool SqlTransaction::commit()
{
    if (done_)
        return false;
    if (!conn_.execScript(QStringLiteral("RELEASE ") + name_ + QLatin1Char(';'))) {
        const int code = conn_.lastErrorCode();
        const QString message = conn_.lastErrorMessage();
        rollback();
        conn_.recordError(code, message);  // keep the commit's error, not the rollback's
        return false;
    }
    done_ = true;
    --conn_.savepointDepth_;
    return true;
}

void SqlTransaction::rollback()
{
    if (done_)
        return;
    const int code = conn_.lastErrorCode();
    const QString message = conn_.lastErrorMessage();
    conn_.execScript(QStringLiteral("ROLLBACK TO ") + name_ + QLatin1Char(';'));
    conn_.execScript(QStringLiteral("RELEASE ") + name_ + QLatin1Char(';'));
    conn_.recordError(code, message);
    done_ = true;
    --conn_.savepointDepth_;
}
