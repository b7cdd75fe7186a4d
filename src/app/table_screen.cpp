/*
 * Runs one game's card table as a Qt widget. The constructor builds the painter, the view, the
 * engine and the deal recorder in that order, then creates the two game buttons, the chat controls
 * and the game counter's hint. startGame or startNetworkGame sets or clears the network sender and
 * calls start, which lays out the table through prepareDeal before asking the engine for a new
 * game. The engine draws through the view and sends steps back through the StepSender overrides,
 * which forward only while a session is attached. Mouse, key, button and tick handlers share busy_
 * through BusyScope, so only one step runs at a time.
 */
#include "app/table_screen.h"

#include "app/button_designs.h"
#include "app/records_ui/game_counter_texts.h"
#include "app/windows1251.h"
#include "app/word_text.h"
#include "presentation/attention/hint_balloon.h"
#include "presentation/fonts/font_families.h"
#include "presentation/layout/table.h"
#include "presentation/layout/table_geometry.h"

#include <QBackingStore>
#include <QDate>
#include <QDateTime>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>

namespace torlin::app {

namespace {

using engine::Stage;
using words::Word;

// Typed while the chat's send button has the focus, it turns the other hands face up or down.
const QString ShowCardsCode = QStringLiteral("48151");

// Layout rectangles keep left, top, width and height, the order QRect's constructor takes, so the
// four fields pass through unchanged.
QRect toQRect(const presentation::PixelRect& rect) { return {rect.left, rect.top, rect.width, rect.height}; }

}  // namespace

// Every input handler and the tick run one step at a time: a step that waits keeps the
// window painting, and whatever arrives meanwhile finds the flag set and returns.
class TableScreen::BusyScope {
public:
    // Sets the flag when the scope opens; the destructor clears it on every way out of the
    // handler, early returns included.
    explicit BusyScope(bool& busy) : busy_(busy) { busy_ = true; }
    // Clears the flag outright rather than restoring an earlier value, so scopes must not nest: an
    // inner one ending would free the outer step too.
    ~BusyScope() { busy_ = false; }
    // Copies are forbidden so that exactly one object clears the flag.
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;

private:
    bool& busy_;
};

// Members are built in the header's declaration order: painter_ needs catalogue_, view_ needs
// painter_ and tick_, and engine_ needs view_, this screen as its StepSender and random_, so all
// of these must be declared earlier.
TableScreen::TableScreen(QWidget* parent, settings::Settings& settings, const presentation::ResourceLibrary& own,
                         presentation::Catalogue& catalogue, sound::SoundPlayer& sound, Pacing pacing,
                         const CursorDresser& cursors, Hooks hooks, std::filesystem::path programDir)
    : QWidget(parent),
      settings_(settings),
      catalogue_(catalogue),
      sound_(sound),
      cursors_(cursors),
      hooks_(std::move(hooks)),
      programDir_(std::move(programDir)),
      painter_(catalogue_, own),
      view_(*this, catalogue_, painter_, sound_, settings_, tick_, pacing),
      engine_(view_, *this, random_),
      recorder_([this] { return captureForRecording(); }) {
    setAutoFillBackground(false);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    // The engine has a table before any game starts; startGame sets singlePlayerTable_ again each
    // time.
    engine_.setTable({.kind = engine::GameKind::SinglePlayer});
    engine_.setShowCardsAtEndOfDeal(settings_.showCardsAtEndOfGame);
    // The view reads state and button captions from the engine, so it is attached only once the
    // engine exists.
    view_.attach(engine_);
    // Buttons draw over a copy of the painted canvas under their own rectangle, so they blend into
    // the table.
    const auto behind = [this](const QRect& rect) { return backdrop(rect); };
    action_ = hooks_.makeButton(this, behind);
    second_ = hooks_.makeButton(this, behind);
    connect(action_, &QAbstractButton::clicked, this, &TableScreen::pressAction);
    connect(second_, &QAbstractButton::clicked, this, &TableScreen::pressSecond);
    view_.setButtons(*action_, *second_);
    createHints();
    createChatLine();
    view_.setChatShown([this] { showChatControls(); });
    // The first callback runs when a deal lies on the table and starts a recording; the second
    // runs at the deal's summing-up, adds one last frame and saves.
    view_.setDealHooks([this] {
                           if (hooks_.dealDealt) hooks_.dealDealt();
                           startRecording();
                       },
                       [this] {
                           if (!recorder_.running()) return;
                           // The capture reads what the window has painted: the summing-up first.
                           window()->repaint();
                           recorder_.addFrame();
                           saveRecording();
                       });
    // Each timeout runs one engine tick, dropped while another step holds busy_.
    connect(&tick_, &QTimer::timeout, this, &TableScreen::onTick);
}

void TableScreen::createChatLine() {
    // Both chat controls start hidden and appear only when the view calls showChatControls.
    chatInput_ = new QLineEdit(this);
    chatInput_->setMaxLength(static_cast<int>(net::ChatTextLimit));
    chatInput_->hide();
    chatSend_ = hooks_.makeButton(this, [this](const QRect& rect) { return backdrop(rect); });
    chatSend_->setText(QStringLiteral(">"));
    chatSend_->hide();
    // The filter sees the keys typed while the send button has the focus, which is where the
    // show-cards code is read.
    chatSend_->installEventFilter(this);
    connect(chatInput_, &QLineEdit::returnPressed, this, &TableScreen::sendChatLine);
    connect(chatSend_, &QAbstractButton::clicked, this, &TableScreen::sendChatLine);
}

void TableScreen::showChatControls() {
    // Lays the table out again with the network flag set, only to get the chat controls'
    // rectangles and font height.
    const presentation::TableLayout layout =
        presentation::LayoutTable(geometry_.size, catalogue_.cardHeight(), catalogue_.narrowShift(), true);
    chatInput_->setGeometry(toQRect(layout.chatInput));
    QFont font = chatInput_->font();
    // QFont ignores pixel sizes below 1, so a layout that yields 0 still gets a usable font.
    font.setPixelSize(std::max(1, layout.chatInputFontHeight));
    chatInput_->setFont(font);
    chatSend_->setGeometry(toQRect(layout.chatSendButton));
    chatInput_->setEnabled(true);
    chatSend_->setEnabled(true);
    chatInput_->show();
    chatSend_->show();
}

void TableScreen::sendChatLine() {
    const QString text = chatInput_->text();
    // An empty line or a table with no session sends nothing and keeps the typed text.
    if (text.isEmpty() || !network_) return;
    const std::string bytes = toWindows1251(text);
    if (hooks_.sendChat) hooks_.sendChat(bytes);
    // The own line goes into the chat area directly, under the local player's number, and the
    // input is then emptied.
    view_.addChatLine(engine_.state().LocalPlayerNo, text);
    chatInput_->clear();
}

void TableScreen::showChatLine(int author, const std::string& text) {
    // Lines arrive as Windows-1251 bytes and are turned back into text before the view shows them.
    view_.addChatLine(author, fromWindows1251(text));
}

bool TableScreen::eventFilter(QObject* watched, QEvent* event) {
    if (watched == chatSend_) {
        // Focus changes reset the sequence, so the code counts only when typed within one stretch
        // of focus.
        if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) typedAtSend_.clear();
        if (event->type() == QEvent::KeyPress) {
            typedAtSend_ += static_cast<QKeyEvent*>(event)->text();
            if (typedAtSend_ == ShowCardsCode) {
                typedAtSend_.clear();
                // A match clears the sequence, so typing the code again toggles the hands back.
                engine_.toggleShowAllCards();
            }
        }
    }
    // Events are never consumed here; the send button still handles its own keys.
    return QWidget::eventFilter(watched, event);
}

