// The record file store on real files: types kept as written, refusal of missing and
// foreign files and wrong passwords, navigation, deletion marks and purges with stable
// record numbers, and several handles and processes sharing one file.
#include "record_file.h"

#include "read_only_folder.h"
#include "small_tmpfs_rerun.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace {

// The wrong-password test varies this value by one letter, by case and by a trailing space, so
// that list has to change along with it. The child processes open the shared file with the same
// constant.
const QString kPassword = QStringLiteral("abcdef");
const QString kFlag = QStringLiteral("开关");
const QString kNumber = QStringLiteral("数值");
const QString kText = QStringLiteral("文字");
const QString kBytes = QStringLiteral("图片");

// The order matters: the creation test compares it index by index with what an opened store
// reports. Each field has a different type, so the tests can pick a field to get a type.
const QList<FieldDeclaration> kFields = {
    {kFlag, FieldType::Flag},
    {kNumber, FieldType::Number},
    {kText, FieldType::Text},
    {kBytes, FieldType::Bytes},
};

// A file that cannot be opened gives the same empty array as a file of no bytes. The tests take
// one snapshot before an operation and one after it, and compare the two.
QByteArray FileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// GoogleTest builds a new fixture object for each test, so no test sees another's files. Handles
// declared in a test body are destroyed before the fixture, so they are closed by the time the
// directory is removed.
class RecordFileTest : public ::testing::Test {
protected:
    // A fatal failure in SetUp keeps the test body from running, so no test works on paths in a
    // directory that was not created.
    void SetUp() override { ASSERT_TRUE(directory_.isValid()); }

    // Calls without an argument all name the same file, the one storeWithTexts creates. A test
    // that needs that file to be absent must use the path before it calls storeWithTexts.
    QString path(const QString& name = QStringLiteral("store.edb")) const
    {
        return directory_.filePath(name);
    }

    // A store with one record per text, each text in kText.
    QString storeWithTexts(const QStringList& texts) const
    {
        const QString file = path();
        QString error;
        // The ASSERT macros return without a value and so cannot be used in a function that
        // returns a QString. A failure here is recorded and the function runs on to its end.
        EXPECT_TRUE(RecordFile::Create(file, kPassword, kFields, &error)) << error.toStdString();
        RecordFile store;
        EXPECT_TRUE(store.Open(file, kPassword)) << store.lastError().toStdString();
        for (const QString& text : texts) {
            // AppendRecord makes the new record current, so the write below lands in it. On a new
            // file the records get the numbers 1, 2, 3 in the order of the list, and the tests
            // rely on that in their GoTo calls.
            EXPECT_TRUE(store.AppendRecord());
            EXPECT_TRUE(store.WriteField(kText, text)) << store.lastError().toStdString();
        }
        return file;
    }

    // Its destructor deletes the directory with everything the test left in it.
    QTemporaryDir directory_;
};

// The text is captured by value because callers pass temporaries such as TextIs("a"), which are
// gone before the predicate runs. The predicate reads the current record of the handle it is
// given.
std::function<bool(const RecordFile&)> TextIs(const QString& text)
{
    return [text](const RecordFile& file) { return file.ReadText(kText) == text; };
}

TEST_F(RecordFileTest, ValuesComeBackWithTheTypeTheyWereWrittenWith)
{
    struct Case {
        QString field;
        QVariant value;
    };
    // The smallest int is written as a subtraction because 2147483648 does not fit an int literal.
    // 1 << 40 is beyond the int range and must stay a qint64, while 3.0 must not turn into the int
    // 3. The byte array gives its length of 8 because it holds zero bytes; without the length it
    // would end after four bytes.
    const QList<Case> cases = {
        {kNumber, 7},
        {kNumber, -2147483647 - 1},
        {kNumber, QVariant(qint64{1} << 40)},
        {kNumber, 3.0},
        {kNumber, 0.0},
        {kNumber, 46.400000000000006},
        {kNumber, -0.5},
        {kFlag, true},
        {kFlag, false},
        {kText, QStringLiteral("每一天 18点30分，提醒！")},
        {kText, QStringLiteral("")},
        {kBytes, QByteArray("\x89PNG\0\0\x01\xff", 8)},
        {kBytes, QByteArray("")},
    };
    // WriteField works on the current record, so one must exist. Opening the file makes this one
    // current, and all cases write to it in turn.
    const QString file = storeWithTexts({QString()});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value.toString().toStdString() + " as " + c.value.typeName());
        {
            // The inner scope destroys the writer, and so closes its handle, before the reader
            // opens the file.
            RecordFile writer;
            ASSERT_TRUE(writer.Open(file, kPassword));
            ASSERT_TRUE(writer.WriteField(c.field, c.value)) << writer.lastError().toStdString();
        }
        RecordFile reader; // a fresh handle: the value comes from the file, not a cache
        ASSERT_TRUE(reader.Open(file, kPassword));
        const QVariant read = reader.ReadField(c.field);
        // The types are compared separately because QVariant compares numbers by value: a 3.0 that
        // came back as the int 3 would still pass the equality check below.
        EXPECT_EQ(read.typeId(), c.value.typeId());
        EXPECT_EQ(read, c.value);
    }
}

TEST_F(RecordFileTest, CreateDeclaresFieldsInOrderWithNoRecordAndRefusesAnExistingFile)
{
    QString error;
    ASSERT_TRUE(RecordFile::Create(path(), kPassword, kFields, &error)) << error.toStdString();
    RecordFile store;
    ASSERT_TRUE(store.Open(path(), kPassword));
    // This is an ASSERT because the loop indexes both lists; with fewer fields in the store it
    // would run past the end.
    ASSERT_EQ(store.fields().size(), kFields.size());
    for (qsizetype i = 0; i < kFields.size(); ++i) {
        EXPECT_EQ(store.fields()[i].name, kFields[i].name);
        EXPECT_EQ(store.fields()[i].type, kFields[i].type);
    }
    EXPECT_EQ(store.RecordCount(), 0);
    // Record numbers start at 1, so 0 stands for "no current record".
    EXPECT_EQ(store.CurrentRecordNumber(), 0);
    EXPECT_FALSE(store.GoFirst());

    ASSERT_TRUE(store.AppendRecord());
    ASSERT_TRUE(store.WriteField(kText, QStringLiteral("用户数据")));
    // The store stays open while Create is tried again on its path. The refusal must leave the
    // bytes alone and the open handle usable, which the last two checks show.
    const QByteArray before = FileBytes(path());
    EXPECT_FALSE(RecordFile::Create(path(), kPassword, kFields, &error));
    EXPECT_TRUE(error.contains(QStringLiteral("exists"))) << error.toStdString();
    EXPECT_EQ(FileBytes(path()), before);
    EXPECT_EQ(store.ReadText(kText), QStringLiteral("用户数据"));
}

