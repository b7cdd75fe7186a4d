#include "app/main_window.h"

#include "app/balloon_hint.h"
#include "app/cards_button.h"
#include "app/cursor_resources.h"
#include "app/font_families.h"
#include "app/login_window.h"
#include "app/records_ui/count_window.h"
#include "app/records_ui/end_of_game_sequence.h"
#include "app/records_ui/game_counter_texts.h"
#include "app/records_ui/record_animation.h"
#include "app/records_ui/record_pictures.h"
#include "app/records_ui/records_text_measure.h"
#include "app/records_ui/top_ten_window.h"
#include "app/speed_window.h"
#include "app/windows1251.h"
#include "app/word_text.h"
#include "presentation/catalogue_pictures.h"
#include "presentation/click_salute.h"
#include "presentation/layout_table.h"
#include "presentation/own_resources.h"
#include "presentation/table_geometry_hand.h"
#include "records/club_list_texts.h"
#include "records/club_password.h"
#include "records/club_store.h"
#include "records/club_validation.h"
#include "records/end_of_game.h"
#include "records/general_count.h"
#include "settings/language.h"
#include "settings/settings_file.h"
#include "settings/words.h"

#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QGuiApplication>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QScreen>

namespace torlin::app {

namespace {

using torlin::words::Word;
namespace phase = engine::phase;

constexpr int MenuTickMs = 20;
constexpr int AutoPilotMs = 40;
const QColor Aqua(0, 255, 255);
const QColor Yellow(255, 255, 0);

QRect toQRect(const presentation::PixelRect& rect) { return {rect.left, rect.top, rect.width, rect.height}; }

std::string trimmedRight(std::string text) {
    while (!text.empty() && text.back() == ' ') text.pop_back();
    return text;
}

std::array<QString, 3> startScreenLines() {
    return {QStringLiteral("Version 1.0"), QStringLiteral("Freeware"), QStringLiteral("2026")};
}

}  // namespace

// Every input handler and the tick run one step at a time: a step that waits keeps the
// window painting, and whatever arrives meanwhile finds the flag set and returns.
class TForm1::BusyScope {
public:
    explicit BusyScope(bool& busy) : busy_(busy) { busy_ = true; }
    ~BusyScope() { busy_ = false; }
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;

private:
    bool& busy_;
};

TForm1::TForm1(const AppOptions& options, presentation::SoundPlayer& sound, Pacing pacing)
    : options_(options),
      settings_(settings::loadSettings(options.programDir)),
      own_(presentation::ResourceLibrary::fromMemory(presentation::ownResourceBytes())),
      sound_(sound),
      pacing_(pacing),
      notifier_(this),
      catalogue_(settings_, presentation::ownResourceBytes(), options.programDir, notifier_),
      painter_(catalogue_, own_),
      view_(*this, catalogue_, painter_, sound_, settings_, tick_, pacing),
      engine_(view_, *this, random_),
      startScreen_(presentation::readPngPicture(own_, "Logo"), word(Word::GameName),
                   startScreenLines()) {
    setWindowTitle(word(Word::GameName));
    setFixedSize(presentation::DesignWidth, presentation::DesignHeight);
    centreOnScreen();
    setAutoFillBackground(false);
    engine_.setTable({.kind = engine::GameKind::SinglePlayer, .computerPlaysLocalSeat = options.selfPlay});
    engine_.setShowCardsAtEndOfDeal(settings_.showCardsAtEndOfGame);
    view_.attach(engine_);
    createButtons();
    createHints();
    loadCursors();
    engine_.mutableState().SplashShown = true;
    connect(&tick_, &QTimer::timeout, this, &TForm1::onTick);
    tick_.start(MenuTickMs);
    if (options.selfPlay) {
        connect(&autoPilot_, &QTimer::timeout, this, &TForm1::autoPlay);
        autoPilot_.start(pacing.instant ? 0 : AutoPilotMs);
    }
    validateClubFiles();
}

TForm1::~TForm1() = default;

QString TForm1::word(Word row) const { return wordText(row, settings_.languageIndex); }

void TForm1::validateClubFiles() {
    const records::ClubValidation validation = records::validateClubFiles(options_.programDir);
    const records::ClubMessageRows rows{
        std::string(words::text(Word::CantFindTheFile, settings_.languageIndex)),
        std::string(words::text(Word::IncorrectFile, settings_.languageIndex)),
        std::string(words::text(Word::TheFilePrefix, settings_.languageIndex)),
        std::string(words::text(Word::HasIncorrectAttributes, settings_.languageIndex))};
    for (const records::ClubProblem& problem : validation.problems) {
        QMessageBox::critical(this, word(Word::GameName),
                              fromUtf8(records::clubProblemMessage(problem, rows)));
    }
    clubFilesUsable_ = validation.usable;
    // The records cannot be kept without both club files: the program closes.
    if (!clubFilesUsable_) QTimer::singleShot(0, this, &QWidget::close);
}

void TForm1::loadCursors() {
    arrowCursor_ = loadCursor(own_, "CURARROW").value_or(QCursor(Qt::ArrowCursor));
    handCursor_ = loadCursor(own_, "CURHAND").value_or(QCursor(Qt::PointingHandCursor));
    if (settings_.ownMouseCursor) setCursor(arrowCursor_);
}

TQimCardsButton* TForm1::makeButton(const QString& caption) {
    auto* button = new TQimCardsButton(this, own_, [this](const QRect& rect) { return backdrop(rect); });
    button->setCaption(caption);
    // Connected first, so the salute plays before the button acts.
    connect(button, &QAbstractButton::clicked, this, [this] { salute(settings_.saluteOnButtons); });
    button->hide();
    return button;
}

void TForm1::createButtons() {
    for (std::size_t index = 0; index < menuButtons_.size(); ++index) {
        menuButtons_[index] = makeButton({});
        const int slot = static_cast<int>(index) + 1;
        connect(menuButtons_[index], &QAbstractButton::clicked, this, [this, slot] { choosePlayer(slot); });
    }
    newPlayer_ = makeButton(word(Word::NewPlayer));
    connect(newPlayer_, &QAbstractButton::clicked, this, [this] { choosePlayer(records::NewPlayerSlot); });
    for (auto& panel : panels_) panel = makeButton({});
    optionsButton_ = makeButton(word(Word::Options));
    topTenButton_ = makeButton(word(Word::TopTen));
    topTenButton_->setToolTip(QStringLiteral("20"));
    connect(topTenButton_, &QAbstractButton::clicked, this, [this] {
        sound_.PlayEffect(engine::effect::OpenWindow, false, settings_.soundEffectsOn);
        const presentation::ResourceLibrary design = openDesignLibrary();
        TFTopTen(this, recordsContext(design)).exec();
    });
    historyButton_ = makeButton(word(Word::History));
    connect(historyButton_, &QAbstractButton::clicked, this, [this] {
        sound_.PlayEffect(engine::effect::OpenWindow, false, settings_.soundEffectsOn);
        const presentation::ResourceLibrary design = openDesignLibrary();
        TFHistory(this, recordsContext(design), historyBrowsing_).exec();
    });
    modeButton_ = makeButton(word(Word::Mode));
    connect(modeButton_, &QAbstractButton::clicked, this, [this] {
        settings_.clubDisplayMode = settings_.clubDisplayMode == 1 ? 2 : 1;
        fillPlayerButtons();
    });
    exitButton_ = makeButton(word(Word::Exit));
    connect(exitButton_, &QAbstractButton::clicked, this, &QWidget::close);
    action_ = makeButton({});
    second_ = makeButton({});
    connect(action_, &QAbstractButton::clicked, this, &TForm1::onAction);
    connect(second_, &QAbstractButton::clicked, this, &TForm1::onSecond);
    view_.setButtons(*action_, *second_);
}

void TForm1::createHints() {
    const auto font1 = [this] { return fontFamily(QString::fromStdString(settings_.fontNames[0])); };
    constexpr int BottomRight = 3;
    new BalloonHint(topTenButton_, BottomRight, font1, [this] {
        return BalloonText{word(Word::GamesInCycle) + QStringLiteral(":"), QStringLiteral("20")};
    });
    // The deal counter's picture doubles as the game counter; this keeps its hint.
    gameCounter_ = new QWidget(this);
    gameCounter_->hide();
    new BalloonHint(gameCounter_, BottomRight, font1, [this] {
        return BalloonText{
            gameCounterBalloonTitle(settings_.languageIndex),
            gameCounterBalloonText(CounterGameKind::Computer, engine_.state().GameNo, 0, settings_.languageIndex)};
    });
}

QImage TForm1::backdrop(const QRect& rect) const {
    const QImage& canvas = screen_ == Screen::Table ? painter_.canvas() : menuCanvas_;
    if (canvas.isNull()) {
        QImage plain(rect.size(), QImage::Format_ARGB32_Premultiplied);
        plain.fill(QColor(192, 192, 192));
        return plain;
    }
    return canvas.copy(rect);
}

void TForm1::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    switch (screen_) {
        case Screen::Start: painter.drawImage(0, 0, startScreen_.frame(startTick_)); break;
        case Screen::Menu: painter.drawImage(0, 0, menuCanvas_); break;
        case Screen::Table: painter.drawImage(0, 0, painter_.canvas()); break;
    }
}

