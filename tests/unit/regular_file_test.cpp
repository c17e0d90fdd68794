#include "file_snapshot.h"
#include "ini_file.h"
#include "regular_file.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>

#include <sys/stat.h>

namespace {

// What can stand where a file of the run directory should be.
enum class Stand {
    RegularFile,
    Nothing,
    Fifo,
    CharacterDevice,
    Folder
};

struct StandCase {
    const char* name;
    Stand stand;
    RegularFileCheck::Refusal refusal;
    const char* cause; // a part of the cause, for the log
};

void PrintTo(const StandCase& stand, std::ostream* out)
{
    *out << stand.name;
}

const StandCase kFile{"a regular file", Stand::RegularFile, RegularFileCheck::Refusal::None, ""};
const StandCase kNothing{"nothing", Stand::Nothing, RegularFileCheck::Refusal::Missing,
                         "No such file"};
const StandCase kSpecialFiles[] = {
    {"a FIFO", Stand::Fifo, RegularFileCheck::Refusal::NotRegular, "a FIFO"},
    {"a link to /dev/zero", Stand::CharacterDevice, RegularFileCheck::Refusal::NotRegular,
     "a character device"},
    {"a folder", Stand::Folder, RegularFileCheck::Refusal::NotRegular, "a folder"},
};

const QByteArray kIniBytes = "[beiwanglu]\r\ndakai=\xd5\xe6\r\n";

void Make(const QString& path, Stand stand)
{
    switch (stand) {
    case Stand::RegularFile:
        WriteFileBytes(path, kIniBytes);
        break;
    case Stand::Nothing:
        break;
    case Stand::Fifo:
        ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        break;
    case Stand::CharacterDevice:
        ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), path));
        break;
    case Stand::Folder:
        ASSERT_TRUE(QDir().mkdir(path));
        break;
    }
}

class StandTest : public ::testing::TestWithParam<StandCase> {
protected:
    QString path() const { return directory_.filePath(QStringLiteral("Tavik.ini")); }

private:
    QTemporaryDir directory_;
};

// A FIFO without a writer would block a plain open (and this test) for good.
using RegularFileTest = StandTest;

TEST_P(RegularFileTest, OnlyARegularFileOpensAndNothingWaits)
{
    Make(path(), GetParam().stand);
    QFile file;
    const RegularFileCheck opened = OpenRegularFile(path(), file);
    EXPECT_EQ(opened.refusal, GetParam().refusal);
    EXPECT_TRUE(opened.cause.contains(QLatin1String(GetParam().cause)))
        << opened.cause.toStdString();
    EXPECT_EQ(file.isOpen(), opened.ok());
    EXPECT_EQ(CheckRegularFile(path()).refusal, GetParam().refusal);
    if (opened.ok()) {
        EXPECT_EQ(file.size(), kIniBytes.size());
        EXPECT_EQ(file.readAll(), kIniBytes);
    }
}

using SpecialIniFileTest = StandTest;

// What stands there reads as a missing file, and a write leaves it as it was.
TEST_P(SpecialIniFileTest, ReadsAsMissingAndIsNotReplaced)
{
    Make(path(), GetParam().stand);
    const QFileInfo before(path());
    EXPECT_EQ(ReadIni(path(), QStringLiteral("beiwanglu"), QStringLiteral("dakai")), QString());
    EXPECT_FALSE(WriteIni(path(), QStringLiteral("beiwanglu"), QStringLiteral("dakai"),
                          QStringLiteral("假")));
    const QFileInfo after(path());
    EXPECT_EQ(after.isSymLink(), before.isSymLink());
    EXPECT_EQ(after.isDir(), before.isDir());
    EXPECT_FALSE(after.isFile() && !after.isSymLink()) << "not replaced by a regular file";
    EXPECT_EQ(QDir(QFileInfo(path()).path())
                  .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System),
              QStringList{QStringLiteral("Tavik.ini")})
        << "no temporary or lock file left";
}

std::string CaseName(const ::testing::TestParamInfo<StandCase>& stand)
{
    std::string name;
    for (const char c : std::string(stand.param.name))
        if (std::isalnum(static_cast<unsigned char>(c)))
            name += c;
    return name;
}

INSTANTIATE_TEST_SUITE_P(Stands, RegularFileTest,
                         ::testing::Values(kFile, kNothing, kSpecialFiles[0], kSpecialFiles[1],
                                           kSpecialFiles[2]),
                         CaseName);
INSTANTIATE_TEST_SUITE_P(Stands, SpecialIniFileTest, ::testing::ValuesIn(kSpecialFiles), CaseName);

} // namespace
