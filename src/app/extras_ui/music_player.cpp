/*
 * Runs a small music player that streams a playlist fetched as a page from the web server and
 * plays its tracks in random order through one stream. load() fetches the page, and finishLoad()
 * fills tracks_, opens a random first track and starts a half-second timer. On that timer,
 * checkEnd() moves on when a playing track ends; playback itself waits for the play button. The
 * three PlayerButton widgets call playOrPause, next and changeVolume, and drawButtons repaints
 * their pictures after each change. placeFor shows the buttons only when the player is active, the
 * scale is at least 1.5 and the start screen is gone.
 */
#include "app/extras_ui/music_player.h"

#include "presentation/catalogue/pictures.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QRandomGenerator>

namespace torlin::app {

namespace {

// The buttons are 61-pixel squares at x 10, 75 and 140, so they sit 65 pixels apart with 4-pixel
// gaps.
constexpr int ButtonSide = 61;
constexpr std::array<int, 3> ButtonLefts{10, 75, 140};
// Each button's top sits this far above the client bottom; for example, a height of 600 gives y
// 530.
constexpr int ButtonsAboveBottom = 70;
constexpr double PlayerSmallestScale = 1.5;
constexpr int EndCheckMs = 500;

QString trackHintText(const playlist::Track& track) { return QString::fromStdString(playlist::trackHint(track)); }

}  // namespace

PlayerButton::PlayerButton(QWidget* parent, std::function<void(int x)> released)
    : QWidget(parent), released_(std::move(released)) {
    setFixedSize(ButtonSide, ButtonSide);
    setAttribute(Qt::WA_TranslucentBackground);
    setCursor(Qt::PointingHandCursor);
    hide();
}

void PlayerButton::setPicture(const QImage& picture) {
    picture_ = picture;
    update();
}

void PlayerButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // Pressed, the picture sinks by a pixel.
    painter.drawImage(pressed_ ? QPoint(1, 1) : QPoint(0, 0), picture_);
}

void PlayerButton::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    pressed_ = true;
    update();
}

void PlayerButton::mouseReleaseEvent(QMouseEvent* event) {
    // A release without a matching press on this button is ignored, for example when the press
    // happened elsewhere.
    if (event->button() != Qt::LeftButton || !pressed_) return;
    pressed_ = false;
    update();
    // x is in widget coordinates, from 0 to 60; only the volume button's handler uses it.
    if (rect().contains(event->position().toPoint()) && released_) released_(event->position().toPoint().x());
}

MusicPlayer::MusicPlayer(QWidget& window, const presentation::ResourceLibrary& own, QFont numberFont,
                         RandomTrack randomTrack)
    : own_(own), numberFont_(std::move(numberFont)), randomTrack_(std::move(randomTrack)) {
    // The pixel size is fixed at 14, whatever size the given font had.
    numberFont_.setPixelSize(14);
    if (!randomTrack_) {
        // The default draws evenly from 0 to count - 1 using Qt's global generator.
        randomTrack_ = [](std::size_t count) {
            return static_cast<std::size_t>(QRandomGenerator::global()->bounded(static_cast<quint32>(count)));
        };
    }
    buttons_ = {new PlayerButton(&window, [this](int) { playOrPause(); }),
                new PlayerButton(&window, [this](int) { next(); }),
                new PlayerButton(&window, [this](int x) { changeVolume(x); })};
    endCheck_.setInterval(EndCheckMs);
    connect(&endCheck_, &QTimer::timeout, this, &MusicPlayer::checkEnd);
}

void MusicPlayer::load(ResourceDownloader* webServer, std::function<void()> loaded) {
    loaded_ = std::move(loaded);
    if (webServer == nullptr) {
        // The call is queued, so `loaded` arrives after load() returns, just as a real fetch's
        // answer would, and never within the call itself.
        QMetaObject::invokeMethod(this, [this] { finishLoad(std::nullopt); }, Qt::QueuedConnection);
        return;
    }
    webServer_ = webServer->serverAddress();
    // If the player is destroyed before the page arrives, the QPointer is null and the answer is
    // dropped.
    const QPointer<MusicPlayer> player(this);
    webServer->fetchPage(webServer_ + std::string(playlist::playlistPath), [player](std::optional<std::string> page) {
        if (player) player->finishLoad(std::move(page));
    });
}

void MusicPlayer::finishLoad(std::optional<std::string> page) {
    // A failed fetch gives an empty track list; playlist::playerActive then decides active().
    tracks_ = page ? playlist::parsePlaylist(*page, webServer_ + std::string(playlist::trackFolder))
                   : std::vector<playlist::Track>{};
    // A first track is opened only when the player is active, and it stays stopped until play is
    // pressed.
    if (active()) {
        current_ = randomTrack_(tracks_.size());
        openCurrent();
        endCheck_.start();
    }
    drawButtons();
    // loaded_ is cleared before it is called, so it runs at most once per load().
    if (loaded_) std::exchange(loaded_, {})();
}

void MusicPlayer::openCurrent() {
    // The volume is kept in whole steps and passed on as a fraction; for example, 40 becomes 0.4.
    stream_.setVolume(volume_ / 100.0);
    stream_.open(QString::fromStdString(tracks_[current_].address));
    buttons_[0]->setToolTip(trackHintText(tracks_[current_]));
}

void MusicPlayer::placeFor(int clientHeight, double scale, bool startScreenGone) {
    const bool shown = active() && scale >= PlayerSmallestScale && startScreenGone;
    for (std::size_t index = 0; index < buttons_.size(); ++index) {
        buttons_[index]->move(ButtonLefts[index], clientHeight - ButtonsAboveBottom);
        buttons_[index]->setVisible(shown);
        if (shown) buttons_[index]->raise();
    }
}

void MusicPlayer::drawButtons() {
    // While the player is playing, the play button shows the pause picture.
    buttons_[0]->setPicture(presentation::readPngPicture(own_, playing_ ? "MP_Pause" : "MP_Play"));
    buttons_[1]->setPicture(presentation::readPngPicture(own_, "MP_Next"));
    QImage volume = presentation::readPngPicture(own_, "MP_Volume");
    if (!volume.isNull()) {
        // The picture is converted so QPainter can draw on it. The number is centred in a box 33
        // pixels wide starting at x 26, on the picture's right part.
        volume = volume.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        QPainter painter(&volume);
        painter.setFont(numberFont_);
        painter.setPen(QColor(255, 255, 0));
        painter.drawText(QRect(26, 0, ButtonSide - 28, ButtonSide), Qt::AlignCenter, QString::number(volume_));
    }
    buttons_[2]->setPicture(volume);
}

void MusicPlayer::playOrPause() {
    if (!active()) return;
    playing_ = !playing_;
    if (playing_) {
        stream_.play();
    } else {
        stream_.stop();
    }
    drawButtons();
}

void MusicPlayer::next() {
    if (!active()) return;
    stream_.stop();
    // The next track is drawn at random and can be the same one again.
    current_ = randomTrack_(tracks_.size());
    openCurrent();
    stream_.play();
    playing_ = true;
    drawButtons();
}

void MusicPlayer::changeVolume(int x) {
    volume_ = playlist::volumeAfterClick(volume_, x);
    stream_.setVolume(volume_ / 100.0);
    drawButtons();
}

void MusicPlayer::checkEnd() {
    // Only a track the player counts as playing is advanced, so a stream the user stopped is not
    // taken for one that ended.
    if (playing_ && stream_.ended()) next();
}

}  // namespace torlin::app