// ---------------------------------------------------------------------------------------------
// Start-up screen and main menu

void TForm1::leaveStartScreen() {
    if (screen_ != Screen::Start) return;
    tick_.stop();
    engine_.mutableState().SplashShown = false;
    applyWindowSize();
    showMenu();
}

void TForm1::applyWindowSize() {
    const auto mode = static_cast<presentation::WindowSizeMode>(std::clamp(settings_.windowSize, 1, 5));
    const QSize available = availableScreenArea().size();
    const presentation::FontScales scales = settings_.fontScales;
    geometry_ = presentation::windowGeometryFor(mode, available.width(), available.height(), catalogue_.wideFaces(),
                                                scales);
    catalogue_.setWindow(geometry_.size);
    const bool wideBefore = catalogue_.wideFaces();
    catalogue_.loadFaces();
    if (catalogue_.wideFaces() != wideBefore) {
        geometry_ = presentation::windowGeometryFor(mode, available.width(), available.height(),
                                                    catalogue_.wideFaces(), scales);
        catalogue_.setWindow(geometry_.size);
        catalogue_.loadFaces();
    }
    setFixedSize(geometry_.size.clientWidth, geometry_.size.clientHeight);
    centreOnScreen();
    if (!geometry_.gifRecordingAllowed) settings_.saveGamesAsGif = false;
}

