#include "fake_wall_clock.h"

#include <QFileInfo>
#include <QSaveFile>

namespace {

// The thread-safe flavour: the programs are Qt programs with threads of their own.
const QString kLibrary = QStringLiteral(FAKETIME_LIBRARY);

} // namespace

FakeWallClock::FakeWallClock(QString offsetFile)
    : offsetFile_(std::move(offsetFile))
{
}

bool FakeWallClock::isAvailable()
{
    return !kLibrary.isEmpty() && QFileInfo(kLibrary).isFile();
}

QProcessEnvironment FakeWallClock::environment() const
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LD_PRELOAD"), kLibrary);
    environment.insert(QStringLiteral("FAKETIME_TIMESTAMP_FILE"), offsetFile_);
    environment.insert(QStringLiteral("FAKETIME_CACHE_DURATION"), QStringLiteral("1"));
    return environment;
}

bool FakeWallClock::setTo(const QDateTime& time)
{
    const qint64 offset = QDateTime::currentDateTime().secsTo(time);
    // Replaced whole, so the library never reads half a line.
    QSaveFile file(offsetFile_);
    const QByteArray line = (offset >= 0 ? "+" : "") + QByteArray::number(offset) + '\n';
    if (!file.open(QIODevice::WriteOnly) || file.write(line) != line.size() || !file.flush()
        || !file.commit())
        return false;
    offsetSeconds_ = offset;
    return true;
}

QDateTime FakeWallClock::now() const
{
    return QDateTime::currentDateTime().addSecs(offsetSeconds_);
}

QDateTime FakeWallClock::nextHour() const
{
    const QDateTime fake = now();
    return QDateTime(fake.date(), QTime(fake.time().hour(), 0)).addSecs(3600);
}
