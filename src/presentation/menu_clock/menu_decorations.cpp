/*
 * Drives the main menu's moving pictures as child widgets of the screen. show prebuilds every
 * frame over the menu's backdrop and starts the timers, and stop hides everything. A 20 ms step
 * timer advances the GIF animations and the lights together, while the single-shot clock and panel
 * timers re-arm themselves for the next moment their pictures may change. Panel requests go to the
 * offline source until another source is set.
 */
#include "presentation/menu_clock/menu_decorations.h"

#include "presentation/catalogue/pictures.h"

#include <QBuffer>
#include <QImageReader>
#include <QPainter>
#include <QTime>
#include <algorithm>
#include <string>

namespace torlin::presentation {

namespace {

constexpr QRgb TwinkleKey = 0xFF008000u;

QRect toQRect(const PixelRect& rect) { return {rect.left, rect.top, rect.width, rect.height}; }

}  // namespace

MenuPicture::MenuPicture(QWidget* parent) : QWidget(parent) {
    // WA_OpaquePaintEvent tells Qt that the widget paints every pixel itself, so nothing beneath
    // it is painted first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    hide();
}

void MenuPicture::setPicture(const QImage& picture) {
    picture_ = picture;
    update();
}

void MenuPicture::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawImage(0, 0, picture_);
}

DayTime localTimeOfDay() {
    const QTime now = QTime::currentTime();
    return {now.hour(), now.minute(), now.second(), now.msec()};
}

