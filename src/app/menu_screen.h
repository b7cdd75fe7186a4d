#pragma once

#include "presentation/cards_button/button.h"
#include "app/club_session.h"
#include "app/extras_ui/menu_calendar.h"
#include "app/extras_ui/menu_gifts.h"
#include "presentation/catalogue/catalogue.h"
#include "presentation/layout/main_menu.h"
#include "presentation/layout/window.h"
#include "presentation/menu_clock/menu_decorations.h"
#include "presentation/resources/resource_library.h"
#include "settings/settings_record.h"
#include "settings/words.h"

#include <QImage>
#include <QWidget>
#include <array>
#include <filesystem>
#include <functional>

namespace torlin::app {

// The main menu: the club's players, the top three, the game mode panel, the corner buttons,
// the two animations over the menu picture, the twinkling lights, the clock and the
// information panel.
class MenuScreen final : public QWidget {
public:
    using ButtonMaker = std::function<presentation::CardsButton*(QWidget* screen, presentation::CardsButton::Backdrop backdrop)>;
    struct Actions {
        std::function<void(int slot)> choosePlayer;  // 1..5 a club player, 6 a new one
        std::function<void()> showOptions;
        std::function<void()> showTopTen;
        std::function<void()> showHistory;
        std::function<void()> exit;
        MenuGifts::Actions gifts;
    };

    MenuScreen(QWidget* parent, settings::Settings& settings, const presentation::ResourceLibrary& own,
               presentation::Catalogue& catalogue, const ClubSession& club, const ButtonMaker& makeButton,
               Actions actions, const std::filesystem::path& programDir);

    presentation::CardsButton* playerButton(int slot) const { return playerButtons_[static_cast<std::size_t>(slot - 1)]; }
    presentation::CardsButton* newPlayerButton() const { return newPlayer_; }
    presentation::CardsButton* modeButton() const { return modeButton_; }
    presentation::CardsButton* exitButton() const { return exitButton_; }
    presentation::CardsButton* topTenButton() const { return topTenButton_; }
    presentation::MenuDecorations& decorations() { return decorations_; }
    MenuCalendar& calendar() { return calendar_; }
    MenuGifts& gifts() { return gifts_; }
    const presentation::MainMenuLayout& layout() const { return layout_; }

    // Lays the menu out for the window and shows it.
    void showFor(const presentation::WindowGeometry& geometry);
    // Reads the club again and shows its players.
    void fillPlayerButtons();
    // The buttons, the club list's header and the pictures with words, in the current language.
    void applyTexts();
    // The buttons in the current fonts and look, the animations by their setting.
    void restyle();
    presentation::CardsButton* optionsButton() const { return optionsButton_; }
    presentation::CardsButton* historyButton() const { return historyButton_; }
    presentation::CardsButton* clubHeaderPanel() const { return panels_[3]; }
    void leave();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void createHints();
    void drawMenuPictures();
    void showDecorations();
    void styleButtons();
    QImage backdrop(const QRect& rect) const;
    QString word(words::Word row) const;

    settings::Settings& settings_;
    const presentation::ResourceLibrary& own_;
    presentation::Catalogue& catalogue_;
    const ClubSession& club_;
    Actions actions_;
    presentation::WindowGeometry geometry_;
    QImage canvas_;
    presentation::MainMenuLayout layout_;
    std::array<presentation::CardsButton*, 5> playerButtons_{};
    presentation::CardsButton* newPlayer_ = nullptr;
    std::array<presentation::CardsButton*, 4> panels_{};
    presentation::CardsButton* optionsButton_ = nullptr;
    presentation::CardsButton* topTenButton_ = nullptr;
    presentation::CardsButton* historyButton_ = nullptr;
    presentation::CardsButton* modeButton_ = nullptr;
    presentation::CardsButton* exitButton_ = nullptr;
    presentation::MenuDecorations decorations_;
    MenuCalendar calendar_;
    MenuGifts gifts_;
};

}  // namespace torlin::app