TEST_F(RecordFileTest, CreateRefusesBadDeclarationsAndLeavesNoFile)
{
    QString error;
    // The two declarations differ in type but share a name, and the name alone is enough for a
    // refusal. The message must contain the name that was repeated.
    EXPECT_FALSE(RecordFile::Create(
        path(), kPassword, {{kText, FieldType::Text}, {kText, FieldType::Number}}, &error));
    EXPECT_TRUE(error.contains(kText)) << error.toStdString();
    EXPECT_FALSE(RecordFile::Create(path(), kPassword, {{QString(), FieldType::Text}}, &error));
    // Create does not make missing parent directories. The check for an empty directory below
    // would also find a directory "no" left behind.
    EXPECT_FALSE(RecordFile::Create(directory_.filePath(QStringLiteral("no/such/dir/x.edb")),
                                    kPassword, kFields, &error));
    EXPECT_FALSE(error.isEmpty());
    // The filter includes hidden entries and subdirectories, so side files count as well. Without
    // NoDotAndDotDot the entries "." and ".." would keep any directory from being empty.
    EXPECT_TRUE(
        QDir(directory_.path()).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden));
}

TEST_F(RecordFileTest, OpeningAMissingFileFailsAndCreatesNothing)
{
    RecordFile store;
    EXPECT_FALSE(store.Open(path(), kPassword));
    EXPECT_FALSE(store.isOpen());
    EXPECT_TRUE(store.lastError().contains(QStringLiteral("no such file")))
        << store.lastError().toStdString();
    // sqlite3_open creates an absent file by default, so a failed open could leave a new file
    // behind. Nothing at all may appear in the directory.
    EXPECT_TRUE(
        QDir(directory_.path()).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden));
}

TEST_F(RecordFileTest, OpeningAFileThatIsNoStoreFailsAndLeavesItAsItWas)
{
    const QString text = path(QStringLiteral("notes.edb"));
    {
        QFile file(text);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("[passwords]\nsettings=qiulin\n");
    }
    // SQLite accepts a file of no bytes as an empty database, so this refusal cannot come from an
    // SQLite error about the file format.
    const QString empty = path(QStringLiteral("empty.edb"));
    {
        QFile file(empty);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    // This database has tables named meta and records and even a 'format' row, so finding those
    // names is not enough to accept a file.
    const QString foreign = path(QStringLiteral("foreign.edb"));
    {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(foreign.toUtf8().constData(), &db), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(db,
                               "CREATE TABLE meta(key TEXT, value);"
                               "INSERT INTO meta VALUES('format', 'someone else');"
                               "CREATE TABLE records(number INTEGER PRIMARY KEY);",
                               nullptr, nullptr, nullptr),
                  SQLITE_OK);
        sqlite3_close(db);
    }
    // A valid database with none of the store's tables must give the same "not a record file"
    // message, not a raw SQL error.
    const QString plain = path(QStringLiteral("plain.edb"));
    {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(plain.toUtf8().constData(), &db), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(db, "CREATE TABLE people(name TEXT);", nullptr, nullptr, nullptr),
                  SQLITE_OK);
        sqlite3_close(db);
    }

    for (const QString& file : {text, empty, foreign, plain}) {
        SCOPED_TRACE(file.toStdString());
        const QByteArray before = FileBytes(file);
        RecordFile store;
        EXPECT_FALSE(store.Open(file, kPassword));
        EXPECT_FALSE(store.isOpen());
        EXPECT_TRUE(store.lastError().contains(QStringLiteral("not a record file")))
            << store.lastError().toStdString();
        EXPECT_EQ(FileBytes(file), before);
        // SQLite names its write-ahead log after the database with "-wal" added. Switching a
        // foreign file to that mode before checking what it is would change its header and could
        // leave this file beside it.
        EXPECT_FALSE(QFile::exists(file + QStringLiteral("-wal")));
    }
    RecordFile store;
    // A directory in place of a file must fail too, but only some message is required, not a
    // particular one.
    EXPECT_FALSE(store.Open(directory_.path(), kPassword));
    EXPECT_FALSE(store.lastError().isEmpty());
}

TEST_F(RecordFileTest, AWrongPasswordIsRefusedAndThePasswordIsNotInTheFile)
{
    const QString file = storeWithTexts({QStringLiteral("x")});
    // The near misses cover a changed last letter, other case, a trailing space and no password at
    // all, so the comparison may neither fold case nor trim.
    for (const QString& wrong : {QStringLiteral("abcdeg"), QStringLiteral("ABCDEF"),
                                 QStringLiteral("abcdef "), QString()}) {
        RecordFile store;
        EXPECT_FALSE(store.Open(file, wrong));
        EXPECT_TRUE(store.lastError().contains(QStringLiteral("wrong password")))
            << store.lastError().toStdString();
    }
    const QByteArray bytes = FileBytes(file);
    EXPECT_FALSE(bytes.contains(kPassword.toUtf8()));
    // The password is also searched for as UTF-16, the form QString keeps in memory. Each of its 6
    // characters takes two bytes there, so the pattern is 12 bytes long.
    EXPECT_FALSE(bytes.contains(
        QByteArray(reinterpret_cast<const char*>(kPassword.utf16()), kPassword.size() * 2)));
}

// Its journal needs a file beside the store even to read it: where that cannot be made,
// the cause is the folder's access, not a damaged file.
TEST_F(RecordFileTest, AStoreInAFolderItMayNotWriteToFailsForThatAndOpensOnceItMay)
{
    const QString file = storeWithTexts({QStringLiteral("北京")});
    {
        const ReadOnlyFolder readOnly(directory_.path());
        if (!readOnly.holds())
            GTEST_SKIP() << "this process can write into a folder without write access";
        RecordFile store;
        EXPECT_FALSE(store.Open(file, kPassword));
        EXPECT_EQ(store.openFailure(), OpenFailure::NoWriteAccess)
            << store.lastError().toStdString();
    }
    RecordFile store;
    ASSERT_TRUE(store.Open(file, kPassword)) << store.lastError().toStdString();
    EXPECT_EQ(store.ReadText(kText), QStringLiteral("北京"));
}

