#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <memory>
#include <utility>

// A password-protected file of numbered records with named, typed fields, a current
// record and deletion marks; kept in SQLite so that several programs can hold one file
// open at once and see each other's writes at their next read.
//
// Record numbers are stable: a record keeps its number for its whole life and a number
// is never given to another record, so a number held by one program still names the
// same record (or no record) after another program has purged the file.
//
// A file that failed to open answers every read with an invalid value and refuses
// every write; lastError() says why. Callers that ignore results therefore never crash.

enum class FieldType {
    Flag,
    Number,
    Text,
    Bytes
};

// Why a store did not open, for a message a user can act on.
enum class OpenFailure {
    None,
    MissingFile,
    MissingPassword,
    WrongPassword,
    Damaged,
    NoWriteAccess,
    DiskFull,
};

// Why the last write of a store failed, for a message a user can act on. A failed write
// leaves the file as it was.
enum class WriteFailure {
    None,
    NotOpen, // the file did not open, which was said then
    DiskFull,
    NoWriteAccess,
    Busy, // another program held the file past the busy timeout
    DiskError, // an I/O error, or a file damaged since it was opened
    Refused, // the record is gone, or a value does not fit its field
};

struct FieldDeclaration {
    QString name;
    FieldType type;
};

// One record as ReadAllRecords gives it: its number and the values of the fields asked
// for, in the order asked, each with the type it was written with (invalid when empty).
struct StoredRecord {
    int number = 0;
    QList<QVariant> values;
};

class RecordFile {
public:
    RecordFile();
    ~RecordFile();
    RecordFile(const RecordFile&) = delete;
    RecordFile& operator=(const RecordFile&) = delete;

    // Makes a new store with its fields declared and no record. Fails if the file exists.
    static bool Create(const QString& path, const QString& password,
                       const QList<FieldDeclaration>& fields, QString* error = nullptr);

    // Opens an existing store (never creates one) and checks the password; the first
    // record becomes current. Closes whatever this object had open before.
    bool Open(const QString& path, const QString& password);
    // Lets the file go; every later call answers as on a file that failed to open.
    void Close();
    bool isOpen() const;
    QString path() const;
    QString lastError() const;
    // Why the last Open failed; None after an open that worked.
    OpenFailure openFailure() const { return openFailureKind_; }
    // Why the last failed write failed; every failed write is logged with SQLite's cause.
    WriteFailure writeFailure() const { return writeFailure_; }

    int RecordCount() const;
    bool GoFirst();
    // One record on; false (and no current record) past the last one.
    bool Skip();
    // False, with no current record, when no record has that number any more.
    bool GoTo(int number);
    // 0 when there is no current record.
    int CurrentRecordNumber() const;

    // The value with the type it was written with; an invalid QVariant when the file,
    // the current record, the field or its value is missing.
    QVariant ReadField(const QString& name) const;
    // bool, int, qint64, double, QString or QByteArray, matching the declared type
    // (a number field takes int or double). Each write is committed on its own.
    bool WriteField(const QString& name, const QVariant& value);
    // Writes every value into the current record in one transaction: all or none.
    bool WriteFields(const QList<std::pair<QString, QVariant>>& values);

    // Reads by the type the caller expects; a missing value or another type gives
    // the empty value of that type (numbers follow ToNumber).
    bool ReadFlag(const QString& name) const;
    double ReadNumber(const QString& name) const;
    QString ReadText(const QString& name) const;
    QByteArray ReadBytes(const QString& name) const;

    // Every field of the current record that holds a value, each with the type it was
    // written with, read in one query; empty when there is no current record.
    QHash<QString, QVariant> ReadRecord() const;
    // Every record in file order, marked ones too, with the values of `fields`, read in
    // one query; the current record stays where it is. Empty when the file holds no
    // record or the read failed (lastError() tells them apart).
    QList<StoredRecord> ReadAllRecords(const QStringList& fields) const;

    // A number that changes whenever another connection (another program, or another
    // RecordFile in this one) has committed a change to the file; this object's own
    // writes leave it alone. Cheap: no field is read. -1 when the file is not open.
    qint64 DataVersion() const;
    // A number that changes with every write this object commits and with every Open and
    // Close: together with DataVersion() it tells a copy of the file whether it is stale.
    qint64 changeCount() const { return changes_; }

    // Searches from the current record on; on true the found record is current,
    // on false there is no current record.
    bool FindRecord(const std::function<bool(const RecordFile&)>& condition);

    bool AppendRecord();
    // Appends a record holding these values, all in one transaction: another program
    // sees either no new record or the record with every value. Each value must fit
    // its field, as for WriteField; when one does not, nothing is written. On success
    // the new record is current.
    bool AppendRecordWith(const QList<std::pair<QString, QVariant>>& values);
    bool MarkDeleted();
    bool Undelete();
    bool IsMarkedDeleted() const;
    // Removes every marked record for good. The current record stays current if it
    // survives; otherwise the first remaining record becomes current.
    bool PurgeDeleted();
    // Removes the current record for good when it is marked, and only it: the marks
    // another program set stay for that program to purge or undo. The first record
    // after it becomes current.
    bool PurgeCurrent();

    QList<FieldDeclaration> fields() const;

private:
    struct Store;
    bool failWrite(const QString& action, QString message, WriteFailure cause);
    // A write the database refused, its cause read from the database.
    bool failDatabaseWrite(const QString& action);
    bool notOpenForWrite();
    // A write that worked: counted, and no error left.
    bool wrote();
    bool writeDeletionMark(bool deleted);

    std::unique_ptr<Store> store_;
    mutable QString lastError_;
    QString openFailure_; // why the last Open failed, for the errors of later calls
    OpenFailure openFailureKind_ = OpenFailure::None;
    WriteFailure writeFailure_ = WriteFailure::None;
    qint64 changes_ = 0;
};

// A stored value read as ReadFlag and ReadText read it: a flag only from a flag, a text
// only from a text; anything else gives false or the empty text.
bool StoredFlag(const QVariant& value);
QString StoredText(const QVariant& value);

// A user's message for a store that did not open: the file and the cause, in Chinese.
QString StoreOpenFailureText(const QString& path, OpenFailure failure);
// A user's message for a failed write: the cause, and that `what` (e.g. "设置") was not
// saved; empty for None.
QString StoreWriteFailureText(const QString& what, WriteFailure failure);
