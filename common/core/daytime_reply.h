#pragma once

#include <QByteArrayView>
#include <QDateTime>

#include <optional>

// The one line a Daytime server (port 13) sends, in the layout of the NIST servers:
// a line feed, then "JJJJJ YY-MM-DD HH:MM:SS ..." and a closing line feed, e.g.
// "\n54841 09-01-10 07:41:05 00 0 0  50.0 UTC(NIST) *\n". Byte positions below count
// from 1: the Modified Julian Day at 2–6, the year of the century at 8–9, the month at
// 11–12, the day at 14–15, the UTC time of day at 17–24.

// More than this without a closing line feed is no Daytime reply.
inline constexpr qsizetype kMaxDaytimeReplyBytes = 256;

// Whether the bytes received so far hold a whole reply: a line feed after the first
// byte (the first one opens the line).
bool IsWholeDaytimeReply(QByteArrayView received);

// The reply as far as its closing line feed, what followed it left off; all of it
// when it has none (the server closed before sending one).
QByteArrayView DaytimeReplyLine(QByteArrayView received);

// The UTC moment of a reply (the year of the century counted from 2000), or nothing
// when the reply is not exactly that layout: too short or too long, a field that is
// not digits, a separator out of place, a date or time that does not exist, or bytes
// after the time that are not plain printable text up to the line's end.
std::optional<QDateTime> ParseDaytimeReply(QByteArrayView reply);
