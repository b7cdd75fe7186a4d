/*
 * Builds and draws the main menu screen. The constructor makes every button through the injected
 * maker and routes clicks to the Actions callbacks. showFor computes the layout and then draws the
 * menu. The canvas_ image is both what paintEvent draws and the backdrop that buttons,
 * decorations, calendar and gifts copy from, so drawMenuPictures must run before anything that
 * reads it. restyle repeats the drawing steps on the existing layout but does nothing while the
 * screen is hidden. Clicks on either caption cycle its colour scheme.
 */
#include "app/menu_screen.h"

#include "app/button_designs.h"
#include "app/caption_colours.h"
#include "app/records_ui/records_text_measure.h"
#include "app/windows1251.h"
#include "app/word_text.h"
#include "presentation/attention/hint_balloon.h"
#include "presentation/catalogue/pictures.h"
#include "presentation/fonts/font_families.h"
#include "records/club_list_texts.h"
#include "records/end_of_game.h"
#include "settings/words.h"

#include <QMouseEvent>
#include <QPainter>

namespace torlin::app {

namespace {

using words::Word;

// Caption colours: Aqua for the player and new-player buttons, LightMagenta for the top three and
// LightCyan for the game-mode panel when the new button look is off.
const QColor Aqua(0, 255, 255);
const QColor LightMagenta(255, 200, 255);
const QColor LightCyan(200, 255, 255);
constexpr double MedalScale = 1.6;
// Lightening given to the game-mode panel's tint in the purple design only.
constexpr int PurplePanelLighten = 50;

// Copies the layout rectangle field by field into a QRect.
QRect toQRect(const presentation::PixelRect& rect) { return {rect.left, rect.top, rect.width, rect.height}; }

}  // namespace

// The backdrop lambdas given to decorations, calendar and gifts read canvas_ when they are called,
// so they always see the canvas current at that moment, or plain grey before the first draw.
MenuScreen::MenuScreen(QWidget* parent, settings::Settings& settings, const presentation::ResourceLibrary& own,
                       presentation::Catalogue& catalogue, const ClubSession& club, const ButtonMaker& makeButton,
                       Actions actions, const std::filesystem::path& programDir)
    : QWidget(parent), settings_(settings), own_(own), catalogue_(catalogue), club_(club), actions_(std::move(actions)),
      decorations_(this, own, [this](const QRect& rect) { return backdrop(rect); }),
      calendar_(this, programDir, [this](const QRect& rect) { return backdrop(rect); }),
      gifts_(this, own, [this] { return settings_.languageIndex; }, actions_.gifts) {
    setAutoFillBackground(false);
    const auto behind = [this](const QRect& rect) { return backdrop(rect); };
    const auto button = [&](const QString& caption) {
        presentation::CardsButton* made = makeButton(this, behind);
        made->setCaption(caption);
        return made;
    };
    // Array index 0 becomes slot 1, so slots 1..5 match playerButton(slot), which subtracts one.
    for (std::size_t index = 0; index < playerButtons_.size(); ++index) {
        playerButtons_[index] = button({});
        const int slot = static_cast<int>(index) + 1;
        connect(playerButtons_[index], &QAbstractButton::clicked, this, [this, slot] { actions_.choosePlayer(slot); });
    }
    newPlayer_ = button({});
    connect(newPlayer_, &QAbstractButton::clicked, this, [this] { actions_.choosePlayer(records::NewPlayerSlot); });
    for (auto& panel : panels_) {
        panel = button({});
        // The panels only show text: the keyboard passes them by.
        panel->setFocusPolicy(Qt::NoFocus);
    }
    optionsButton_ = button({});
    connect(optionsButton_, &QAbstractButton::clicked, this, [this] { actions_.showOptions(); });
    topTenButton_ = button({});
    // The tooltip is the bare number of games per cycle; the balloon attached in createHints gives
    // the worded form.
    topTenButton_->setToolTip(QString::number(records::GamesPerCycle));
    connect(topTenButton_, &QAbstractButton::clicked, this, [this] { actions_.showTopTen(); });
    historyButton_ = button({});
    connect(historyButton_, &QAbstractButton::clicked, this, [this] { actions_.showHistory(); });
    modeButton_ = button({});
    connect(modeButton_, &QAbstractButton::clicked, this, [this] {
        // Flips between modes 1 and 2; any other stored value becomes 1. The club list is then
        // read and captioned again.
        settings_.clubDisplayMode = settings_.clubDisplayMode == 1 ? 2 : 1;
        fillPlayerButtons();
    });
    exitButton_ = button({});
    connect(exitButton_, &QAbstractButton::clicked, this, [this] { actions_.exit(); });
    // findChildren searches recursively, so every CardsButton under this widget is shown here,
    // once, after all buttons exist.
    for (presentation::CardsButton* shown : findChildren<presentation::CardsButton*>()) shown->show();
    createHints();
    // At construction the screen is not yet shown, so restyle returns early and only the captions
    // are set; full drawing waits for showFor.
    applyTexts();
}

void MenuScreen::applyTexts() {
    newPlayer_->setCaption(word(Word::NewPlayer));
    optionsButton_->setCaption(word(Word::Options));
    topTenButton_->setCaption(word(Word::TopTen));
    historyButton_->setCaption(word(Word::History));
    modeButton_->setCaption(word(Word::Mode));
    exitButton_->setCaption(word(Word::Exit));
    // The faces, the pictures with words and the panel's hints follow the language too.
    restyle();
}

void MenuScreen::restyle() {
    // Skipping while hidden is harmless because showFor runs the same drawing steps before
    // showing.
    if (isHidden()) return;
    // The canvas comes first because the decorations and buttons styled next take their backdrop
    // from it.
    drawMenuPictures();
    // The calendar is rebuilt for the language, but its result is ignored here and layout_ is kept
    // as showFor computed it.
    calendar_.build(settings_.languageIndex);
    showDecorations();
    styleButtons();
    fillPlayerButtons();
    update();
}

QString MenuScreen::word(Word row) const { return wordText(row, settings_.languageIndex); }

void MenuScreen::createHints() {
    // Corner code 3 is passed to attachHintBalloon under this local name.
    constexpr int BottomRight = 3;
    const auto font1 = [this] {
        return presentation::fontFamily(QString::fromStdString(settings_.fontNames[0]), settings_.languageIndex);
    };
    // The balloon's font and text are lambdas, so they pick up the language and font settings at
    // the time the balloon appears.
    presentation::attachHintBalloon(topTenButton_, BottomRight, font1, [this] {
        return presentation::BalloonText{word(Word::GamesInCycle) + QStringLiteral(":"),
                                         QString::number(records::GamesPerCycle)};
    });
}

QImage MenuScreen::backdrop(const QRect& rect) const {
    // Before drawMenuPictures has run, callers get grey of the requested size, the same grey the
    // canvas starts from.
    if (canvas_.isNull()) {
        QImage plain(rect.size(), QImage::Format_ARGB32_Premultiplied);
        plain.fill(QColor(192, 192, 192));
        return plain;
    }
    return canvas_.copy(rect);
}

void MenuScreen::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // Drawn unscaled at the origin; the widget and the canvas both take the client width and
    // height from the geometry.
    painter.drawImage(0, 0, canvas_);
}