TEST_F(RecordFileTest, AMissingFieldReadsInvalidAndCannotBeWritten)
{
    RecordFile store;
    // Open makes record 1 current, so the failures below come from the field name and not from the
    // lack of a current record.
    ASSERT_TRUE(store.Open(storeWithTexts({QStringLiteral("x")}), kPassword));
    const QString missing = QStringLiteral("不存在");
    EXPECT_FALSE(store.ReadField(missing).isValid());
    EXPECT_TRUE(store.lastError().contains(missing)) << store.lastError().toStdString();
    EXPECT_FALSE(store.WriteField(missing, 1));
    EXPECT_TRUE(store.lastError().contains(QStringLiteral("no field")))
        << store.lastError().toStdString();
    EXPECT_EQ(store.ReadNumber(missing), 0.0);
    EXPECT_EQ(store.ReadText(missing), QString());

    // A declared field never written is empty, not an error of the file.
    EXPECT_FALSE(store.ReadField(kNumber).isValid());
    EXPECT_FALSE(store.ReadFlag(kFlag));
    EXPECT_TRUE(store.ReadBytes(kBytes).isEmpty());
}

TEST_F(RecordFileTest, AValueOfAnotherTypeThanTheFieldIsRefusedAndTheOldValueKept)
{
    struct Case {
        QString field;
        QVariant value;
    };
    // Being numeric is not enough for a number field: float and unsigned int are refused, while
    // int, qint64 and double are taken elsewhere in these tests. An invalid QVariant is refused as
    // well, so writing one does not empty the field.
    const QList<Case> cases = {
        {kFlag, 1},
        {kFlag, QStringLiteral("真")},
        {kNumber, QStringLiteral("3")},
        {kNumber, true},
        {kNumber, QVariant(3.5f)},
        {kNumber, QVariant(3u)},
        {kNumber, QVariant()},
        {kText, QByteArray("abc")},
        {kText, 5},
        {kBytes, QStringLiteral("abc")},
    };
    RecordFile store;
    ASSERT_TRUE(store.Open(storeWithTexts({QStringLiteral("原文")}), kPassword));
    // Every field gets a real value first. On an empty field, the comparison after a refused write
    // could not tell a kept value from one that was wiped.
    ASSERT_TRUE(store.WriteField(kFlag, true));
    ASSERT_TRUE(store.WriteField(kNumber, 42));
    ASSERT_TRUE(store.WriteField(kBytes, QByteArray("raw")));
    for (const Case& c : cases) {
        SCOPED_TRACE((c.field + QStringLiteral(" <- ") + c.value.toString()).toStdString());
        const QVariant before = store.ReadField(c.field);
        EXPECT_FALSE(store.WriteField(c.field, c.value));
        EXPECT_TRUE(store.lastError().contains(QStringLiteral("does not fit")))
            << store.lastError().toStdString();
        EXPECT_EQ(store.ReadField(c.field), before);
    }
    // The typed readers give the empty value of their type for a field of another type.
    EXPECT_FALSE(store.ReadFlag(kText));
    // The field holds 42, but ReadText does not turn it into "42"; it gives the empty text.
    EXPECT_EQ(store.ReadText(kNumber), QString());
    EXPECT_TRUE(store.ReadBytes(kText).isEmpty());
    EXPECT_EQ(store.ReadNumber(kFlag), 1.0); // numbers follow ToNumber
}

TEST_F(RecordFileTest, NavigationMovesOverExistingRecordsInNumberOrder)
{
    RecordFile store;
    ASSERT_TRUE(store.Open(storeWithTexts({"a", "b", "c"}), kPassword));
    EXPECT_EQ(store.RecordCount(), 3);
    EXPECT_EQ(store.CurrentRecordNumber(), 1) << "opening makes the first record current";

    // The steps run in sequence on one handle, so each starts from the record where the step
    // before it ended. Inserting or moving a step changes what the later ones must expect.
    struct Step {
        const char* what;
        std::function<bool(RecordFile&)> action;
        bool result;
        int current;
    };
    // A move that fails leaves no current record instead of keeping the old one: Skip from 3 ends
    // at 0, and a second Skip fails too until GoFirst. FindRecord starts with the current record
    // and goes forward, so from 2 it finds "b" at 2 but misses "a" in record 1 and ends at 0.
    const QList<Step> steps = {
        {"skip to 2", [](RecordFile& f) { return f.Skip(); }, true, 2},
        {"skip to 3", [](RecordFile& f) { return f.Skip(); }, true, 3},
        {"skip past the last", [](RecordFile& f) { return f.Skip(); }, false, 0},
        {"skip with none current", [](RecordFile& f) { return f.Skip(); }, false, 0},
        {"go first", [](RecordFile& f) { return f.GoFirst(); }, true, 1},
        {"go to 3", [](RecordFile& f) { return f.GoTo(3); }, true, 3},
        {"go to 4", [](RecordFile& f) { return f.GoTo(4); }, false, 0},
        {"go to 0", [](RecordFile& f) { return f.GoTo(0); }, false, 0},
        {"go to -1", [](RecordFile& f) { return f.GoTo(-1); }, false, 0},
        {"find with none current", [](RecordFile& f) { return f.FindRecord(TextIs("a")); }, false,
         0},
        {"go to 2", [](RecordFile& f) { return f.GoTo(2); }, true, 2},
        {"find counts the current record", [](RecordFile& f) { return f.FindRecord(TextIs("b")); },
         true, 2},
        {"find looks forward only", [](RecordFile& f) { return f.FindRecord(TextIs("a")); }, false,
         0},
        {"go first", [](RecordFile& f) { return f.GoFirst(); }, true, 1},
        {"find the last", [](RecordFile& f) { return f.FindRecord(TextIs("c")); }, true, 3},
        {"go first", [](RecordFile& f) { return f.GoFirst(); }, true, 1},
        {"find no match", [](RecordFile& f) { return f.FindRecord(TextIs("z")); }, false, 0},
        {"append", [](RecordFile& f) { return f.AppendRecord(); }, true, 4},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        EXPECT_EQ(step.action(store), step.result) << store.lastError().toStdString();
        EXPECT_EQ(store.CurrentRecordNumber(), step.current);
    }
    EXPECT_EQ(store.RecordCount(), 4);
    EXPECT_FALSE(store.ReadField(kText).isValid()) << "a new record is empty";
    EXPECT_TRUE(store.GoTo(2));
    EXPECT_EQ(store.ReadText(kText), QStringLiteral("b"));

    // The failed search has passed over all records. Writing and marking must be refused
    // afterwards and must not fall on the last record it looked at.
    ASSERT_TRUE(store.GoFirst());
    EXPECT_FALSE(store.FindRecord(TextIs("z")));
    EXPECT_FALSE(store.ReadField(kText).isValid());
    EXPECT_TRUE(store.lastError().contains(QStringLiteral("no current record")));
    EXPECT_FALSE(store.WriteField(kText, QStringLiteral("lost")));
    EXPECT_FALSE(store.MarkDeleted());
}

