/*
 * Checks the generator of the lunar table in two ways: made from the real month list, its output
 * must equal the checked-in source file, and damaged lists must be refused. A refusal can come
 * from parsing or from generating, and both report through the same error text, of which the tests
 * look for a telling part.
 */
#include "lunar_table_source.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

// Paths are relative to the source tree, not the working directory. An unreadable file gives an
// empty array, which then fails the comparison.
QByteArray ReadSourceFile(const char* relative)
{
    QFile file(QStringLiteral(ZORVANE_SOURCE_DIR "/") + QString::fromLatin1(relative));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The table compiled into the programs is generated and checked in; made afresh from
// the month list it must come out byte for byte the same.
TEST(LunarTableSource, MatchesTheCheckedInTable)
{
    QString error;
    const std::optional<QByteArray> source = MakeLunarTableSourceFromFile(
        QStringLiteral(ZORVANE_SOURCE_DIR "/data/lunar-months-1900-2100.tsv"), &error);
    ASSERT_TRUE(source.has_value()) << error.toStdString();
    EXPECT_EQ(*source, ReadSourceFile("common/core/lunar_table.cpp"))
        << "common/core/lunar_table.cpp is stale: regenerate it with tools/make_lunar_table";
}

const QByteArray kHeader = "gregorian_start\tlunar_year\tmonth\tleap\tdays\n";

TEST(LunarTableSource, RefusesAMonthListThatDoesNotHoldTogether)
{
    // All rows but the first keep the heading. In "gap" the first month has 30 days from 7
    // February 2008 and so ends on 7 March; the next has to begin on the 8th, and the 9th leaves a
    // day out.
    const struct {
        const char* what;
        QByteArray tsv;
        const char* message;
    } cases[] = {
        {"no header", "2008-02-07\t2008\t1\t0\t30\n", "line 1"},
        {"bad date", kHeader + "2008-02-30\t2008\t1\t0\t30\n", "line 2"},
        {"missing column", kHeader + "2008-02-07\t2008\t1\t30\n", "line 2"},
        {"empty", kHeader, "empty"},
        {"month 13", kHeader + "2008-02-07\t2008\t13\t0\t30\n", "impossible month"},
        {"31 days", kHeader + "2008-02-07\t2008\t1\t0\t31\n", "impossible month"},
        {"gap", kHeader + "2008-02-07\t2008\t1\t0\t30\n2008-03-09\t2008\t2\t0\t29\n",
         "does not begin the day after"},
        {"skipped month", kHeader + "2008-02-07\t2008\t1\t0\t30\n2008-03-08\t2008\t3\t0\t29\n",
         "cannot follow"},
        {"leap of another month",
         kHeader + "2008-02-07\t2008\t1\t0\t30\n2008-03-08\t2008\t2\t1\t29\n", "cannot follow"},
        {"leading leap", kHeader + "2020-05-23\t2020\t4\t1\t29\n", "leap month"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QString error;
        std::optional<QByteArray> source;
        // The generator runs only on a list that parsed, so the parser's message is not
        // overwritten.
        if (const auto months = ParseLunarMonths(c.tsv, &error))
            source = MakeLunarTableSource(*months, &error);
        EXPECT_FALSE(source.has_value());
        EXPECT_TRUE(error.contains(QString::fromLatin1(c.message))) << error.toStdString();
    }

    QString error;
    EXPECT_FALSE(MakeLunarTableSourceFromFile(QStringLiteral("/nonexistent/months.tsv"), &error));
    EXPECT_TRUE(error.contains(QStringLiteral("cannot read"))) << error.toStdString();
}

} // namespace
