// The sound player program beside the others: it plays a WAV file to its end through a
// sound server and exits; with no server, or a file it cannot play, it says why on its
// error output and exits at once, so no program waits for a sound that never comes.
#include "sound_server.h"
#include "tone_wav.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

const QString kPlayer = QStringLiteral(ZORVANE_RUN_DIR "/zorvane_sound");
constexpr int kToneMs = 700;
constexpr int kEndTimeoutMs = 10000;

struct PlayerRun {
    bool ended = false;
    int exitCode = -1;
    qint64 elapsedMs = 0;
    QString errors;
};

PlayerRun Play(const QString& file, const QProcessEnvironment& environment)
{
    QProcess player;
    player.setProcessEnvironment(environment);
    QElapsedTimer elapsed;
    elapsed.start();
    player.start(kPlayer, {file});
    PlayerRun run;
    run.ended = player.waitForFinished(kEndTimeoutMs);
    run.elapsedMs = elapsed.elapsed();
    if (!run.ended) {
        player.kill();
        player.waitForFinished();
    }
    run.exitCode = player.exitCode();
    run.errors = QString::fromLocal8Bit(player.readAllStandardError());
    return run;
}

class SoundPlayerTest : public ::testing::Test {
protected:
    QString file(const QString& name) const { return QDir(folder_.path()).filePath(name); }

    QTemporaryDir folder_;
};

} // namespace

TEST_F(SoundPlayerTest, PlaysAWavFileToItsEndThroughTheSoundServer)
{
    TestSoundServer server;
    ASSERT_TRUE(server.isRunning()) << server.why().toStdString();
    ASSERT_TRUE(WriteToneWav(file(QStringLiteral("tone.wav")), kToneMs));

    const PlayerRun run = Play(file(QStringLiteral("tone.wav")), server.environment());
    ASSERT_TRUE(run.ended);
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_TRUE(run.errors.isEmpty()) << run.errors.toStdString();
    // Played in real time into the null sink: it cannot end before the tone has.
    EXPECT_GE(run.elapsedMs, kToneMs - 50);
}

TEST_F(SoundPlayerTest, WithoutASoundServerItSaysSoAndEndsAtOnce)
{
    const QString tone = file(QStringLiteral("tone.wav"));
    ASSERT_TRUE(WriteToneWav(tone, kToneMs));

    const PlayerRun run = Play(tone, WithoutSoundServer());
    ASSERT_TRUE(run.ended);
    EXPECT_EQ(run.exitCode, 0) << "no sound server is no fault of the sound";
    EXPECT_TRUE(run.errors.contains(QStringLiteral("no sound for ") + tone))
        << run.errors.toStdString();
}

TEST_F(SoundPlayerTest, AFileItCannotPlayIsNamedWithTheCause)
{
    const auto write = [this](const QString& name, const QByteArray& bytes) {
        QFile out(file(name));
        return out.open(QIODevice::WriteOnly) && out.write(bytes) == bytes.size();
    };
    ASSERT_TRUE(write(QStringLiteral("noise.wav"), QByteArray(4000, '\x5a')));
    ASSERT_TRUE(write(QStringLiteral("empty.wav"), QByteArray()));
    ASSERT_TRUE(write(QStringLiteral("cut.wav"), ToneWav(kToneMs).left(30)));
    ASSERT_TRUE(QDir(folder_.path()).mkdir(QStringLiteral("folder.wav")));
    // A FIFO that nobody writes would hold a reader that waits on it for ever.
    ASSERT_EQ(mkfifo(QFile::encodeName(file(QStringLiteral("fifo.wav"))).constData(), 0600), 0);

    const struct {
        const char* name;
        const char* cause;
    } cases[] = {
        {"missing.wav", "No such file or directory"},   {"noise.wav", "not a 16-bit PCM WAV file"},
        {"empty.wav", "not a 16-bit PCM WAV file"},     {"cut.wav", "not a 16-bit PCM WAV file"},
        {"folder.wav", "a folder, not a regular file"}, {"fifo.wav", "a FIFO, not a regular file"},
    };
    TestSoundServer server;
    ASSERT_TRUE(server.isRunning()) << server.why().toStdString();
    for (const auto& each : cases) {
        const QString path = file(QString::fromUtf8(each.name));
        const PlayerRun run = Play(path, server.environment());
        ASSERT_TRUE(run.ended) << each.name;
        EXPECT_EQ(run.exitCode, 1) << each.name;
        EXPECT_TRUE(run.errors.contains(
            QStringLiteral("cannot play %1: %2").arg(path, QString::fromUtf8(each.cause))))
            << each.name << ": " << run.errors.toStdString();
    }
}
