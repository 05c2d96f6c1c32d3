#include "data/SqlConnection.h"

#include "app/PrivateFile.h"
#include "app/modGlobal.h"
#include "data/DatabaseDamage.h"

#include <QHash>

#include <atomic>

#include <sqlite3.h>

namespace {

std::atomic<quint64> g_openSerial{0};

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

// money(x): x rounded to cents by modGlobal::roundMoney, so a statement adding to a stored amount
// keeps it to the cent in one write.
void moneyFunction(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    if (argc != 1 || sqlite3_value_type(argv[0]) == SQLITE_NULL) {
        sqlite3_result_null(ctx);
        return;
    }
    sqlite3_result_double(ctx, modGlobal::roundMoney(sqlite3_value_double(argv[0])));
}

// COMMIT and END count as writes: they would make the transaction's writes reach the file.
bool endsTransaction(const char* sql)
{
    if (!sql)
        return false;
    while (*sql && QChar::isSpace(uchar(*sql)))
        ++sql;
    const QByteArray word = QByteArray(sql, int(qstrnlen(sql, 6))).toUpper();
    return word.startsWith("COMMIT") || (word.startsWith("END") && (word.size() == 3 || !QChar::isLetterOrNumber(uchar(word[3]))));
}

}  // namespace

// ---------------------------------------------------------------------------------------------
SqlStatement::SqlStatement(SqlConnection* connection, sqlite3_stmt* stmt, quint64 generation, QByteArray sql,
                           std::shared_ptr<const SqlColumnNames> names)
    : conn_(connection), stmt_(stmt), generation_(generation), sql_(std::move(sql)), names_(std::move(names))
{
}

SqlStatement::SqlStatement(SqlStatement&& other) noexcept
    : conn_(other.conn_), stmt_(other.stmt_), generation_(other.generation_), sql_(std::move(other.sql_)),
      failed_(other.failed_),
      done_(other.done_), names_(std::move(other.names_)), nextName_(other.nextName_)
{
    other.stmt_ = nullptr;
}

SqlStatement& SqlStatement::operator=(SqlStatement&& other) noexcept
{
    if (this != &other) {
        release();
        conn_ = other.conn_;
        stmt_ = other.stmt_;
        generation_ = other.generation_;
        sql_ = std::move(other.sql_);
        failed_ = other.failed_;
        done_ = other.done_;
        names_ = std::move(other.names_);
        nextName_ = other.nextName_;
        other.stmt_ = nullptr;
    }
    return *this;
}

SqlStatement::~SqlStatement()
{
    release();
}

void SqlStatement::release()
{
    if (!stmt_)
        return;
    if (conn_ && generation_ != 0)
        conn_->recycle(stmt_, generation_, std::move(sql_), std::move(names_));
    else
        sqlite3_finalize(stmt_);
    stmt_ = nullptr;
}

