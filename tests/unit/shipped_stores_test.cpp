// The two record files as the build ships them, made in a temporary run directory.
#include "memo_record.h"
#include "record_file.h"
#include "settings_record.h"
#include "shipped_stores.h"
#include "store_passwords.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The length is given because the data holds two zero bytes, and a plain C string would end at the
// first. It is 8 signature bytes, 2 zeros and the 5 bytes of " face", 15 in all.
const QByteArray kFacePicture("\x89PNG\r\n\x1a\n\0\0 face", 15);

// A file that cannot be opened gives an empty array, just as an empty file does, so a caller that
// looks for something absent must first check that there are bytes at all.
QByteArray FileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class ShippedStoresTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(directory_.isValid()); }

    // May be called more than once in a test: over existing stores it must succeed again and still
    // leave the error text empty. The assertion returns from this helper only, not from the
    // calling test.
    void makeStores()
    {
        QString error;
        ASSERT_TRUE(MakeShippedStores(run_, kFacePicture, &error)) << error.toStdString();
        EXPECT_TRUE(error.isEmpty());
    }

    QString settingsFile() const { return run_.file(u"Data/nlsj.edb"); }
    QString memoFile() const { return run_.file(u"Data/bwjl.edb"); }

    // Must stay declared before run_, whose initialiser reads directory_.path(); members are
    // initialised in the order of their declaration.
    QTemporaryDir directory_;
    RunDirectory run_{directory_.path()};
};

TEST_F(ShippedStoresTest, TheSettingsRecordShipsWithEveryFieldAtItsFirstStartValue)
{
    makeStores();
    RecordFile settings;
    ASSERT_TRUE(OpenSettingsDatabase(settings, run_)) << settings.lastError().toStdString();

    const QList<FieldDeclaration> declared = SettingsFieldDeclarations();
    // The loop below compares the declarations only with the file, so this fixed number is what
    // notices a field that has gone from both.
    ASSERT_EQ(declared.size(), 35);
    ASSERT_EQ(settings.fields().size(), declared.size());
    for (qsizetype i = 0; i < declared.size(); ++i) {
        EXPECT_EQ(settings.fields()[i].name, declared[i].name);
        EXPECT_EQ(settings.fields()[i].type, declared[i].type);
    }
    EXPECT_EQ(settings.RecordCount(), 1);
    // The single record is current as soon as the file is open, so ReadField can be called without
    // moving to it first.
    EXPECT_EQ(settings.CurrentRecordNumber(), 1);

    using namespace SettingsField;
    // The C++ type of each value counts as well as its amount: 40 is an int, 0.0 a double, and the
    // alarm hour is the text "0".
    const QList<QPair<QString, QVariant>> expected = {
        {kDigitalClockOption, false},
        {kChimeOption, true},
        {kAlarmOption, true},
        {kMemoOption, true},
        {kKeepOnTopOption, false},
        {kClockHidden, false},
        {kAutorun, true},
        {kWindowLeft, 850},
        {kWindowTop, 20},
        {kClockSize, 143},
        {kSizeStep, 10},
        {kSkin, kFacePicture},
        {kRectangularOutline, false},
        {kHourHandColour, 0x802000},
        {kMinuteHandColour, 0x206020},
        {kSecondHandColour, 0x0000C0},
        {kHourInset1, 40},
        {kHourInset2, 58},
        {kHourInset3, 56},
        {kHourInset4, 80},
        {kMinuteInset1, 30},
        {kMinuteInset2, 27},
        {kSecondInset1, 20},
        {kSecondInset2, 85},
        {kTransparency, 255},
        {kDefaultTransparency, 255},
        {kAlarmPm, false},
        {kAlarmHour, QStringLiteral("0")},
        {kAlarmMinute, QStringLiteral("0")},
        {kAlarmSliderPosition, 0.0},
        {kRingtonePath, QString()},
        {kShutdownHour, QString()},
        {kShutdownMinute, QString()},
        {kShutdownMode, QStringLiteral("关机")},
        {kShutdownArmed, false},
    };
    // Without this check a field that is declared but left out of the table would go untested.
    ASSERT_EQ(expected.size(), declared.size());
    for (const auto& [name, value] : expected) {
        SCOPED_TRACE(name.toStdString());
        const QVariant stored = settings.ReadField(name);
        // QVariant finds the int 0 and the double 0.0 equal, so the comparison of values alone
        // would let a changed type through.
        EXPECT_EQ(stored.typeId(), value.typeId()) << "int and double stay apart";
        EXPECT_EQ(stored, value);
    }
}

TEST_F(ShippedStoresTest, TheMemoFileShipsWithItsSixFieldsAndNoMemo)
{
    makeStores();
    RecordFile memos;
    ASSERT_TRUE(OpenMemoDatabase(memos, run_)) << memos.lastError().toStdString();
    const QList<FieldDeclaration> declared = MemoFieldDeclarations();
    ASSERT_EQ(declared.size(), 6);
    ASSERT_EQ(memos.fields().size(), declared.size());
    for (qsizetype i = 0; i < declared.size(); ++i) {
        EXPECT_EQ(memos.fields()[i].name, declared[i].name);
        EXPECT_EQ(memos.fields()[i].type, declared[i].type);
    }
    EXPECT_EQ(memos.RecordCount(), 0);

    RecordFile wrongPassword; // each file has its own password
    EXPECT_FALSE(wrongPassword.Open(memoFile(), SettingsPassword(run_)));
}