void MenuScreen::showFor(const presentation::WindowGeometry& geometry) {
    geometry_ = geometry;
    setGeometry(0, 0, geometry.size.clientWidth, geometry.size.clientHeight);
    // The background loaded depends on whether the purple design (mainMenuDesign 1) is chosen.
    catalogue_.loadBackground(settings_.mainMenuDesign == 1);
    // The side pictures make room for the calendar while it is shown.
    layout_ = presentation::LayoutMainMenu(geometry_.size, calendar_.build(settings_.languageIndex));
    drawMenuPictures();
    showDecorations();
    styleButtons();
    fillPlayerButtons();
    show();
    update();
}

// The animations, lights, clock and panel lie over the backdrop just drawn.
void MenuScreen::showDecorations() {
    // The panel's text family is always built from the fixed family name, mapped for the language.
    decorations_.show(layout_, {.languageIndex = settings_.languageIndex,
                                .textFamily = presentation::fontFamily(QStringLiteral("MS Sans Serif"), settings_.languageIndex),
                                .animate = settings_.gifAnimationOn});
    calendar_.show(layout_.calendarPictures);
    gifts_.show(geometry_.size.clientWidth, [this](const QRect& rect) { return backdrop(rect); });
}

void MenuScreen::styleButtons() {
    QFont buttonFont(presentation::fontFamily(QString::fromStdString(settings_.fontNames[0]), settings_.languageIndex));
    // The pixel size is held at one or more, since QFont accepts only positive pixel sizes.
    buttonFont.setPixelSize(std::max(1, geometry_.fonts.buttonSize));
    QFont menuFont(
        presentation::fontFamily(QString::fromStdString(settings_.fontNames[static_cast<std::size_t>(geometry_.fonts.menuFont)]),
                   settings_.languageIndex));
    menuFont.setPixelSize(std::max(1, geometry_.fonts.menuFontSize));

    const bool purple = settings_.mainMenuDesign == 1;
    using Adjust = std::function<void(presentation::CardsButtonLook&)>;
    // Each call starts from the button's current look but clears the lighten and the glyph, so a
    // medal or lighten from an earlier call or design does not linger; the adjust step runs last
    // and may set them again.
    const auto style = [&](presentation::CardsButton* button, const presentation::PixelRect& rect, presentation::ButtonColor colour,
                           QColor caption, const QFont& font, const Adjust& adjust = {}) {
        presentation::CardsButtonLook look = button->look();
        applyDesign(look, purple, colour, caption, settings_);
        look.tint.lighten = 0;
        look.glyph = {};
        look.font = font;
        if (adjust) adjust(look);
        button->setLook(look);
        button->setGeometry(toQRect(rect));
    };
    for (std::size_t index = 0; index < playerButtons_.size(); ++index) {
        style(playerButtons_[index], layout_.menuButtons[index], presentation::ButtonColor::Navy, Aqua, menuFont);
    }
    style(newPlayer_, layout_.newPlayerButton, presentation::ButtonColor::Navy, Aqua, buttonFont);
    const bool medals = settings_.newButtons && geometry_.size.scale >= MedalScale;
    const QColor topThreeCaption = settings_.newButtons ? QColor(Qt::white) : LightMagenta;
    // Panels 0..2 hold the top three players; panel 3 is the club header on the game-mode panel.
    for (std::size_t index = 0; index < 3; ++index) {
        style(panels_[index], layout_.panels[index], presentation::ButtonColor::Navy, topThreeCaption, menuFont,
              [&](presentation::CardsButtonLook& look) {
                  // The top three keep their own caption colour in the purple design too.
                  look.fontColor = topThreeCaption;
                  // index 0..2 gives the picture names GMEDAL01 to GMEDAL03.
                  if (medals) look.glyph = presentation::readBitmapPicture(own_, "GMEDAL0" + std::to_string(index + 1));
              });
    }
    style(panels_[3], layout_.gameModePanel, presentation::ButtonColor::Blue,
          settings_.newButtons ? QColor(Qt::blue) : LightCyan, menuFont,
          [&](presentation::CardsButtonLook& look) { look.tint.lighten = purple ? PurplePanelLighten : 0; });
    style(optionsButton_, layout_.leftCornerButtons[0], presentation::ButtonColor::Red, Qt::white, buttonFont);
    style(topTenButton_, layout_.leftCornerButtons[1], presentation::ButtonColor::Red, Qt::white, buttonFont);
    style(historyButton_, layout_.rightCornerButtons[0], presentation::ButtonColor::Red, Qt::white, buttonFont);
    style(modeButton_, layout_.rightCornerButtons[1], presentation::ButtonColor::Red, Qt::white, buttonFont);
    style(exitButton_, layout_.bottomButton, presentation::ButtonColor::Red, Qt::white, buttonFont);
}

