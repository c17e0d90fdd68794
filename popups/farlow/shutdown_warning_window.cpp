#include "shutdown_warning_window.h"

#include "farlow_log.h"
#include "farlow_pictures.h"
#include "platform/animated_picture_box.h"
#include "platform/program_icon.h"
#include "platform/services.h"
#include "platform/window_runtime.h"

#include <QCloseEvent>
#include <QDir>
#include <QLabel>
#include <QTimer>

namespace farlow {

ShutdownWarningWindow::ShutdownWarningWindow(SoundPlayer& sounds, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
    , sounds_(sounds)
    , soundFile_(QDir::tempPath() + QStringLiteral("/Farlow-XXXXXX.wav"))
    , 图片框1_(new AnimatedPictureBox(this))
    , 标签2_(new QLabel(QStringLiteral("准备关机了!!!"), this))
    , 时钟1_(new QTimer(this))
    , stepTimer_(new QTimer(this))
{
    buildControls();

    const QByteArray sound = MakeWarningSoundWav();
    if (!soundFile_.open() || soundFile_.write(sound) != sound.size())
        qCWarning(lcFarlow, "the warning goes without its sound: %ls",
                  qUtf16Printable(soundFile_.errorString()));
    soundFile_.close();

    // The farewell is a state machine stepped by its own timer rather than a loop of
    // waits inside one tick: the window stays responsive, Esc ends it between any two
    // steps, and no tick can re-enter it.
    stepTimer_->setInterval(FarewellSequence::kStepMilliseconds);
    connect(stepTimer_, &QTimer::timeout, this, &ShutdownWarningWindow::stepFarewell);

    时钟1_->setObjectName(QStringLiteral("时钟1"));
    connect(时钟1_, &QTimer::timeout, this, &ShutdownWarningWindow::slideAndFadeOut);
    时钟1_->start(kTickMilliseconds);
}

void ShutdownWarningWindow::buildControls()
{
    setWindowTitle(QStringLiteral("Farlow"));
    setWindowIcon(ProgramIcon());
    setGeometry(500, kTop, 114, 126);
    setFixedSize(114, 126);

    图片框1_->setObjectName(QStringLiteral("图片框1"));
    图片框1_->setGeometry(0, 0, 114, 110);
    图片框1_->setFrames(DrawWarningFrames(), kWarningFrameMilliseconds);

    标签2_->setObjectName(QStringLiteral("标签2"));
    标签2_->setGeometry(0, 110, 114, 16);
    标签2_->setAlignment(Qt::AlignCenter);

    CloseOnEscape(*this);
}

bool ShutdownWarningWindow::isFarewellRunning() const
{
    return stepTimer_->isActive();
}

void ShutdownWarningWindow::slideAndFadeOut()
{
    时钟1_->stop();
    if (farewellStarted_)
        return;
    farewellStarted_ = true;
    stepFarewell();
    stepTimer_->start();
}

void ShutdownWarningWindow::stepFarewell()
{
    if (farewell_.atEnd()) {
        close();
        return;
    }
    const FarewellStep step = farewell_.next();
    move(step.left, kTop);
    if (step.alpha) {
        SetWindowTransparency(*this, *step.alpha);
        emit transparencySet(*step.alpha);
    }
}

void ShutdownWarningWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (soundPlayed_)
        return;
    soundPlayed_ = true;
    sounds_.PlaySoundFile(soundFile_.fileName());
}

void ShutdownWarningWindow::closeEvent(QCloseEvent* event)
{
    时钟1_->stop();
    stepTimer_->stop();
    QWidget::closeEvent(event);
}

} // namespace farlow