QRect TForm1::availableScreenArea() const {
    const QScreen* shown = QWidget::screen() != nullptr ? QWidget::screen() : QGuiApplication::primaryScreen();
    return shown != nullptr ? shown->availableGeometry()
                            : QRect(0, 0, presentation::DesignWidth, presentation::DesignHeight);
}

void TForm1::centreOnScreen() {
    const QRect area = availableScreenArea();
    const auto half = [](int room) { return std::max(0, presentation::roundHalfEven(room / 2.0)); };
    move(area.left() + half(area.width() - width()), area.top() + half(area.height() - height()));
}

void TForm1::setMenuVisible(bool visible) {
    for (TQimCardsButton* button : menuButtons_) button->setVisible(visible);
    for (TQimCardsButton* panel : panels_) panel->setVisible(visible);
    // The animations live only while the menu shows; their timers stop with them.
    for (RecordAnimation*& animation : menuAnimations_) {
        if (visible && animation != nullptr) animation->show();
        if (!visible) {
            delete animation;
            animation = nullptr;
        }
    }
    for (TQimCardsButton* button : {newPlayer_, optionsButton_, topTenButton_, historyButton_, modeButton_, exitButton_}) {
        button->setVisible(visible);
    }
    action_->setVisible(!visible);
    second_->setVisible(!visible);
    gameCounter_->setVisible(!visible);
}

