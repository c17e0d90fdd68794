// The built alarm ringer, started as the clock starts it: it plays the ringtone of its
// run directory's settings record to the end and then ends by itself.
#include "program_copy.h"
#include "settings_record.h"
#include "temp_run_directory.h"
#include "tone_wav.h"

#include <QElapsedTimer>
#include <QProcess>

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
