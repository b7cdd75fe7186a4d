#pragma once

#include <QObject>
#include <QString>
#include <memory>

class QAudioOutput;
class QMediaPlayer;

namespace torlin::sound {

// One audio stream from an address (a radio station or an MP3 track), played by Qt Multimedia.
// Fetching and decoding run on the media framework's own threads; no call here waits for the
// network. A stream that cannot be opened plays nothing and reports nothing.
class StreamPlayer final : public QObject {
public:
    explicit StreamPlayer(QObject* parent = nullptr);
    ~StreamPlayer() override;

    // Replaces the stream by one from `address`, stopped, at the current volume.
    void open(const QString& address);
    // Plays from where the stream stopped.
    void play();
    void stop();
    // 0 silent .. 1 full.
    void setVolume(double volume);

    double volume() const { return volume_; }
    bool hasStream() const { return !address_.isEmpty(); }
    bool playing() const;
    // Milliseconds; the length is 0 while it is not known.
    qint64 position() const;
    qint64 length() const;
    // The stream has played to its end, or it could not be opened: nothing more will come.
    bool ended() const;

private:
    std::unique_ptr<QAudioOutput> output_;
    std::unique_ptr<QMediaPlayer> player_;
    QString address_;
    double volume_ = 1.0;
};

}  // namespace torlin::sound
