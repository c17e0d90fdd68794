#include "services.h"

#include "plain_text.h"
#include "platform_log.h"
#include "regular_file.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QDesktopServices>
#include <QFileInfo>
#include <QMessageBox>
#include <QProcess>
#include <QUrl>

#ifdef Q_OS_WIN
#include <powrprof.h>
#include <windows.h>
#endif

namespace {

class SystemTime final : public TimeSource {
public:
    QDateTime Now() const override { return QDateTime::currentDateTime(); }
};

class DetachedProgramStarter final : public ProgramStarter {
public:
    void RunProgram(const QString& path) override
    {
        QProcess::startDetached(path, {}, QFileInfo(path).absolutePath());
    }
};

// Plays each sound in a player program of its own beside this one (common/sound), which
// exits at the sound's end: the audio libraries, their threads and buffers never stay in
// a program that runs all day. One sound at a time: a new one replaces one still playing.
class ChildProcessSoundPlayer final : public SoundPlayer {
public:
    ~ChildProcessSoundPlayer() override { StopSounds(); }

    void PlaySoundFile(const QString& path) override
    {
        // A FIFO or other special file is said by the check and left out; a file that is
        // missing or no sound the player says.
        if (CheckRegularFile(path).refusal == RegularFileCheck::Refusal::NotRegular)
            return;
        StopSounds();
        player_ = std::make_unique<QProcess>();
        player_->setProgram(QCoreApplication::applicationDirPath()
                            + QStringLiteral("/zorvane_sound"));
        player_->setArguments({path});
        // What it cannot play it says on this program's error output, as this program would.
        player_->setProcessChannelMode(QProcess::ForwardedChannels);
        player_->setStandardInputFile(QProcess::nullDevice());
        QProcess* player = player_.get();
        QObject::connect(
            player, &QProcess::errorOccurred, player, [this, player](QProcess::ProcessError error) {
                if (error == QProcess::FailedToStart && !saidNoPlayer_) {
                    saidNoPlayer_ = true;
                    qCWarning(lcPlatform, "no sounds: %ls", qUtf16Printable(player->errorString()));
                }
            });
        player_->start();
    }

    void StopSounds() override
    {
        if (player_ && player_->state() != QProcess::NotRunning) {
            player_->kill();
            player_->waitForFinished(kStopWaitMs);
        }
        player_.reset();
    }

private:
    static constexpr int kStopWaitMs = 1000;

    std::unique_ptr<QProcess> player_;
    bool saidNoPlayer_ = false;
};

class SystemShutdownRequester final : public ShutdownRequester {
public:
    void RequestShutdown(ShutdownMode mode) override
    {
#ifdef Q_OS_WIN
        if (mode == ShutdownMode::Hibernate)
            SetSuspendState(TRUE, TRUE, FALSE);
        else
            ExitWindowsEx(EWX_SHUTDOWN | EWX_POWEROFF | EWX_FORCE, 0);
#else
        // logind: PowerOff or Hibernate, not interactive (no authentication prompt).
        QDBusMessage call = QDBusMessage::createMethodCall(
            QStringLiteral("org.freedesktop.login1"), QStringLiteral("/org/freedesktop/login1"),
            QStringLiteral("org.freedesktop.login1.Manager"),
            mode == ShutdownMode::Hibernate ? QStringLiteral("Hibernate")
                                            : QStringLiteral("PowerOff"));
        call << false;
        QDBusConnection::systemBus().asyncCall(call);
#endif
    }
};

class WidgetMessageBoxes final : public MessageBoxes {
public:
    bool ShowMessageBox(QWidget* parent, const QString& text, MessageBoxKind kind) override
    {
        // Logged as well: the one trace of what a user was told when nobody saw the box.
        qCInfo(lcPlatform, "message box: %ls", qUtf16Printable(text));
        QMessageBox box(parent);
        box.setWindowTitle(QString());
        UsePlainText(box);
        box.setText(text);
        switch (kind) {
        case MessageBoxKind::Stop:
            box.setIcon(QMessageBox::Critical);
            break;
        case MessageBoxKind::Exclamation:
            box.setIcon(QMessageBox::Warning);
            break;
        case MessageBoxKind::Information:
            box.setIcon(QMessageBox::Information);
            break;
        case MessageBoxKind::YesNoQuestion:
            box.setIcon(QMessageBox::Question);
            box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
            return box.exec() == QMessageBox::Yes;
        }
        box.exec();
        return true;
    }
};

class DesktopFileOpener final : public FileOpener {
public:
    void OpenWithDefaultProgram(const QString& path) override
    {
        // A FIFO or device would hang or flood the program that opens it; a missing file
        // is that program's to say.
        if (CheckRegularFile(path).refusal == RegularFileCheck::Refusal::NotRegular)
            return;
        QDesktopServices::openUrl(QUrl::fromLocalFile(path));
    }
};

} // namespace

struct SystemServices::Implementations {
    SystemTime time;
    DetachedProgramStarter programs;
    ChildProcessSoundPlayer sounds;
    SystemShutdownRequester shutdown;
    WidgetMessageBoxes messages;
    DesktopFileOpener files;
};

SystemServices::SystemServices()
    : implementations_(std::make_unique<Implementations>())
    , services_(std::make_unique<Services>(Services{
          implementations_->time, implementations_->programs, implementations_->sounds,
          implementations_->shutdown, implementations_->messages, implementations_->files}))
{
}

SystemServices::~SystemServices() = default;
