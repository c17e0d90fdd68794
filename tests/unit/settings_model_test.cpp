// The settings model: typed values over a copy of the record and of the INI files that
// follows another program's writes at the next look, and writes that go straight through.
#include "ini_file.h"
#include "ini_settings.h"
#include "settings_model.h"
#include "temp_run_directory.h"

#include <QFile>
#include <QSignalSpy>
#include <QThread>

#include <gtest/gtest.h>

using namespace SettingsField;

namespace {

// Gives each test two connections to one settings file: otherProgram plays the second program and
// model is under test. The members are destroyed in reverse order, so the model and the other
// connection are gone before run is.
class SettingsModelTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp keeps the test body from running, so no test works on a model
        // that did not open.
        ASSERT_TRUE(run.openSettings(otherProgram));
        ASSERT_TRUE(model.open(run.runDirectory())) << model.error().toStdString();
    }

    TempRunDirectory run;
    RecordFile otherProgram; // a second connection, as the settings program holds it
    SettingsModel model;
};

TEST_F(SettingsModelTest, ReadsTheShippedRecordAsTypedValues)
{
    EXPECT_TRUE(model.value(kChimeOption));
    EXPECT_EQ(model.value(kWindowLeft), 850);
    EXPECT_EQ(model.value(kClockSize), 143);
    EXPECT_EQ(model.value(kHourInset1), 40.0);
    EXPECT_EQ(model.value(kShutdownMode), "关机");
    EXPECT_FALSE(model.value(kSkin).isEmpty());
}

TEST_F(SettingsModelTest, AnotherProgramsWriteIsSeenAtTheNextLookAndNamed)
{
    QSignalSpy changed(&model, &SettingsModel::changed);
    // A look with nothing to find has to stay silent; the signal count further down then belongs
    // to the two writes alone.
    EXPECT_FALSE(model.refresh()) << "nothing written yet";
    EXPECT_EQ(changed.count(), 0);

    ASSERT_TRUE(otherProgram.WriteField(kHourHandColour, 255));
    // A fraction goes into a field that the model reads as a whole number: after the look it gives
    // 128, where rounding would give 129.
    ASSERT_TRUE(otherProgram.WriteField(kTransparency, 128.7));
    // The first argument is the low byte, so this colour is the number 0x802000 that the record
    // ships with.
    EXPECT_EQ(model.value(kHourHandColour), StoredRgb(0x00, 0x20, 0x80))
        << "the copy until the look";

    EXPECT_TRUE(model.refresh());
    EXPECT_EQ(model.value(kHourHandColour), 255);
    EXPECT_EQ(model.value(kTransparency), 128) << "a whole number is truncated";
    ASSERT_EQ(changed.count(), 1);
    // The signal's one argument is the list of changed field names. Only this side is sorted, so
    // the expected list must itself be written in sorted order.
    QStringList names = changed.first().first().toStringList();
    names.sort();
    EXPECT_EQ(names, (QStringList{kHourHandColour.name, kTransparency.name}));

    // The same value written again changes the file but no value.
    ASSERT_TRUE(otherProgram.WriteField(kHourHandColour, 255));
    EXPECT_FALSE(model.refresh());
    EXPECT_EQ(changed.count(), 1);
}

TEST_F(SettingsModelTest, OwnWritesGoStraightToTheFileKeepTheirTypeAndAreNoOutsideChange)
{
    QSignalSpy changed(&model, &SettingsModel::changed);
    ASSERT_TRUE(model.set(kWindowLeft, 321));
    ASSERT_TRUE(model.set(kHourInset1, 36.0));
    ASSERT_TRUE(model.set(kSecondInset2, 76));
    // setStored goes by the field's name and takes a ready QVariant instead of a typed value. The
    // count of 4 below shows that it signals just as set does.
    ASSERT_TRUE(model.setStored(kTransparency.name, QVariant(200.0)));

    // Read through the second connection, so a value that reached only the model's own copy would
    // fail here.
    EXPECT_EQ(otherProgram.ReadField(kWindowLeft), QVariant(321));
    // The type is asked for by itself because QVariant compares an int and a double by their
    // numeric value: a 36.0 stored as the int 36 would still count as equal.
    EXPECT_EQ(otherProgram.ReadField(kHourInset1).typeId(), QMetaType::Double);
    EXPECT_EQ(otherProgram.ReadField(kSecondInset2).typeId(), QMetaType::Int);
    EXPECT_EQ(otherProgram.ReadField(kTransparency), QVariant(200.0));
    // One signal for each of the four writes, sent without waiting for a refresh.
    EXPECT_EQ(changed.count(), 4);
    EXPECT_FALSE(model.refresh()) << "this program's own writes are not another's";
    EXPECT_EQ(model.value(kWindowLeft), 321);
}

