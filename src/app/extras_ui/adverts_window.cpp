/*
 * Lays out the adverts dialog and runs its loading cycle. The constructor places the entry bars, a
 * refresh button and Ok at fixed pixel positions that depend on the window design, then calls
 * refresh. refresh clears the bars, bumps a generation counter and asks the downloader for the
 * list; listArrived picks the entries, names the bars and asks for each entry's picture;
 * pictureArrived fills in one bar. Each callback checks that the window still exists and that its
 * generation is current, so answers after closing or from an earlier refresh are ignored, while
 * waiting_ counts the answers still owed.
 */
#include "app/extras_ui/adverts_window.h"

#include "app/word_text.h"
#include "presentation/cards_button/button.h"
#include "presentation/catalogue/pictures.h"
#include "presentation/fonts/font_families.h"

#include <QPainter>
#include <QPointer>

namespace torlin::app {

namespace {

using words::Word;

constexpr int ClientWidth = 550;
constexpr QSize BarSize(391, 81);
constexpr QSize RefreshSize(51, 51);
constexpr int RefreshMargin = 4;
constexpr QSize OkSize(100, 30);
// Entry picture and name positions are in the bar's own pixels; the name box runs from x 60 to 390
// at y 31.
constexpr QPoint EntryPictureAt(20, 16);
constexpr int NameLeft = 60;
constexpr int NameRight = 390;
constexpr int NameTop = 31;
constexpr int NamePixels = 20;
constexpr int DecorationIntervalMs = 60;

// Where a design puts the bars and "Ok": the titles of the first design are lower.
struct AdvertsLayout {
    int clientHeight;
    std::array<int, adverts::shownEntries> barTops;
    int okTop;
};

// In both designs the bars are 85 pixels apart and 81 high, leaving 4 pixels between them; the
// Pictured design starts them 20 pixels higher.
AdvertsLayout layoutFor(WindowDesignKind kind) {
    if (kind == WindowDesignKind::Pictured) return {455, {70, 155, 240, 325}, 420};
    return {470, {90, 175, 260, 345}, 440};
}

}  // namespace

AdvertBar::AdvertBar(QWidget* parent, QImage normal, QImage lit)
    : QAbstractButton(parent), normal_(std::move(normal)), lit_(std::move(lit)) {
    setCursor(Qt::PointingHandCursor);
}

void AdvertBar::setEntry(const QImage& picture, const QString& name, const QFont& font) {
    entryPicture_ = picture;
    name_ = name;
    font_ = font;
    // Repaints at once so a bar shows its new entry without waiting for another event.
    update();
}

void AdvertBar::enterEvent(QEnterEvent* event) {
    QAbstractButton::enterEvent(event);
    // Paint picks the lit picture from underMouse, so entering and leaving must repaint.
    update();
}

void AdvertBar::leaveEvent(QEvent* event) {
    QAbstractButton::leaveEvent(event);
    update();
}

void AdvertBar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // A bar without a lit picture keeps its normal one under the mouse.
    painter.drawImage(0, 0, underMouse() && !lit_.isNull() ? lit_ : normal_);
    // While pressed, the entry picture and name move one pixel right and down.
    const int shift = isDown() ? 1 : 0;
    if (!entryPicture_.isNull()) painter.drawImage(EntryPictureAt + QPoint(shift, shift), entryPicture_);
    if (name_.isEmpty()) return;
    painter.setFont(font_);
    painter.setPen(Qt::red);
    // The name box is 330 pixels wide and one line of the font high, with the name centred in it.
    painter.drawText(QRect(NameLeft + shift, NameTop + shift, NameRight - NameLeft, QFontMetrics(font_).height()),
                     Qt::AlignHCenter | Qt::AlignTop, name_);
}

