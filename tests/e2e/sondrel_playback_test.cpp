// The built alarm ringer, started as the clock starts it: it plays the ringtone of its
// run directory's settings record to the end and then ends by itself.
#include "encoded_tone.h"
#include "installed_program.h"
#include "midi_file.h"
#include "program_copy.h"
#include "settings_record.h"
#include "temp_run_directory.h"
#include "tone_wav.h"
#include "x11_tools.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>

#include <functional>

#include <gtest/gtest.h>

namespace {

constexpr int kToneMilliseconds = 1500;
// The ringer looks at the player once a second; the rest is for starting a GUI program
// on a busy machine.
constexpr int kEndAllowanceMilliseconds = 1000 + 3000;

void StoreRingtone(const TempRunDirectory& run, const QString& path)
{
    RecordFile settings;
    ASSERT_TRUE(run.openSettings(settings));
    ASSERT_TRUE(settings.WriteField(SettingsField::kRingtonePath, path));
}

struct RingerEnd {
    bool ended = false; // by itself, within the time given
    qint64 elapsedMs = 0; // from its start
};

// Starts the ringer and waits for it to end by itself; one that does not is killed.
RingerEnd RunRinger(QProcess& ringer, const QString& program, int timeoutMs)
{
    ringer.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QElapsedTimer clock;
    clock.start();
    ringer.start(program, {});
    if (!ringer.waitForStarted(5000))
        return {};
    RingerEnd end;
    end.ended = ringer.waitForFinished(timeoutMs);
    end.elapsedMs = clock.elapsed();
    if (!end.ended) {
        ringer.kill();
        ringer.waitForFinished(2000);
    }
    return end;
}

// It ended by itself and normally, and not before its sound could have played.
void ExpectEndedAfterPlaying(const QProcess& ringer, const RingerEnd& end, int soundMs)
{
    ASSERT_TRUE(end.ended) << "the ringer did not end by itself";
    EXPECT_EQ(ringer.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(ringer.exitCode(), 0);
    EXPECT_GE(end.elapsedMs, soundMs) << "it ended before its sound could have played";
}

void WriteFile(const QString& path, const QByteArray& bytes)
{
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

} // namespace

TEST(SondrelProgram, EndsByItselfSoonAfterTheRingtoneHasPlayed)
{
    TempRunDirectory run;
    const QString tone = run.file(u"music/ring.wav");
    ASSERT_TRUE(QDir().mkpath(QFileInfo(tone).path()));
    ASSERT_TRUE(WriteToneWav(tone, kToneMilliseconds));
    StoreRingtone(run, tone);
    const QString program = CopyProgramInto(run, QStringLiteral("Sondrel"));
    ASSERT_FALSE(program.isEmpty());

    QProcess ringer;
    const RingerEnd end = RunRinger(ringer, program, 10000);
    ExpectEndedAfterPlaying(ringer, end, kToneMilliseconds);
    EXPECT_LT(end.elapsedMs, kToneMilliseconds + kEndAllowanceMilliseconds);
    std::printf("ringer of a %d ms ringtone ended after %lld ms\n", kToneMilliseconds,
                end.elapsedMs);
}

TEST(SondrelProgram, StaysOpenWhenTheRingtoneIsMissing)
{
    TempRunDirectory run;
    StoreRingtone(run, run.file(u"music/gone.wav"));
    const QString program = CopyProgramInto(run, QStringLiteral("Sondrel"));
    ASSERT_FALSE(program.isEmpty());

    QProcess ringer;
    ringer.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    ringer.start(program, {});
    ASSERT_TRUE(ringer.waitForStarted(5000));
    // Two ticks of the ringer's one-second check pass; it must wait for the user.
    EXPECT_FALSE(ringer.waitForFinished(2500)) << "exit code " << ringer.exitCode();
    ringer.kill();
    ringer.waitForFinished(2000);
}

namespace {

struct RingtoneKind {
    const char* suffix;
    // Writes a ringtone of this kind, about kToneMilliseconds long, to the path.
    std::function<void(const QString& path)> write;
};

void WriteEncodedTone(const QString& path, ToneEncoding encoding)
{
    const QString wav = path + QStringLiteral(".source.wav");
    ASSERT_TRUE(WriteToneWav(wav, kToneMilliseconds));
    QString error;
    ASSERT_TRUE(EncodeTone(wav, encoding, path, &error)) << error.toStdString();
    QFile::remove(wav);
}

} // namespace

// Each kind the settings program's ringtone chooser offers plays to its end in the real
// ringer, which then ends by itself.
TEST(SondrelProgram, EveryOfferedRingtoneKindPlaysToItsEnd)
{
    const RingtoneKind kinds[] = {
        {"wav", [](const QString& path) { ASSERT_TRUE(WriteToneWav(path, kToneMilliseconds)); }},
        {"mid",
         [](const QString& path) {
             // Six notes of a quarter second.
             WriteFile(path, MelodyMidi({72, 67, 64, 72, 67, 64}, kToneMilliseconds / 6));
         }},
        {"mp3", [](const QString& path) { WriteEncodedTone(path, ToneEncoding::Mp3); }},
        {"wma", [](const QString& path) { WriteEncodedTone(path, ToneEncoding::Wma); }},
    };
    for (const RingtoneKind& kind : kinds) {
        SCOPED_TRACE(kind.suffix);
        TempRunDirectory run;
        const QString ringtone = run.file(u"music/ring.") + QString::fromLatin1(kind.suffix);
        ASSERT_TRUE(QDir().mkpath(QFileInfo(ringtone).path()));
        kind.write(ringtone);
        StoreRingtone(run, ringtone);
        const QString program = CopyProgramInto(run, QStringLiteral("Sondrel"));
        ASSERT_FALSE(program.isEmpty());

        QProcess ringer;
        // A ringer that cannot play waits for the user, so ending by itself means played.
        ExpectEndedAfterPlaying(ringer, RunRinger(ringer, program, 15000), kToneMilliseconds);
    }
}

namespace {

// How long the ringer takes to show its window with this ringtone; it is then closed.
qint64 MillisecondsToWindow(const QString& ringtone, const QByteArray& bytes)
{
    TempRunDirectory run;
    const QString path = run.file(u"music/") + ringtone;
    EXPECT_TRUE(QDir().mkpath(QFileInfo(path).path()));
    if (bytes.isEmpty())
        EXPECT_TRUE(WriteToneWav(path, 10000));
    else
        WriteFile(path, bytes);
    StoreRingtone(run, path);
    InstalledProgram ringer(run, QStringLiteral("Sondrel"));
    QElapsedTimer clock;
    clock.start();
    EXPECT_TRUE(ringer.start());
    const QString window = WaitForWindow(ringer.process().processId(), QStringLiteral("Sondrel"));
    const qint64 elapsed = clock.elapsed();
    EXPECT_FALSE(window.isEmpty()) << ringtone.toStdString() << ": no window";
    EXPECT_TRUE(AskWindowToClose(window));
    ExpectEndedNormally(ringer, 5000);
    return elapsed;
}

} // namespace

// A long MIDI song is made into sound as it plays, so the alarm shows as soon as with a
// WAV (rendered whole first, a 10-minute song of 16 tracks kept it from showing for
// some 18 s).
TEST(SondrelProgram, ALongMidiRingtonesWindowShowsAsFastAsAWavs)
{
    const qint64 wav = MillisecondsToWindow(QStringLiteral("ring.wav"), {});
    const qint64 midi = MillisecondsToWindow(QStringLiteral("long.mid"), SongMidi(16, 600));
    std::printf("window after %lld ms with a WAV, %lld ms with a 10-minute MIDI\n", wav, midi);
    EXPECT_LT(midi, wav + 1000);
}

// Every track of a song is heard to its end, and the ringer then ends by itself.
TEST(SondrelProgram, AMultiTrackMidiRingtonePlaysToItsEnd)
{
    constexpr int kSongMilliseconds = 2000;
    TempRunDirectory run;
    const QString song = run.file(u"music/song.mid");
    WriteFile(song, SongMidi(16, kSongMilliseconds / 1000));
    StoreRingtone(run, song);
    const QString program = CopyProgramInto(run, QStringLiteral("Sondrel"));
    ASSERT_FALSE(program.isEmpty());

    QProcess ringer;
    const RingerEnd end = RunRinger(ringer, program, 15000);
    ExpectEndedAfterPlaying(ringer, end, kSongMilliseconds);
    EXPECT_LT(end.elapsedMs, kSongMilliseconds + kEndAllowanceMilliseconds);
    std::printf("ringer of a %d ms song of 16 tracks ended after %lld ms\n", kSongMilliseconds,
                end.elapsedMs);
}