// The template argument picks the rule. Number readers convert from other types, while the readers
// for flags, texts and bytes want a value of exactly their type and otherwise give false or an
// empty value.
TEST(SettingValueTest, EachReaderTakesWhatItsTypeAllows)
{
    EXPECT_EQ(SettingValue<double>(QVariant(QStringLiteral("7.5"))), 7.5)
        << "numbers from any type";
    // The text is read as 7.9 and then cut to 7; QString::toInt would refuse it and give 0.
    EXPECT_EQ(SettingValue<int>(QVariant(QStringLiteral("7.9"))), 7);
    EXPECT_EQ(SettingValue<int>(QVariant(-3.7)), -3) << "truncated toward zero";
    EXPECT_EQ(SettingValue<int>(QVariant()), 0);
    EXPECT_FALSE(SettingValue<bool>(QVariant(1))) << "a flag only as a flag";
    EXPECT_TRUE(SettingValue<bool>(QVariant(true)));
    EXPECT_EQ(SettingValue<QString>(QVariant(7)), "") << "a text only as a text";
    EXPECT_EQ(SettingValue<QByteArray>(QVariant(QStringLiteral("x"))), QByteArray());
}

TEST(SettingsModelOpenTest, AFileThatDoesNotOpenSaysWhyAndReadsEmpty)
{
    TempRunDirectory run;
    // Only the database goes, the folder stays. open must then fail instead of making a new file,
    // and the model must still answer: reads give false or 0, and set and refresh return false.
    ASSERT_TRUE(QFile::remove(SettingsDatabasePath(run.runDirectory())));
    SettingsModel model;
    EXPECT_FALSE(model.open(run.runDirectory()));
    EXPECT_TRUE(model.error().contains(QStringLiteral("nlsj.edb"))) << model.error().toStdString();
    EXPECT_FALSE(model.value(kChimeOption));
    EXPECT_EQ(model.value(kClockSize), 0);
    EXPECT_FALSE(model.set(kWindowLeft, 1));
    EXPECT_FALSE(model.refresh());
}

class IniSettingsTest : public ::testing::Test {
protected:
    QString gmtFile() const { return run.file(GmtIni::kFile); }

    TempRunDirectory run;
};

TEST_F(IniSettingsTest, FollowsAnotherProgramsWritesAtTheNextLook)
{
    GmtIniSettings gmt(run.runDirectory());
    QSignalSpy changed(&gmt, &IniSettings::changed);
    EXPECT_EQ(gmt.localZone(), "") << "a missing file reads as missing keys";
    EXPECT_FALSE(gmt.refresh());

    // WriteIni makes the file here, as none exists yet.
    ASSERT_TRUE(WriteIni(gmtFile(), GmtIni::kSection, GmtIni::kLocalZone,
                         QStringLiteral("(GMT+08:00).北京")));
    EXPECT_EQ(gmt.localZone(), "") << "the copy until the look";
    EXPECT_TRUE(gmt.refresh());
    EXPECT_EQ(gmt.localZone(), "(GMT+08:00).北京");
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.first().first().toStringList(), QStringList{GmtIni::kLocalZone});

    EXPECT_FALSE(gmt.refresh()) << "the same file again";
    ASSERT_TRUE(QFile::remove(gmtFile()));
    // Removal is a change as well: the key goes from a text to missing, so refresh returns true
    // and the value reads empty again.
    EXPECT_TRUE(gmt.refresh());
    EXPECT_EQ(gmt.localZone(), "");
}

