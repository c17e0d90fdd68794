// The record file is an SQLite 3 database in WAL mode, so that several programs can
// hold it open at once: readers never wait for a writer, writers queue on the busy
// timeout instead of failing as "locked", and every write is its own transaction, so
// each is committed and visible at the other programs' next read. A write that fails (a
// full disk, a read-only file, an I/O error) is rolled back whole, logged with SQLite's
// cause, and answered with that cause for the caller to say.
//
// Schema (format version 1):
//
//   meta(key TEXT PRIMARY KEY, value NOT NULL) WITHOUT ROWID
//       'format'        'zorvane-record-file'   tells our stores from any other file
//       'version'       1
//       'salt'          16 random bytes
//       'iterations'    PBKDF2-SHA-256 rounds (20000)
//       'password_hash' 32 bytes: PBKDF2-SHA-256(password as UTF-8, salt, iterations)
//   fields(id INTEGER PRIMARY KEY, name TEXT NOT NULL UNIQUE, type INTEGER NOT NULL)
//       id: declaration order from 1; type: 1 flag, 2 number, 3 text, 4 bytes
//   records(number INTEGER PRIMARY KEY AUTOINCREMENT, deleted INTEGER NOT NULL DEFAULT 0)
//       AUTOINCREMENT never hands out a number twice, not even the highest one after
//       it was purged, so a number another program holds never names a new record.
//   field_values(record INTEGER NOT NULL, field INTEGER NOT NULL, kind INTEGER NOT NULL,
//                value, PRIMARY KEY (record, field)) WITHOUT ROWID
//       record: records.number; field: fields.id; a field never written has no row.
//       kind: 1 bool, 2 int, 3 qint64, 4 double, 5 text (UTF-8), 6 bytes. A value is
//       read back by its kind, never by SQLite's storage class, which may keep 3.0 as
//       the integer 3.
//
// Texts are kept as UTF-8, not GBK: the store is read only through this class, and
// UTF-8 holds every text a user can type without loss.
//
// The password is never stored and never logged; only its salted hash is. It keeps a
// program with the wrong password out; it does not encrypt the content.
//
// Nothing read from the file is cached but the declared fields, which no program can
// change once the file exists: every call asks the database afresh, so another
// program's writes and purges are seen at once.

#include "record_file.h"

#include "core_log.h"
#include "password_hash.h"
#include "regular_file.h"
#include "sqlite_database.h"
#include "values.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRandomGenerator>
#include <QSet>
#include <QStorageInfo>

#include <algorithm>
#include <array>
#include <optional>

namespace {

const QString kFormat = QStringLiteral("zorvane-record-file");
constexpr qint64 kFormatVersion = 1;
// Long enough for three other programs' single-field writes ahead of ours.
constexpr int kBusyTimeoutMs = 5000;
// Less room than this in a store's folder, and an I/O error there is a full disk: the
// journal's shared memory alone takes 32 KiB.
constexpr qint64 kRoomForJournal = 64 * 1024;

constexpr const char* kSchema = R"(
CREATE TABLE meta(key TEXT PRIMARY KEY, value NOT NULL) WITHOUT ROWID;
CREATE TABLE fields(id INTEGER PRIMARY KEY, name TEXT NOT NULL UNIQUE, type INTEGER NOT NULL);
CREATE TABLE records(number INTEGER PRIMARY KEY AUTOINCREMENT,
                     deleted INTEGER NOT NULL DEFAULT 0);
CREATE TABLE field_values(record INTEGER NOT NULL, field INTEGER NOT NULL,
                          kind INTEGER NOT NULL, value,
                          PRIMARY KEY (record, field)) WITHOUT ROWID;
)";

enum class ValueKind : qint64 {
    Bool = 1,
    Int = 2,
    Int64 = 3,
    Double = 4,
    Text = 5,
    Bytes = 6
};

qint64 FieldTypeCode(FieldType type)
{
    switch (type) {
    case FieldType::Flag:
        return 1;
    case FieldType::Number:
        return 2;
    case FieldType::Text:
        return 3;
    case FieldType::Bytes:
        return 4;
    }
    return 0;
}

std::optional<FieldType> FieldTypeFromCode(qint64 code)
{
    switch (code) {
    case 1:
        return FieldType::Flag;
    case 2:
        return FieldType::Number;
    case 3:
        return FieldType::Text;
    case 4:
        return FieldType::Bytes;
    default:
        return std::nullopt;
    }
}

QString FieldTypeName(FieldType type)
{
    switch (type) {
    case FieldType::Flag:
        return QStringLiteral("flag");
    case FieldType::Number:
        return QStringLiteral("number");
    case FieldType::Text:
        return QStringLiteral("text");
    case FieldType::Bytes:
        return QStringLiteral("bytes");
    }
    return {};
}

