/*
 * Loads one SVG deck and draws single cards from it by element id, built from Rank and Suit in the
 * deck's layout order. DeckShelf caches decks by file path, and fittedRect places each card inside
 * its target area.
 */
#include "respack/cardart/svg_deck.h"

#include <QLoggingCategory>
#include <QPainter>
#include <array>
#include <stdexcept>

namespace torlin::respack::cardart {

namespace {

constexpr std::array<const char*, 9> rankIds{"6", "7", "8", "9", "10", "jack", "queen", "king", "1"};
constexpr std::array<const char*, 4> suitIds{"heart", "diamond", "club", "spade"};

}  // namespace

SvgDeck::SvgDeck(const SourceDeck& source)
    : renderer_(std::make_unique<QSvgRenderer>(QString::fromUtf8(source.file))), layout_(source.layout) {
    if (!renderer_->isValid() || !renderer_->elementExists(elementId(Rank::Ace, Suit::Spades))) {
        throw std::runtime_error(std::string("cannot read the card deck ") + source.file);
    }
}

QString SvgDeck::elementId(Rank rank, Suit suit) const {
    const QString rankId = rankIds[static_cast<int>(rank)];
    const QString suitId = suitIds[static_cast<int>(suit)];
    // The queen of clubs becomes "queen_club" for DeckLayout::Kde and "club_queen" otherwise. The
    // ace uses the id "1".
    return layout_ == DeckLayout::Kde ? rankId + '_' + suitId : suitId + '_' + rankId;
}

void SvgDeck::paintCard(QPainter& painter, Rank rank, Suit suit, const QRectF& area) const {
    const QString id = elementId(rank, suit);
    const QRectF bounds = renderer_->boundsOnElement(id);
    renderer_->render(&painter, id, fittedRect(bounds.width() / bounds.height(), area));
}

DeckShelf::DeckShelf() {
    // Some decks refer to shapes defined further down; Qt resolves them but warns about each.
    QLoggingCategory::setFilterRules("qt.svg.warning=false");
}

const SvgDeck& DeckShelf::deck(const SourceDeck& source) {
    // operator[] inserts an empty slot on first use, and that slot is then filled. A throwing
    // constructor leaves the slot empty, so a later call tries the load again.
    auto& slot = decks_[source.file];
    if (!slot) slot = std::make_unique<SvgDeck>(source);
    return *slot;
}

QRectF fittedRect(double aspect, const QRectF& area) {
    // Tries full height first. Aspect 0.7 in a 134 × 186 area gives 130.2 × 186. Aspect 0.8 would
    // need a width of 148.8, so the result becomes 134 × 167.5 instead.
    QSizeF size(area.height() * aspect, area.height());
    if (size.width() > area.width()) size = QSizeF(area.width(), area.width() / aspect);
    QRectF fitted(QPointF(), size);
    fitted.moveCenter(area.center());
    return fitted;
}

}  // namespace torlin::respack::cardart