void TForm1::showMenu() {
    screen_ = Screen::Menu;
    engine_.mutableState().MenuShown = true;
    setMouseTracking(false);
    if (settings_.ownMouseCursor) setCursor(arrowCursor_);
    catalogue_.loadBackground(settings_.mainMenuDesign == 1);
    menuLayout_ = presentation::LayoutMainMenu(geometry_.size, false);
    drawMenuPictures();
    placeMenuAnimations();

    QFont buttonFont(fontFamily(QString::fromStdString(settings_.fontNames[0])));
    buttonFont.setPixelSize(std::max(1, geometry_.fonts.buttonSize));
    QFont menuFont(fontFamily(QString::fromStdString(settings_.fontNames[static_cast<std::size_t>(geometry_.fonts.menuFont)])));
    menuFont.setPixelSize(std::max(1, geometry_.fonts.menuFontSize));

    const auto style = [&](TQimCardsButton* button, const presentation::PixelRect& rect, presentation::ButtonColor colour,
                           QColor caption, const QFont& font) {
        presentation::CardsButtonLook look = button->look();
        look.tint.color = settings_.mainMenuDesign == 1 ? presentation::ButtonColor::CardTextured : colour;
        look.fontColor = caption;
        look.lightFont = true;
        look.mouseColor = Yellow;
        look.font = font;
        button->setLook(look);
        button->setGeometry(toQRect(rect));
    };
    for (std::size_t index = 0; index < menuButtons_.size(); ++index) {
        style(menuButtons_[index], menuLayout_.menuButtons[index], presentation::ButtonColor::Navy, Aqua, menuFont);
    }
    style(newPlayer_, menuLayout_.newPlayerButton, presentation::ButtonColor::Navy, Aqua, buttonFont);
    for (std::size_t index = 0; index < 3; ++index) {
        style(panels_[index], menuLayout_.panels[index], presentation::ButtonColor::Navy,
              settings_.newButtons ? QColor(Qt::white) : QColor(255, 200, 255), menuFont);
    }
    style(panels_[3], menuLayout_.gameModePanel, presentation::ButtonColor::Blue, QColor(200, 255, 255), menuFont);
    style(optionsButton_, menuLayout_.leftCornerButtons[0], presentation::ButtonColor::Red, Qt::white, buttonFont);
    style(topTenButton_, menuLayout_.leftCornerButtons[1], presentation::ButtonColor::Red, Qt::white, buttonFont);
    style(historyButton_, menuLayout_.rightCornerButtons[0], presentation::ButtonColor::Red, Qt::white, buttonFont);
    style(modeButton_, menuLayout_.rightCornerButtons[1], presentation::ButtonColor::Red, Qt::white, buttonFont);
    style(exitButton_, menuLayout_.bottomButton, presentation::ButtonColor::Red, Qt::white, buttonFont);
    fillPlayerButtons();
    setMenuVisible(true);
    tick_.start(MenuTickMs);
    update();
}

void TForm1::drawMenuPictures() {
    const presentation::WindowSize& window = geometry_.size;
    menuCanvas_ = QImage(window.clientWidth, window.clientHeight, QImage::Format_ARGB32_Premultiplied);
    menuCanvas_.fill(QColor(192, 192, 192));
    QPainter painter(&menuCanvas_);
    if (!catalogue_.background().isNull()) {
        painter.drawTiledPixmap(menuCanvas_.rect(), QPixmap::fromImage(catalogue_.background()));
    }
    const int language = settings_.languageIndex;
    const auto draw = [&](const std::string& name, const presentation::PixelRect& rect) {
        const QImage picture = presentation::readPngPicture(own_, name);
        if (!picture.isNull()) painter.drawImage(toQRect(rect), picture);
    };
    draw("GTitle", menuLayout_.title);
    draw(words::resourceName("Cap", language), menuLayout_.caption);
    draw(words::resourceName(settings_.networkGame ? "Net__" : "Elite", language), menuLayout_.clubCaption);
}

void TForm1::placeMenuAnimations() {
    // With GIF animation off they stand on their resting frames, the first and the seventh.
    constexpr std::array<std::pair<const char*, int>, 2> animations{{{"GifMenu1", 1}, {"GifMenu2", 7}}};
    for (std::size_t index = 0; index < animations.size(); ++index) {
        const auto& [name, restingFrame] = animations[index];
        delete menuAnimations_[index];
        menuAnimations_[index] =
            new RecordAnimation(this, recordAnimation(&own_, name), settings_.gifAnimationOn, restingFrame, true);
        menuAnimations_[index]->setGeometry(toQRect(menuLayout_.animations[index]));
    }
}

