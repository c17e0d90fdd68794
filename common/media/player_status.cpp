#include "player_status.h"

#include <QFileInfo>

namespace media {

QString PlayerStatusText(const PlayerSnapshot& snapshot)
{
    using namespace PlayerStatus;
    // A failure outlives the playback state: the backend may still claim to be playing.
    if (!snapshot.failure.isEmpty())
        return kCannotPlayPrefix + snapshot.failure;

    switch (snapshot.playback) {
    case QMediaPlayer::PlayingState:
        switch (snapshot.media) {
        case QMediaPlayer::LoadingMedia:
            return kConnecting;
        case QMediaPlayer::StalledMedia:
            return kBuffering;
        default:
            return kPlaying;
        }
    case QMediaPlayer::PausedState:
        return kPaused;
    case QMediaPlayer::StoppedState:
        break;
    }

    if (snapshot.hasPlayed)
        return kStopped;
    switch (snapshot.media) {
    case QMediaPlayer::LoadingMedia:
    case QMediaPlayer::BufferingMedia:
    case QMediaPlayer::StalledMedia:
        return kConnecting;
    case QMediaPlayer::InvalidMedia:
        return kCannotPlayPrefix + FailureReason(QMediaPlayer::FormatError);
    default:
        return kReady;
    }
}

QString FailureReason(QMediaPlayer::Error error)
{
    switch (error) {
    case QMediaPlayer::NoError:
        return {};
    case QMediaPlayer::ResourceError:
        return QStringLiteral("无法打开文件");
    case QMediaPlayer::FormatError:
        return QStringLiteral("不支持的文件格式");
    case QMediaPlayer::NetworkError:
        return QStringLiteral("网络错误");
    case QMediaPlayer::AccessDeniedError:
        return QStringLiteral("没有访问权限");
    }
    return QStringLiteral("未知错误");
}

QString UndecodableReason(const QString& fileName)
{
    const QString suffix = QFileInfo(fileName).suffix();
    if (suffix.isEmpty())
        return QStringLiteral("无法解码此文件的格式");
    return QStringLiteral("无法解码此格式的文件 (.%1)").arg(suffix);
}

bool IsStoppedStatus(const QString& statusText)
{
    return statusText == PlayerStatus::kStopped;
}

} // namespace media