std::optional<ValueKind> KindOf(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::Bool:
        return ValueKind::Bool;
    case QMetaType::Int:
        return ValueKind::Int;
    case QMetaType::LongLong:
        return ValueKind::Int64;
    case QMetaType::Double:
        return ValueKind::Double;
    case QMetaType::QString:
        return ValueKind::Text;
    case QMetaType::QByteArray:
        return ValueKind::Bytes;
    default:
        return std::nullopt;
    }
}

bool Fits(FieldType type, ValueKind kind)
{
    switch (type) {
    case FieldType::Flag:
        return kind == ValueKind::Bool;
    case FieldType::Number:
        return kind == ValueKind::Int || kind == ValueKind::Int64 || kind == ValueKind::Double;
    case FieldType::Text:
        return kind == ValueKind::Text;
    case FieldType::Bytes:
        return kind == ValueKind::Bytes;
    }
    return false;
}

SqliteDatabase::Query& BindValue(SqliteDatabase::Query& query, int index, ValueKind kind,
                                 const QVariant& value)
{
    switch (kind) {
    case ValueKind::Bool:
        return query.bind(index, qint64{value.toBool() ? 1 : 0});
    case ValueKind::Int:
    case ValueKind::Int64:
        return query.bind(index, value.toLongLong());
    case ValueKind::Double:
        return query.bind(index, value.toDouble());
    case ValueKind::Text:
        return query.bind(index, value.toString());
    case ValueKind::Bytes:
        return query.bind(index, value.toByteArray());
    }
    return query;
}

// The value in columns kindColumn and kindColumn + 1, with the type it was written with.
QVariant DecodeValue(const SqliteDatabase::Query& query, int kindColumn)
{
    const int column = kindColumn + 1;
    switch (static_cast<ValueKind>(query.integer(kindColumn))) {
    case ValueKind::Bool:
        return QVariant(query.integer(column) != 0);
    case ValueKind::Int:
        return QVariant(static_cast<int>(query.integer(column)));
    case ValueKind::Int64:
        return QVariant(static_cast<qlonglong>(query.integer(column)));
    case ValueKind::Double:
        return QVariant(query.real(column));
    case ValueKind::Text:
        return QVariant(query.text(column));
    case ValueKind::Bytes:
        return QVariant(query.bytes(column));
    }
    return {};
}

bool Fail(QString& error, QString message)
{
    error = std::move(message);
    return false;
}

void RemoveDatabaseFiles(const QString& path)
{
    for (const char* suffix : {"", "-wal", "-shm", "-journal"})
        QFile::remove(path + QLatin1String(suffix));
}

// WAL lets readers and one writer work at once; synchronous=NORMAL is safe in WAL mode
// against a crashed program and spares each single-field write a disk flush.
QString UseSharedJournal(SqliteDatabase& db)
{
    auto journal = db.query("PRAGMA journal_mode=WAL");
    if (!journal.next() || journal.text(0).compare(u"wal", Qt::CaseInsensitive) != 0)
        return QStringLiteral("cannot switch to WAL journal: %1").arg(db.errorMessage());
    if (!db.execute("PRAGMA synchronous=NORMAL"))
        return db.errorMessage();
    return {};
}

// Writes the schema, the password hash and the fields into a new, empty database file;
// the empty text on success.
QString BuildEmptyStore(const QString& path, const QString& password,
                        const QList<FieldDeclaration>& fields)
{
    SqliteDatabase db;
    if (!db.open(path, true))
        return QStringLiteral("cannot create %1: %2").arg(path, db.errorMessage());
    db.setBusyTimeout(kBusyTimeoutMs);
    if (const QString problem = UseSharedJournal(db); !problem.isEmpty())
        return problem;
    SqliteDatabase::Transaction transaction(db);
    if (!transaction.begun() || !db.execute(kSchema))
        return db.errorMessage();

    const PasswordHash hash = HashPassword(password);
    const auto insertMeta = [&db](const char* key, const auto& value) {
        return db.query("INSERT INTO meta(key, value) VALUES(?1, ?2)")
            .bind(1, QString::fromLatin1(key))
            .bind(2, value)
            .run();
    };
    bool written = insertMeta("format", kFormat) && insertMeta("version", kFormatVersion)
        && insertMeta("salt", hash.salt) && insertMeta("iterations", qint64{hash.iterations})
        && insertMeta("password_hash", hash.hash);
    for (qsizetype i = 0; written && i < fields.size(); ++i) {
        written = db.query("INSERT INTO fields(id, name, type) VALUES(?1, ?2, ?3)")
                      .bind(1, qint64{i + 1})
                      .bind(2, fields[i].name)
                      .bind(3, FieldTypeCode(fields[i].type))
                      .run();
    }
    if (!written || !transaction.commit())
        return db.errorMessage();
    return {};
}

bool HasRoomForJournal(const QString& path)
{
    const QStorageInfo storage(QFileInfo(path).absolutePath());
    return !storage.isValid() || storage.bytesAvailable() >= kRoomForJournal;
}