void TForm1::fillPlayerButtons() {
    const auto kind = settings_.networkGame ? records::ClubKind::Network : records::ClubKind::Computer;
    const auto club = records::ClubStore(options_.programDir, kind).read();
    const auto mode = static_cast<records::ClubDisplayMode>(settings_.clubDisplayMode == 2 ? 2 : 1);
    const QString header = word(mode == records::ClubDisplayMode::Score ? Word::ClubHeaderScore : Word::ClubHeaderRating);
    panels_[3]->setCaption(header);
    if (!club) return;
    const records::ClubListTexts texts = records::clubListTexts(
        *club, mode, toWindows1251(header), textMeasure(clubListFont(settings_.fontNames[2])));
    for (std::size_t index = 0; index < menuButtons_.size(); ++index) {
        menuButtons_[index]->setCaption(fromWindows1251(texts.players[index]));
    }
    for (std::size_t index = 0; index < texts.topThree.size(); ++index) {
        panels_[index]->setCaption(fromWindows1251(texts.topThree[index]));
    }
}

// ---------------------------------------------------------------------------------------------
// Starting, playing and leaving a game

void TForm1::choosePlayer(int slot) {
    if (screen_ != Screen::Menu || !clubFilesUsable_) return;
    const records::ClubStore store(options_.programDir, records::ClubKind::Computer);
    std::optional<records::PlayerRecord> record;
    if (slot != records::NewPlayerSlot) {
        const auto club = store.read();
        if (!club) return;
        record = records::PlayerRecord::fromLine(club->playerLine(slot));
        // An empty entry does nothing.
        if (!record) return;
    }
    sound_.PlayEffect(engine::effect::OpenWindow, false, settings_.soundEffectsOn);
    const LoginMode mode = record ? LoginMode::ClubPlayer : LoginMode::NewPlayer;
    TFormPassword login(this, mode, record ? record->name : settings_.nameOfPlayer,
                        record ? record->encodedPassword : std::string(), settings_.languageIndex);
    if (login.exec() != QDialog::Accepted) return;
    const std::string name = login.name();
    if (record) {
        startGame({.playerSlot = slot, .gameNo = static_cast<int>(record->games) + 1,
                   .generalBase = static_cast<int>(record->generalScore), .initialScore = settings_.initialScore,
                   .playerName = name},
                  record->encodedPassword, record->rating);
        return;
    }
    settings_.nameOfPlayer = trimmedRight(name);
    startGame({.playerSlot = slot, .initialScore = settings_.initialScore, .playerName = name},
              records::encodePassword(login.password()), 0);
}

void TForm1::startGame(const engine::NewGame& game, std::string encodedPassword, double rating) {
    encodedPassword_ = std::move(encodedPassword);
    ratingBefore_ = rating;
    tick_.stop();
    screen_ = Screen::Table;
    setMenuVisible(false);
    setMouseTracking(true);
    prepareDeal();
    engine_.startNewGame(game);
    gameCounter_->setToolTip(gameCounterHint(CounterGameKind::Computer, engine_.state().GameNo, settings_.languageIndex));
    update();
}

void TForm1::prepareDeal() {
    catalogue_.loadBackground(settings_.gameTableDesign == 1);
    catalogue_.chooseBackForDeal(QDate::currentDate(), random_);
    const presentation::TableLayout layout =
        presentation::LayoutTable(geometry_.size, catalogue_.cardHeight(), catalogue_.narrowShift(), false);
    painter_.layOut(layout, settings_.fontScales, fontFamily(QString::fromStdString(settings_.fontNames[0])),
                    fontFamily(QString::fromStdString(settings_.fontNames[1])));
    placeGameButtons();
    gameCounter_->setGeometry(toQRect(layout.dealCounter));
}