void SqlStatement::checkBind(int rc)
{
    if (rc != SQLITE_OK && !failed_) {
        failed_ = true;
        if (conn_)
            conn_->recordEngineError(stmt_);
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
    if (conn_ && conn_->refusesAfterDamage(stmt_)) {
        failed_ = done_ = true;
        return false;
    }
    const int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW)
        return true;
    done_ = true;
    if (rc != SQLITE_DONE) {
        failed_ = true;
        if (conn_)
            conn_->recordEngineError(stmt_);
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
    if (conn_ && conn_->refusesAfterDamage(stmt_)) {
        failed_ = done_ = true;
        return false;
    }
    int rc;
    while ((rc = sqlite3_step(stmt_)) == SQLITE_ROW) {
    }
    done_ = true;
    if (rc != SQLITE_DONE) {
        failed_ = true;
        if (conn_)
            conn_->recordEngineError(stmt_);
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
    // Readers take many columns by name, mostly in the statement's own order: the names are read
    // from the engine once per prepared statement, and a search starts after the column found last.
    const int n = columnCount();
    if (!names_ || int(names_->names.size()) != n) {
        auto names = std::make_shared<SqlColumnNames>();
        names->names.reserve(size_t(n));
        names->firstOf.reserve(size_t(n));
        QHash<QString, int> first;
        for (int i = 0; i < n; ++i) {
            names->names.push_back(columnName(i));
            const QString lower = names->names.back().toLower();
            const auto earlier = first.constFind(lower);
            if (earlier == first.cend()) {
                first.insert(lower, i);
                names->firstOf.push_back(i);
            } else {
                names->firstOf.push_back(*earlier);
            }
        }
        names_ = std::move(names);
        nextName_ = 0;
    }
    for (int k = 0; k < n; ++k) {
        const int i = (nextName_ + k) % n;
        const QString& candidate = names_->names[size_t(i)];
        if (candidate.size() == name.size() && candidate.compare(name, Qt::CaseInsensitive) == 0) {
            nextName_ = (i + 1) % n;
            return names_->firstOf[size_t(i)];  // a later column of the same name never shadows the first
        }
    }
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
    // A new database is the owner's alone; its journal, WAL and SHM files take its mode.
    if (create && !path.isEmpty() && !path.startsWith(QLatin1Char(':')))
        PrivateFile::createEmpty(path);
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
    sqlite3_create_function(db_, "money", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, moneyFunction, nullptr, nullptr);
    openSerial_ = ++g_openSerial;
    clearError();
    return true;
}

void SqlConnection::close()
{
    dropIdleStatements();
    ++generation_;  // statements still out are finalized when they come back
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
    const QByteArray utf8 = sql.toUtf8();
    const bool schemaChange = changesSchema(utf8);
    if (schemaChange) {
        dropIdleStatements();
        ++generation_;
    }
    for (auto it = idle_.rbegin(); it != idle_.rend(); ++it) {
        if (it->sql == utf8) {
            sqlite3_stmt* stmt = it->stmt;
            std::shared_ptr<const SqlColumnNames> names = std::move(it->names);
            idle_.erase(std::next(it).base());
            return SqlStatement(this, stmt, generation_, utf8, std::move(names));
        }
    }
    sqlite3_stmt* stmt = nullptr;
    const int rc = sqlite3_prepare_v2(db_, utf8.constData(), utf8.size(), &stmt, nullptr);
    if (rc != SQLITE_OK) {
        recordEngineError();
        DatabaseDamage::note(errorCode_, errorMessage_, sql);
        if (stmt)
            sqlite3_finalize(stmt);
        return SqlStatement(this, nullptr);
    }
    // A schema change is compiled once and finalized after its one run.
    return SqlStatement(this, stmt, schemaChange ? 0 : generation_, utf8);
}

void SqlConnection::recycle(sqlite3_stmt* stmt, quint64 generation, QByteArray sql,
                            std::shared_ptr<const SqlColumnNames> names)
{
    if (!db_ || generation != generation_ || sqlite3_db_handle(stmt) != db_) {
        sqlite3_finalize(stmt);
        return;
    }
    sqlite3_reset(stmt);  // ends its read, so an idle statement holds no snapshot of the file
    sqlite3_clear_bindings(stmt);
    idle_.push_back(IdleStatement{std::move(sql), stmt, std::move(names)});
    if (idle_.size() > kIdleStatements) {
        sqlite3_finalize(idle_.front().stmt);
        idle_.erase(idle_.begin());
    }
}

void SqlConnection::dropIdleStatements()
{
    for (const IdleStatement& s : idle_)
        sqlite3_finalize(s.stmt);
    idle_.clear();
}

bool SqlConnection::changesSchema(const QByteArray& sql)
{
    // Statement texts are the program's own; a schema change starts with one of these words.
    int i = 0;
    while (i < sql.size() && QChar::isSpace(uchar(sql[i])))
        ++i;
    const QByteArray word = sql.mid(i, 6).toUpper();
    return word.startsWith("CREATE") || word.startsWith("DROP") || word.startsWith("ALTER");
}

bool SqlConnection::execScript(const QString& sql)
{
    if (!db_) {
        recordError(SQLITE_MISUSE, QStringLiteral("database is not open"));
        return false;
    }
    const QByteArray utf8 = sql.toUtf8();
    // A script may hold several statements; any schema change among them retires the kept ones.
    const QByteArray upper = utf8.toUpper();
    if (upper.contains("CREATE") || upper.contains("DROP") || upper.contains("ALTER")) {
        dropIdleStatements();
        ++generation_;
    }
    if (refuseScriptAfterDamage(utf8))
        return false;
    char* err = nullptr;
    const int rc = sqlite3_exec(db_, utf8.constData(), nullptr, nullptr, &err);
    if (rc != SQLITE_OK) {
        recordError(sqlite3_errcode(db_), err ? QString::fromUtf8(err) : QString::fromUtf8(sqlite3_errmsg(db_)));
        sqlite3_free(err);
        DatabaseDamage::note(errorCode_, errorMessage_, sql);
        return false;
    }
    return true;
}

bool SqlConnection::refusesAfterDamage(sqlite3_stmt* stmt)
{
    if (!DatabaseDamage::found())
        return false;
    const bool commits = endsTransaction(sqlite3_sql(stmt));
    if (sqlite3_stmt_readonly(stmt) && !commits)
        return false;
    recordRefusedWrite(commits);
    return true;
}

bool SqlConnection::refuseScriptAfterDamage(const QByteArray& script)
{
    if (!DatabaseDamage::found())
        return false;
    // Looked at one statement at a time, before any of them runs.
    const char* tail = script.constData();
    const char* const end = tail + script.size();
    while (tail < end) {
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(db_, tail, int(end - tail), &stmt, &tail) != SQLITE_OK) {
            recordEngineError();
            return true;
        }
        if (!stmt)
            continue;  // only blanks or a comment were left
        const bool refused = refusesAfterDamage(stmt);
        sqlite3_finalize(stmt);
        if (refused)
            return true;
    }
    return false;
}

void SqlConnection::recordRefusedWrite(bool rollBack)
{
    if (rollBack && inTransaction())
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    recordError(DatabaseDamage::code(),
                DatabaseDamage::message() + QStringLiteral("; nothing more is written to the file"));
}

bool SqlConnection::runCached(const QString& sql)
{
    // Savepoint commands run on every transaction: compiled once, like any other statement.
    SqlStatement q = prepare(sql);
    return q.isValid() && q.exec();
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

void SqlConnection::recordEngineError(sqlite3_stmt* statement)
{
    if (!db_)
        return;
    recordError(sqlite3_extended_errcode(db_) & 0xff, QString::fromUtf8(sqlite3_errmsg(db_)));
    if (statement && DatabaseDamage::isDamageCode(errorCode_))
        DatabaseDamage::note(errorCode_, errorMessage_, QString::fromUtf8(sqlite3_sql(statement)));
}

void SqlConnection::clearError()
{
    errorCode_ = 0;
    errorMessage_.clear();
}

// ---------------------------------------------------------------------------------------------
SqlTransaction::SqlTransaction(SqlConnection& connection) : conn_(connection)
{
    if (DatabaseDamage::found()) {
        conn_.recordRefusedWrite(false);
        done_ = true;
        return;
    }
    if (conn_.isOpen() && !conn_.inTransaction()) {
        started_ = conn_.runCached(QStringLiteral("BEGIN IMMEDIATE"));
    } else {
        name_ = QStringLiteral("tx%1").arg(conn_.savepointDepth_ + 1);
        started_ = conn_.runCached(QStringLiteral("SAVEPOINT ") + name_);
    }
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
    if (DatabaseDamage::found()) {
        rollback();
        conn_.recordRefusedWrite(false);
        return false;
    }
    if (!conn_.runCached(name_.isEmpty() ? QStringLiteral("COMMIT") : QStringLiteral("RELEASE ") + name_)) {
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
    if (name_.isEmpty()) {
        // Some errors end the transaction in the engine already; there is nothing left to undo then.
        if (conn_.inTransaction())
            conn_.runCached(QStringLiteral("ROLLBACK"));
    } else {
        conn_.runCached(QStringLiteral("ROLLBACK TO ") + name_);
        conn_.runCached(QStringLiteral("RELEASE ") + name_);
    }
    conn_.recordError(code, message);
    done_ = true;
    --conn_.savepointDepth_;
}