WriteFailure WriteFailureOf(SqliteCause cause)
{
    switch (cause) {
    case SqliteCause::DiskFull:
        return WriteFailure::DiskFull;
    case SqliteCause::NoWriteAccess:
        return WriteFailure::NoWriteAccess;
    case SqliteCause::Busy:
        return WriteFailure::Busy;
    case SqliteCause::DiskError:
    case SqliteCause::Damaged:
        return WriteFailure::DiskError;
    case SqliteCause::Other:
        break;
    }
    return WriteFailure::Refused;
}

} // namespace

struct RecordFile::Store {
    struct Field {
        qint64 id;
        FieldType type;
    };

    SqliteDatabase db;
    QString path;
    QList<FieldDeclaration> fields;
    QHash<QString, Field> fieldsByName;
    // 0: no current record. A record purged by another program stays here as a place
    // to move on from, but no longer counts as current.
    qint64 current = 0;

    QString databaseError() const
    {
        return QStringLiteral("database error in %1: %2 (SQLite code %3)")
            .arg(path, db.errorMessage())
            .arg(db.errorCode());
    }

    // What the database's last failure came of. SQLite tells a full disk only where a
    // write of the file itself ran out of room; the journal's files give I/O errors.
    SqliteCause cause() const
    {
        const SqliteCause cause = db.failureCause();
        if (cause == SqliteCause::DiskError && !HasRoomForJournal(path))
            return SqliteCause::DiskFull;
        return cause;
    }

    // Whether the record is present; nullopt when the database could not say.
    std::optional<bool> recordExists(qint64 number)
    {
        auto query = db.query("SELECT 1 FROM records WHERE number = ?1");
        const bool found = query.bind(1, number).next();
        if (query.failed())
            return std::nullopt;
        return found;
    }

    // The number of the first record after `after`, 0 when there is none.
    std::optional<qint64> firstRecordAfter(qint64 after)
    {
        auto query
            = db.query("SELECT number FROM records WHERE number > ?1 ORDER BY number LIMIT 1");
        const bool found = query.bind(1, after).next();
        if (query.failed())
            return std::nullopt;
        return found ? query.integer(0) : 0;
    }

    // Makes the first record after `after` current; false, with none current, past the last.
    bool moveAfter(qint64 after, QString& error)
    {
        const std::optional<qint64> next = firstRecordAfter(after);
        current = next.value_or(0);
        if (!next)
            return Fail(error, databaseError());
        if (current == 0)
            return Fail(error,
                        after == 0 ? QStringLiteral("%1 holds no record").arg(path)
                                   : QStringLiteral("no record after number %1").arg(after));
        error.clear();
        return true;
    }

    // The current record, checked to be still present; false with the reason otherwise.
    bool checkCurrent(QString& error)
    {
        if (current == 0)
            return Fail(error, QStringLiteral("no current record"));
        const std::optional<bool> exists = recordExists(current);
        if (!exists)
            return Fail(error, databaseError());
        if (!*exists)
            return Fail(error, QStringLiteral("record %1 no longer exists").arg(current));
        return true;
    }

    // True when the current record took the mark, false when it is gone, nullopt when
    // the database refused.
    std::optional<bool> setDeletionMark(bool deleted)
    {
        if (!db.query("UPDATE records SET deleted = ?1 WHERE number = ?2")
                 .bind(1, qint64{deleted ? 1 : 0})
                 .bind(2, current)
                 .run())
            return std::nullopt;
        return db.changes() != 0;
    }

    // Writes one value into the current record, checking in the same statement that the
    // record is still there: a purge by another program cannot fall between them. True
    // when written, false when the record is gone, nullopt when the database refused.
    std::optional<bool> writeValue(const Field& field, ValueKind kind, const QVariant& value)
    {
        auto query = db.query(
            "INSERT INTO field_values(record, field, kind, value)"
            " SELECT ?1, ?2, ?3, ?4 WHERE EXISTS (SELECT 1 FROM records WHERE number = ?1)"
            " ON CONFLICT(record, field) DO UPDATE SET kind = excluded.kind,"
            " value = excluded.value");
        query.bind(1, current).bind(2, field.id).bind(3, static_cast<qint64>(kind));
        if (!BindValue(query, 4, kind, value).run())
            return std::nullopt;
        return db.changes() != 0;
    }

    // Each value checked against its field before anything is written; nullopt, with
    // the reason, when one does not fit.
    std::optional<QList<std::pair<const Field*, ValueKind>>> checkValues(
        const QList<std::pair<QString, QVariant>>& values, QString& error) const
    {
        QList<std::pair<const Field*, ValueKind>> checked;
        for (const auto& [name, value] : values) {
            const Field* found = field(name, error);
            const std::optional<ValueKind> kind = kindToWrite(found, name, value, error);
            if (!kind)
                return std::nullopt;
            checked.append({found, *kind});
        }
        return checked;
    }

