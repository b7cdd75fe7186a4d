#pragma once

#include "presentation/menu_clock/menu_decorations.h"
#include "presentation/resources/resource_library.h"

#include <QImage>
#include <QWidget>
#include <array>
#include <functional>

namespace torlin::app {

// The two presents in the upper corners of the main menu: the red one opens the adverts
// window, the green one the support window. Each is an opaque picture over the menu.
class MenuGifts final {
public:
    struct Actions {
        std::function<void()> showAdverts;
        std::function<void()> showSupport;
    };

    MenuGifts(QWidget* screen, const presentation::ResourceLibrary& own, std::function<int()> language,
              Actions actions);

    // Lays both over the menu of that width.
    void show(int clientWidth, const presentation::MenuDecorations::Backdrop& backdrop);

    // 0 the adverts present, 1 the support present.
    QWidget* gift(int index) const { return gifts_[static_cast<std::size_t>(index)]; }

private:
    std::array<QWidget*, 2> gifts_{};
    std::array<QImage, 2> pictures_;
};

}  // namespace torlin::app