TEST_F(RecordFileTest, MarksArePurgedAndNumbersAreNeverReused)
{
    RecordFile store;
    ASSERT_TRUE(store.Open(storeWithTexts({"a", "b", "c", "d"}), kPassword));
    ASSERT_TRUE(store.GoTo(2));
    ASSERT_TRUE(store.MarkDeleted());
    EXPECT_TRUE(store.IsMarkedDeleted());
    // A mark can be taken back until a purge, so record 2 is marked again here to be among those
    // purged.
    ASSERT_TRUE(store.Undelete());
    EXPECT_FALSE(store.IsMarkedDeleted());
    ASSERT_TRUE(store.MarkDeleted());
    ASSERT_TRUE(store.GoTo(4));
    ASSERT_TRUE(store.MarkDeleted());
    EXPECT_EQ(store.RecordCount(), 4) << "marked records count until they are purged";
    EXPECT_EQ(store.ReadText(kText), QStringLiteral("d")) << "a marked record still reads";

    ASSERT_TRUE(store.GoTo(3));
    // This removes 2 and 4, while 1 and 3 keep their numbers. GoTo then fails for the gaps, and
    // Skip goes from 1 straight to 3.
    ASSERT_TRUE(store.PurgeDeleted());
    EXPECT_EQ(store.CurrentRecordNumber(), 3) << "a surviving current record stays current";
    EXPECT_EQ(store.ReadText(kText), QStringLiteral("c"));
    EXPECT_EQ(store.RecordCount(), 2);
    EXPECT_FALSE(store.GoTo(2));
    EXPECT_FALSE(store.GoTo(4));
    ASSERT_TRUE(store.GoFirst());
    ASSERT_TRUE(store.Skip());
    EXPECT_EQ(store.CurrentRecordNumber(), 3);
    EXPECT_FALSE(store.Skip());

    // Record 3 is the highest one left, so a number worked out as the highest present plus one
    // would be 4 again. The store must remember the highest number ever given.
    ASSERT_TRUE(store.AppendRecord());
    EXPECT_EQ(store.CurrentRecordNumber(), 5) << "4, the highest number purged, is not given again";
    EXPECT_FALSE(store.ReadField(kText).isValid()) << "nothing of the purged record 4 is left";

    ASSERT_TRUE(store.GoTo(1));
    ASSERT_TRUE(store.MarkDeleted());
    ASSERT_TRUE(store.PurgeDeleted());
    EXPECT_EQ(store.CurrentRecordNumber(), 3) << "a purged current record gives way to the first";

    // Records 3 and 5 are left. The loop marks each one before Skip moves on, and the Skip that
    // fails after 5 leaves no current record; PurgeDeleted must work from that state too.
    ASSERT_TRUE(store.GoFirst());
    do {
        ASSERT_TRUE(store.MarkDeleted());
    } while (store.Skip());
    ASSERT_TRUE(store.PurgeDeleted());
    EXPECT_EQ(store.RecordCount(), 0);
    EXPECT_EQ(store.CurrentRecordNumber(), 0);
}

TEST_F(RecordFileTest, NumbersHeldByOneProgramSurviveAPurgeByAnother)
{
    const QString file = storeWithTexts({"a", "b", "c"});
    // Two handles in one process stand for two programs; each has its own current record in the
    // same file.
    RecordFile reminder;
    RecordFile settings;
    ASSERT_TRUE(reminder.Open(file, kPassword));
    ASSERT_TRUE(settings.Open(file, kPassword));
    ASSERT_TRUE(reminder.GoTo(3));
    const int held = reminder.CurrentRecordNumber();

    ASSERT_TRUE(settings.GoTo(1));
    // The purged record lies before the held one. If numbers were positions, "c" would move from 3
    // to 2 and the held number would point at nothing.
    ASSERT_TRUE(settings.MarkDeleted());
    ASSERT_TRUE(settings.PurgeDeleted());

    EXPECT_EQ(reminder.CurrentRecordNumber(), held);
    EXPECT_EQ(reminder.ReadText(kText), QStringLiteral("c"));
    ASSERT_TRUE(reminder.GoFirst());
    ASSERT_TRUE(reminder.GoTo(held));
    EXPECT_EQ(reminder.ReadText(kText), QStringLiteral("c"));
    ASSERT_TRUE(reminder.WriteField(kText, QStringLiteral("c2")));
    ASSERT_TRUE(settings.GoTo(held));
    EXPECT_EQ(settings.ReadText(kText), QStringLiteral("c2"));
}

TEST_F(RecordFileTest, PurgeCurrentRemovesOnlyTheCurrentMarkedRecord)
{
    const QString file = storeWithTexts({"a", "b", "c"});
    RecordFile reminder;
    RecordFile settings;
    ASSERT_TRUE(reminder.Open(file, kPassword));
    ASSERT_TRUE(settings.Open(file, kPassword));
    // The other program has marked "a" and not yet decided.
    ASSERT_TRUE(settings.GoTo(1));
    ASSERT_TRUE(settings.MarkDeleted());

    ASSERT_TRUE(reminder.GoTo(2));
    EXPECT_FALSE(reminder.PurgeCurrent()) << "an unmarked record is not purged";
    EXPECT_EQ(reminder.RecordCount(), 3);
    ASSERT_TRUE(reminder.MarkDeleted());
    ASSERT_TRUE(reminder.PurgeCurrent()) << reminder.lastError().toStdString();
    EXPECT_EQ(reminder.RecordCount(), 2);
    // PurgeCurrent moves on to the next record, here from 2 to 3. PurgeDeleted behaves
    // differently: it goes to the first record when the current one is purged.
    EXPECT_EQ(reminder.CurrentRecordNumber(), 3);
    EXPECT_FALSE(reminder.GoTo(2));
    ASSERT_TRUE(reminder.GoTo(1));
    // Marks are kept in the file, so this handle sees the one the other handle set. PurgeCurrent
    // has left that record alone although it was marked.
    EXPECT_TRUE(reminder.IsMarkedDeleted());
    EXPECT_EQ(reminder.ReadText(kText), QStringLiteral("a"));

    // Purging the last record leaves no current record.
    ASSERT_TRUE(reminder.GoTo(3));
    ASSERT_TRUE(reminder.MarkDeleted());
    ASSERT_TRUE(reminder.PurgeCurrent());
    EXPECT_EQ(reminder.CurrentRecordNumber(), 0);
    EXPECT_FALSE(reminder.Skip());
}