    // The kind a value is stored as in the field; nullopt, with the reason, when the
    // field is missing or the value does not fit it.
    static std::optional<ValueKind> kindToWrite(const Field* field, const QString& name,
                                                const QVariant& value, QString& error)
    {
        if (field == nullptr)
            return std::nullopt;
        const std::optional<ValueKind> kind = KindOf(value);
        if (kind && Fits(field->type, *kind))
            return kind;
        Fail(error,
             QStringLiteral("field %1 is a %2 field; a value of type %3 does not fit")
                 .arg(name, FieldTypeName(field->type),
                      QString::fromLatin1(value.metaType().name() ? value.metaType().name()
                                                                  : "none")));
        return std::nullopt;
    }

    const Field* field(const QString& name, QString& error) const
    {
        const auto found = fieldsByName.constFind(name);
        if (found == fieldsByName.cend()) {
            Fail(error, QStringLiteral("no field named %1 in %2").arg(name, path));
            return nullptr;
        }
        return &found.value();
    }
};

RecordFile::RecordFile() = default;
RecordFile::~RecordFile() = default;

bool RecordFile::Create(const QString& path, const QString& password,
                        const QList<FieldDeclaration>& fields, QString* error)
{
    const auto fail = [error](QString message) {
        if (error != nullptr)
            *error = std::move(message);
        return false;
    };
    if (QFileInfo::exists(path))
        return fail(QStringLiteral("%1 exists already").arg(path));
    QSet<QString> names;
    for (const FieldDeclaration& field : fields) {
        if (field.name.isEmpty())
            return fail(QStringLiteral("a field needs a name"));
        if (names.contains(field.name))
            return fail(QStringLiteral("field %1 is declared twice").arg(field.name));
        names.insert(field.name);
    }

    // Built under another name and moved into place whole, so no program ever opens a
    // half-made store, and a file made meanwhile by someone else is never replaced.
    const QString building
        = QStringLiteral("%1.new-%2")
              .arg(path, QString::number(QRandomGenerator::system()->generate64(), 16));
    const QString problem = BuildEmptyStore(building, password, fields);
    if (!problem.isEmpty()) {
        RemoveDatabaseFiles(building);
        return fail(problem);
    }
    if (!QFile::rename(building, path)) {
        RemoveDatabaseFiles(building);
        return fail(QFileInfo::exists(path)
                        ? QStringLiteral("%1 exists already").arg(path)
                        : QStringLiteral("cannot move %1 into place").arg(path));
    }
    if (error != nullptr)
        error->clear();
    return true;
}

bool RecordFile::Open(const QString& path, const QString& password)
{
    Close();
    const auto fail = [&](QString message, OpenFailure kind = OpenFailure::Damaged) {
        openFailure_ = message;
        openFailureKind_ = kind;
        return Fail(lastError_, std::move(message));
    };
    // A file or folder this program may not write to: SQLite then cannot keep its
    // journal, which would otherwise be reported as a damaged file.
    const auto writable = [&path] {
        const QFileInfo file(path);
        return file.isWritable() && QFileInfo(file.absolutePath()).isWritable();
    };
    // A full disk keeps SQLite from making its journal's files, which would otherwise
    // also be reported as a damaged file.
    const auto databaseFailure = [&writable](const Store& store) {
        if (store.cause() == SqliteCause::DiskFull)
            return OpenFailure::DiskFull;
        return writable() ? OpenFailure::Damaged : OpenFailure::NoWriteAccess;
    };
    // A FIFO, device or folder in its place is said as a missing file; SQLite would
    // block on a FIFO, or take a device for an empty store.
    if (const RegularFileCheck regular = CheckRegularFile(path);
        regular.refusal == RegularFileCheck::Refusal::Missing
        || regular.refusal == RegularFileCheck::Refusal::NotRegular)
        return fail(QStringLiteral("no such file: %1 (%2)").arg(path, regular.cause),
                    OpenFailure::MissingFile);

    auto store = std::make_unique<Store>();
    store->path = path;
    // Without SQLITE_OPEN_CREATE: a file that vanished since the check is not made anew.
    if (!store->db.open(path, false))
        return fail(QStringLiteral("cannot open %1: %2").arg(path, store->db.errorMessage()),
                    databaseFailure(*store));
    store->db.setBusyTimeout(kBusyTimeoutMs);

    {
        auto identity = store->db.query("SELECT (SELECT value FROM meta WHERE key = 'format'),"
                                        " (SELECT value FROM meta WHERE key = 'version'),"
                                        " (SELECT value FROM meta WHERE key = 'salt'),"
                                        " (SELECT value FROM meta WHERE key = 'iterations'),"
                                        " (SELECT value FROM meta WHERE key = 'password_hash')");
        const bool row = identity.prepared() && identity.next();
        if (!row && (!identity.prepared() || identity.failed()))
            // In a folder it may not write to, SQLite cannot make the shared-memory file
            // its journal needs even to read: that, and not the file, is what failed.
            return fail(
                QStringLiteral("not a record file: %1 (%2)").arg(path, store->db.errorMessage()),
                databaseFailure(*store));
        if (!row || identity.isNull(0) || identity.text(0) != kFormat)
            return fail(QStringLiteral("not a record file: %1 (no store format)").arg(path));
        if (identity.integer(1) != kFormatVersion)
            return fail(QStringLiteral("%1 has record file format %2; this program reads %3")
                            .arg(path)
                            .arg(identity.integer(1))
                            .arg(kFormatVersion));
        PasswordHash stored;
        stored.salt = identity.bytes(2);
        stored.iterations
            = static_cast<int>(std::clamp<qint64>(identity.integer(3), 0, qint64{1} << 30));
        stored.hash = identity.bytes(4);
        if (!PasswordMatches(password, stored))
            return fail(QStringLiteral("wrong password for %1").arg(path),
                        password.isEmpty() ? OpenFailure::MissingPassword
                                           : OpenFailure::WrongPassword);
    }

    // Only now that the file is known to be ours may its journal mode be touched.
    if (const QString problem = UseSharedJournal(store->db); !problem.isEmpty())
        return fail(QStringLiteral("cannot open %1: %2").arg(path, problem),
                    databaseFailure(*store));

    {
        auto fields = store->db.query("SELECT id, name, type FROM fields ORDER BY id");
        while (fields.next()) {
            const std::optional<FieldType> type = FieldTypeFromCode(fields.integer(2));
            const QString name = fields.text(1);
            if (!type)
                return fail(QStringLiteral("field %1 of %2 has an unknown type").arg(name, path));
            store->fields.append({name, *type});
            store->fieldsByName.insert(name, {fields.integer(0), *type});
        }
        if (fields.failed())
            return fail(store->databaseError(), databaseFailure(*store));
    }

    // An empty file is open all the same, with no current record.
    const std::optional<qint64> first = store->firstRecordAfter(0);
    if (!first)
        return fail(store->databaseError(), databaseFailure(*store));
    store->current = *first;
    store_ = std::move(store);
    openFailure_.clear();
    openFailureKind_ = OpenFailure::None;
    lastError_.clear();
    return true;
}

