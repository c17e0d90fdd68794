#include "resident_file_pages.h"

#include <QPixmapCache>

#include <algorithm>

#ifdef Q_OS_LINUX
#include <QFile>

#include <fcntl.h>
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace {

#ifdef Q_OS_LINUX

// /proc/PID/pagemap: one 64-bit entry a page; these bits say the page is present and is a
// page of a file (or shared memory), as opposed to a private anonymous copy.
constexpr quint64 kPresent = quint64(1) << 63;
constexpr quint64 kFileOrShared = quint64(1) << 61;

struct Mapping {
    quintptr start;
    quintptr end;
};

// The mappings of files that cannot be written: their pages can only be the file's own or,
// where the loader wrote before making them read-only, private copies, which pagemap tells.
std::vector<Mapping> ReadOnlyFileMappings()
{
    std::vector<Mapping> mappings;
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly | QIODevice::Text))
        return mappings;
    // "start-end perms offset dev inode path"; files have an absolute path. A file deleted
    // since (a library updated under the program) lives on while it is mapped, so it comes
    // back the same; a device's memory is no file page and is left alone.
    for (const QByteArray& line : maps.readAll().split('\n')) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() < 6 || !fields.at(5).startsWith('/') || fields.at(5).startsWith("/dev/")
            || !fields.at(1).startsWith('r') || fields.at(1).contains('w'))
            continue;
        const QList<QByteArray> range = fields.at(0).split('-');
        bool startRead = false;
        bool endRead = false;
        const quintptr start = range.value(0).toULongLong(&startRead, 16);
        const quintptr end = range.value(1).toULongLong(&endRead, 16);
        if (startRead && endRead && start < end)
            mappings.push_back({start, end});
    }
    return mappings;
}

// Calls `onFilePage(address)` for every present page of a file in the read-only mappings.
template <typename OnFilePage>
void ForEachResidentFilePage(OnFilePage onFilePage)
{
    const int pagemap = ::open("/proc/self/pagemap", O_RDONLY | O_CLOEXEC);
    if (pagemap < 0)
        return;
    const quintptr pageSize = static_cast<quintptr>(::sysconf(_SC_PAGESIZE));
    std::vector<quint64> entries;
    for (const Mapping& mapping : ReadOnlyFileMappings()) {
        const size_t pages = (mapping.end - mapping.start) / pageSize;
        entries.resize(pages);
        const off_t offset = static_cast<off_t>(mapping.start / pageSize * sizeof(quint64));
        const ssize_t read = ::pread(pagemap, entries.data(), pages * sizeof(quint64), offset);
        const size_t entriesRead = read > 0 ? static_cast<size_t>(read) / sizeof(quint64) : 0;
        for (size_t i = 0; i < entriesRead; ++i)
            if ((entries[i] & (kPresent | kFileOrShared)) == (kPresent | kFileOrShared))
                onFilePage(mapping.start + i * pageSize);
    }
    ::close(pagemap);
}

#endif

} // namespace

ResidentFilePages ResidentFilePages::Now()
{
    ResidentFilePages now;
#ifdef Q_OS_LINUX
    ForEachResidentFilePage([&](quintptr page) { now.pages_.push_back(page); });
#endif
    return now;
}

qsizetype ResidentFilePages::LetGoOfPagesSince(const ResidentFilePages& earlier)
{
    qsizetype released = 0;
#ifdef Q_OS_LINUX
    const quintptr pageSize = static_cast<quintptr>(::sysconf(_SC_PAGESIZE));
    // Neighbouring new pages go in one call.
    quintptr runStart = 0;
    quintptr runEnd = 0;
    const auto letGoOfRun = [&] {
        // A file page dropped from a private mapping comes back from the file as it was.
        if (runEnd > runStart
            && ::madvise(reinterpret_cast<void*>(runStart), runEnd - runStart, MADV_DONTNEED) == 0)
            released += static_cast<qsizetype>((runEnd - runStart) / pageSize);
        runStart = runEnd = 0;
    };
    ForEachResidentFilePage([&](quintptr page) {
        if (std::binary_search(earlier.pages_.begin(), earlier.pages_.end(), page)) {
            letGoOfRun();
            return;
        }
        if (page != runEnd) {
            letGoOfRun();
            runStart = page;
        }
        runEnd = page + pageSize;
    });
    letGoOfRun();
#else
    Q_UNUSED(earlier);
#endif
    return released;
}

void LetGoOfWhatAWindowLeft(const ResidentFilePages& beforeTheWindow)
{
    QPixmapCache::clear();
    ResidentFilePages::LetGoOfPagesSince(beforeTheWindow);
#if defined(Q_OS_LINUX) && defined(__GLIBC__)
    ::malloc_trim(0);
#endif
}
