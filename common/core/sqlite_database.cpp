#include "sqlite_database.h"

#include <sqlite3.h>

SqliteDatabase::~SqliteDatabase()
{
    close();
}

bool SqliteDatabase::open(const QString& path, bool createFile)
{
    close();
    openError_.clear();
    const int flags = SQLITE_OPEN_READWRITE | (createFile ? SQLITE_OPEN_CREATE : 0);
    const int result = sqlite3_open_v2(path.toUtf8().constData(), &db_, flags, nullptr);
    if (result != SQLITE_OK) {
        // The failed handle still carries the reason; keep it, then let the handle go.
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

qint64 SqliteDatabase::lastInsertId() const
{
    return db_ != nullptr ? sqlite3_last_insert_rowid(db_) : 0;
}

int SqliteDatabase::changes() const
{
    return db_ != nullptr ? sqlite3_changes(db_) : 0;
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