MenuDecorations::MenuDecorations(QWidget* screen, const ResourceLibrary& own, Backdrop backdrop)
    : own_(own), backdrop_(std::move(backdrop)), timeOfDay_(localTimeOfDay) {
    // Every picture is parented to `screen`, which owns and deletes it.
    for (Animation& animation : animations_) animation.picture = new MenuPicture(screen);
    for (MenuPicture*& group : lightGroups_) {
        group = new MenuPicture(screen);
        group->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    clock_ = new MenuPicture(screen);
    panel_ = new MenuPicture(screen);
    stepTimer_.setInterval(BeatMs);
    connect(&stepTimer_, &QTimer::timeout, this, &MenuDecorations::step);
    for (QTimer* timer : {&clockTimer_, &panelTimer_}) {
        // The clock and panel timers fire once and are re-armed by their handlers with the exact
        // wait; precise timers keep the colon in step with the second.
        timer->setSingleShot(true);
        timer->setTimerType(Qt::PreciseTimer);
    }
    connect(&clockTimer_, &QTimer::timeout, this, &MenuDecorations::refreshClock);
    connect(&panelTimer_, &QTimer::timeout, this, &MenuDecorations::refreshPanel);
}

void MenuDecorations::show(const MainMenuLayout& layout, const Look& look) {
    look_ = look;
    placeAnimations(layout);
    placeLights(layout);
    if (look.animate) {
        stepTimer_.start();
    } else {
        stepTimer_.stop();
    }
    // Without room for the clocks, both pictures hide and their timers stop, while the animations
    // and the lights keep running.
    if (!layout.clocksShown) {
        clock_->hide();
        panel_->hide();
        clockTimer_.stop();
        panelTimer_.stop();
        return;
    }
    painter_.emplace(own_, look.textFamily);
    clock_->setGeometry(toQRect(layout.clocks[0]));
    panel_->setGeometry(toQRect(layout.clocks[1]));
    // The backdrops are cut once per layout, from the geometry just set, and every refresh reuses
    // them.
    clockBackdrop_ = backdrop_(clock_->geometry());
    panelBackdrop_ = backdrop_(panel_->geometry());
    // Clearing the shown face makes refreshClock draw even when the face matches the one from the
    // previous layout.
    shownFace_.reset();
    refreshClock();
    const DayTime now = timeOfDay_();
    // The panel is drawn at once instead of waiting for its next due time.
    drawPanel(now);
    panelWatch_.drawnAt(now);
    panelTimer_.start(msUntilPanelDue(now));
    clock_->show();
    panel_->show();
}

void MenuDecorations::stop() {
    stepTimer_.stop();
    clockTimer_.stop();
    panelTimer_.stop();
    for (Animation& animation : animations_) {
        animation.picture->hide();
        animation.frames.clear();
    }
    for (MenuPicture* group : lightGroups_) group->hide();
    clock_->hide();
    panel_->hide();
}

void MenuDecorations::placeLights(const MainMenuLayout& layout) {
    // Each side's spots share one group rectangle, and a frame for every twinkle step is prebuilt
    // over that rectangle's backdrop.
    const std::array<PixelRect, TwinkleLightCount> spots = twinkleSpots(layout.sidePictures);
    std::array<QImage, TwinklePictureCount> pictures;
    for (std::size_t index = 0; index < pictures.size(); ++index) {
        pictures[index] = withColourTransparent(readPngPicture(own_, "GTwinkle" + std::to_string(index)), TwinkleKey);
    }
    constexpr int LightsASide = TwinkleLightCount / 2;
    for (std::size_t side = 0; side < lightGroups_.size(); ++side) {
        QRect group;
        for (int light = 0; light < LightsASide; ++light) {
            group |= toQRect(spots[side * LightsASide + static_cast<std::size_t>(light)]);
        }
        const QImage behind = backdrop_(group).convertToFormat(QImage::Format_RGB32);
        for (int step = 0; step < TwinklePictureCount; ++step) {
            QImage frame = behind;
            QPainter painter(&frame);
            for (int light = 0; light < LightsASide; ++light) {
                // Lights are numbered side after side: with three lights a side, side 1 starts at
                // light 3.
                const int index = static_cast<int>(side) * LightsASide + light;
                const QRect spot = toQRect(spots[static_cast<std::size_t>(index)]);
                painter.drawImage(spot.topLeft() - group.topLeft(),
                                  pictures[static_cast<std::size_t>(twinklePicture(index, step))]);
            }
            lightFrames_[side][static_cast<std::size_t>(step)] = frame;
        }
        lightGroups_[side]->setGeometry(group);
        // A new layout keeps the current twinkle step, so the cycle carries on instead of
        // restarting.
        lightGroups_[side]->setPicture(lightFrames_[side][static_cast<std::size_t>(twinkleStep_)]);
        lightGroups_[side]->show();
    }
}

void MenuDecorations::placeAnimations(const MainMenuLayout& layout) {
    // With animation off they stand on their resting frames, the first and the seventh.
    constexpr std::array<std::pair<const char*, std::size_t>, 2> gifs{{{"GifMenu1", 0}, {"GifMenu2", 6}}};
    for (std::size_t index = 0; index < animations_.size(); ++index) {
        Animation& animation = animations_[index];
        const QRect place = toQRect(layout.animations[index]);
        const QImage behind = backdrop_(place).convertToFormat(QImage::Format_RGB32);
        const std::optional<std::string> gif = own_.read(ResourceType::gif(), gifs[index].first);
        QByteArray bytes = gif ? QByteArray::fromStdString(*gif) : QByteArray();
        QBuffer buffer(&bytes);
        QImageReader reader(&buffer, "gif");
        animation.frames.clear();
        animation.delaysMs.clear();
        // Each GIF frame is laid over the backdrop as an opaque picture and keeps its own delay.
        for (QImage frame = reader.read(); !frame.isNull(); frame = reader.read()) {
            QImage shown = behind;
            QPainter painter(&shown);
            painter.drawImage(0, 0, frame);
            painter.end();
            animation.frames.push_back(shown);
            animation.delaysMs.push_back(reader.nextImageDelay());
        }
        // With animation on, both start at frame 0; with it off, each rests on its chosen frame,
        // clamped to the last frame of a short GIF.
        animation.frame = look_.animate ? 0 : std::min(gifs[index].second, animation.frames.size() - 1);
        animation.shownMs = 0;
        animation.picture->setGeometry(place);
        if (animation.frames.empty()) {
            animation.picture->hide();
            continue;
        }
        animation.picture->setPicture(animation.frames[animation.frame]);
        animation.picture->show();
    }
}

void MenuDecorations::step() {
    for (Animation& animation : animations_) {
        if (animation.frames.empty()) continue;
        animation.shownMs += BeatMs;
        // A frame stays until the beats add up to its delay: a 100 ms frame advances on the fifth
        // 20 ms beat.
        if (animation.shownMs < animation.delaysMs[animation.frame]) continue;
        animation.shownMs = 0;
        animation.frame = (animation.frame + 1) % animation.frames.size();
        animation.picture->setPicture(animation.frames[animation.frame]);
    }
    twinkleStep_ = (twinkleStep_ + 1) % TwinklePictureCount;
    for (std::size_t side = 0; side < lightGroups_.size(); ++side) {
        lightGroups_[side]->setPicture(lightFrames_[side][static_cast<std::size_t>(twinkleStep_)]);
    }
}

void MenuDecorations::refreshClock() {
    const DayTime now = timeOfDay_();
    const ClockFace face = clockFaceAt(now);
    // Repaints only when the face differs, since at the turn of a second the digits often stay the
    // same.
    if (face != shownFace_) {
        clock_->setPicture(painter_->clock(clockBackdrop_, face));
        shownFace_ = face;
    }
    // The wait is measured from a fresh reading of the time, so a late timer does not push later
    // refreshes back.
    clockTimer_.start(msUntilClockFaceChanges(now));
}

void MenuDecorations::refreshPanel() {
    const DayTime now = timeOfDay_();
    if (panelWatch_.due(now)) drawPanel(now);
    panelTimer_.start(msUntilPanelDue(now));
}

void MenuDecorations::drawPanel(const DayTime& now) {
    // The minute picks the panel's mode; without a call to setPanelSource, source_ is the offline
    // source and every request fails.
    const InfoPanelContent content = infoPanelContent(infoPanelModeAt(now.minute), *source_, look_.languageIndex);
    // A flag is fetched only when the content names a country and a flag provider has been set.
    const QImage flag = content.flagCountry && flagPicture_ ? flagPicture_(*content.flagCountry) : QImage();
    panel_->setPicture(painter_->panel(panelBackdrop_, content, flag));
    panel_->setToolTip(content.hint);
}

}  // namespace torlin::presentation
