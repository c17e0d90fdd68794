#include "daytime_reply.h"

#include <QDate>
#include <QTime>
#include <QTimeZone>

namespace {

// Positions from 1, as the layout is told.
char At(QByteArrayView reply, qsizetype position)
{
    return reply[position - 1];
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool AreDigits(QByteArrayView reply, qsizetype from, qsizetype count)
{
    for (qsizetype position = from; position < from + count; ++position)
        if (!IsDigit(At(reply, position)))
            return false;
    return true;
}

int TwoDigits(QByteArrayView reply, qsizetype from)
{
    return (At(reply, from) - '0') * 10 + (At(reply, from + 1) - '0');
}

// The fixed part, bytes 1 to 24, each in its place.
bool HasFixedLayout(QByteArrayView reply)
{
    constexpr qsizetype kTwoDigitFields[] = {8, 11, 14, 17, 20, 23};
    for (qsizetype from : kTwoDigitFields)
        if (!AreDigits(reply, from, 2))
            return false;
    return At(reply, 1) == '\n' && AreDigits(reply, 2, 5) && At(reply, 7) == ' '
        && At(reply, 10) == '-' && At(reply, 13) == '-' && At(reply, 16) == ' '
        && At(reply, 19) == ':' && At(reply, 22) == ':';
}

// After the time: printable ASCII, then at most a carriage return and the line feed.
bool HasPlainTail(QByteArrayView tail)
{
    if (tail.endsWith('\n'))
        tail.chop(1);
    if (tail.endsWith('\r'))
        tail.chop(1);
    for (char c : tail)
        if (c < ' ' || c > '~')
            return false;
    return true;
}

constexpr qsizetype kFixedBytes = 24;

} // namespace

bool IsWholeDaytimeReply(QByteArrayView received)
{
    return received.size() > 1 && received.sliced(1).contains('\n');
}

QByteArrayView DaytimeReplyLine(QByteArrayView received)
{
    if (received.size() <= 1)
        return received;
    const qsizetype end = received.sliced(1).indexOf('\n');
    return end < 0 ? received : received.first(end + 2);
}

std::optional<QDateTime> ParseDaytimeReply(QByteArrayView reply)
{
    if (reply.size() < kFixedBytes || reply.size() > kMaxDaytimeReplyBytes)
        return std::nullopt;
    if (!HasFixedLayout(reply) || !HasPlainTail(reply.sliced(kFixedBytes)))
        return std::nullopt;
    const QDate date(2000 + TwoDigits(reply, 8), TwoDigits(reply, 11), TwoDigits(reply, 14));
    const QTime time(TwoDigits(reply, 17), TwoDigits(reply, 20), TwoDigits(reply, 23));
    if (!date.isValid() || !time.isValid())
        return std::nullopt;
    return QDateTime(date, time, QTimeZone::utc());
}
