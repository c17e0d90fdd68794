// sondrel_midi_cost_bench [--before PROGRAM] [--runs N] [--seconds S]: what a MIDI ringtone
// costs the real alarm ringer against a WAV ringtone, on the display $DISPLAY.
//
// The ringtones: the shipped 铃声.wav, a 4-minute 6-track and a 10-minute 16-track MIDI
// written here (SongMidi). Each is played by this build's Sondrel and, with --before, by
// another build's (e.g. /work/main/build/run/Sondrel), N times each, from a fresh run
// directory, and watched from outside, so that any build can be measured:
//   window       ms from the start until its window is mapped (X MapNotify);
//   first sound  ms until the audio sink renders its first buffer (GStreamer's own debug
//                log of the sink, read as it is written);
//   unanswered   the longest the event loop left a ping waiting (_NET_WM_PING every 10 ms
//                from the window's showing on): time before the window is not in it;
//   peak memory  VmHWM from /proc over the run.
// A run ends S seconds (default 5) after the first sound; the ringer is then ended by
// SIGTERM. Medians over the runs are printed as a table.
#include "midi_file.h"
#include "settings_record.h"
#include "temp_run_directory.h"
#include "window_probe.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <optional>

namespace {

constexpr int kGiveUpMs = 60000;
constexpr int kMemoryReadMs = 20;

struct Options {
    QString before;
    int runs = 3;
    int seconds = 5;
};

struct Ringtone {
    QString name;
    QString path;
};

struct RunFigures {
    qint64 windowMs = -1;
    qint64 firstSoundMs = -1;
    qint64 unansweredMs = -1;
    double peakMb = 0.0;
};

double PeakResidentMb(qint64 pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return 0.0;
    static const QRegularExpression peak(QStringLiteral("VmHWM:\\s+(\\d+) kB"));
    const QRegularExpressionMatch match = peak.match(QString::fromLatin1(status.readAll()));
    return match.hasMatch() ? match.captured(1).toDouble() / 1024.0 : 0.0;
}

bool InstallRun(TempRunDirectory& run, const QString& program, const QString& ringtone,
                QString* copy)
{
    *copy = run.file(u"Sondrel");
    if (!QFile::copy(program, *copy))
        return false;
    QFile::setPermissions(*copy, QFile::permissions(program));
    RecordFile settings;
    return run.openSettings(settings)
        && settings.WriteField(SettingsField::kRingtonePath, ringtone);
}

// One start of the ringer, watched until S seconds after its first sound.
RunFigures MeasureOnce(const QString& program, const QString& ringtone, int seconds)
{
    RunFigures figures;
    TempRunDirectory run;
    QString copy;
    if (!InstallRun(run, program, ringtone, &copy)) {
        std::fprintf(stderr, "cannot set up a run directory for %s\n", qPrintable(program));
        return figures;
    }

    QProcess ringer;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The sink's log line for each buffer it renders; the first is the first sound.
    environment.insert(QStringLiteral("GST_DEBUG"), QStringLiteral("basesink:5"));
    environment.insert(QStringLiteral("GST_DEBUG_NO_COLOR"), QStringLiteral("1"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    ringer.setProcessEnvironment(environment);
    ringer.setStandardOutputFile(QProcess::nullDevice());

    QElapsedTimer clock;
    WindowProbe probe(clock);
    if (!probe.connected()) {
        std::fprintf(stderr, "no X display\n");
        return figures;
    }
    QByteArray pending;
    QObject::connect(&ringer, &QProcess::readyReadStandardError, [&] {
        pending += ringer.readAllStandardError();
        if (figures.firstSoundMs < 0 && pending.contains("rendering object"))
            figures.firstSoundMs = clock.elapsed();
        // Only the last line may be incomplete.
        pending = pending.mid(pending.lastIndexOf('\n') + 1);
    });
    QTimer memory;
    QObject::connect(&memory, &QTimer::timeout, [&] {
        figures.peakMb = std::max(figures.peakMb, PeakResidentMb(ringer.processId()));
    });

    clock.start();
    ringer.start(copy, {});
    if (!ringer.waitForStarted(5000))
        return figures;
    probe.watch(ringer.processId());
    memory.start(kMemoryReadMs);

    QEventLoop loop;
    QTimer check;
    QObject::connect(&check, &QTimer::timeout, [&] {
        const bool heardLongEnough = figures.firstSoundMs >= 0 && probe.windowShownMs() >= 0
            && clock.elapsed() >= figures.firstSoundMs + seconds * 1000;
        if (heardLongEnough || clock.elapsed() > kGiveUpMs
            || ringer.state() == QProcess::NotRunning)
            loop.quit();
    });
    check.start(50);
    loop.exec();

    figures.windowMs = probe.windowShownMs();
    figures.unansweredMs = probe.windowShownMs() >= 0 ? probe.longestUnansweredMs() : -1;
    figures.peakMb = std::max(figures.peakMb, PeakResidentMb(ringer.processId()));
    memory.stop();
    ringer.terminate();
    if (!ringer.waitForFinished(5000)) {
        ringer.kill();
        ringer.waitForFinished(2000);
    }
    return figures;
}

template <typename Value>
Value Median(QList<Value> values)
{
    std::sort(values.begin(), values.end());
    return values.isEmpty() ? Value{} : values[values.size() / 2];
}

void MeasureProgram(const QString& label, const QString& program, const QList<Ringtone>& ringtones,
                    const Options& options)
{
    for (const Ringtone& ringtone : ringtones) {
        QList<qint64> window, sound, unanswered;
        QList<double> peak;
        for (int i = 0; i < options.runs; ++i) {
            const RunFigures f = MeasureOnce(program, ringtone.path, options.seconds);
            std::printf("  %s, %s, run %d: window %lld ms, first sound %lld ms, unanswered "
                        "%lld ms, peak %.1f MB\n",
                        qPrintable(label), qPrintable(ringtone.name), i + 1, f.windowMs,
                        f.firstSoundMs, f.unansweredMs, f.peakMb);
            std::fflush(stdout);
            window.append(f.windowMs);
            sound.append(f.firstSoundMs);
            unanswered.append(f.unansweredMs);
            peak.append(f.peakMb);
        }
        std::printf("| %s | %s | %lld ms | %lld ms | %lld ms | %.1f MB |\n",
                    qPrintable(ringtone.name), qPrintable(label), Median(window), Median(sound),
                    Median(unanswered), Median(peak));
        std::fflush(stdout);
    }
}

std::optional<Options> ParseOptions(const QCoreApplication& application)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("The alarm ringer's start with MIDI ringtones against a WAV."));
    parser.addHelpOption();
    const QCommandLineOption before(QStringLiteral("before"),
                                    QStringLiteral("Another build's Sondrel, measured too."),
                                    QStringLiteral("PROGRAM"));
    const QCommandLineOption runs(QStringLiteral("runs"), QStringLiteral("Runs of each."),
                                  QStringLiteral("N"), QStringLiteral("3"));
    const QCommandLineOption seconds(QStringLiteral("seconds"),
                                     QStringLiteral("How long each plays after its first sound."),
                                     QStringLiteral("S"), QStringLiteral("5"));
    parser.addOptions({before, runs, seconds});
    parser.process(application);
    Options options;
    options.before = parser.value(before);
    bool runsNumber = false, secondsNumber = false;
    options.runs = parser.value(runs).toInt(&runsNumber);
    options.seconds = parser.value(seconds).toInt(&secondsNumber);
    if (!runsNumber || !secondsNumber || options.runs <= 0 || options.seconds <= 0) {
        std::fprintf(stderr, "--runs and --seconds take positive whole numbers\n");
        return std::nullopt;
    }
    return options;
}

bool WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush();
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    const std::optional<Options> parsed = ParseOptions(application);
    if (!parsed)
        return 2;
    const Options& options = *parsed;

    QTemporaryDir songs;
    const QList<Ringtone> ringtones = {
        {QStringLiteral("WAV (14 s)"), QStringLiteral(ZORVANE_RUN_DIR "/music/铃声.wav")},
        {QStringLiteral("MIDI, 4 min, 6 tracks"), songs.filePath(QStringLiteral("six.mid"))},
        {QStringLiteral("MIDI, 10 min, 16 tracks"), songs.filePath(QStringLiteral("sixteen.mid"))},
    };
    if (!songs.isValid() || !WriteFile(ringtones[1].path, SongMidi(6, 240))
        || !WriteFile(ringtones[2].path, SongMidi(16, 600))) {
        std::fprintf(stderr, "cannot write the MIDI ringtones\n");
        return 1;
    }

    std::printf("| ringtone | Sondrel | window | first sound | unanswered | peak memory |\n");
    std::printf("|---|---|---|---|---|---|\n");
    if (!options.before.isEmpty())
        MeasureProgram(QStringLiteral("before"), options.before, ringtones, options);
    MeasureProgram(QStringLiteral("after"), QStringLiteral(ZORVANE_RUN_DIR "/Sondrel"), ringtones,
                   options);
    return 0;
}