TEST_F(RecordFileTest, ARecordAppendedWithItsValuesIsSeenWholeOrNotAtAll)
{
    const QString file = storeWithTexts({"a"});
    RecordFile writer;
    RecordFile reader;
    ASSERT_TRUE(writer.Open(file, kPassword));
    ASSERT_TRUE(reader.Open(file, kPassword));

    ASSERT_TRUE(
        writer.AppendRecordWith({{kText, QStringLiteral("b")}, {kFlag, true}, {kNumber, 2.5}}))
        << writer.lastError().toStdString();
    EXPECT_EQ(writer.CurrentRecordNumber(), 2);
    EXPECT_EQ(writer.ReadText(kText), QStringLiteral("b"));
    ASSERT_TRUE(reader.GoTo(2));
    EXPECT_EQ(reader.ReadField(kFlag), QVariant(true));
    EXPECT_EQ(reader.ReadField(kNumber), QVariant(2.5));

    // A value that does not fit its field, or a field that is not declared: nothing at all.
    EXPECT_FALSE(writer.AppendRecordWith({{kText, QStringLiteral("c")}, {kFlag, 1.0}}));
    EXPECT_FALSE(writer.AppendRecordWith({{kText, QStringLiteral("c")}, {"无此字段", true}}));
    EXPECT_EQ(reader.RecordCount(), 2);

    // The store itself fails at the third value: the record and its first values go
    // with it, so no reader ever meets the record half written.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.toUtf8().constData(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db,
                           "CREATE TRIGGER refuse BEFORE INSERT ON field_values"
                           " WHEN NEW.field = 2 BEGIN SELECT RAISE(ABORT, 'full disk'); END;",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);
    EXPECT_FALSE(
        writer.AppendRecordWith({{kText, QStringLiteral("c")}, {kFlag, false}, {kNumber, 3}}));
    EXPECT_FALSE(writer.lastError().isEmpty());
    EXPECT_EQ(reader.RecordCount(), 2);
    EXPECT_FALSE(reader.GoTo(3));
    EXPECT_EQ(reader.ReadAllRecords({kText}).size(), 2);
}

TEST_F(RecordFileTest, ARecordPurgedByAnotherProgramIsGoneForTheHolderOfItsNumber)
{
    const QString file = storeWithTexts({"a", "b", "c"});
    RecordFile reminder;
    RecordFile settings;
    ASSERT_TRUE(reminder.Open(file, kPassword));
    ASSERT_TRUE(settings.Open(file, kPassword));
    ASSERT_TRUE(reminder.GoTo(2));

    ASSERT_TRUE(settings.GoTo(2));
    ASSERT_TRUE(settings.MarkDeleted());
    ASSERT_TRUE(settings.PurgeDeleted());
    ASSERT_TRUE(settings.AppendRecord()); // a new memo, which must not take number 2
    ASSERT_TRUE(settings.WriteField(kText, QStringLiteral("new")));

    // The handle was on record 2, but the number is reported only while the record exists. The
    // message differs from "no current record", so a caller can tell a vanished record from a
    // search that found nothing.
    EXPECT_EQ(reminder.CurrentRecordNumber(), 0);
    EXPECT_FALSE(reminder.ReadField(kText).isValid());
    EXPECT_TRUE(reminder.lastError().contains(QStringLiteral("no longer exists")))
        << reminder.lastError().toStdString();
    EXPECT_FALSE(reminder.WriteField(kText, QStringLiteral("edited")));
    EXPECT_TRUE(reminder.lastError().contains(QStringLiteral("no longer exists")));
    EXPECT_FALSE(reminder.MarkDeleted());
    EXPECT_FALSE(reminder.IsMarkedDeleted());
    EXPECT_FALSE(reminder.GoTo(2));
    // Records 1, 3 and 4 are left; the new one took 4.
    EXPECT_EQ(reminder.RecordCount(), 3);

    // Nothing of the failed edit reached the file.
    ASSERT_TRUE(settings.GoFirst());
    do {
        EXPECT_NE(settings.ReadText(kText), QStringLiteral("edited"));
    } while (settings.Skip());

    // From the vanished record's place the holder still moves on to the next one.
    ASSERT_TRUE(reminder.GoTo(1));
    ASSERT_TRUE(settings.GoTo(1));
    ASSERT_TRUE(settings.MarkDeleted());
    ASSERT_TRUE(settings.PurgeDeleted());
    ASSERT_TRUE(reminder.Skip());
    EXPECT_EQ(reminder.CurrentRecordNumber(), 3);
    // FindRecord follows the same rule as Skip: when the record it stands on has vanished, the
    // search continues with the next higher number, here 4, which holds "new".
    ASSERT_TRUE(reminder.GoTo(3));
    ASSERT_TRUE(settings.GoTo(3));
    ASSERT_TRUE(settings.MarkDeleted());
    ASSERT_TRUE(settings.PurgeDeleted());
    EXPECT_TRUE(reminder.FindRecord(TextIs("new")));
    EXPECT_EQ(reminder.CurrentRecordNumber(), 4);
}

