#pragma once

#include "app/extras_ui/radio_service.h"
#include "presentation/layout/main_menu.h"
#include "presentation/resources/resource_library.h"

#include <QWidget>
#include <functional>

namespace torlin::app {

// The menu's radio on its shelf, with a light for its state: black without the radio, red
// when it is off, green while it plays. A left click switches it on or off, a right click
// opens the radio window.
class RadioWidget final : public QWidget {
public:
    struct Actions {
        std::function<void()> toggle;
        std::function<void()> openWindow;
    };

    RadioWidget(QWidget* parent, const presentation::ResourceLibrary& own, const RadioService& radio,
                const int& languageIndex, Actions actions);

    // Placed for the menu's layout; shown only in windows scaled 1.6 times or more.
    void placeFor(const presentation::MainMenuLayout& layout, double scale);
    // The light and the hint after a change of the radio.
    void refresh();
    // "GRadioB", "GRadioR" or "GRadioG".
    const char* lightShown() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    // The right button opens the radio window, not the main window's menu.
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    const presentation::ResourceLibrary& own_;
    const RadioService& radio_;
    const int& languageIndex_;
    Actions actions_;
};

inline constexpr int RadioWidgetWidth = 220;
inline constexpr int RadioWidgetHeight = 125;
inline constexpr double RadioWidgetSmallestScale = 1.6;

// Between the left animation and the new player's button, below the fifth player's button.
QRect radioWidgetRect(const presentation::MainMenuLayout& layout);

}  // namespace torlin::app