void TForm1::placeGameButtons() {
    const presentation::WindowSize& window = geometry_.size;
    QFont font(fontFamily(QString::fromStdString(settings_.fontNames[0])));
    font.setPixelSize(std::max(1, geometry_.fonts.buttonSize));
    const std::array<std::pair<TQimCardsButton*, int>, 2> places{{{action_, 415}, {second_, 455}}};
    for (const auto& [button, top] : places) {
        presentation::CardsButtonLook look = button->look();
        look.tint.color = settings_.gameTableDesign == 1 ? presentation::ButtonColor::CardTextured
                                                         : presentation::ButtonColor::Red;
        look.fontColor = Qt::white;
        look.lightFont = true;
        look.grayDisabled = true;
        look.font = font;
        look.font.setBold(button == action_);
        button->setLook(look);
        button->setGeometry(toQRect(window.designRect(540, top, 720, top + 30)));
    }
}

void TForm1::onTick() {
    if (screen_ == Screen::Start) {
        ++startTick_;
        update();
        return;
    }
    if (screen_ != Screen::Table || busy_) return;
    {
        const BusyScope scope(busy_);
        engine_.tick();
    }
    const engine::GameState& state = engine_.state();
    if (!screenshotTaken_ && phase::isTrickTurn(state.Phase) && state.TrickNo == 3) {
        screenshotTaken_ = true;
        saveScreenshot(QStringLiteral("table"));
    }
}

void TForm1::onAction() {
    if (busy_ || screen_ != Screen::Table) return;
    const BusyScope scope(busy_);
    const engine::GameState& state = engine_.state();
    if (state.Phase == phase::DealScored && engine_.actionButton().enabled) prepareDeal();
    engine_.pressAction();
    update();
}

void TForm1::onSecond() {
    if (busy_ || screen_ != Screen::Table) return;
    if (engine_.state().Phase == phase::GameResultShown) {
        finishGame();
        return;
    }
    const BusyScope scope(busy_);
    engine_.pressSecond();
}

void TForm1::finishGame() {
    const engine::GameState& state = engine_.state();
    const std::string name = state.seatNames[engine::LocalSeat];
    const records::FinishedGame game{.club = records::ClubKind::Computer,
                                     .playerSlot = state.PlayerSlot,
                                     .name = name,
                                     .encodedPassword = encodedPassword_,
                                     .ratingBefore = ratingBefore_,
                                     .gameNo = state.GameNo,
                                     .result = state.Scores[engine::LocalSeat],
                                     .generalScore = state.GeneralScore,
                                     .historyName = trimmedRight(name)};
    const presentation::ResourceLibrary design = openDesignLibrary();
    const records::EndOfGameRecords written = recordAndAnnounceEndOfGame(
        this, recordsContext(design), game, records::historyStamp(QDateTime::currentSecsSinceEpoch()));
    if (written.club == records::ClubWrite::Failed) {
        QMessageBox::critical(this, word(Word::GameName), word(Word::DiskWriteError));
    }
    if (!written.historySaved) {
        QMessageBox::critical(this, word(Word::GameName), QStringLiteral("Cann`t save history!"));
    }
    leaveTable();
    if (options_.selfPlay) close();
}

presentation::ResourceLibrary TForm1::openDesignLibrary() const {
    return presentation::ResourceLibrary::openByName("QimCGraph1.dll", options_.programDir);
}

void TForm1::showCount() {
    const engine::GameState& state = engine_.state();
    const records::TCount count =
        records::clubGameCount(state.GameNo, state.GeneralBase, state.RunningResult, ratingBefore_);
    const presentation::ResourceLibrary design = openDesignLibrary();
    showGeneralCount(this, recordsContext(design), CounterGameKind::Computer, count,
                     fromWindows1251(state.seatNames[engine::LocalSeat]), AccountState::NotSignedIn);
}

RecordsUiContext TForm1::recordsContext(const presentation::ResourceLibrary& design) const {
    return {.programDir = options_.programDir,
            .language = settings_.languageIndex,
            .gifAnimationOn = settings_.gifAnimationOn,
            .networkGame = settings_.networkGame,
            .auxiliaryWindowDesign = settings_.auxiliaryWindowDesign,
            .fixedFont = settings_.fontNames[2],
            .smallFont = settings_.fontNames[1],
            .own = &own_,
            .design = &design,
            .playEffect = [this](std::string_view name) {
                sound_.PlayEffect(name, false, settings_.soundEffectsOn);
            }};
}