void TableScreen::sendStep(const engine::StepMessage& message) {
    // A single-player table has no session, so its steps and deals go nowhere.
    if (network_) network_->sendStep(message);
}

void TableScreen::sendDeal(const engine::Deck& deck, int initialScore) {
    if (network_) network_->sendDeal(deck, initialScore);
}

void TableScreen::createHints() {
    // The deal counter's picture doubles as the game counter; this keeps its hint.
    gameCounter_ = new QWidget(this);
    constexpr int BottomRight = 3;
    const auto font1 = [this] {
        return presentation::fontFamily(QString::fromStdString(settings_.fontNames[0]), settings_.languageIndex);
    };
    // The font and the text are lambdas read when the balloon opens, so a later language change or
    // game number shows without rebuilding the hint.
    presentation::attachHintBalloon(gameCounter_, BottomRight, font1, [this] {
        const int language = settings_.languageIndex;
        return presentation::BalloonText{
            gameCounterBalloonTitle(language),
            gameCounterBalloonText(networkTable_ ? CounterGameKind::Network : CounterGameKind::Computer,
                                   engine_.state().GameNo, 0, language)};
    });
}

void TableScreen::letComputerPlayOwnSeat() {
    // Changes the stored single-player setup, so later startGame calls keep the computer on the
    // own seat, and applies it to the engine at once.
    singlePlayerTable_.computerPlaysLocalSeat = true;
    engine_.setTable(singlePlayerTable_);
}

