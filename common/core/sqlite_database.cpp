#include "sqlite_database.h"

#include <sqlite3.h>

#include <cerrno>

namespace {

SqliteCause CauseOf(int code, int systemError)
{
    const bool noSpace = systemError == ENOSPC || systemError == EDQUOT;
    switch (code & 0xff) {
    case SQLITE_FULL:
        return SqliteCause::DiskFull;
    case SQLITE_IOERR:
        return noSpace ? SqliteCause::DiskFull : SqliteCause::DiskError;
    case SQLITE_CANTOPEN:
        return noSpace ? SqliteCause::DiskFull : SqliteCause::Other;
    case SQLITE_READONLY:
    case SQLITE_PERM:
        return SqliteCause::NoWriteAccess;
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return SqliteCause::Busy;
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
        return SqliteCause::Damaged;
    default:
        return SqliteCause::Other;
    }
}

} // namespace

SqliteDatabase::~SqliteDatabase()
{
    close();
}

bool SqliteDatabase::open(const QString& path, bool createFile)
{
    close();
    openError_.clear();
    openErrorCode_ = 0;
    openSystemError_ = 0;
    const int flags = SQLITE_OPEN_READWRITE | (createFile ? SQLITE_OPEN_CREATE : 0);
    const int result = sqlite3_open_v2(path.toUtf8().constData(), &db_, flags, nullptr);
    if (result != SQLITE_OK) {
        // The failed handle still carries the reason; keep it, then let the handle go.
        openErrorCode_ = db_ != nullptr ? sqlite3_extended_errcode(db_) : result;
        openSystemError_ = db_ != nullptr ? sqlite3_system_errno(db_) : 0;
        openError_ = db_ != nullptr ? QString::fromUtf8(sqlite3_errmsg(db_))
                                    : QString::fromUtf8(sqlite3_errstr(result));
        sqlite3_close_v2(db_);
        db_ = nullptr;
        return false;
    }
    sqlite3_extended_result_codes(db_, 1);
    return true;
}

void SqliteDatabase::close()
{
    for (const auto& entry : statements_)
        sqlite3_finalize(entry.second);
    statements_.clear();
    if (db_ != nullptr) {
        sqlite3_close_v2(db_);
        db_ = nullptr;
    }
}

void SqliteDatabase::setBusyTimeout(int milliseconds)
{
    if (db_ != nullptr)
        sqlite3_busy_timeout(db_, milliseconds);
}

bool SqliteDatabase::execute(const char* sql)
{
    return db_ != nullptr && sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

SqliteDatabase::Query SqliteDatabase::query(const char* sql)
{
    if (db_ == nullptr)
        return Query(nullptr);
    const std::string_view key(sql);
    const auto found = statements_.find(key);
    if (found != statements_.end())
        return Query(found->second);
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr)
        != SQLITE_OK) {
        sqlite3_finalize(statement);
        return Query(nullptr);
    }
    statements_.emplace(key, statement);
    return Query(statement);
}

QString SqliteDatabase::errorMessage() const
{
    if (db_ == nullptr)
        return openError_.isEmpty() ? QStringLiteral("the database is not open") : openError_;
    return QString::fromUtf8(sqlite3_errmsg(db_));
}

int SqliteDatabase::errorCode() const
{
    return db_ != nullptr ? sqlite3_extended_errcode(db_) : openErrorCode_;
}

SqliteCause SqliteDatabase::failureCause() const
{
    if (db_ == nullptr)
        return CauseOf(openErrorCode_, openSystemError_);
    return CauseOf(sqlite3_extended_errcode(db_), sqlite3_system_errno(db_));
}

qint64 SqliteDatabase::lastInsertId() const
{
    return db_ != nullptr ? sqlite3_last_insert_rowid(db_) : 0;
}

int SqliteDatabase::changes() const
{
    return db_ != nullptr ? sqlite3_changes(db_) : 0;
}

SqliteDatabase::Transaction::Transaction(SqliteDatabase& db)
    : db_(db)
    , begun_(db.execute("BEGIN IMMEDIATE"))
{
}