void TForm1::leaveTable() {
    engine_.leaveTable();
    tick_.stop();
    showMenu();
}

bool TForm1::askToLeave(Word questionRow, const QString& separator) {
    sound_.PlayEffect(engine::effect::OpenWindow, false, settings_.soundEffectsOn);
    const QString question = word(questionRow) + separator + word(Word::AllDataWillBeLost);
    return QMessageBox::question(this, word(Word::GameName), question) == QMessageBox::Yes;
}

void TForm1::removePlayerRecord() {
    const auto kind = settings_.networkGame ? records::ClubKind::Network : records::ClubKind::Computer;
    records::ClubStore(options_.programDir, kind).removePlayer(engine_.state().PlayerSlot);
}

void TForm1::exitToMenu() {
    if (screen_ != Screen::Table || busy_) return;
    if (!askToLeave(Word::LeaveToMenuQuestion, QStringLiteral("\n"))) return;
    removePlayerRecord();
    leaveTable();
}

void TForm1::changeName() {
    if (screen_ != Screen::Table || busy_) return;
    const engine::GameState& state = engine_.state();
    TFormPassword login(this, LoginMode::ChangeName, state.seatNames[engine::LocalSeat], {}, settings_.languageIndex);
    if (login.exec() != QDialog::Accepted) return;
    const std::string name = login.name();
    if (state.PlayerSlot >= 1 && state.PlayerSlot <= records::PlayerSlots) {
        const auto renaming = records::ClubStore(options_.programDir, records::ClubKind::Computer)
                                  .renamePlayer(state.PlayerSlot, name, login.password());
        if (renaming.write == records::ClubWrite::Written) engine_.mutableState().PlayerSlot = renaming.slot;
    }
    encodedPassword_ = records::encodePassword(login.password());
    engine_.setSeatName(engine::LocalSeat, trimmedRight(name));
    view_.drawSpeech(engine::LocalSeat, engine::Speech::SeatName, engine::SpeechColour::Yellow);
    QMessageBox::information(this, word(Word::GameName),
                             word(Word::NameChanged) + fromWindows1251(trimmedRight(name)));
}

void TForm1::chooseSpeed() {
    const presentation::ResourceLibrary design = openDesignLibrary();
    // The flights take the speed from the settings, so a move shows in the next flight.
    chooseFlightSpeed(this, recordsContext(design), settings_.cardFlightSpeed,
                      [this](int speed) { settings_.cardFlightSpeed = speed; });
}

// ---------------------------------------------------------------------------------------------
// Input

std::optional<int> TForm1::ownCardAt(const QPoint& point) const {
    if (screen_ != Screen::Table) return std::nullopt;
    const presentation::PixelRect& area = painter_.layout().hands[engine::LocalSeat - 1];
    if (!toQRect(area).contains(point)) return std::nullopt;
    const int count = engine_.state().handCount[engine::LocalSeat];
    const std::vector<int> positions = painter_.handPositions(count);
    const auto index = presentation::cardAt(positions, catalogue_.cardWidth(), point.x() - area.left);
    if (!index) return std::nullopt;
    return static_cast<int>(*index) + 1;
}

QPoint TForm1::ownCardCentre(int slot) const {
    const presentation::PixelRect& area = painter_.layout().hands[engine::LocalSeat - 1];
    const std::vector<int> positions = painter_.handPositions(engine_.state().handCount[engine::LocalSeat]);
    const auto index = static_cast<std::size_t>(slot - 1);
    const int right = index + 1 < positions.size() ? positions[index + 1] : positions[index] + catalogue_.cardWidth();
    return {area.left + (positions[index] + right) / 2, area.top + area.height / 2};
}

void TForm1::mousePressEvent(QMouseEvent* event) {
    if (screen_ == Screen::Start) {
        leaveStartScreen();
        return;
    }
    const auto slot = ownCardAt(event->position().toPoint());
    if (!slot || busy_) return;
    if (event->button() == Qt::RightButton) {
        sound_.SayCard(engine_.state().hands[engine::LocalSeat].cards[*slot], false, settings_.languageIndex);
        return;
    }
    if (event->button() != Qt::LeftButton) return;
    const BusyScope scope(busy_);
    if (engine_.mayMark(*slot) || engine_.mayPlay(*slot)) salute(settings_.saluteOnCards);
    engine_.clickOwnCard(*slot);
}