QImage TableScreen::backdrop(const QRect& rect) const {
    // Before the first layout the canvas is empty, so a button gets a plain grey picture of the
    // size it asked for.
    if (painter_.canvas().isNull()) {
        QImage plain(rect.size(), QImage::Format_ARGB32_Premultiplied);
        plain.fill(QColor(192, 192, 192));
        return plain;
    }
    return painter_.canvas().copy(rect);
}

void TableScreen::paintEvent(QPaintEvent*) {
    // The painter keeps the whole table in its canvas; painting only copies that picture onto the
    // widget.
    QPainter painter(this);
    painter.drawImage(0, 0, painter_.canvas());
}

void TableScreen::startGame(const engine::NewGame& game, const presentation::WindowGeometry& geometry) {
    // Detaches any earlier session so steps of this game stop going out.
    network_ = nullptr;
    engine_.setTable(singlePlayerTable_);
    start(game, geometry, false);
}

void TableScreen::startNetworkGame(const engine::NewGame& game, const presentation::WindowGeometry& geometry,
                                   LanSession& session) {
    // The session attaches itself to the engine and returns the sender that sendStep and sendDeal
    // forward to.
    network_ = &session.attach(engine_);
    start(game, geometry, true);
}

void TableScreen::start(const engine::NewGame& game, const presentation::WindowGeometry& geometry, bool networkTable) {
    geometry_ = geometry;
    networkTable_ = networkTable;
    setGeometry(0, 0, geometry.size.clientWidth, geometry.size.clientHeight);
    // Layout and buttons are set before startNewGame, so whatever the engine draws lands on a
    // laid-out canvas.
    prepareDeal();
    show();
    setFocus();
    engine_.startNewGame(game);
    const CounterGameKind kind = networkTable ? CounterGameKind::Network : CounterGameKind::Computer;
    // Read after startNewGame so the hint carries this game's number.
    gameCounter_->setToolTip(gameCounterHint(kind, engine_.state().GameNo, settings_.languageIndex));
    update();
}

// Runs before each game and, from pressAction, before each new deal, so background and card back
// are chosen per deal.
void TableScreen::prepareDeal() {
    if (recordsDeals()) {
        catalogue_.loadRecordingBackground();
    } else {
        catalogue_.loadBackground(settings_.gameTableDesign == 1);
    }
    // The back is picked with today's date and the system random source.
    catalogue_.chooseBackForDeal(QDate::currentDate(), random_);
    const presentation::TableLayout layout =
        presentation::LayoutTable(geometry_.size, catalogue_.cardHeight(), catalogue_.narrowShift(), networkTable_);
    const int language = settings_.languageIndex;
    // Both families come from the first two configured font names, in the faces of the current
    // language.
    painter_.layOut(layout, settings_.fontScales, presentation::fontFamily(QString::fromStdString(settings_.fontNames[0]), language),
                    presentation::fontFamily(QString::fromStdString(settings_.fontNames[1]), language));
    placeGameButtons();
    gameCounter_->setGeometry(toQRect(layout.dealCounter));
}