AdvertsWindow::AdvertsWindow(QWidget* parent, const RecordsUiContext& context, AdvertsSetup setup)
    : QDialog(parent), context_(context), setup_(std::move(setup)) {
    setWindowTitle(wordText(Word::Advertising, context.language));
    setModal(true);
    nameFont_ = QFont(presentation::fontFamily(setup_.font1, context.language));
    nameFont_.setPixelSize(NamePixels);
    nameFont_.setBold(true);

    const WindowDesignKind kind = windowDesignKind(context);
    const AdvertsLayout layout = layoutFor(kind);
    setFixedSize(ClientWidth, layout.clientHeight);
    title_ = makeWindowDesignTitle(*this, context,
                                   {.picture = "OurGames",
                                    .ribbonPicture = "GFormAdv",
                                    .ribbon = "GLenta280x090",
                                    .plateWidth = 280,
                                    .text = wordText(Word::OurGames, context.language).toUpper(),
                                    .decoration = "GIcon48Adv",
                                    .decorationIntervalMs = DecorationIntervalMs});
    // The Purple title spans the whole width; any other is centred, e.g. a 300-pixel title at x =
    // (550 - 300) / 2 = 125.
    if (kind == WindowDesignKind::Purple) {
        title_->setGeometry(0, 0, ClientWidth, title_->height());
    } else {
        title_->move((ClientWidth - title_->width()) / 2, 0);
    }

    const auto own = [&context](std::string_view name) { return presentation::readPngPicture(*context.own, name); };
    const QImage barPicture = own("AdvBar1");
    const QImage litBar = own("AdvBar2");
    for (std::size_t index = 0; index < bars_.size(); ++index) {
        bars_[index] = new AdvertBar(this, barPicture, litBar);
        // Each bar is centred: x = (550 - 391) / 2 = 79 by integer division.
        bars_[index]->setGeometry(QRect(QPoint((ClientWidth - BarSize.width()) / 2, layout.barTops[index]), BarSize));
        // The index is captured by value, so each bar opens its own entry after the click sound.
        connect(bars_[index], &QAbstractButton::clicked, this, [this, index] {
            if (context_.salute) context_.salute();
            openEntry(index);
        });
    }
    const QImage refreshPicture = own("AdvButR");
    // The same picture serves both states, so the refresh button does not change under the mouse.
    refreshButton_ = new AdvertBar(this, refreshPicture, refreshPicture);
    // Top right corner: x = 550 - 51 - 4 = 495, y = 4.
    refreshButton_->setGeometry(
        QRect(QPoint(ClientWidth - RefreshSize.width() - RefreshMargin, RefreshMargin), RefreshSize));
    connect(refreshButton_, &QAbstractButton::clicked, this, [this] {
        if (context_.salute) context_.salute();
        refresh();
    });
    // Raised above the title, which in the Purple design covers the whole top of the window.
    refreshButton_->raise();

    auto* ok = presentation::makeDialogButton(this, *context.own, wordText(Word::Ok, context.language), context.salute);
    applyWindowDesignButton(*ok, kind, context.newButtons);
    ok->setGeometry(QRect(QPoint((ClientWidth - OkSize.width()) / 2, layout.okTop), OkSize));
    connect(ok, &QAbstractButton::clicked, this, &QDialog::accept);
    ok->setFocus();
    // The first load starts as soon as the window is built.
    refresh();
}

void AdvertsWindow::refresh() {
    // The new generation makes every callback of an earlier load drop its answer.
    ++generation_;
    loaded_ = false;
    for (AdvertBar* bar : bars_) bar->setEntry({}, {}, nameFont_);
    // One answer is owed: the list.
    waiting_ = 1;
    const int generation = generation_;
    // Without a downloader the list counts as failed at once, so the bars show "No Connect".
    if (setup_.web == nullptr) {
        listArrived(std::nullopt);
        return;
    }
    // The QPointer turns null when the window is destroyed, so a late answer touches nothing.
    const QPointer<AdvertsWindow> window(this);
    setup_.web->fetchPage(setup_.listUrl, [window, generation](std::optional<std::string> list) {
        if (window && generation == window->generation_) window->listArrived(list);
    });
}

void AdvertsWindow::listArrived(const std::optional<std::string>& list) {
    waiting_ = 0;
    // A missing list, or one from which no entries can be chosen, leads to "No Connect".
    const auto chosen = list ? adverts::chooseAdverts(*list, setup_.uniform) : std::nullopt;
    if (!chosen) {
        showNoConnect();
        return;
    }
    entries_ = *chosen;
    loaded_ = true;
    const int generation = generation_;
    for (std::size_t index = 0; index < entries_.size(); ++index) {
        bars_[index]->setEntry({}, QString::fromStdString(entries_[index].name), nameFont_);
        // An entry without a picture address gets no request; its bar shows the name alone.
        if (entries_[index].picture.empty()) continue;
        ++waiting_;
        const QPointer<AdvertsWindow> window(this);
        // setup_.web is non-null here: without it the list was nullopt and the function returned
        // above.
        setup_.web->fetchPage(entries_[index].picture, [window, generation, index](std::optional<std::string> bytes) {
            if (window && generation == window->generation_) window->pictureArrived(index, bytes);
        });
    }
}

void AdvertsWindow::pictureArrived(std::size_t index, const std::optional<std::string>& bytes) {
    --waiting_;
    // A picture that cannot be fetched or read leaves its bar without one.
    QImage picture;
    // Decoded as PNG; failed data leaves a null picture, which paint skips.
    if (bytes) picture.loadFromData(reinterpret_cast<const uchar*>(bytes->data()), static_cast<int>(bytes->size()), "PNG");
    // Keeps the name already shown on the bar.
    bars_[index]->setEntry(picture, bars_[index]->name(), nameFont_);
}

void AdvertsWindow::showNoConnect() {
    // Clearing loaded_ makes clicks on the bars open nothing.
    loaded_ = false;
    for (AdvertBar* bar : bars_) bar->setEntry({}, wordText(Word::NoConnect, context_.language), nameFont_);
}

void AdvertsWindow::openEntry(std::size_t index) {
    if (!loaded_ || !setup_.openLink) return;
    setup_.openLink(QUrl(QString::fromStdString(entries_[index].link)));
}

void showAdvertsWindow(QWidget* parent, const RecordsUiContext& context, AdvertsSetup setup) {
    // The window lives on the stack and is destroyed when exec returns, which nulls the QPointers
    // in pending callbacks.
    AdvertsWindow window(parent, context, std::move(setup));
    window.exec();
}

}  // namespace torlin::app