void RecordFile::Close()
{
    // Another file, or none: whatever was read from the old one is stale.
    ++changes_;
    store_.reset();
    openFailure_.clear();
    openFailureKind_ = OpenFailure::None;
    lastError_.clear();
}

bool RecordFile::isOpen() const
{
    return store_ != nullptr;
}

QString RecordFile::path() const
{
    return store_ ? store_->path : QString();
}

QString RecordFile::lastError() const
{
    return lastError_;
}

namespace {

QString NotOpenError(const QString& openFailure)
{
    return openFailure.isEmpty()
        ? QStringLiteral("the record file is not open")
        : QStringLiteral("the record file is not open: %1").arg(openFailure);
}

} // namespace

int RecordFile::RecordCount() const
{
    if (!store_) {
        lastError_ = NotOpenError(openFailure_);
        return 0;
    }
    auto query = store_->db.query("SELECT count(*) FROM records");
    if (!query.next()) {
        lastError_ = store_->databaseError();
        return 0;
    }
    lastError_.clear();
    return static_cast<int>(query.integer(0));
}

bool RecordFile::GoFirst()
{
    if (!store_)
        return Fail(lastError_, NotOpenError(openFailure_));
    return store_->moveAfter(0, lastError_);
}

bool RecordFile::Skip()
{
    if (!store_)
        return Fail(lastError_, NotOpenError(openFailure_));
    if (store_->current == 0)
        return Fail(lastError_, QStringLiteral("no current record to skip from"));
    return store_->moveAfter(store_->current, lastError_);
}

bool RecordFile::GoTo(int number)
{
    if (!store_)
        return Fail(lastError_, NotOpenError(openFailure_));
    store_->current = 0;
    const std::optional<bool> exists = store_->recordExists(number);
    if (!exists)
        return Fail(lastError_, store_->databaseError());
    if (!*exists)
        return Fail(lastError_, QStringLiteral("no record number %1").arg(number));
    store_->current = number;
    lastError_.clear();
    return true;
}

int RecordFile::CurrentRecordNumber() const
{
    if (!store_) {
        lastError_ = NotOpenError(openFailure_);
        return 0;
    }
    if (!store_->checkCurrent(lastError_))
        return 0;
    lastError_.clear();
    return static_cast<int>(store_->current);
}

QVariant RecordFile::ReadField(const QString& name) const
{
    if (!store_) {
        lastError_ = NotOpenError(openFailure_);
        return {};
    }
    const Store::Field* field = store_->field(name, lastError_);
    if (field == nullptr)
        return {};
    if (store_->current == 0) {
        lastError_ = QStringLiteral("no current record");
        return {};
    }
    auto query
        = store_->db.query("SELECT kind, value FROM field_values WHERE record = ?1 AND field = ?2");
    if (query.bind(1, store_->current).bind(2, field->id).next()) {
        lastError_.clear();
        return DecodeValue(query, 0);
    }
    if (query.failed()) {
        lastError_ = store_->databaseError();
        return {};
    }
    // No value: say whether the record went or the field was never written.
    if (store_->checkCurrent(lastError_))
        lastError_
            = QStringLiteral("field %1 of record %2 holds no value").arg(name).arg(store_->current);
    return {};
}