void MenuScreen::drawMenuPictures() {
    const presentation::WindowSize& window = geometry_.size;
    // The canvas is rebuilt at the client size and filled grey, so a missing background leaves
    // grey instead of old pixels.
    canvas_ = QImage(window.clientWidth, window.clientHeight, QImage::Format_ARGB32_Premultiplied);
    canvas_.fill(QColor(192, 192, 192));
    QPainter painter(&canvas_);
    if (!catalogue_.background().isNull()) {
        painter.drawTiledPixmap(canvas_.rect(), QPixmap::fromImage(catalogue_.background()));
    }
    const int language = settings_.languageIndex;
    const auto draw = [&](const std::string& name, const presentation::PixelRect& rect) {
        const QImage picture = presentation::readPngPicture(own_, name);
        // A picture that cannot be read is skipped and the canvas beneath stays visible.
        if (!picture.isNull()) painter.drawImage(toQRect(rect), picture);
    };
    draw("GTitle", layout_.title);
    const auto drawCaption = [&](const std::string& name, const presentation::PixelRect& rect) {
        const QImage picture = presentation::readPngPicture(own_, name);
        if (!picture.isNull()) painter.drawImage(toQRect(rect), captionInColours(picture, settings_.captionColourScheme));
    };
    drawCaption(words::resourceName("Cap", language), layout_.caption);
    // The club caption picture depends on whether a network game is set.
    drawCaption(words::resourceName(settings_.networkGame ? "Net__" : "Elite", language), layout_.clubCaption);
}