TEST_F(RecordFileTest, AFileThatFailedToOpenAnswersEveryCallSafely)
{
    RecordFile neverOpened;
    RecordFile failed;
    // This must come before storeWithTexts below, which creates a file at this very path; after
    // that the open would succeed.
    EXPECT_FALSE(failed.Open(path(), kPassword));
    RecordFile closed;
    ASSERT_TRUE(closed.Open(storeWithTexts({"a"}), kPassword));
    closed.Close();

    // A handle never opened, one whose open failed and one that was closed must all answer alike:
    // false, zero or empty, with "not open" in the message.
    for (RecordFile* file : {&neverOpened, &failed, &closed}) {
        EXPECT_FALSE(file->isOpen());
        EXPECT_EQ(file->path(), QString());
        EXPECT_EQ(file->RecordCount(), 0);
        EXPECT_FALSE(file->GoFirst());
        EXPECT_FALSE(file->Skip());
        EXPECT_FALSE(file->GoTo(1));
        EXPECT_EQ(file->CurrentRecordNumber(), 0);
        EXPECT_FALSE(file->ReadField(kText).isValid());
        EXPECT_FALSE(file->WriteField(kText, QStringLiteral("x")));
        EXPECT_FALSE(file->ReadFlag(kFlag));
        EXPECT_EQ(file->ReadNumber(kNumber), 0.0);
        EXPECT_EQ(file->ReadText(kText), QString());
        EXPECT_TRUE(file->ReadBytes(kBytes).isEmpty());
        EXPECT_FALSE(file->FindRecord([](const RecordFile&) { return true; }));
        EXPECT_FALSE(file->AppendRecord());
        EXPECT_FALSE(file->MarkDeleted());
        EXPECT_FALSE(file->Undelete());
        EXPECT_FALSE(file->IsMarkedDeleted());
        EXPECT_FALSE(file->PurgeDeleted());
        EXPECT_TRUE(file->fields().isEmpty());
        EXPECT_TRUE(file->lastError().contains(QStringLiteral("not open")))
            << file->lastError().toStdString();
    }
    EXPECT_TRUE(failed.lastError().contains(QStringLiteral("no such file")))
        << "the reason of the failed open is kept";
}

TEST_F(RecordFileTest, AllRecordsAreReadInFileOrderWithTheFieldsAskedFor)
{
    const QString file = storeWithTexts({"一", "二", "三"});
    RecordFile store;
    ASSERT_TRUE(store.Open(file, kPassword));
    ASSERT_TRUE(store.GoTo(2));
    ASSERT_TRUE(store.WriteField(kNumber, 2.5));
    ASSERT_TRUE(store.MarkDeleted());
    ASSERT_TRUE(store.GoTo(1));
    ASSERT_TRUE(store.MarkDeleted());
    // PurgeCurrent is used here because record 2 is marked as well and PurgeDeleted would remove
    // both.
    ASSERT_TRUE(store.PurgeCurrent());
    ASSERT_TRUE(store.AppendRecord()); // 4, no field written

    ASSERT_TRUE(store.GoTo(3));
    // Each record's values line up with the names asked for: values[0] is the number and values[1]
    // the text. A field never written keeps its place as an invalid QVariant, so record 4 still
    // has two entries. The marked record 2 is included.
    const QList<StoredRecord> records = store.ReadAllRecords({kNumber, kText});
    EXPECT_TRUE(store.lastError().isEmpty()) << store.lastError().toStdString();
    ASSERT_EQ(records.size(), 3);
    EXPECT_EQ(records[0].number, 2);
    EXPECT_EQ(records[0].values, (QList<QVariant>{2.5, QStringLiteral("二")}));
    EXPECT_EQ(records[0].values[0].typeId(), QMetaType::Double);
    EXPECT_EQ(records[1].number, 3);
    EXPECT_FALSE(records[1].values[0].isValid());
    EXPECT_EQ(records[1].values[1], QStringLiteral("三"));
    EXPECT_EQ(records[2].number, 4);
    EXPECT_EQ(records[2].values.size(), 2);
    EXPECT_FALSE(records[2].values[0].isValid());
    EXPECT_FALSE(records[2].values[1].isValid());
    // The current record stays.
    EXPECT_EQ(store.CurrentRecordNumber(), 3);

    // An unknown field gives an empty list, as a store without records would, so a caller needs
    // lastError to tell the two apart.
    EXPECT_TRUE(store.ReadAllRecords({QStringLiteral("无此字段")}).isEmpty());
    EXPECT_FALSE(store.lastError().isEmpty());
}

TEST_F(RecordFileTest, TheChangeCountMovesWithEachOwnWriteOnly)
{
    const QString file = storeWithTexts({"一"});
    RecordFile store;
    RecordFile other;
    ASSERT_TRUE(store.Open(file, kPassword));
    ASSERT_TRUE(other.Open(file, kPassword));
    qint64 count = store.changeCount();
    // Each call compares the count with the one from the previous call and then stores the new
    // one, so it answers only for the time since that call. The tests use only differences, never
    // the size of the count.
    const auto moved = [&] {
        const qint64 now = store.changeCount();
        const bool changed = now != count;
        count = now;
        return changed;
    };
    // The other handle's write becomes visible to this one but does not move its count, so an
    // unchanged count does not mean that the file is unchanged.
    ASSERT_TRUE(other.GoFirst());
    ASSERT_TRUE(other.WriteField(kText, QStringLiteral("二")));
    EXPECT_FALSE(moved());
    EXPECT_EQ(store.ReadText(kText), QStringLiteral("二"));
    EXPECT_FALSE(moved());
    EXPECT_TRUE(store.WriteField(kText, QStringLiteral("三")));
    EXPECT_TRUE(moved());
    EXPECT_FALSE(store.WriteField(kText, 3));
    EXPECT_FALSE(moved());
    EXPECT_TRUE(store.AppendRecord());
    EXPECT_TRUE(moved());
    EXPECT_TRUE(store.MarkDeleted());
    EXPECT_TRUE(moved());
    EXPECT_TRUE(store.PurgeCurrent());
    EXPECT_TRUE(moved());
    // The handle is still open here; opening it again must also give a count different from the
    // last one.
    ASSERT_TRUE(store.Open(file, kPassword));
    EXPECT_TRUE(moved());
}

