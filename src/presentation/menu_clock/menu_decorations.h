#pragma once

#include "presentation/layout/main_menu.h"
#include "presentation/menu_clock/clock_painter.h"
#include "presentation/menu_clock/info_panel_source.h"
#include "presentation/menu_clock/panel_schedule.h"
#include "presentation/menu_clock/twinkle.h"
#include "presentation/resources/resource_library.h"

#include <QImage>
#include <QObject>
#include <QTimer>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace torlin::presentation {

// One picture on the menu, painted whole and opaque, so that changing it repaints nothing
// else. Pictures without an alpha channel (RGB32) are copied to the screen without blending.
class MenuPicture final : public QWidget {
public:
    explicit MenuPicture(QWidget* parent);

    void setPicture(const QImage& picture);
    const QImage& picture() const { return picture_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage picture_;
};

// What moves on the main menu: the two animations, the twinkling lights, the clock and the
// information panel. The animations and the lights step together on the menu's beat, so one
// wake-up repaints both; the clock and the panel sleep until their pictures next change.
// Every picture is laid over the menu picture beforehand, so a step only copies pictures.
class MenuDecorations final : public QObject {
public:
    // The piece of the menu's picture under a rectangle of the screen.
    using Backdrop = std::function<QImage(const QRect&)>;
    using TimeOfDay = std::function<DayTime()>;
    // The flag picture of a country code; null when there is none.
    using FlagPicture = std::function<QImage(const std::string& country)>;

    // The menu's beat: the lights change on every one.
    static constexpr int BeatMs = 20;

    MenuDecorations(QWidget* screen, const ResourceLibrary& own, Backdrop backdrop);

    void setPanelSource(InfoPanelSource& source) { source_ = &source; }
    void setTimeOfDay(TimeOfDay timeOfDay) { timeOfDay_ = std::move(timeOfDay); }
    void setFlagPicture(FlagPicture flagPicture) { flagPicture_ = std::move(flagPicture); }

    struct Look {
        int languageIndex = 0;
        // The family the panel's labels are written in.
        QString textFamily;
        // With animation off the animations and the lights stand still.
        bool animate = true;
    };
    // Places everything for the menu's layout, draws the clock and the panel when the window
    // has room for them, and starts the timers.
    void show(const MainMenuLayout& layout, const Look& look);
    // Hides everything and stops the timers.
    void stop();

    // The timers' steps; tests run them after moving the time of day.
    // One beat of the animations and the lights.
    void step();
    void refreshClock();
    void refreshPanel();

    MenuPicture* animation(int index) const { return animations_[static_cast<std::size_t>(index)].picture; }
    MenuPicture* clock() const { return clock_; }
    MenuPicture* panel() const { return panel_; }
    // The three lights over the left side picture (0) or the right one (1), in one picture.
    MenuPicture* lights(int side) const { return lightGroups_[static_cast<std::size_t>(side)]; }

private:
    struct Animation {
        MenuPicture* picture = nullptr;
        std::vector<QImage> frames;
        std::vector<int> delaysMs;
        std::size_t frame = 0;
        int shownMs = 0;
    };

    void drawPanel(const DayTime& now);
    void placeLights(const MainMenuLayout& layout);
    void placeAnimations(const MainMenuLayout& layout);

    const ResourceLibrary& own_;
    Backdrop backdrop_;
    OfflinePanelSource offline_;
    InfoPanelSource* source_ = &offline_;
    TimeOfDay timeOfDay_;
    FlagPicture flagPicture_;
    Look look_;
    std::optional<ClockPainter> painter_;
    // One picture a side repaints its three lights at once.
    std::array<Animation, 2> animations_;
    std::array<MenuPicture*, 2> lightGroups_{};
    // Each side's picture at the six steps of the cycle, made once a layout.
    std::array<std::array<QImage, TwinklePictureCount>, 2> lightFrames_;
    int twinkleStep_ = 0;
    MenuPicture* clock_ = nullptr;
    MenuPicture* panel_ = nullptr;
    QImage clockBackdrop_;
    QImage panelBackdrop_;
    std::optional<ClockFace> shownFace_;
    PanelMinuteWatch panelWatch_;
    QTimer stepTimer_;
    QTimer clockTimer_;
    QTimer panelTimer_;
};

// The local time of day from the system clock.
DayTime localTimeOfDay();

}  // namespace torlin::presentation