TEST_F(ShippedStoresTest, StoresThatExistAlreadyAreLeftAsTheUserHasThem)
{
    makeStores();
    {
        // The inner block ends both RecordFile objects before the files are read as bytes, so no
        // open connection stands between the writes and the comparison.
        RecordFile settings;
        ASSERT_TRUE(OpenSettingsDatabase(settings, run_));
        // 12 differs from the shipped 850, so a store that was made anew would show in the last
        // check.
        ASSERT_TRUE(settings.WriteField(SettingsField::kWindowLeft, 12));
        RecordFile memos;
        ASSERT_TRUE(OpenMemoDatabase(memos, run_));
        // The memo file ships without a record, so one has to be appended before a field can be
        // written; the new record is then the one that WriteField fills.
        ASSERT_TRUE(memos.AppendRecord());
        ASSERT_TRUE(memos.WriteField(MemoField::kText, QStringLiteral("买菜")));
    }
    const QByteArray settingsBefore = FileBytes(settingsFile());
    const QByteArray memoBefore = FileBytes(memoFile());

    makeStores();

    EXPECT_EQ(FileBytes(settingsFile()), settingsBefore);
    EXPECT_EQ(FileBytes(memoFile()), memoBefore);
    // QDir::Hidden brings in dot files, so a hidden leftover is noticed too. entryList sorts by
    // name, which is why the expected list is alphabetical.
    const QStringList left = QDir(run_.file(u"Data")).entryList(QDir::Files | QDir::Hidden);
    EXPECT_EQ(left, QStringList({"bwjl.edb", "nlsj.edb", "passwords.ini"}))
        << "no file is left behind from building the stores";
    RecordFile settings;
    ASSERT_TRUE(OpenSettingsDatabase(settings, run_));
    EXPECT_EQ(settings.ReadField(SettingsField::kWindowLeft), QVariant(12));
}

TEST_F(ShippedStoresTest, NeitherFileHoldsItsPasswordInTheClear)
{
    makeStores();
    for (const auto& [file, password] : {std::pair{settingsFile(), SettingsPassword(run_)},
                                         std::pair{memoFile(), MemoPassword(run_)}}) {
        SCOPED_TRACE(file.toStdString());
        ASSERT_FALSE(password.isEmpty());
        const QByteArray bytes = FileBytes(file);
        // An unreadable file would come back empty and hold no password either, and the checks
        // below would then pass for the wrong reason.
        ASSERT_FALSE(bytes.isEmpty());
        EXPECT_FALSE(bytes.contains(password.toUtf8()));
        // The second search is for the UTF-16 form in which QString keeps its text. size() counts
        // 16-bit units, so six letters make 12 bytes.
        EXPECT_FALSE(bytes.contains(
            QByteArray(reinterpret_cast<const char*>(password.utf16()), password.size() * 2)));
    }
}

TEST_F(ShippedStoresTest, EachInstallGetsPasswordsOfItsOwnReadableByItsUserAlone)
{
    makeStores();
    const QString settings = SettingsPassword(run_);
    const QString memo = MemoPassword(run_);
    static const QRegularExpression sixLetters(QStringLiteral("^[a-z]{6}$"));
    EXPECT_TRUE(sixLetters.match(settings).hasMatch()) << settings.toStdString();
    EXPECT_TRUE(sixLetters.match(memo).hasMatch()) << memo.toStdString();
    RecordFile file;
    EXPECT_TRUE(OpenSettingsDatabase(file, run_)) << file.lastError().toStdString();

    const auto othersAny = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther
        | QFile::WriteOther | QFile::ExeOther;
    // The folder is checked along with the three files in it.
    for (const QString& path :
         {run_.file(u"Data/passwords.ini"), settingsFile(), memoFile(), run_.file(u"Data")}) {
        SCOPED_TRACE(path.toStdString());
        const QFile::Permissions permissions = QFile::permissions(path);
        // testFlags wants both owner bits at once, while the & below is non-zero for any one of
        // the six others, so a single stray group-read bit fails the test.
        EXPECT_TRUE(permissions.testFlags(QFile::ReadOwner | QFile::WriteOwner));
        EXPECT_FALSE(permissions & othersAny) << "no group or other access";
    }

    QTemporaryDir another;
    // A second folder has its own Data/passwords.ini, so its stores are made without regard to the
    // first install.
    const RunDirectory otherInstall(another.path());
    QString error;
    ASSERT_TRUE(MakeShippedStores(otherInstall, kFacePicture, &error)) << error.toStdString();
    EXPECT_NE(SettingsPassword(otherInstall), settings) << "no two installs share a password";
}

TEST_F(ShippedStoresTest, AStoreThatExistsKeepsItsPasswordAndGetsNoNewOne)
{
    makeStores();
    const QString settings = SettingsPassword(run_);
    makeStores();
    EXPECT_EQ(SettingsPassword(run_), settings) << "existing passwords are never replaced";

    // Without its password the store stays as it is: a new password would not open it.
    ASSERT_TRUE(QFile::remove(run_.file(u"Data/passwords.ini")));
    makeStores();
    EXPECT_EQ(SettingsPassword(run_), QString());
    RecordFile file;
    EXPECT_FALSE(OpenSettingsDatabase(file, run_));
    EXPECT_EQ(file.openFailure(), OpenFailure::MissingPassword);
}

} // namespace