TEST_F(RecordFileTest, TwoHandlesSeeEachOthersWritesAtTheirNextRead)
{
    const QString file = storeWithTexts({"a"});
    RecordFile clock;
    RecordFile settings;
    ASSERT_TRUE(clock.Open(file, kPassword));
    ASSERT_TRUE(settings.Open(file, kPassword));
    // Both handles stay open and the values change in every round: the number counts from 0 to 4
    // and the flag alternates. A handle that kept an old value would fail in the next round.
    for (int i = 0; i < 5; ++i) {
        ASSERT_TRUE(settings.WriteField(kNumber, i));
        EXPECT_EQ(clock.ReadField(kNumber), QVariant(i));
        ASSERT_TRUE(clock.WriteField(kFlag, i % 2 == 0));
        EXPECT_EQ(settings.ReadFlag(kFlag), i % 2 == 0);
    }
    // The new record becomes current only for the handle that appended it. The other stays on
    // record 1, sees the count rise to 2 and reaches the new record with Skip.
    ASSERT_TRUE(settings.AppendRecord());
    EXPECT_EQ(clock.RecordCount(), 2);
    ASSERT_TRUE(settings.WriteField(kText, QStringLiteral("第二")));
    EXPECT_TRUE(clock.Skip());
    EXPECT_EQ(clock.ReadText(kText), QStringLiteral("第二"));
}

// Several programs on one file at once. The test binary runs itself as each program;
// the child test below does the work when the parent names its role in the environment.
const char* const kChildRole = "ZORVANE_RECORD_FILE_CHILD";
const char* const kChildFile = "ZORVANE_RECORD_FILE_PATH";
const char* const kChildField = "ZORVANE_RECORD_FILE_FIELD";
// The writers, the reader's end condition and the parent's last check all depend on this number.
// They agree because the children run the same binary.
constexpr int kWritesPerWriter = 1000;
// Each writer has a field of its own, so it can expect to read back exactly what it wrote. All
// three fields are in the same record.
const QStringList kCounterFields
    = {QStringLiteral("计数1"), QStringLiteral("计数2"), QStringLiteral("计数3")};

// An ordinary run of the test binary reaches this test too; without a role in the environment it
// skips itself.
TEST(RecordFileChildProcess, Run)
{
    const QString role = qEnvironmentVariable(kChildRole);
    if (role.isEmpty())
        GTEST_SKIP() << "runs only as a child of RecordFileProcesses";
    RecordFile file;
    ASSERT_TRUE(file.Open(qEnvironmentVariable(kChildFile), kPassword))
        << file.lastError().toStdString();
    if (role == QLatin1String("writer")) {
        const QString field = qEnvironmentVariable(kChildField);
        for (int i = 1; i <= kWritesPerWriter; ++i) {
            ASSERT_TRUE(file.WriteField(field, i)) << i << ": " << file.lastError().toStdString();
            // No other process writes this field, so any other value means that this write was
            // lost or overwritten.
            ASSERT_EQ(file.ReadField(field), QVariant(i)) << file.lastError().toStdString();
        }
        return;
    }
    // The reader: each counter only grows, and every read finds a value.
    QList<int> last(kCounterFields.size(), 0);
    const auto allDone = [&] {
        return std::all_of(last.begin(), last.end(), [](int n) { return n == kWritesPerWriter; });
    };
    QElapsedTimer timer;
    timer.start();
    // The time limit ends the loop if a writer stops early. It is 30 seconds against the parent's
    // 120, so the reader reports its own failure before the parent gives up waiting.
    while (!allDone() && timer.elapsed() < 30000) {
        for (qsizetype i = 0; i < kCounterFields.size(); ++i) {
            const QVariant value = file.ReadField(kCounterFields[i]);
            // A failed read gives an invalid QVariant, which toInt turns into 0. Without this
            // check it could pass for the starting value of the counter.
            ASSERT_EQ(value.typeId(), QMetaType::Int) << file.lastError().toStdString();
            // Equal values are allowed because the reader may look several times between two
            // writes. Seeing 41 after 42 would fail.
            ASSERT_GE(value.toInt(), last[i]) << "a counter went back";
            last[i] = value.toInt();
        }
    }
    EXPECT_TRUE(allDone()) << "the reader never saw the last writes";
}

TEST_F(RecordFileTest, FourProcessesShareOneFileWithoutLosingOrRefusingAWrite)
{
    QList<FieldDeclaration> fields;
    for (const QString& name : kCounterFields)
        fields.append({name, FieldType::Number});
    ASSERT_TRUE(RecordFile::Create(path(), kPassword, fields));
    {
        // The counters are set to 0 before any child starts, since the reader demands an int from
        // its very first read.
        RecordFile file;
        ASSERT_TRUE(file.Open(path(), kPassword));
        ASSERT_TRUE(file.AppendRecord());
        for (const QString& name : kCounterFields)
            ASSERT_TRUE(file.WriteField(name, 0));
    }

    // QProcess::start does not wait for the child to finish, so all four can run at the same time.
    // The caller owns the process through the returned pointer.
    const auto start = [&](const QString& role, const QString& field) {
        auto process = std::make_unique<QProcess>();
        // setProcessEnvironment replaces the whole environment, so the child's variables are added
        // to a copy of the parent's.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QString::fromLatin1(kChildRole), role);
        environment.insert(QString::fromLatin1(kChildFile), path());
        environment.insert(QString::fromLatin1(kChildField), field);
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        process->setProcessEnvironment(environment);
        process->setProcessChannelMode(QProcess::MergedChannels);
        // The filter is essential: without it each child would run all the tests, including the
        // one that starts it, and would start four more processes.
        process->start(QCoreApplication::applicationFilePath(),
                       {QStringLiteral("--gtest_filter=RecordFileChildProcess.Run")});
        return process;
    };
    std::vector<std::unique_ptr<QProcess>> processes;
    for (const QString& field : kCounterFields)
        processes.push_back(start(QStringLiteral("writer"), field));
    processes.push_back(start(QStringLiteral("reader"), QString()));

    for (const auto& process : processes) {
        EXPECT_TRUE(process->waitForFinished(120000));
        const QByteArray output = process->readAll();
        EXPECT_EQ(process->exitStatus(), QProcess::NormalExit) << output.toStdString();
        EXPECT_EQ(process->exitCode(), 0) << output.toStdString();
        // GoogleTest exits with 0 when a test is skipped. If the role did not reach the child, the
        // exit code alone would pass although nothing was written or read.
        EXPECT_FALSE(output.contains("SKIPPED")) << output.toStdString();
    }

    // The file is opened again once the children have ended. Since all counters share one record,
    // a writer that put back the whole record would have undone another's last value, and one of
    // them would be below 1000.
    RecordFile file;
    ASSERT_TRUE(file.Open(path(), kPassword));
    for (const QString& name : kCounterFields)
        EXPECT_EQ(file.ReadField(name), QVariant(kWritesPerWriter)) << name.toStdString();
}

// Every write the file refuses, each tried on the same store: false, the cause, and the
// store as it was.
struct RefusedWrite {
    const char* name;
    std::function<bool(RecordFile&)> write;
};

