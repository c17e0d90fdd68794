// The built alarm ringer, started as the clock starts it: it plays the ringtone of its
// run directory's settings record to the end and then ends by itself.
#include "encoded_tone.h"
#include "midi_file.h"
#include "program_copy.h"
#include "settings_record.h"
#include "temp_run_directory.h"
#include "tone_wav.h"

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
    ringer.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QElapsedTimer clock;
    clock.start();
    ringer.start(program, {});
    ASSERT_TRUE(ringer.waitForStarted(5000));
    const bool ended = ringer.waitForFinished(10000);
    const qint64 elapsed = clock.elapsed();
    if (!ended) {
        ringer.kill();
        ringer.waitForFinished(2000);
    }
    ASSERT_TRUE(ended) << "the ringer did not end by itself";
    EXPECT_EQ(ringer.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(ringer.exitCode(), 0);
    EXPECT_GE(elapsed, kToneMilliseconds) << "it ended before the ringtone could have played";
    EXPECT_LT(elapsed, kToneMilliseconds + kEndAllowanceMilliseconds);
    std::printf("ringer of a %d ms ringtone ended after %lld ms\n", kToneMilliseconds, elapsed);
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
             QFile file(path);
             ASSERT_TRUE(file.open(QIODevice::WriteOnly));
             // Six notes of a quarter second.
             file.write(MelodyMidi({72, 67, 64, 72, 67, 64}, kToneMilliseconds / 6));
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
        ringer.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        QElapsedTimer clock;
        clock.start();
        ringer.start(program, {});
        ASSERT_TRUE(ringer.waitForStarted(5000));
        // A ringer that cannot play waits for the user, so ending by itself means played.
        const bool ended = ringer.waitForFinished(15000);
        const qint64 elapsed = clock.elapsed();
        if (!ended) {
            ringer.kill();
            ringer.waitForFinished(2000);
        }
        ASSERT_TRUE(ended) << "the ringer did not end by itself";
        EXPECT_EQ(ringer.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(ringer.exitCode(), 0);
        EXPECT_GE(elapsed, kToneMilliseconds) << "it ended before the ringtone could have played";
    }
}