QHash<QString, QVariant> RecordFile::ReadRecord() const
{
    QHash<QString, QVariant> values;
    if (!store_) {
        lastError_ = NotOpenError(openFailure_);
        return values;
    }
    if (!store_->checkCurrent(lastError_))
        return values;
    auto query = store_->db.query(
        "SELECT fields.name, field_values.kind, field_values.value FROM field_values"
        " JOIN fields ON fields.id = field_values.field WHERE field_values.record = ?1");
    query.bind(1, store_->current);
    while (query.next())
        values.insert(query.text(0), DecodeValue(query, 1));
    if (query.failed()) {
        lastError_ = store_->databaseError();
        return {};
    }
    lastError_.clear();
    return values;
}

QList<StoredRecord> RecordFile::ReadAllRecords(const QStringList& fields) const
{
    QList<StoredRecord> records;
    if (!store_) {
        lastError_ = NotOpenError(openFailure_);
        return records;
    }
    // The fields asked for as a mask of their ids, so that one prepared statement serves
    // every choice of fields; the column of each id in the rows given back.
    constexpr qint64 kMaskedFields = 62;
    qint64 mask = 0;
    std::array<qsizetype, kMaskedFields + 1> columnOfField;
    columnOfField.fill(-1);
    for (qsizetype i = 0; i < fields.size(); ++i) {
        const Store::Field* field = store_->field(fields[i], lastError_);
        if (field == nullptr)
            return records;
        if (field->id < 1 || field->id > kMaskedFields) {
            lastError_ = QStringLiteral("field %1 of %2 cannot be read with the others")
                             .arg(fields[i], store_->path);
            return records;
        }
        mask |= qint64{1} << field->id;
        columnOfField[static_cast<std::size_t>(field->id)] = i;
    }
    // One statement reads one consistent state of the file. A record without any of the
    // fields still gives one row, its values all NULL.
    auto query = store_->db.query(
        "SELECT records.number, field_values.field, field_values.kind, field_values.value"
        " FROM records LEFT JOIN field_values ON field_values.record = records.number"
        " AND ((?1 >> field_values.field) & 1) = 1 ORDER BY records.number");
    query.bind(1, mask);
    while (query.next()) {
        const int number = static_cast<int>(query.integer(0));
        if (records.isEmpty() || records.constLast().number != number)
            records.append({number, QList<QVariant>(fields.size())});
        if (query.isNull(1))
            continue;
        const qint64 id = query.integer(1);
        if (id >= 1 && id <= kMaskedFields)
            if (const qsizetype column = columnOfField[static_cast<std::size_t>(id)]; column >= 0)
                records.last().values[column] = DecodeValue(query, 2);
    }
    if (query.failed()) {
        lastError_ = store_->databaseError();
        return {};
    }
    lastError_.clear();
    return records;
}

qint64 RecordFile::DataVersion() const
{
    if (!store_) {
        lastError_ = NotOpenError(openFailure_);
        return -1;
    }
    auto query = store_->db.query("PRAGMA data_version");
    if (!query.next()) {
        lastError_ = store_->databaseError();
        return -1;
    }
    return query.integer(0);
}

bool RecordFile::WriteField(const QString& name, const QVariant& value)
{
    return WriteFields({{name, value}});
}

bool RecordFile::WriteFields(const QList<std::pair<QString, QVariant>>& values)
{
    if (!store_)
        return notOpenForWrite();
    QStringList names;
    for (const auto& entry : values)
        names << entry.first;
    const QString action
        = QStringLiteral("%1 %2 of record %3")
              .arg(names.size() == 1 ? QStringLiteral("field") : QStringLiteral("fields"),
                   names.join(QStringLiteral(", ")))
              .arg(store_->current);
    const auto checked = store_->checkValues(values, lastError_);
    if (!checked)
        return failWrite(action, lastError_, WriteFailure::Refused);
    if (store_->current == 0)
        return failWrite(action, QStringLiteral("no current record"), WriteFailure::Refused);
    const QString gone = QStringLiteral("record %1 no longer exists").arg(store_->current);
    if (checked->size() == 1) {
        // A single statement is a transaction of its own.
        const std::optional<bool> written = store_->writeValue(
            *checked->first().first, checked->first().second, values.first().second);
        if (!written)
            return failDatabaseWrite(action);
        return *written ? wrote() : failWrite(action, gone, WriteFailure::Refused);
    }
    SqliteDatabase::Transaction transaction(store_->db);
    if (!transaction.begun())
        return failDatabaseWrite(action);
    for (qsizetype i = 0; i < checked->size(); ++i) {
        const std::optional<bool> written
            = store_->writeValue(*(*checked)[i].first, (*checked)[i].second, values[i].second);
        if (!written)
            return failDatabaseWrite(action);
        if (!*written)
            return failWrite(action, gone, WriteFailure::Refused);
    }
    if (!transaction.commit())
        return failDatabaseWrite(action);
    return wrote();
}

