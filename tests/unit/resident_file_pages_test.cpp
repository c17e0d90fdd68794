#include "platform/resident_file_pages.h"

#include <QTemporaryFile>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstring>
#include <ostream>
#include <string>

namespace {

constexpr int kPages = 32;

const size_t kPageSize = static_cast<size_t>(::sysconf(_SC_PAGESIZE));

// Whether the page at `address` is mapped in this process now, read independently of
// the code under test, one pagemap entry.
bool IsMapped(const volatile char* address)
{
    const int pagemap = ::open("/proc/self/pagemap", O_RDONLY | O_CLOEXEC);
    quint64 entry = 0;
    const off_t offset
        = static_cast<off_t>(reinterpret_cast<quintptr>(address) / kPageSize * sizeof(entry));
    const bool read = ::pread(pagemap, &entry, sizeof(entry), offset) == sizeof(entry);
    ::close(pagemap);
    return read && (entry >> 63) != 0;
}

char PageByte(int page)
{
    return static_cast<char>('A' + page);
}

// A file of kPages pages, each filled with its own letter, mapped by the test.
class ResidentFilePagesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(file.open());
        for (int page = 0; page < kPages; ++page)
            ASSERT_EQ(file.write(QByteArray(static_cast<qsizetype>(kPageSize), PageByte(page))),
                      static_cast<qint64>(kPageSize));
        ASSERT_TRUE(file.flush());
    }

    void TearDown() override
    {
        if (mapping)
            ::munmap(mapping, kPages * kPageSize);
    }

    void map(int protection)
    {
        void* address
            = ::mmap(nullptr, kPages * kPageSize, protection, MAP_PRIVATE, file.handle(), 0);
        ASSERT_NE(address, MAP_FAILED);
        mapping = static_cast<char*>(address);
    }

    volatile char* page(int number) const { return mapping + number * kPageSize; }

    void touch(int from, int to) const
    {
        for (int number = from; number < to; ++number)
            (void)*page(number);
    }

    QTemporaryFile file;
    char* mapping = nullptr;
};

TEST_F(ResidentFilePagesTest, PagesMappedInSinceTheSnapshotAreLetGoOfAndReadBackTheSame)
{
    // A mapping read before the snapshot and one read after it, of the same file.
    map(PROT_READ);
    char* const earlier = mapping;
    touch(0, kPages);
    const ResidentFilePages before = ResidentFilePages::Now();
    map(PROT_READ);
    touch(0, kPages);
    for (int number = 0; number < kPages; ++number)
        ASSERT_TRUE(IsMapped(page(number))) << number;

    EXPECT_GE(ResidentFilePages::LetGoOfPagesSince(before), kPages);

    for (int number = 0; number < kPages; ++number) {
        EXPECT_FALSE(IsMapped(page(number))) << "page " << number;
        EXPECT_TRUE(IsMapped(earlier + number * kPageSize)) << "earlier page " << number;
    }
    // Read again from the file as it was.
    for (int number = 0; number < kPages; ++number)
        EXPECT_EQ(*page(number), PageByte(number)) << "page " << number;
    ::munmap(earlier, kPages * kPageSize);
}

// Memory the process wrote, then made read-only as the loader does with relocated data,
// must keep what was written: a private copy of a file page, or anonymous memory.
struct WrittenCase {
    const char* name;
    bool ofAFile;
};

void PrintTo(const WrittenCase& written, std::ostream* out)
{
    *out << written.name;
}

class WrittenMemoryTest
    : public ResidentFilePagesTest
    , public ::testing::WithParamInterface<WrittenCase> { };

TEST_P(WrittenMemoryTest, KeepsWhatWasWritten)
{
    if (GetParam().ofAFile) {
        map(PROT_READ | PROT_WRITE);
    } else {
        void* address = ::mmap(nullptr, kPages * kPageSize, PROT_READ | PROT_WRITE,
                               MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        ASSERT_NE(address, MAP_FAILED);
        mapping = static_cast<char*>(address);
    }
    const ResidentFilePages before = ResidentFilePages::Now();
    for (int number = 0; number < kPages; ++number)
        std::memset(mapping + number * kPageSize, 'z', kPageSize);
    ASSERT_EQ(::mprotect(mapping, kPages * kPageSize, PROT_READ), 0);

    ResidentFilePages::LetGoOfPagesSince(before);

    for (int number = 0; number < kPages; ++number) {
        EXPECT_TRUE(IsMapped(page(number))) << "page " << number;
        EXPECT_EQ(*page(number), 'z') << "page " << number;
    }
}

INSTANTIATE_TEST_SUITE_P(Memory, WrittenMemoryTest,
                         ::testing::Values(WrittenCase{"FileCopy", true},
                                           WrittenCase{"Anonymous", false}),
                         [](const ::testing::TestParamInfo<WrittenCase>& param) {
                             return std::string(param.param.name);
                         });

} // namespace