void TableScreen::placeGameButtons() {
    const presentation::WindowSize& window = geometry_.size;
    QFont font(presentation::fontFamily(QString::fromStdString(settings_.fontNames[0]), settings_.languageIndex));
    font.setPixelSize(std::max(1, geometry_.fonts.buttonSize));
    // Both buttons share one column in design units, 540 to 720, so 180 wide and 30 high; the
    // action button's top is 415 and the second's 455, and designRect scales these to the window.
    const std::array<std::pair<presentation::CardsButton*, int>, 2> places{{{action_, 415}, {second_, 455}}};
    for (const auto& [button, top] : places) {
        presentation::CardsButtonLook look = button->look();
        applyDesign(look, settings_.gameTableDesign == 1, presentation::ButtonColor::Red, Qt::white, settings_);
        look.grayDisabled = true;
        look.font = font;
        // Only the action button's caption is bold.
        look.font.setBold(button == action_);
        button->setLook(look);
        button->setGeometry(toQRect(window.designRect(540, top, 720, top + 30)));
        button->show();
    }
}

bool TableScreen::recordsDeals() const { return settings_.saveGamesAsGif && geometry_.gifRecordingAllowed; }

// Area 1 is the window's own drawing surface as last painted (copying it costs a fraction of
// painting the window again); area 2 whatever the screen shows where the window stands, from
// its frame's corner, in a picture of the client area's size.
QImage TableScreen::captureForRecording() const {
    QWidget* mainWindow = window();
    if (settings_.gifCaptureArea != 2) {
        QBackingStore* store = mainWindow->backingStore();
        QPaintDevice* surface = store != nullptr ? store->paintDevice() : nullptr;
        if (surface != nullptr && surface->devType() == QInternal::Image) {
            const auto* drawn = static_cast<const QImage*>(surface);
            // The backing store's image is copied directly only when it is unscaled and covers the
            // whole window; otherwise grab paints the window once more.
            if (drawn->devicePixelRatio() == 1.0 && drawn->rect().contains(mainWindow->rect())) {
                return drawn->copy(mainWindow->rect());
            }
        }
        return mainWindow->grab(mainWindow->rect()).toImage();
    }
    QImage picture(mainWindow->size(), QImage::Format_RGB32);
    // The picture stays black where nothing is grabbed, wholly so when the window has no screen.
    picture.fill(Qt::black);
    if (QScreen* screen = mainWindow->screen()) {
        const QRect frame = mainWindow->frameGeometry();
        QPainter painter(&picture);
        painter.drawPixmap(0, 0, screen->grabWindow(0, frame.x(), frame.y(), picture.width(), picture.height()));
    }
    return picture;
}

void TableScreen::startRecording() {
    // Does nothing unless the setting is on and the window geometry allows recording.
    if (!recordsDeals()) return;
    // The first frame shows the deal just drawn, not what the window painted before it.
    window()->repaint();
    recorder_.start(window()->size(), settings_.gifFrameDelay);
}

void TableScreen::saveRecording() {
    // Called both at the summing-up and when leaving the game; it returns at once when no
    // recording runs.
    if (!recorder_.running()) return;
    // The notice is painted before the save and removed after it, since saving blocks the window.
    view_.showGifNotice(true);
    const QDateTime now = QDateTime::currentDateTime();
    const engine::RecordingTime time{now.date().year(), now.date().month(), now.date().day(),
                                     now.time().hour(), now.time().minute(), now.time().second()};
    const auto saved = recorder_.save(programDir_ / "GIFGame", time);
    view_.showGifNotice(false);
    // A failed save shows an error box titled with the game's name.
    if (!saved) {
        QMessageBox::critical(this, wordText(Word::GameName, settings_.languageIndex),
                              wordText(Word::DiskWriteError, settings_.languageIndex));
    }
}

void TableScreen::leaveGame() {
    // The recording is saved before the engine leaves the table, then the session and the tick
    // stop so no step runs on a hidden screen.
    saveRecording();
    engine_.leaveTable();
    network_ = nullptr;
    tick_.stop();
    chatInput_->hide();
    chatSend_->hide();
    hide();
}

