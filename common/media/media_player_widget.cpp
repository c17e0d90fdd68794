#include "media_player_widget.h"

#include "midi_rendering.h"
#include "platform/plain_text.h"
#include "player_status.h"
#include "regular_file.h"

#include <QAudioOutput>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QRegularExpression>
#include <QSlider>
#include <QStyle>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

namespace media {

namespace {

// A ringtone is a file on this computer: a path, or a file: URL. Any other scheme
// (http:, ftp: …) would have the player fetch from the network what the alarm plays.
// A scheme has two letters at least, so a Windows drive letter stays a path.
bool IsLocalLocation(const QString& location)
{
    static const QRegularExpression scheme(QStringLiteral("^([A-Za-z][A-Za-z0-9+.-]+):"));
    const QRegularExpressionMatch match = scheme.match(location);
    return !match.hasMatch() || match.captured(1).compare(u"file", Qt::CaseInsensitive) == 0;
}

QUrl UrlOfLocation(const QString& location)
{
    if (!IsLocalLocation(location))
        return {};
    if (location.startsWith(u"file:", Qt::CaseInsensitive))
        return QUrl::fromLocalFile(QUrl(location).toLocalFile());
    return QUrl::fromLocalFile(QFileInfo(location).absoluteFilePath());
}

// What keeps a location from being played before the backend is even asked; the
// backend's own errors come later through errorOccurred.
QString LocationProblem(const QString& location)
{
    if (location.isEmpty())
        return QStringLiteral("没有指定媒体文件");
    if (!IsLocalLocation(location))
        return QStringLiteral("只能播放本机上的文件");
    const QUrl url = UrlOfLocation(location);
    if (!url.isLocalFile())
        return {};
    // Opened as the player will open it, but without waiting: a FIFO, device or folder in
    // the file's place is said as a missing file.
    const RegularFileCheck regular = CheckRegularFile(url.toLocalFile());
    if (regular.refusal == RegularFileCheck::Refusal::Unreadable)
        return FailureReason(QMediaPlayer::AccessDeniedError);
    if (!regular.ok())
        return QStringLiteral("找不到文件");
    return {};
}

bool IsMidiFile(const QString& path)
{
    QFile file;
    return OpenRegularFile(path, file).ok() && LooksLikeMidi(file.read(4));
}

// The backend's reason, made plain for a file that is there and readable: then it can
// only be that the backend has no decoder for what the file holds.
QString BackendFailure(QMediaPlayer::Error error, const QString& location)
{
    const QUrl url = UrlOfLocation(location);
    const bool cannotDecode
        = error == QMediaPlayer::ResourceError || error == QMediaPlayer::FormatError;
    if (cannotDecode && url.isLocalFile() && LocationProblem(location).isEmpty())
        return UndecodableReason(QFileInfo(url.toLocalFile()).fileName());
    return FailureReason(error);
}

QString MinutesAndSeconds(qint64 milliseconds)
{
    const qint64 seconds = milliseconds / 1000;
    return QStringLiteral("%1:%2").arg(seconds / 60).arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

QToolButton* MakeControlButton(QWidget* parent, QStyle::StandardPixmap icon, const QString& tip,
                               const QString& objectName)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(objectName);
    button->setIcon(parent->style()->standardIcon(icon));
    button->setToolTip(tip);
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

} // namespace

MediaPlayerWidget::MediaPlayerWidget(QWidget* parent)
    : QWidget(parent)
    , player_(new QMediaPlayer(this))
    , output_(new QAudioOutput(this))
{
    player_->setAudioOutput(output_);
    player_->setLoops(QMediaPlayer::Once);
    buildControls();
    connectPlayer();
    setVolume(100);
    updateStatus();
}

MediaPlayerWidget::~MediaPlayerWidget()
{
    // The player, a child, outlives the members; it must let go of the rendered sound first.
    player_->setSource(QUrl());
}

void MediaPlayerWidget::buildControls()
{
    // A dark screen over a light control bar, as the desktop's media players look, so
    // that the player reads as one control and its buttons stand out.
    setAutoFillBackground(true);
    QPalette bar = palette();
    bar.setColor(QPalette::Window, QColor(0xe4, 0xe9, 0xf0));
    setPalette(bar);

    titleLabel_ = PlainTextLabel(new QLabel(this));
    titleLabel_->setObjectName(QStringLiteral("titleLabel"));
    titleLabel_->setAlignment(Qt::AlignCenter);
    titleLabel_->setAutoFillBackground(true);
    QPalette screen = titleLabel_->palette();
    screen.setColor(QPalette::Window, QColor(0x20, 0x24, 0x2c));
    screen.setColor(QPalette::WindowText, QColor(0xd8, 0xe0, 0xe8));
    titleLabel_->setPalette(screen);
    titleLabel_->setWordWrap(true);
    titleLabel_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);