TEST_F(IniSettingsTest, ARewriteInPlaceOfTheSameSizeIsSeenByItsTime)
{
    // Both texts written through this lambda have the same length and go into the same file, so
    // the modification time is what is left to tell them apart. The QFile closes at the end of
    // each call, which puts the text on disk before the next look.
    const auto rewrite = [this](const char* text) {
        QFile file(gmtFile());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly)); // the same file, truncated in place
        file.write(text);
    };
    rewrite("[xuanzeshiqu]\r\nxlsmr=A\r\n");
    IniSettings ini(gmtFile(), GmtIni::kSection);
    // The copy has to hold A before the second write, or the refresh would have no difference to
    // report.
    EXPECT_EQ(ini.text(GmtIni::kWorldDaylightSaving), "A");
    QThread::msleep(20); // past the file system's time step
    rewrite("[xuanzeshiqu]\r\nxlsmr=B\r\n");
    EXPECT_TRUE(ini.refresh());
    EXPECT_EQ(ini.text(GmtIni::kWorldDaylightSaving), "B");
}

TEST_F(IniSettingsTest, AFileLargerThanTheCapReadsAsMissingKeys)
{
    {
        QFile file(gmtFile());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The key stands at the very start, within the cap, and the filler behind it is only a
        // comment. An empty reading therefore shows that the whole file is refused, not merely cut
        // off at the cap.
        file.write("[xuanzeshiqu]\r\nshiquwenben=(GMT+08:00)\r\n");
        file.write(QByteArray(kMaxIniFileBytes, ';'));
    }
    const GmtIniSettings gmt(run.runDirectory());
    EXPECT_EQ(gmt.localZone(), "");
}

TEST_F(IniSettingsTest, OwnWritesGoStraightToTheFileAndAreNoOutsideChange)
{
    TavikIniSettings tavik(run.runDirectory());
    ASSERT_TRUE(tavik.setRunFlag(true));
    ASSERT_TRUE(tavik.setEmbedded(true));
    // The two keys spell true differently: the run flag is stored as 真, the embedded flag as 1.
    EXPECT_EQ(ReadIni(run.file(TavikIni::kFile), TavikIni::kSection, TavikIni::kRunFlag), "真");
    EXPECT_EQ(ReadIni(run.file(TavikIni::kFile), TavikIni::kSection, TavikIni::kEmbedded), "1");
    QSignalSpy changed(&tavik, &IniSettings::changed);
    EXPECT_FALSE(tavik.refresh());
    EXPECT_EQ(changed.count(), 0);
}

TEST_F(IniSettingsTest, FlagsReadAsTheirKeysSay)
{
    const struct {
        const char* stored; // nullptr: no key
        bool runs; // dakai: only "假" stops the watcher
        bool embedded; // xqmr: only "1" embeds
    } cases[] = {
        {nullptr, true, false}, {"真", true, false}, {"假", false, false},
        {"1", true, true},      {"2", true, false},  {"", true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored ? c.stored : "(missing)");
        // Each row starts without a file, so no key survives from the row before. The result is
        // ignored because there may be nothing to remove.
        QFile::remove(run.file(TavikIni::kFile));
        if (c.stored) {
            // The same text goes under both keys, so one row tests both rules. With 1, the run
            // flag is true because the text is not 假, and the embedded flag is true because it is
            // exactly 1; with 2, only the run flag is.
            WriteIni(run.file(TavikIni::kFile), TavikIni::kSection, TavikIni::kRunFlag,
                     QString::fromUtf8(c.stored));
            WriteIni(run.file(TavikIni::kFile), TavikIni::kSection, TavikIni::kEmbedded,
                     QString::fromUtf8(c.stored));
        }
        // Made after the writes, so it reads this row's texts without a refresh.
        const TavikIniSettings tavik(run.runDirectory());
        EXPECT_EQ(tavik.runFlag(), c.runs);
        EXPECT_EQ(tavik.embedded(), c.embedded);
    }
}

} // namespace