bool RecordFile::ReadFlag(const QString& name) const
{
    return StoredFlag(ReadField(name));
}

double RecordFile::ReadNumber(const QString& name) const
{
    return ToNumber(ReadField(name));
}

QString RecordFile::ReadText(const QString& name) const
{
    return StoredText(ReadField(name));
}

QByteArray RecordFile::ReadBytes(const QString& name) const
{
    const QVariant value = ReadField(name);
    return value.typeId() == QMetaType::QByteArray ? value.toByteArray() : QByteArray();
}

bool RecordFile::FindRecord(const std::function<bool(const RecordFile&)>& condition)
{
    if (!store_)
        return Fail(lastError_, NotOpenError(openFailure_));
    if (store_->current == 0)
        return Fail(lastError_, QStringLiteral("no current record to search from"));
    // The current record is the first candidate; if another program purged it, the
    // search goes on from its place.
    const std::optional<bool> exists = store_->recordExists(store_->current);
    std::optional<qint64> candidate
        = exists && *exists ? store_->current : store_->firstRecordAfter(store_->current);
    while (exists && candidate && *candidate != 0) {
        store_->current = *candidate;
        if (condition(*this)) {
            lastError_.clear();
            return true;
        }
        candidate = store_->firstRecordAfter(store_->current);
    }
    store_->current = 0;
    return Fail(lastError_,
                exists && candidate ? QStringLiteral("no record matches")
                                    : store_->databaseError());
}

bool RecordFile::AppendRecord()
{
    if (!store_)
        return notOpenForWrite();
    if (!store_->db.query("INSERT INTO records(deleted) VALUES(0)").run())
        return failDatabaseWrite(QStringLiteral("new record"));
    store_->current = store_->db.lastInsertId();
    return wrote();
}

bool RecordFile::AppendRecordWith(const QList<std::pair<QString, QVariant>>& values)
{
    if (!store_)
        return notOpenForWrite();
    const QString action = QStringLiteral("new record");
    const auto checked = store_->checkValues(values, lastError_);
    if (!checked)
        return failWrite(action, lastError_, WriteFailure::Refused);
    SqliteDatabase& db = store_->db;
    SqliteDatabase::Transaction transaction(db);
    if (!transaction.begun())
        return failDatabaseWrite(action);
    if (!db.query("INSERT INTO records(deleted) VALUES(0)").run())
        return failDatabaseWrite(action);
    const qint64 number = db.lastInsertId();
    for (qsizetype i = 0; i < values.size(); ++i) {
        auto query = db.query("INSERT INTO field_values(record, field, kind, value)"
                              " VALUES(?1, ?2, ?3, ?4) ON CONFLICT(record, field) DO UPDATE"
                              " SET kind = excluded.kind, value = excluded.value");
        query.bind(1, number)
            .bind(2, (*checked)[i].first->id)
            .bind(3, static_cast<qint64>((*checked)[i].second));
        if (!BindValue(query, 4, (*checked)[i].second, values[i].second).run())
            return failDatabaseWrite(action);
    }
    if (!transaction.commit())
        return failDatabaseWrite(action);
    store_->current = number;
    return wrote();
}

bool RecordFile::writeDeletionMark(bool deleted)
{
    if (!store_)
        return notOpenForWrite();
    const QString action = QStringLiteral("deletion mark of record %1").arg(store_->current);
    if (store_->current == 0)
        return failWrite(action, QStringLiteral("no current record"), WriteFailure::Refused);
    const std::optional<bool> marked = store_->setDeletionMark(deleted);
    if (!marked)
        return failDatabaseWrite(action);
    if (!*marked)
        return failWrite(action, QStringLiteral("record %1 no longer exists").arg(store_->current),
                         WriteFailure::Refused);
    return wrote();
}

bool RecordFile::MarkDeleted()
{
    return writeDeletionMark(true);
}

bool RecordFile::Undelete()
{
    return writeDeletionMark(false);
}

bool RecordFile::IsMarkedDeleted() const
{
    if (!store_)
        return Fail(lastError_, NotOpenError(openFailure_));
    if (store_->current == 0)
        return Fail(lastError_, QStringLiteral("no current record"));
    auto query = store_->db.query("SELECT deleted FROM records WHERE number = ?1");
    if (query.bind(1, store_->current).next()) {
        lastError_.clear();
        return query.integer(0) != 0;
    }
    return Fail(lastError_,
                query.failed() ? store_->databaseError()
                               : QStringLiteral("record %1 no longer exists").arg(store_->current));
}

