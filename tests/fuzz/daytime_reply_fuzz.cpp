// Daytime replies: whatever bytes a server sends, the line taken from them is a prefix
// of them that ends at the first line feed after the opening one (or is all of them), and
// the reply is either refused or read as a real moment of this century whose fields are
// the digits at their places in the line.

#include "daytime_reply.h"
#include "fuzz_support.h"

#include <QDate>
#include <QTime>
#include <QTimeZone>

#include <cstddef>
#include <cstdint>

namespace {

int TwoDigitsAt(QByteArrayView line, qsizetype position)
{
    return (line[position - 1] - '0') * 10 + (line[position] - '0');
}

void CheckLine(QByteArrayView received)
{
    const QByteArrayView line = DaytimeReplyLine(received);
    FUZZ_CHECK(received.startsWith(line), "the line of %lld bytes is no prefix",
               static_cast<long long>(received.size()));
    if (IsWholeDaytimeReply(received)) {
        FUZZ_CHECK(line.size() >= 2 && line.endsWith('\n')
                       && !line.sliced(1).chopped(1).contains('\n'),
                   "a whole reply's line does not end at its first closing line feed");
    } else {
        FUZZ_CHECK(line.size() == received.size(), "a reply without its end was cut");
    }
}

void CheckParse(QByteArrayView line)
{
    const std::optional<QDateTime> moment = ParseDaytimeReply(line);
    if (!moment)
        return;
    FUZZ_CHECK(line.size() <= kMaxDaytimeReplyBytes, "a reply of %lld bytes was read",
               static_cast<long long>(line.size()));
    FUZZ_CHECK(moment->isValid() && moment->timeZone() == QTimeZone::utc(),
               "a reply was read as no UTC moment");
    const QDate date = moment->date();
    const QTime time = moment->time();
    FUZZ_CHECK(date.year() >= 2000 && date.year() <= 2099, "year %d", date.year());
    FUZZ_CHECK(date.year() - 2000 == TwoDigitsAt(line, 8) && date.month() == TwoDigitsAt(line, 11)
                   && date.day() == TwoDigitsAt(line, 14),
               "the date %s is not the reply's digits",
               date.toString(Qt::ISODate).toUtf8().constData());
    FUZZ_CHECK(time.hour() == TwoDigitsAt(line, 17) && time.minute() == TwoDigitsAt(line, 20)
                   && time.second() == TwoDigitsAt(line, 23) && time.msec() == 0,
               "the time %s is not the reply's digits",
               time.toString(Qt::ISODate).toUtf8().constData());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArrayView received(reinterpret_cast<const char*>(data),
                                  static_cast<qsizetype>(size));
    CheckLine(received);
    CheckParse(DaytimeReplyLine(received));
    // The parser also meets what a client hands it whole, before any line is taken.
    CheckParse(received);
    return 0;
}
