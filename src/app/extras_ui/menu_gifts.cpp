/*
 * Creates the two clickable presents in the menu's top corners. The constructor pairs each index
 * with its click action, hint word, balloon arrow and a picture read from the program's own
 * library. show() places them from the client width and flattens each picture over the backdrop
 * into an opaque image. The language callback gives the balloon's font and text when it opens, so
 * a language change needs no rebuild.
 */
#include "app/extras_ui/menu_gifts.h"

#include "app/word_text.h"
#include "presentation/attention/hint_balloon.h"
#include "presentation/catalogue/pictures.h"
#include "presentation/fonts/font_families.h"

#include <QMouseEvent>
#include <QPainter>

namespace torlin::app {

namespace {

// This is both the left present's distance from the left edge and the distance of both presents
// from the top.
constexpr int Margin = 5;
// The right present stands this far from the right edge.
constexpr int RightOffset = 53;
// These arrow positions are handed to attachHintBalloon as they are.
constexpr int TopLeftArrow = 0;
constexpr int TopRightArrow = 1;

// A picture that answers a click with the left button.
class GiftPicture final : public QWidget {
public:
    // The widget paints every pixel from picture_ itself, so Qt need not clear behind it. It stays
    // hidden until show() places it.
    GiftPicture(QWidget* parent, std::function<void()> clicked) : QWidget(parent), clicked_(std::move(clicked)) {
        setAttribute(Qt::WA_OpaquePaintEvent);
        setCursor(Qt::PointingHandCursor);
        hide();
    }

    void setPicture(const QImage& picture) {
        picture_ = picture;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.drawImage(0, 0, picture_);
    }
    void mouseReleaseEvent(QMouseEvent* event) override {
        // It acts only when the left button is released inside the widget, so dragging off before
        // release cancels the click.
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && clicked_) clicked_();
    }

private:
    std::function<void()> clicked_;
    QImage picture_;
};

}  // namespace

MenuGifts::MenuGifts(QWidget* screen, const presentation::ResourceLibrary& own, std::function<int()> language,
                     Actions actions) {
    // Index 0 is the adverts present and index 1 the support present; the four arrays here must
    // keep that order.
    const std::array<std::function<void()>, 2> clicks = {std::move(actions.showAdverts),
                                                         std::move(actions.showSupport)};
    const std::array<words::Word, 2> hints = {words::Word::MoreGames, words::Word::SupportUs};
    const std::array<int, 2> arrows = {TopLeftArrow, TopRightArrow};
    const std::array<const char*, 2> names = {"AdvGiftR", "AdvGiftG"};
    for (std::size_t index = 0; index < gifts_.size(); ++index) {
        // The wrapper lets an empty action be passed without a call.
        gifts_[index] = new GiftPicture(screen, [click = clicks[index]] {
            if (click) click();
        });
        // A picture missing from the library reads as null, and show() then skips that present,
        // which leaves it hidden.
        pictures_[index] = presentation::readPngPicture(own, names[index]);
        const words::Word hint = hints[index];
        presentation::attachHintBalloon(
            gifts_[index], arrows[index],
            [language] { return presentation::fontFamily(QStringLiteral("Comic Sans MS"), language()); },
            [language, hint] { return presentation::BalloonText{{}, wordText(hint, language())}; });
    }
}

void MenuGifts::show(int clientWidth, const presentation::MenuDecorations::Backdrop& backdrop) {
    // For example, a client width of 800 puts the right present's left edge at x 747, with both
    // presents' tops at y 5.
    const std::array<int, 2> lefts = {Margin, clientWidth - RightOffset};
    for (std::size_t index = 0; index < gifts_.size(); ++index) {
        // The cast holds because the constructor stores only GiftPicture objects in gifts_.
        auto* gift = static_cast<GiftPicture*>(gifts_[index]);
        if (pictures_[index].isNull()) continue;
        gift->setGeometry(QRect(QPoint(lefts[index], Margin), pictures_[index].size()));
        QImage shown = backdrop(gift->geometry());
        QPainter painter(&shown);
        painter.drawImage(0, 0, pictures_[index]);
        painter.end();
        // Dropping the alpha channel gives an opaque image that matches the widget's opaque
        // painting.
        gift->setPicture(shown.convertToFormat(QImage::Format_RGB32));
        gift->show();
    }
}

}  // namespace torlin::app