bool RecordFile::PurgeDeleted()
{
    if (!store_)
        return notOpenForWrite();
    const QString action = QStringLiteral("purge of the marked records");
    SqliteDatabase& db = store_->db;
    {
        // The write lock is taken up front, so the two deletes cannot be split by
        // another program's write.
        SqliteDatabase::Transaction transaction(db);
        const bool purged = transaction.begun()
            && db.query("DELETE FROM field_values WHERE record IN"
                        " (SELECT number FROM records WHERE deleted <> 0)")
                   .run()
            && db.query("DELETE FROM records WHERE deleted <> 0").run() && transaction.commit();
        if (!purged)
            return failDatabaseWrite(action);
    }
    wrote();
    const std::optional<bool> survives = store_->recordExists(store_->current);
    if (!survives)
        return Fail(lastError_, store_->databaseError());
    if (!*survives) {
        const std::optional<qint64> first = store_->firstRecordAfter(0);
        if (!first)
            return Fail(lastError_, store_->databaseError());
        store_->current = *first; // 0 when the purge emptied the file
    }
    return true;
}

bool RecordFile::PurgeCurrent()
{
    if (!store_)
        return notOpenForWrite();
    const qint64 number = store_->current;
    const QString action = QStringLiteral("purge of record %1").arg(number);
    if (!IsMarkedDeleted())
        return failWrite(action,
                         lastError_.isEmpty()
                             ? QStringLiteral("the current record is not marked deleted")
                             : lastError_,
                         WriteFailure::Refused);
    SqliteDatabase& db = store_->db;
    {
        SqliteDatabase::Transaction transaction(db);
        const bool purged = transaction.begun()
            && db.query("DELETE FROM field_values WHERE record = ?1 AND record IN"
                        " (SELECT number FROM records WHERE deleted <> 0)")
                   .bind(1, number)
                   .run()
            && db.query("DELETE FROM records WHERE number = ?1 AND deleted <> 0")
                   .bind(1, number)
                   .run()
            && transaction.commit();
        if (!purged)
            return failDatabaseWrite(action);
    }
    wrote();
    const std::optional<qint64> next = store_->firstRecordAfter(number);
    if (!next)
        return Fail(lastError_, store_->databaseError());
    store_->current = *next;
    return true;
}

bool RecordFile::failWrite(const QString& action, QString message, WriteFailure cause)
{
    writeFailure_ = cause;
    qCWarning(lcCore, "%ls not written: %ls", qUtf16Printable(action), qUtf16Printable(message));
    return Fail(lastError_, std::move(message));
}

bool RecordFile::failDatabaseWrite(const QString& action)
{
    return failWrite(action, store_->databaseError(), WriteFailureOf(store_->cause()));
}

bool RecordFile::notOpenForWrite()
{
    // Said when the open failed; not logged again for every write.
    writeFailure_ = WriteFailure::NotOpen;
    return Fail(lastError_, NotOpenError(openFailure_));
}

bool RecordFile::wrote()
{
    ++changes_;
    writeFailure_ = WriteFailure::None;
    lastError_.clear();
    return true;
}

QList<FieldDeclaration> RecordFile::fields() const
{
    return store_ ? store_->fields : QList<FieldDeclaration>();
}

bool StoredFlag(const QVariant& value)
{
    return value.typeId() == QMetaType::Bool && value.toBool();
}

QString StoredText(const QVariant& value)
{
    return value.typeId() == QMetaType::QString ? value.toString() : QString();
}

QString StoreOpenFailureText(const QString& path, OpenFailure failure)
{
    QString cause;
    switch (failure) {
    case OpenFailure::None:
        return {};
    case OpenFailure::MissingFile:
        cause = QStringLiteral("文件不存在。");
        break;
    case OpenFailure::MissingPassword:
        cause = QStringLiteral("Data/passwords.ini 中没有它的密码设置。");
        break;
    case OpenFailure::WrongPassword:
        cause = QStringLiteral("密码不对（见 Data/passwords.ini）。");
        break;
    case OpenFailure::Damaged:
        cause = QStringLiteral("文件已损坏，或不是本程序的记录文件。");
        break;
    case OpenFailure::NoWriteAccess:
        cause = QStringLiteral("没有写入这个文件或它所在文件夹的权限。");
        break;
    case OpenFailure::DiskFull:
        cause = QStringLiteral("磁盘已满，无法打开。");
        break;
    }
    return QStringLiteral("无法打开记录文件 %1：%2").arg(QDir::toNativeSeparators(path), cause);
}

QString StoreWriteFailureText(const QString& what, WriteFailure failure)
{
    switch (failure) {
    case WriteFailure::None:
        return {};
    case WriteFailure::NotOpen:
        return QStringLiteral("记录文件没有打开，%1未保存。").arg(what);
    case WriteFailure::DiskFull:
        return QStringLiteral("磁盘已满，%1未保存。").arg(what);
    case WriteFailure::NoWriteAccess:
        return QStringLiteral("没有写入记录文件的权限，%1未保存。").arg(what);
    case WriteFailure::Busy:
        return QStringLiteral("记录文件正被其他程序占用，%1未保存。").arg(what);
    case WriteFailure::DiskError:
        return QStringLiteral("读写记录文件时出错，%1未保存。").arg(what);
    case WriteFailure::Refused:
        return QStringLiteral("记录文件没有接受这次写入，%1未保存。").arg(what);
    }
    return {};
}
