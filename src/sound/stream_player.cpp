#include "sound/stream_player.h"

#include <QAudioOutput>
#include <QMediaPlayer>
#include <QUrl>

#include <algorithm>

namespace torlin::sound {

StreamPlayer::StreamPlayer(QObject* parent) : QObject(parent) {}

StreamPlayer::~StreamPlayer() {
    if (player_) player_->stop();
}

void StreamPlayer::open(const QString& address) {
    if (player_) player_->stop();
    // A new player for every stream, as a new stream handle is: nothing of the old one stays.
    player_ = std::make_unique<QMediaPlayer>();
    output_ = std::make_unique<QAudioOutput>();
    output_->setVolume(static_cast<float>(volume_));
    player_->setAudioOutput(output_.get());
    address_ = address;
    player_->setSource(QUrl(address));
}

void StreamPlayer::play() {
    if (player_) player_->play();
}

void StreamPlayer::stop() {
    // Paused rather than stopped, so that the next play goes on from here.
    if (player_) player_->pause();
}

void StreamPlayer::setVolume(double volume) {
    volume_ = std::clamp(volume, 0.0, 1.0);
    if (output_) output_->setVolume(static_cast<float>(volume_));
}

bool StreamPlayer::playing() const {
    return player_ && player_->playbackState() == QMediaPlayer::PlayingState;
}

qint64 StreamPlayer::position() const { return player_ ? player_->position() : 0; }

qint64 StreamPlayer::length() const { return player_ ? player_->duration() : 0; }

bool StreamPlayer::ended() const {
    if (!player_) return false;
    const QMediaPlayer::MediaStatus status = player_->mediaStatus();
    return status == QMediaPlayer::EndOfMedia || status == QMediaPlayer::InvalidMedia ||
           player_->error() != QMediaPlayer::NoError;
}

}  // namespace torlin::sound
