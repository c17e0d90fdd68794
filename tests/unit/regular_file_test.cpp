#include "file_snapshot.h"
#include "ini_file.h"
#include "regular_file.h"
#include "special_files.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>
#include <vector>

namespace {

// What can stand where a file of the run directory should be: a regular file, nothing,
// or one of the special files.
enum class Stand {
    RegularFile,
    Nothing,
    Special
};

struct StandCase {
    const char* name;
    Stand stand;
    SpecialFile special; // for Stand::Special
    RegularFileCheck::Refusal refusal;
    const char* cause; // a part of the cause, for the log
};

void PrintTo(const StandCase& stand, std::ostream* out)
{
    *out << stand.name;
}

const StandCase kFile{"a regular file", Stand::RegularFile, SpecialFile::Fifo,
                      RegularFileCheck::Refusal::None, ""};
const StandCase kNothing{"nothing", Stand::Nothing, SpecialFile::Fifo,
                         RegularFileCheck::Refusal::Missing, "No such file"};

std::vector<StandCase> SpecialFileCases()
{
    std::vector<StandCase> cases;
    for (const SpecialFileKind& kind : SpecialFileKinds())
        cases.push_back({kind.name, Stand::Special, kind.kind,
                         RegularFileCheck::Refusal::NotRegular, kind.logged});
    return cases;
}

const QByteArray kIniBytes = "[beiwanglu]\r\ndakai=\xd5\xe6\r\n";

void Make(const QString& path, const StandCase& stand)
{
    if (stand.stand == Stand::RegularFile) {
        WriteFileBytes(path, kIniBytes);
    } else if (stand.stand == Stand::Special) {
        ASSERT_TRUE(PutSpecialFile(path, stand.special));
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
    Make(path(), GetParam());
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
    Make(path(), GetParam());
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

INSTANTIATE_TEST_SUITE_P(Stands, RegularFileTest, ::testing::ValuesIn([] {
                             std::vector<StandCase> cases = SpecialFileCases();
                             cases.insert(cases.begin(), {kFile, kNothing});
                             return cases;
                         }()),
                         CaseName);
INSTANTIATE_TEST_SUITE_P(Stands, SpecialIniFileTest, ::testing::ValuesIn(SpecialFileCases()),
                         CaseName);

} // namespace
