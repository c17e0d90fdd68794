// The settings program's pure texts: the alarm slider's hour and minute, the system
// time display and the ringtone dialog's filter, whose patterns match in either case.
#include "alarm_time.h"
#include "file_chooser.h"
#include "system_time_text.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(AlarmTimeTest, EachPositionNamesItsHourAndMinute)
{
    const struct {
        int position;
        QString hour;
        QString minute;
    } cases[] = {
        {0, "0", "0"},  {1, "0", "5"},     {11, "0", "55"},   {12, "1", "0"},
        {37, "3", "5"}, {131, "10", "55"}, {143, "11", "55"}, {144, "0", "00"},
    };
    for (const auto& c : cases) {
        const AlarmTimeTexts texts = AlarmTimeOfPosition(c.position);
        EXPECT_EQ(texts.hour, c.hour) << c.position;
        EXPECT_EQ(texts.minute, c.minute) << c.position;
    }
}

TEST(SystemTimeTextTest, EveryPartIsUnpadded)
{
    const struct {
        QDateTime now;
        QString text;
    } cases[] = {
        {QDateTime(QDate(2008, 1, 5), QTime(9, 5, 3)), "2008年1月5日  9:5:3"},
        {QDateTime(QDate(2008, 12, 31), QTime(23, 59, 59)), "2008年12月31日  23:59:59"},
        {QDateTime(QDate(2009, 1, 1), QTime(0, 0, 0)), "2009年1月1日  0:0:0"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SystemTimeText(c.now), c.text);
}

const QString kRingtoneFilter
    = QStringLiteral("音频文件(*.MID;*.WAV;*.WP3;*.WMA)|*.MID;*.WAV;*.MP3;*.WMA");

TEST(FileFilterTest, TheDescriptionStaysAsWrittenAndThePatternsIgnoreCase)
{
    const QList<FileFilter> entries = ParseFileFilter(kRingtoneFilter);
    ASSERT_EQ(entries.size(), 1);
    EXPECT_EQ(entries[0].description, QStringLiteral("音频文件(*.MID;*.WAV;*.WP3;*.WMA)"));
    EXPECT_EQ(entries[0].patterns, QStringList({"*.MID", "*.WAV", "*.MP3", "*.WMA"}));
    EXPECT_EQ(CaseBlindPattern("*.MP3"), QStringLiteral("*.[Mm][Pp]3"));
    EXPECT_EQ(QtNameFilters(kRingtoneFilter),
              QStringLiteral("音频文件(*.MID;*.WAV;*.WP3;*.WMA) (*.[Mm][Ii][Dd] *.[Ww][Aa][Vv] "
                             "*.[Mm][Pp]3 *.[Ww][Mm][Aa])"));
    EXPECT_EQ(QtNameFilters("文本|*.txt|全部|"), QStringLiteral("文本 (*.[Tt][Xx][Tt]);;全部 (*)"));

    // On real files, in a file system that tells the cases apart.
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    for (const char* name : {"a.mid", "B.Wav", "c.MP3", "d.WMA", "e.wp3", "f.txt", "g.mp3.txt"}) {
        QFile file(folder.filePath(QString::fromUtf8(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    QStringList globs;
    for (const QString& pattern : entries[0].patterns)
        globs << CaseBlindPattern(pattern);
    QStringList matched = QDir(folder.path()).entryList(globs, QDir::Files | QDir::CaseSensitive);
    matched.sort();
    EXPECT_EQ(matched, QStringList({"B.Wav", "a.mid", "c.MP3", "d.WMA"}));
}
