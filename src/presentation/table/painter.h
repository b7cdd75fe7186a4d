#pragma once

#include "engine/card_tables.h"
#include "engine/game_state.h"
#include "engine/table_view.h"
#include "presentation/catalogue/catalogue.h"
#include "presentation/layout/fonts.h"
#include "presentation/layout/table.h"
#include "presentation/layout/table_geometry.h"
#include "presentation/resources/resource_library.h"

#include <QFont>
#include <QImage>
#include <QString>
#include <array>
#include <vector>

namespace torlin::presentation {

// One line of the table's chat: its author's player number and the fitted text.
struct TableChatLine {
    int author = 1;
    QString text;
};

// Draws the card table into the window's picture: hands, deck, table centre, speech strips,
// score boxes and the deal counter, each over the piece of background behind it.
class TablePainter {
public:
    TablePainter(const Catalogue& catalogue, const ResourceLibrary& ownResources);

    // A new deal: the table is laid out again and the canvas shows the background.
    void layOut(const TableLayout& layout, const FontScales& fontScales, const QString& decorFamily,
                const QString& serifFamily);
    QImage& canvas() { return canvas_; }
    const QImage& canvas() const { return canvas_; }
    const TableLayout& layout() const { return layout_; }

    void drawHand(int seat, const engine::HandRow& hand, int count, bool facesShown,
                  const std::array<bool, 6>& marked);
    void drawDeck(engine::CardCode trumpCard, char trumpSuit, int nextStock);
    void clearDeck();
    void drawDealCounter(const QString& roundWord, int dealNo, const QString& trumpWord, char trumpSuit);
    void drawTablePlace(int seat, engine::CardCode card);
    void clearTablePlaces();
    void drawSpeech(int seat, const QString& text, engine::SpeechColour colour);
    void drawScoreBox(int seat, const engine::ScoreBox& box);
    // The x offsets of the cards of a hand of `count` cards inside its area.
    std::vector<int> handPositions(int count) const;
    // A colour letter laid over a hand card as the overlay "X" + mark; '#' for none. Every
    // mark is cleared when the table is laid out.

    // The notice over the middle of the window; hiding it puts back what it covered.
    // A line of text in a seat's empty hand area.
    void drawHandNotice(int seat, const QString& text);
    // The chat area's frame and its lines, oldest first, each in its author's colour.
    void drawChatArea(const std::vector<TableChatLine>& lines);
    void clearChatArea();
    // Shortened from its end, at most twelve times, until it fits a chat line; "..." marks a cut.
    QString fitChatLine(const QString& text) const;
    void showWaitNotice(const QString& text);
    // The smaller notice shown while a deal recording is saved; hidden like the other.
    void showGifNotice(const QString& text);
    void hideWaitNotice();

private:
    void paintBackground(const PixelRect& rect);
    void showNotice(const WaitNoticeGeometry& geometry, const QString& text);
    void drawCardCell(QPainter& painter, int x, int y, engine::CardCode card);
    void drawCardPicture(QPainter& painter, int x, int y, const QImage& picture, bool ownSizeInSmallArt);
    void drawBack(QPainter& painter, int x, int y);
    void drawCardOutline(QPainter& painter, int x, int y, int width, int height);
    void invertMark(QPainter& painter, const std::vector<int>& positions, std::size_t index);
    QImage picture(std::string_view smallName, std::string_view largeName) const;
    QImage ownPicture(std::string_view name) const;
    QFont decorFont(int pixelHeight, bool bold) const;

    const Catalogue& catalogue_;
    const ResourceLibrary& own_;
    TableLayout layout_;
    FontScales fontScales_{100, 100, 100, 100};
    QString decorFamily_;
    QString serifFamily_;
    QImage canvas_;
    // Per seat, slots 1..36.
    PixelRect waitNotice_;
    QImage underWaitNotice_;
};

// The colour of a chat line by its author's player number 1..4.
QColor chatColour(int author);

// Suit index 0..3 (hearts, diamonds, clubs, spades) of a suit character; -1 for none.
int suitIndex(char suitChar);

}  // namespace torlin::presentation