void TableScreen::renameOwnSeat(const std::string& name) {
    engine_.setSeatName(engine::LocalSeat, name);
    // Redraws the own seat's name in yellow so the new name shows at once.
    view_.drawSpeech(engine::LocalSeat, engine::Speech::SeatName, engine::SpeechColour::Yellow);
}

void TableScreen::applyTexts() {
    // A hidden screen has nothing to redraw; start sets the counter's hint again anyway.
    if (isHidden()) return;
    view_.refreshButtons();
    view_.drawDealCounter();
    view_.redrawSpeeches();
    const CounterGameKind kind = networkTable_ ? CounterGameKind::Network : CounterGameKind::Computer;
    gameCounter_->setToolTip(gameCounterHint(kind, engine_.state().GameNo, settings_.languageIndex));
}

void TableScreen::onTick() {
    // A tick that fires during a step is dropped, not queued for later.
    if (busy_) return;
    const BusyScope scope(busy_);
    engine_.tick();
}

void TableScreen::pressAction() {
    if (busy_) return;
    const BusyScope scope(busy_);
    // When the scored deal is about to move on, the table is laid out anew first, so the next deal
    // gets its new background and back.
    if (engine_.state().Phase.is(Stage::DealScored) && engine_.actionButton().enabled) prepareDeal();
    engine_.pressAction();
    update();
}

void TableScreen::pressSecond() {
    if (busy_) return;
    // After the game's result the second button hands control to gameFinished without taking the
    // busy flag.
    if (engine_.state().Phase.is(Stage::GameResultShown)) {
        hooks_.gameFinished();
        return;
    }
    const BusyScope scope(busy_);
    engine_.pressSecond();
}

// ---------------------------------------------------------------------------------------------
// The own hand and the right button

std::optional<int> TableScreen::ownCardAt(const QPoint& point) const {
    // Layout hands are indexed from 0 while seats count from 1.
    const presentation::PixelRect& area = painter_.layout().hands[engine::LocalSeat - 1];
    if (!toQRect(area).contains(point)) return std::nullopt;
    const int count = engine_.state().handCount[engine::LocalSeat];
    const std::vector<int> positions = painter_.handPositions(count);
    // cardAt works on x measured from the hand's left edge and returns a 0-based index; the result
    // is a 1-based slot, so index 0 gives slot 1.
    const auto index = presentation::cardAt(positions, catalogue_.cardWidth(), point.x() - area.left);
    if (!index) return std::nullopt;
    return static_cast<int>(*index) + 1;
}

QPoint TableScreen::ownCardCentre(int slot) const {
    const presentation::PixelRect& area = painter_.layout().hands[engine::LocalSeat - 1];
    const std::vector<int> positions = painter_.handPositions(engine_.state().handCount[engine::LocalSeat]);
    const auto index = static_cast<std::size_t>(slot - 1);
    // A card's visible width runs to the next card's left edge, the last showing its whole width:
    // with positions 0, 20, 40 and width 71, slot 3 spans 40 to 111, centre 75 past area.left.
    const int right = index + 1 < positions.size() ? positions[index + 1] : positions[index] + catalogue_.cardWidth();
    return {area.left + (positions[index] + right) / 2, area.top + area.height / 2};
}

bool TableScreen::takesRightButton(const QPoint& point) const {
    const presentation::TableLayout& layout = painter_.layout();
    return toQRect(layout.hands[engine::LocalSeat - 1]).contains(point) ||
           toQRect(layout.tableCentre).contains(point) || toQRect(layout.deck).contains(point);
}

std::optional<QRect> TableScreen::trumpCardArea() const {
    const engine::GameState& state = engine_.state();
    // Cards still in the stock: with NextStock equal to CardCount one remains; once NextStock
    // passes CardCount none does and no area is given.
    const int remaining = engine::CardCount + 1 - state.NextStock;
    if (!state.GameRunning || remaining <= 0) return std::nullopt;
    const presentation::PixelRect& deck = painter_.layout().deck;
    const presentation::PixelPoint trump =
        presentation::deckGeometry(catalogue_.window(), catalogue_.narrowShift(), remaining).trumpCard;
    return QRect(deck.left + trump.x, deck.top + trump.y, catalogue_.cardWidth(), catalogue_.cardHeight());
}

