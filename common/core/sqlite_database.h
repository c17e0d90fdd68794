#pragma once

#include <QByteArray>
#include <QString>

#include <string_view>
#include <unordered_map>

struct sqlite3;
struct sqlite3_stmt;

// What a failed call of SQLite came of, as far as a user can act on it.
enum class SqliteCause {
    Other,
    DiskFull, // SQLITE_FULL, or an I/O error or refused open for want of space
    DiskError, // any other I/O error
    NoWriteAccess,
    Busy, // another connection held the lock past the busy timeout
    Damaged,
};

// One SQLite connection with its prepared statements kept for reuse. A statement is
// used through a Query, which resets it when the Query ends: a statement left
// stepping would hold its read snapshot open and hide other programs' commits.
class SqliteDatabase {
public:
    class Query;
    class Transaction;

    SqliteDatabase() = default;
    ~SqliteDatabase();
    SqliteDatabase(const SqliteDatabase&) = delete;
    SqliteDatabase& operator=(const SqliteDatabase&) = delete;

    // Opens the file for reading and writing; only with createFile may it make a new one.
    bool open(const QString& path, bool createFile);
    void close();
    bool isOpen() const { return db_ != nullptr; }
    // How long a statement waits for another connection's lock before it gives up.
    void setBusyTimeout(int milliseconds);

    // Runs statements that return nothing worth keeping (schema, pragmas).
    bool execute(const char* sql);
    // The statement prepared once per connection; sql must outlive the connection
    // (a string literal).
    Query query(const char* sql);

    QString errorMessage() const;
    // SQLite's extended result code of the last failure (of the open, while not open),
    // and what it came of.
    int errorCode() const;
    SqliteCause failureCause() const;
    qint64 lastInsertId() const;
    int changes() const;

private:
    sqlite3* db_ = nullptr;
    QString openError_;
    int openErrorCode_ = 0;
    int openSystemError_ = 0;
    std::unordered_map<std::string_view, sqlite3_stmt*> statements_;
};

class SqliteDatabase::Query {
public:
    Query(Query&& other) noexcept;
    Query(const Query&) = delete;
    Query& operator=(const Query&) = delete;
    Query& operator=(Query&&) = delete;
    ~Query();

    // False when the statement could not be prepared.
    bool prepared() const { return statement_ != nullptr; }

    // Parameters count from 1.
    Query& bind(int index, qint64 value);
    Query& bind(int index, double value);
    Query& bind(int index, const QString& value);
    Query& bind(int index, const QByteArray& value);

    // Steps to the next row: true on a row, false when done or failed (see failed()).
    bool next();
    // Steps a statement that returns no row: true when it completed.
    bool run();
    bool failed() const { return failed_; }

    bool isNull(int column) const;
    qint64 integer(int column) const;
    double real(int column) const;
    QString text(int column) const;
    QByteArray bytes(int column) const;

private:
    friend class SqliteDatabase;
    explicit Query(sqlite3_stmt* statement);

    sqlite3_stmt* statement_;
    bool failed_;
};

// A write transaction that takes the write lock at its start (waiting on the busy
// timeout) and is rolled back when it ends uncommitted, whichever way its scope is left.
class SqliteDatabase::Transaction {
public:
    explicit Transaction(SqliteDatabase& db);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    // False when the lock could not be taken; nothing is then written.
    bool begun() const { return begun_; }
    // False when the commit failed; the transaction is then rolled back as it ends, and
    // the database's error still tells why.
    bool commit();

private:
    SqliteDatabase& db_;
    bool begun_;
    bool committed_ = false;
};
