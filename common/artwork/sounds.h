#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// The sounds of the suite, synthesised by our own code as 16-bit PCM WAV files. Every
// function is pure: the same bytes on every call and every build.

// How often the bell strikes at an hour of the day (0..23): once per hour of the
// 12-hour dial, so 0 and 12 strike twelve times, 13 once.
int ChimeStrikeCount(int hour);

// Seconds from one strike of the hourly chime to the next.
inline constexpr double kChimeStrikeSpacing = 0.6;

// The hourly chime "\sound\bsHH.wav" of an hour of the day (0..23), mono.
QByteArray ChimeWav(int hour);

// A ringtone of "\music": its file name there and the file.
struct Ringtone {
    QString fileName; // e.g. "晨曲.wav"
    QByteArray wav;
};
QList<Ringtone> ShippedRingtones();

// The shutdown warning's short alert, under one second, mono.
QByteArray FarlowWarningWav();

// The lunar calendar's background music, about 55 seconds, stereo, and where it lies
// in the run directory.
QByteArray LunarCalendarMusicWav();
inline constexpr char16_t kLunarCalendarMusicFile[] = u"sound/农历.wav";

// The memo reminder's tune, about 15 seconds, mono, and where it lies in the run directory.
QByteArray MemoReminderMusicWav();
inline constexpr char16_t kMemoReminderMusicFile[] = u"sound/Tavik.wav";