    positionSlider_ = new QSlider(Qt::Horizontal, this);
    positionSlider_->setObjectName(QStringLiteral("positionSlider"));
    positionSlider_->setFocusPolicy(Qt::NoFocus);
    positionSlider_->setToolTip(QStringLiteral("位置"));

    playPauseButton_ = MakeControlButton(this, QStyle::SP_MediaPlay, QStringLiteral("播放"),
                                         QStringLiteral("playPauseButton"));
    stopButton_ = MakeControlButton(this, QStyle::SP_MediaStop, QStringLiteral("停止"),
                                    QStringLiteral("stopButton"));

    volumeSlider_ = new QSlider(Qt::Horizontal, this);
    volumeSlider_->setObjectName(QStringLiteral("volumeSlider"));
    volumeSlider_->setRange(0, 100);
    volumeSlider_->setFocusPolicy(Qt::NoFocus);
    volumeSlider_->setToolTip(QStringLiteral("音量"));
    volumeSlider_->setFixedWidth(64);

    statusLabel_ = PlainTextLabel(new QLabel(this));
    statusLabel_->setObjectName(QStringLiteral("statusLabel"));
    // A long error text must not widen the fixed-size window; the tooltip shows it whole.
    statusLabel_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    timeLabel_ = new QLabel(this);
    timeLabel_->setObjectName(QStringLiteral("timeLabel"));
    timeLabel_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    auto* transport = new QHBoxLayout;
    transport->setSpacing(2);
    transport->addWidget(playPauseButton_);
    transport->addWidget(stopButton_);
    transport->addStretch();
    transport->addWidget(volumeSlider_);

    auto* statusRow = new QHBoxLayout;
    statusRow->addWidget(statusLabel_, 1);
    statusRow->addWidget(timeLabel_);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 2);
    layout->setSpacing(2);
    layout->addWidget(titleLabel_, 1);
    layout->addWidget(positionSlider_);
    layout->addLayout(transport);
    layout->addLayout(statusRow);

    connect(playPauseButton_, &QToolButton::clicked, this, &MediaPlayerWidget::togglePlayPause);
    connect(stopButton_, &QToolButton::clicked, this, &MediaPlayerWidget::stop);
    connect(positionSlider_, &QSlider::sliderMoved, player_, &QMediaPlayer::setPosition);
    connect(volumeSlider_, &QSlider::valueChanged, this,
            [this](int value) { output_->setVolume(static_cast<float>(value) / 100.0f); });
}

void MediaPlayerWidget::connectPlayer()
{
    connect(player_, &QMediaPlayer::playbackStateChanged, this,
            &MediaPlayerWidget::onPlaybackStateChanged);
    connect(player_, &QMediaPlayer::mediaStatusChanged, this, &MediaPlayerWidget::updateStatus);
    connect(player_, &QMediaPlayer::errorOccurred, this, &MediaPlayerWidget::onErrorOccurred);
    connect(player_, &QMediaPlayer::durationChanged, this, [this](qint64 duration) {
        positionSlider_->setRange(0, static_cast<int>(duration));
        showPosition();
    });
    connect(player_, &QMediaPlayer::positionChanged, this, &MediaPlayerWidget::showPosition);
}