void TForm1::salute(bool on) {
    if (on) presentation::runClickSalute(options_.programDir, salutePacer_);
}

void TForm1::mouseMoveEvent(QMouseEvent* event) {
    if (!settings_.ownMouseCursor) return;
    const auto slot = ownCardAt(event->position().toPoint());
    const bool mayAct = slot && (engine_.mayMark(*slot) || engine_.mayPlay(*slot));
    setCursor(mayAct ? handCursor_ : arrowCursor_);
}

void TForm1::keyReleaseEvent(QKeyEvent* event) {
    if (screen_ == Screen::Start) {
        leaveStartScreen();
        return;
    }
    QWidget::keyReleaseEvent(event);
}

void TForm1::contextMenuEvent(QContextMenuEvent* event) {
    // The own hand, the table and the deck take the right button for themselves.
    if (screen_ == Screen::Start || ownCardAt(event->pos())) return;
    if (screen_ == Screen::Table) {
        const presentation::TableLayout& layout = painter_.layout();
        if (toQRect(layout.tableCentre).contains(event->pos()) || toQRect(layout.deck).contains(event->pos())) return;
    }
    const bool onTable = screen_ == Screen::Table;
    QMenu menu(this);
    QAction* count = menu.addAction(word(Word::GeneralScore));
    count->setEnabled(onTable);
    connect(count, &QAction::triggered, this, &TForm1::showCount);
    QAction* exit = menu.addAction(word(Word::ExitToMenu));
    exit->setEnabled(onTable);
    connect(exit, &QAction::triggered, this, &TForm1::exitToMenu);
    QAction* rename = menu.addAction(word(Word::ToChangeName));
    rename->setEnabled(onTable);
    connect(rename, &QAction::triggered, this, &TForm1::changeName);
    connect(menu.addAction(word(Word::Speed)), &QAction::triggered, this, &TForm1::chooseSpeed);
    // Help, About, the radio and the chat come with their own windows.
    for (Word row : {Word::Help, Word::About, Word::Radio, Word::Chat}) {
        menu.addAction(word(row))->setEnabled(false);
    }
    menu.exec(event->globalPos());
}

void TForm1::closeEvent(QCloseEvent* event) {
    const bool gameOnTable = screen_ == Screen::Table;
    if (gameOnTable && !askToLeave(Word::LeaveGameQuestion, QStringLiteral(" "))) {
        event->ignore();
        return;
    }
    if (gameOnTable) removePlayerRecord();
    tick_.stop();
    autoPilot_.stop();
    // Without usable club files the program only reports and closes; it changes no file.
    if (clubFilesUsable_ && !settings::saveSettings(settings_, options_.programDir)) {
        QMessageBox::critical(this, word(Word::GameName), word(Word::CantSaveOptions));
    }
    event->accept();
}

// ---------------------------------------------------------------------------------------------
// Self-play and screenshots

void TForm1::autoPlay() {
    if (busy_) return;
    switch (screen_) {
        case Screen::Start: leaveStartScreen(); break;
        case Screen::Menu:
            saveScreenshot(QStringLiteral("menu"));
            startGame({.playerSlot = records::NewPlayerSlot, .initialScore = settings_.initialScore,
                       .playerName = "Computer"},
                      records::encodePassword("auto"), 0);
            break;
        case Screen::Table:
            if (engine_.state().Phase == phase::GameResultShown) {
                onSecond();
            } else if (engine_.actionButton().enabled) {
                onAction();
            }
            break;
    }
}

void TForm1::saveScreenshot(const QString& name) {
    if (options_.screenshotDir.empty()) return;
    QDir().mkpath(QString::fromStdString(options_.screenshotDir.string()));
    const QString size = QStringLiteral("-%1x%2").arg(width()).arg(height());
    const QString file = QString::fromStdString((options_.screenshotDir / (name + size + ".png").toStdString()).string());
    grab().save(file);
}

}  // namespace torlin::app
