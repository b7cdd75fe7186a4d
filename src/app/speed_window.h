#pragma once

#include "app/records_ui/records_ui_context.h"
#include "app/records_ui/window_design.h"

#include <QDialog>
#include <QPixmap>
#include <functional>

class QSlider;

namespace torlin::app {

// The card flight speed, 1 (slowest) to 6 (fastest).
inline constexpr int SlowestFlightSpeed = 1;
inline constexpr int FastestFlightSpeed = 6;

// The choice of the card flight speed (`SpeedWindow`). Every move of the track bar goes to
// `changeSpeed` at once, so the flights follow while the window is open; closing it, by Ok
// or by Escape, keeps the last choice.
class SpeedWindow final : public QDialog {
public:
    SpeedWindow(QWidget* parent, const RecordsUiContext& context, int speed, std::function<void(int)> changeSpeed);

    int speed() const;
    QSlider* slider() const { return slider_; }
    QPixmap titleShown() const;
    const WindowDesignTitle& title() const { return *title_; }

private:
    WindowDesignTitle* title_ = nullptr;
    QSlider* slider_ = nullptr;
};

// Shows the window modally.
void chooseFlightSpeed(QWidget* parent, const RecordsUiContext& context, int speed,
                       std::function<void(int)> changeSpeed);

}  // namespace torlin::app