void MediaPlayerWidget::setMediaLocation(const QString& location)
{
    location_ = location;
    hasPlayed_ = false;
    failure_ = LocationProblem(location);
    titleLabel_->setText(location.isEmpty() ? QString() : QFileInfo(location).fileName());
    SetPlainToolTip(*titleLabel_, location);
    player_->setSource(QUrl());
    renderedSound_.reset();
    if (failure_.isEmpty()) {
        const QUrl url = UrlOfLocation(location);
        if (url.isLocalFile() && IsMidiFile(url.toLocalFile()))
            openMidi(url);
        else
            player_->setSource(url);
        if (failure_.isEmpty())
            player_->play();
    }
    updateStatus();
}

void MediaPlayerWidget::openMidi(const QUrl& url)
{
    // The backend has no MIDI synthesiser of its own; it plays the rendered sound.
    QFile file;
    if (!OpenRegularFile(url.toLocalFile(), file).ok()) {
        failure_ = FailureReason(QMediaPlayer::ResourceError);
        return;
    }
    MidiRendering rendering = RenderMidiAsWav(file.readAll());
    if (!rendering.failure.isEmpty()) {
        failure_ = rendering.failure;
        return;
    }
    renderedSound_ = std::make_unique<QBuffer>();
    renderedSound_->setData(std::move(rendering.wav));
    renderedSound_->open(QIODevice::ReadOnly);
    player_->setSourceDevice(renderedSound_.get(), url);
}

int MediaPlayerWidget::volume() const
{
    return volumeSlider_->value();
}

void MediaPlayerWidget::setVolume(int volume)
{
    volumeSlider_->setValue(volume);
    output_->setVolume(static_cast<float>(volumeSlider_->value()) / 100.0f);
}

void MediaPlayerWidget::play()
{
    if (failure_.isEmpty() && !location_.isEmpty())
        player_->play();
}

void MediaPlayerWidget::pause()
{
    player_->pause();
}

void MediaPlayerWidget::stop()
{
    player_->stop();
}

void MediaPlayerWidget::togglePlayPause()
{
    if (player_->playbackState() == QMediaPlayer::PlayingState)
        pause();
    else
        play();
}

void MediaPlayerWidget::onPlaybackStateChanged(QMediaPlayer::PlaybackState state)
{
    if (state == QMediaPlayer::PlayingState && failure_.isEmpty())
        hasPlayed_ = true;
    updateStatus();
}

void MediaPlayerWidget::showPlayPause()
{
    // A backend that failed may still claim to play; the button offers play then.
    const bool playing
        = player_->playbackState() == QMediaPlayer::PlayingState && failure_.isEmpty();
    playPauseButton_->setIcon(
        style()->standardIcon(playing ? QStyle::SP_MediaPause : QStyle::SP_MediaPlay));
    playPauseButton_->setToolTip(playing ? QStringLiteral("暂停") : QStringLiteral("播放"));
}

void MediaPlayerWidget::onErrorOccurred(QMediaPlayer::Error error)
{
    // The first error says why; the backend tends to follow it with vaguer ones.
    if (error != QMediaPlayer::NoError && failure_.isEmpty())
        failure_ = BackendFailure(error, location_);
    updateStatus();
}

void MediaPlayerWidget::showPosition()
{
    const qint64 position = player_->position();
    if (!positionSlider_->isSliderDown())
        positionSlider_->setValue(static_cast<int>(position));
    timeLabel_->setText(player_->duration() > 0 ? MinutesAndSeconds(position) + u'/'
                                + MinutesAndSeconds(player_->duration())
                                                : QString());
}

void MediaPlayerWidget::updateStatus()
{
    const QString status = PlayerStatusText(
        PlayerSnapshot{player_->playbackState(), player_->mediaStatus(), failure_, hasPlayed_});
    statusLabel_->setText(status);
    SetPlainToolTip(*statusLabel_, status);
    showPlayPause();
    if (status == status_)
        return;
    status_ = status;
    emit statusTextChanged(status_);
}

} // namespace media