const RefusedWrite kRefusedWrites[] = {
    {"one field", [](RecordFile& store) { return store.WriteField(kText, QStringLiteral("新")); }},
    {"several fields",
     [](RecordFile& store) {
         return store.WriteFields({{kNumber, 9}, {kText, QString(3000, u'北')}, {kFlag, true}});
     }},
    {"a new record", [](RecordFile& store) { return store.AppendRecord(); }},
    {"a new record with its values",
     [](RecordFile& store) {
         return store.AppendRecordWith({{kText, QStringLiteral("另一条")}, {kNumber, 2}});
     }},
    {"a deletion mark", [](RecordFile& store) { return store.MarkDeleted(); }},
};

// What the store holds, to tell that a refused write changed nothing.
QList<StoredRecord> Content(const QString& path)
{
    RecordFile reader;
    EXPECT_TRUE(reader.Open(path, kPassword)) << reader.lastError().toStdString();
    return reader.ReadAllRecords({kFlag, kNumber, kText});
}

void ExpectEveryWriteRefused(RecordFile& store, WriteFailure cause, const char* logged)
{
    for (const RefusedWrite& refused : kRefusedWrites) {
        SCOPED_TRACE(refused.name);
        ASSERT_TRUE(store.GoFirst());
        EXPECT_FALSE(refused.write(store));
        EXPECT_EQ(store.writeFailure(), cause);
        EXPECT_TRUE(store.lastError().contains(QString::fromLatin1(logged)))
            << store.lastError().toStdString();
    }
}

TEST_F(RecordFileTest, EveryWriteToAReadOnlyFileFailsForThatAndChangesNothing)
{
    const QString file = storeWithTexts({QStringLiteral("旧")});
    const QList<StoredRecord> before = Content(file);
    const ReadOnlyFile readOnly(file);
    if (!readOnly.holds())
        GTEST_SKIP() << "the file could not be made read-only here";
    RecordFile store;
    ASSERT_TRUE(store.Open(file, kPassword)) << store.lastError().toStdString();
    ExpectEveryWriteRefused(store, WriteFailure::NoWriteAccess, "readonly");
    EXPECT_EQ(StoreWriteFailureText(QStringLiteral("设置"), store.writeFailure()),
              QStringLiteral("没有写入记录文件的权限，设置未保存。"));
    EXPECT_EQ(store.ReadAllRecords({kFlag, kNumber, kText}).size(), before.size());
    EXPECT_EQ(store.ReadText(kText), QStringLiteral("旧"));
}

// A full disk, tried for real: the child is this test program again, run in a mount
// namespace of its own over a small tmpfs.
const char kFullDiskVariable[] = "ZORVANE_STORE_FULL_DISK";

TEST(RecordFileOnFullDisk, RunsWhenStartedByTheFullDiskTest)
{
    const QString folder = qEnvironmentVariable(kFullDiskVariable);
    if (folder.isEmpty())
        GTEST_SKIP() << "runs only on the small tmpfs of RecordFileTest.OnAFullDisk…";
    const QString file = QDir(folder).filePath(QStringLiteral("store.edb"));
    const QString filler = QDir(folder).filePath(QStringLiteral("filler"));
    ASSERT_TRUE(RecordFile::Create(file, kPassword, kFields));
    {
        RecordFile store;
        ASSERT_TRUE(store.Open(file, kPassword));
        ASSERT_TRUE(store.AppendRecordWith({{kText, QStringLiteral("旧")}, {kNumber, 1}}));
    }
    const QList<StoredRecord> before = Content(file);

    // A program that had the file open before the disk filled up: its reads go on, every
    // write fails as a full disk and leaves the file as it was.
    {
        RecordFile store;
        ASSERT_TRUE(store.Open(file, kPassword));
        ASSERT_TRUE(FillFileSystem(filler));
        ExpectEveryWriteRefused(store, WriteFailure::DiskFull, "full");
        EXPECT_EQ(StoreWriteFailureText(QStringLiteral("备忘信息"), store.writeFailure()),
                  QStringLiteral("磁盘已满，备忘信息未保存。"));
        ASSERT_TRUE(store.GoFirst());
        EXPECT_EQ(store.ReadText(kText), QStringLiteral("旧"));
        EXPECT_FALSE(store.IsMarkedDeleted());
    }

    // Opened on the full disk, it cannot make its journal's files: a full disk, not a
    // damaged file.
    ASSERT_TRUE(FillFileSystem(filler)); // what the last close freed
    RecordFile late;
    EXPECT_FALSE(late.Open(file, kPassword));
    EXPECT_EQ(late.openFailure(), OpenFailure::DiskFull) << late.lastError().toStdString();
    EXPECT_TRUE(StoreOpenFailureText(file, late.openFailure()).endsWith(u"磁盘已满，无法打开。"));

    // Room again: the same writes work, on the file as it was.
    ASSERT_TRUE(QFile::remove(filler));
    EXPECT_EQ(Content(file).size(), before.size());
    ASSERT_TRUE(late.Open(file, kPassword)) << late.lastError().toStdString();
    EXPECT_EQ(late.ReadText(kText), QStringLiteral("旧"));
    for (const RefusedWrite& write : kRefusedWrites) {
        SCOPED_TRACE(write.name);
        ASSERT_TRUE(late.GoFirst());
        EXPECT_TRUE(write.write(late)) << late.lastError().toStdString();
        EXPECT_EQ(late.writeFailure(), WriteFailure::None);
    }
}

TEST_F(RecordFileTest, OnAFullDiskEveryWriteFailsForThatTheFileStaysAndTheOpenSaysSo)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("zorvane.*=true"));
    const SmallTmpfsRun run = RerunOnSmallTmpfs(
        kFullDiskVariable, 256 * 1024, QStringLiteral("RecordFileOnFullDisk.*"), environment);
    if (!run.refused.isEmpty())
        GTEST_SKIP() << "no small tmpfs here: " << run.refused.toStdString();
    EXPECT_EQ(run.exitCode, 0) << run.output.toStdString();
    EXPECT_TRUE(run.output.contains(QStringLiteral("not written: database error in")))
        << "each refusal logged with SQLite's cause:\n"
        << run.output.toStdString();
    EXPECT_FALSE(run.output.contains(QStringLiteral("[  SKIPPED ]"))) << run.output.toStdString();
}

} // namespace
