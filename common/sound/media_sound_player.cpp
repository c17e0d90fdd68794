// The sound player of the programs, built as a module of its own: Qt Multimedia and its
// back end cost a few megabytes of memory, which a program that never plays a sound
// (the clock between chimes, most of the day) should not carry. The platform library
// loads this module the first time a sound is played.
#include "platform/services.h"

#include <QAudioOutput>
#include <QMediaPlayer>
#include <QUrl>

#include <memory>

namespace {

// One player for the short sounds of a program; a new sound replaces one still playing.
class MediaSoundPlayer final : public SoundPlayer {
public:
    void PlaySoundFile(const QString& path) override
    {
        if (!player_) {
            player_ = std::make_unique<QMediaPlayer>();
            output_ = std::make_unique<QAudioOutput>();
            player_->setAudioOutput(output_.get());
        }
        player_->setSource(QUrl::fromLocalFile(path));
        player_->play();
    }

    void StopSounds() override
    {
        if (player_)
            player_->stop();
    }

private:
    std::unique_ptr<QAudioOutput> output_;
    std::unique_ptr<QMediaPlayer> player_;
};

} // namespace

extern "C" Q_DECL_EXPORT SoundPlayer* ZorvaneCreateSoundPlayer()
{
    return new MediaSoundPlayer;
}