SqliteDatabase::Transaction::~Transaction()
{
    // SQLite may have rolled back already (a full disk, an I/O error): then there is
    // nothing left to roll back, and ROLLBACK would only fail.
    if (begun_ && !committed_ && db_.db_ != nullptr && sqlite3_get_autocommit(db_.db_) == 0)
        sqlite3_exec(db_.db_, "ROLLBACK", nullptr, nullptr, nullptr);
}

bool SqliteDatabase::Transaction::commit()
{
    committed_ = begun_ && db_.execute("COMMIT");
    return committed_;
}

SqliteDatabase::Query::Query(sqlite3_stmt* statement)
    : statement_(statement)
    , failed_(statement == nullptr)
{
}

SqliteDatabase::Query::Query(Query&& other) noexcept
    : statement_(other.statement_)
    , failed_(other.failed_)
{
    other.statement_ = nullptr;
}

SqliteDatabase::Query::~Query()
{
    if (statement_ != nullptr) {
        sqlite3_reset(statement_);
        sqlite3_clear_bindings(statement_);
    }
}

SqliteDatabase::Query& SqliteDatabase::Query::bind(int index, qint64 value)
{
    if (statement_ != nullptr && sqlite3_bind_int64(statement_, index, value) != SQLITE_OK)
        failed_ = true;
    return *this;
}

SqliteDatabase::Query& SqliteDatabase::Query::bind(int index, double value)
{
    if (statement_ != nullptr && sqlite3_bind_double(statement_, index, value) != SQLITE_OK)
        failed_ = true;
    return *this;
}

SqliteDatabase::Query& SqliteDatabase::Query::bind(int index, const QString& value)
{
    const QByteArray utf8 = value.toUtf8();
    // A null pointer would bind SQL NULL; the empty text stays a text.
    if (statement_ != nullptr
        && sqlite3_bind_text64(statement_, index, utf8.isNull() ? "" : utf8.constData(),
                               static_cast<sqlite3_uint64>(utf8.size()), SQLITE_TRANSIENT,
                               SQLITE_UTF8)
            != SQLITE_OK)
        failed_ = true;
    return *this;
}

SqliteDatabase::Query& SqliteDatabase::Query::bind(int index, const QByteArray& value)
{
    // A null pointer would bind SQL NULL; empty bytes stay bytes.
    if (statement_ != nullptr
        && sqlite3_bind_blob64(statement_, index, value.isNull() ? "" : value.constData(),
                               static_cast<sqlite3_uint64>(value.size()), SQLITE_TRANSIENT)
            != SQLITE_OK)
        failed_ = true;
    return *this;
}

bool SqliteDatabase::Query::next()
{
    if (statement_ == nullptr || failed_)
        return false;
    const int result = sqlite3_step(statement_);
    if (result == SQLITE_ROW)
        return true;
    if (result != SQLITE_DONE)
        failed_ = true;
    return false;
}

bool SqliteDatabase::Query::run()
{
    if (statement_ == nullptr || failed_)
        return false;
    int result = sqlite3_step(statement_);
    while (result == SQLITE_ROW)
        result = sqlite3_step(statement_);
    failed_ = result != SQLITE_DONE;
    return !failed_;
}

bool SqliteDatabase::Query::isNull(int column) const
{
    return sqlite3_column_type(statement_, column) == SQLITE_NULL;
}

qint64 SqliteDatabase::Query::integer(int column) const
{
    return sqlite3_column_int64(statement_, column);
}

double SqliteDatabase::Query::real(int column) const
{
    return sqlite3_column_double(statement_, column);
}

QString SqliteDatabase::Query::text(int column) const
{
    const auto* data = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
    const int size = sqlite3_column_bytes(statement_, column);
    return data != nullptr ? QString::fromUtf8(data, size) : QStringLiteral("");
}

QByteArray SqliteDatabase::Query::bytes(int column) const
{
    const auto* data = static_cast<const char*>(sqlite3_column_blob(statement_, column));
    const int size = sqlite3_column_bytes(statement_, column);
    return data != nullptr ? QByteArray(data, size) : QByteArray("");
}