QRect TableScreen::tablePlaceArea(int seat) const {
    const presentation::TableLayout& layout = painter_.layout();
    // Seats count from 1 and centre places from 0; the area is one card in size at the seat's
    // offset inside the table centre.
    const presentation::PixelPoint place = layout.centrePlaces[static_cast<std::size_t>(seat - 1)];
    return {layout.tableCentre.left + place.x, layout.tableCentre.top + place.y, catalogue_.cardWidth(),
            catalogue_.cardHeight()};
}

// The card under the pointer that the right button names: of the own hand, the trump card
// under a stock that still holds cards, or a card lying on the table.
std::optional<engine::CardCode> TableScreen::spokenCardAt(const QPoint& point) const {
    const engine::GameState& state = engine_.state();
    // The 1-based slot indexes the hand's cards directly; the own hand is checked before the trump
    // card and the table.
    if (const auto slot = ownCardAt(point)) return state.hands[engine::LocalSeat].cards[*slot];
    if (const auto trump = trumpCardArea(); trump && trump->contains(point)) {
        return state.deck[engine::TrumpPosition].code;
    }
    for (int seat = 1; seat <= engine::SeatCount; ++seat) {
        const engine::CardCode onTable = engine::tableCard(state, seat);
        // Empty places are skipped, so a click on bare cloth names no card.
        if (onTable != engine::EmptyCard && tablePlaceArea(seat).contains(point)) return onTable;
    }
    return std::nullopt;
}

void TableScreen::mousePressEvent(QMouseEvent* event) {
    // Both buttons are ignored while a step runs: a right click only speaks the card, a left click
    // on the own hand chooses it, and any other button does nothing.
    if (busy_) return;
    const QPoint point = event->position().toPoint();
    if (event->button() == Qt::RightButton) {
        const auto card = spokenCardAt(point);
        if (card && *card != engine::EmptyCard) sound_.SayCard(*card, false, settings_.languageIndex);
        return;
    }
    if (event->button() != Qt::LeftButton) return;
    if (const auto slot = ownCardAt(point)) chooseOwnCard(*slot);
}

void TableScreen::chooseOwnCard(int slot) {
    // Callers have checked busy_ already; the salute plays only for a card that may be marked or
    // played, before the engine acts on the click.
    const BusyScope scope(busy_);
    if (engine_.mayMark(slot) || engine_.mayPlay(slot)) hooks_.salute(settings_.saluteOnCards);
    engine_.clickOwnCard(slot);
}

void TableScreen::mouseMoveEvent(QMouseEvent* event) {
    // No busy check here: the cursor follows the pointer even while a step runs.
    const auto slot = ownCardAt(event->position().toPoint());
    const bool mayAct = slot && (engine_.mayMark(*slot) || engine_.mayPlay(*slot));
    // Without the program's own cursors the system's pointing hand says the same.
    setCursor(mayAct ? cursors_.current().hand : cursors_.current().arrow);
}

void TableScreen::keyPressEvent(QKeyEvent* event) {
    // The keys 1-5 choose the cards of the own hand from the left, as the mouse does.
    const int slot = event->key() - Qt::Key_1 + 1;
    // Key_1 to Key_5 are consecutive, so Key_3 gives slot 3; other keys, and these while busy, go
    // to QWidget's handler.
    if (slot < 1 || slot > engine::HandSize || busy_) {
        QWidget::keyPressEvent(event);
        return;
    }
    // A key past the current hand size is taken but does nothing.
    if (slot <= engine_.state().handCount[engine::LocalSeat]) chooseOwnCard(slot);
}

void TableScreen::contextMenuEvent(QContextMenuEvent* event) {
    // The own hand, the table and the deck take the right button for themselves; elsewhere
    // the main window's menu opens.
    if (takesRightButton(event->pos())) {
        event->accept();
        return;
    }
    event->ignore();
}

}  // namespace torlin::app
