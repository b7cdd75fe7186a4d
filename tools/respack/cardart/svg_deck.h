#pragma once

#include "respack/cardart/card_stems.h"
#include "respack/cardart/deck_styles.h"

#include <QRectF>
#include <QString>
#include <QSvgRenderer>
#include <map>
#include <memory>

class QPainter;

namespace torlin::respack::cardart {

// One SVG card deck, drawn card by card from its vector source.
class SvgDeck {
public:
    // Throws when the deck file is missing or not a deck.
    explicit SvgDeck(const SourceDeck& source);

    // Draws the card as large as fits the area, centred, in its own proportions.
    void paintCard(QPainter& painter, Rank rank, Suit suit, const QRectF& area) const;

private:
    QString elementId(Rank rank, Suit suit) const;

    std::unique_ptr<QSvgRenderer> renderer_;
    DeckLayout layout_;
};

// Decks load slowly, and several styles share one, so each is loaded once per run.
class DeckShelf {
public:
    DeckShelf();
    const SvgDeck& deck(const SourceDeck& source);

private:
    std::map<std::string, std::unique_ptr<SvgDeck>> decks_;
};

// The largest rectangle of the given width-to-height ratio that fits the area, centred.
QRectF fittedRect(double aspect, const QRectF& area);

}  // namespace torlin::respack::cardart