void MenuScreen::mousePressEvent(QMouseEvent* event) {
    // A click on either caption shows both in their next colours.
    const QPoint point = event->position().toPoint();
    // Clicks with other buttons, or outside both caption rectangles, go to QWidget.
    if (event->button() != Qt::LeftButton ||
        !(toQRect(layout_.caption).contains(point) || toQRect(layout_.clubCaption).contains(point))) {
        QWidget::mousePressEvent(event);
        return;
    }
    // Only the canvas is redrawn; the layout and buttons are left as they are.
    settings_.captionColourScheme = nextCaptionColourScheme(settings_.captionColourScheme);
    drawMenuPictures();
    update();
}

void MenuScreen::fillPlayerButtons() {
    const auto club = club_.readClub();
    // Any stored mode other than 2 is read as 1, matching the toggle of the mode button.
    const auto mode = static_cast<records::ClubDisplayMode>(settings_.clubDisplayMode == 2 ? 2 : 1);
    const QString header =
        word(mode == records::ClubDisplayMode::Score ? Word::ClubHeaderScore : Word::ClubHeaderRating);
    // The header is set before the club check, so it changes even when no club can be read.
    panels_[3]->setCaption(header);
    // Without a club the player buttons and top-three panels keep their earlier captions.
    if (!club) return;
    const records::ClubListTexts texts = records::clubListTexts(
        *club, mode, toWindows1251(header), textMeasure(clubListFont(settings_.fontNames[2], settings_.languageIndex)));
    for (std::size_t index = 0; index < playerButtons_.size(); ++index) {
        playerButtons_[index]->setCaption(fromWindows1251(texts.players[index]));
    }
    // Panels past the length of topThree keep their earlier captions.
    for (std::size_t index = 0; index < texts.topThree.size(); ++index) {
        panels_[index]->setCaption(fromWindows1251(texts.topThree[index]));
    }
}

void MenuScreen::leave() {
    // The animations and the calendar are stopped before the screen is hidden.
    decorations_.stop();
    calendar_.stop();
    hide();
}

}  // namespace torlin::app
