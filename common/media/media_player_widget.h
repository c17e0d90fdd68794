#pragma once

#include <QMediaPlayer>
#include <QString>
#include <QUrl>
#include <QWidget>

#include <memory>

class QAudioOutput;
class QLabel;
class QSlider;
class QToolButton;

namespace media {

class MidiWavStream;

// A small audio player with its own controls (play/pause, stop, position, volume) and a
// status area. Setting the media location opens the file and plays it once; the status
// text tells the player's state in words ("正在播放", "已暂停", "已停止" …).
class MediaPlayerWidget : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString mediaLocation READ mediaLocation WRITE setMediaLocation)
    Q_PROPERTY(QString statusText READ statusText NOTIFY statusTextChanged)
    Q_PROPERTY(int volume READ volume WRITE setVolume)

public:
    explicit MediaPlayerWidget(QWidget* parent = nullptr);
    ~MediaPlayerWidget() override;

    QString mediaLocation() const { return location_; }
    // A file path or an address; the empty text leaves the player without media.
    void setMediaLocation(const QString& location);

    QString statusText() const { return status_; }

    // 0 … 100.
    int volume() const;
    void setVolume(int volume);

public slots:
    void play();
    void pause();
    void stop();

signals:
    void statusTextChanged(const QString& statusText);

private:
    void buildControls();
    void connectPlayer();
    void openLocalFile(const QUrl& url);
    void startMidi();
    void onMidiFailed(const QString& reason);
    void showPlayPause();
    void togglePlayPause();
    void onPlaybackStateChanged(QMediaPlayer::PlaybackState state);
    void onErrorOccurred(QMediaPlayer::Error error);
    void showPosition();
    void updateStatus();

    QMediaPlayer* player_;
    // A MIDI ringtone: the song, and what the player reads it from, a WAV made as it
    // is read. A stream cannot go back, so playing again after a stop opens a new one.
    QByteArray midiSong_;
    QUrl midiUrl_;
    std::unique_ptr<MidiWavStream> midiStream_;
    QAudioOutput* output_;
    QLabel* titleLabel_ = nullptr;
    QSlider* positionSlider_ = nullptr;
    QToolButton* playPauseButton_ = nullptr;
    QToolButton* stopButton_ = nullptr;
    QSlider* volumeSlider_ = nullptr;
    QLabel* statusLabel_ = nullptr;
    QLabel* timeLabel_ = nullptr;

    QString location_;
    QString failure_;
    bool hasPlayed_ = false;
    QString status_;
};

} // namespace media
