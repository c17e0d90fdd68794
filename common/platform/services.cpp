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
#include <QLibrary>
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

// Plays through the sound module beside the program, loaded at the first sound (see
// common/sound). Without the module, sounds are left out and that is said once.
class ModuleSoundPlayer final : public SoundPlayer {
public:
    void PlaySoundFile(const QString& path) override
    {
        // The player opens the file by its path and would wait on a FIFO for good. A
        // sound that is missing is left out without a word, as it always was.
        if (!CheckRegularFile(path).ok())
            return;
        if (!loaded_)
            load();
        if (player_)
            player_->PlaySoundFile(path);
    }

    void StopSounds() override
    {
        if (player_)
            player_->StopSounds();
    }

private:
    void load()
    {
        loaded_ = true;
        QLibrary module(QCoreApplication::applicationDirPath() + QStringLiteral("/zorvane_sound"));
        using Create = SoundPlayer* (*)();
        const auto create = reinterpret_cast<Create>(module.resolve("ZorvaneCreateSoundPlayer"));
        if (create == nullptr) {
            qCWarning(lcPlatform, "no sounds: %ls", qUtf16Printable(module.errorString()));
            return;
        }
        // The module stays loaded for the program's life: QLibrary does not unload it.
        player_.reset(create());
    }

    bool loaded_ = false;
    std::unique_ptr<SoundPlayer> player_;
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
    ModuleSoundPlayer sounds;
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
