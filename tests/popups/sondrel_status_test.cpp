// The player's status text, from the player's state, and the ringer's end condition.
#include "player_status.h"

#include <gtest/gtest.h>

using namespace media;
using State = QMediaPlayer::PlaybackState;
using Media = QMediaPlayer::MediaStatus;

namespace {

struct StatusCase {
    const char* what;
    PlayerSnapshot snapshot;
    QString expected;
};

} // namespace

TEST(SondrelStatusText, FollowsThePlayersState)
{
    const QString cannotPlay = PlayerStatus::kCannotPlayPrefix;
    const StatusCase cases[] = {
        {"nothing opened yet", {State::StoppedState, Media::NoMedia, {}, false}, "就绪"},
        {"opening, before play", {State::StoppedState, Media::LoadingMedia, {}, false}, "正在连接"},
        {"opened, not played", {State::StoppedState, Media::LoadedMedia, {}, false}, "就绪"},
        {"asked to play, still opening",
         {State::PlayingState, Media::LoadingMedia, {}, true},
         "正在连接"},
        {"playing", {State::PlayingState, Media::BufferedMedia, {}, true}, "正在播放"},
        {"playing, starved", {State::PlayingState, Media::StalledMedia, {}, true}, "正在缓冲"},
        {"paused", {State::PausedState, Media::BufferedMedia, {}, true}, "已暂停"},
        {"played to the end", {State::StoppedState, Media::EndOfMedia, {}, true}, "已停止"},
        {"stopped by the user", {State::StoppedState, Media::LoadedMedia, {}, true}, "已停止"},
        {"unplayable, not played",
         {State::StoppedState, Media::InvalidMedia, {}, false},
         cannotPlay + "不支持的文件格式"},
        {"failure while the backend still says playing",
         {State::PlayingState, Media::InvalidMedia, "无法打开文件", true},
         cannotPlay + "无法打开文件"},
        {"failure after a stop",
         {State::StoppedState, Media::NoMedia, "找不到文件", true},
         cannotPlay + "找不到文件"},
    };
    for (const StatusCase& c : cases)
        EXPECT_EQ(PlayerStatusText(c.snapshot), c.expected) << c.what;
}

TEST(SondrelStatusText, SaysStoppedOnlyAfterPlayingHasBegun)
{
    for (const Media media : {Media::NoMedia, Media::LoadingMedia, Media::LoadedMedia,
                              Media::EndOfMedia, Media::BufferedMedia, Media::InvalidMedia}) {
        PlayerSnapshot snapshot{State::StoppedState, media, {}, false};
        EXPECT_FALSE(IsStoppedStatus(PlayerStatusText(snapshot))) << "media status " << int(media);
        snapshot.hasPlayed = true;
        if (media != Media::InvalidMedia) {
            EXPECT_TRUE(IsStoppedStatus(PlayerStatusText(snapshot)))
                << "media status " << int(media);
        }
    }
}

TEST(SondrelStatusText, EveryBackendErrorHasAReason)
{
    EXPECT_TRUE(FailureReason(QMediaPlayer::NoError).isEmpty());
    for (const auto error : {QMediaPlayer::ResourceError, QMediaPlayer::FormatError,
                             QMediaPlayer::NetworkError, QMediaPlayer::AccessDeniedError})
        EXPECT_FALSE(FailureReason(error).isEmpty()) << int(error);
}

TEST(SondrelStatusText, AnUndecodableFileIsNamedByItsExtension)
{
    const struct {
        QString fileName;
        QString reason;
    } cases[] = {
        {"noise.mp3", "无法解码此格式的文件 (.mp3)"},
        {"Ring.WMA", "无法解码此格式的文件 (.WMA)"},
        {"song.backup.mid", "无法解码此格式的文件 (.mid)"},
        {"noise", "无法解码此文件的格式"},
        {"trailing.", "无法解码此文件的格式"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(UndecodableReason(c.fileName), c.reason) << c.fileName.toStdString();
}

TEST(SondrelCloseDecision, IsAnExactComparison)
{
    EXPECT_TRUE(IsStoppedStatus(QStringLiteral("已停止")));
    for (const QString& other : {QStringLiteral("已停止 "), QStringLiteral(" 已停止"),
                                 QStringLiteral("已停"), QStringLiteral("已停止。"), QString(),
                                 QStringLiteral("已暂停"), QStringLiteral("无法播放: 已停止")})
        EXPECT_FALSE(IsStoppedStatus(other)) << other.toStdString();
}
