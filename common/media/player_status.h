#pragma once

#include <QMediaPlayer>
#include <QString>

namespace media {

// The status texts the player shows, worded as the desktop's usual media player words
// them. Only "已停止" has a meaning beyond the display: the ringer ends on it.
namespace PlayerStatus {
inline const QString kPlaying = QStringLiteral("正在播放");
inline const QString kPaused = QStringLiteral("已暂停");
inline const QString kStopped = QStringLiteral("已停止");
inline const QString kConnecting = QStringLiteral("正在连接");
inline const QString kBuffering = QStringLiteral("正在缓冲");
inline const QString kReady = QStringLiteral("就绪");
inline const QString kCannotPlayPrefix = QStringLiteral("无法播放: ");
} // namespace PlayerStatus

// What the status text is made from.
struct PlayerSnapshot {
    QMediaPlayer::PlaybackState playback = QMediaPlayer::StoppedState;
    QMediaPlayer::MediaStatus media = QMediaPlayer::NoMedia;
    // Why the media cannot be played; empty while nothing is wrong.
    QString failure;
    // Playing had begun since the media location was set. A player that has not yet
    // played reports its loading state, never "已停止", so that the ringer does not end
    // before the ringtone has had its chance.
    bool hasPlayed = false;
};

QString PlayerStatusText(const PlayerSnapshot& snapshot);

// A short Chinese reason for an error of the media backend.
QString FailureReason(QMediaPlayer::Error error);

// The reason for a file that is there but holds nothing the backend can decode; it
// names the format by the file's extension.
QString UndecodableReason(const QString& fileName);

// The ringer ends only on exactly this text: anything else, even with a trailing
// blank, keeps the window open.
bool IsStoppedStatus(const QString& statusText);

} // namespace media
