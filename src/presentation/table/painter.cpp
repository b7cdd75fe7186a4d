/*
 * Draws the card table onto one off-screen ARGB canvas that layOut creates, so layOut must run
 * before any other drawing call. Each area method first repaints its own rectangle's background
 * and then draws into it, usually after translating the painter to the area's top-left corner, so
 * every area can be redrawn on its own. Pictures come either from the program's own resource
 * library or from the catalogue, and most have a small and a large variant chosen by window size.
 * A wait notice saves the canvas pixels under it, and hideWaitNotice puts them back.
 */
#include "presentation/table/painter.h"

#include "presentation/catalogue/large_face.h"
#include "presentation/catalogue/pictures.h"
#include "presentation/catalogue/resample_image.h"
#include "presentation/layout/card_sizes.h"
#include "presentation/layout/table_geometry.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <QRegularExpression>
#include <array>
#include <string>

namespace torlin::presentation {

namespace {

// Pixels kept free on each side of the counter's text; drawDealCounter subtracts twice this from
// the frame width before fitting the words.
constexpr int DealCounterMargin = 4;

// The counter's words differ in length between languages; a long one is set smaller so that
// it stays inside the frame.
QFont fittedToWidth(QFont font, const QString& text, int width) {
    // Shrinks the pixel size one step at a time while the text is too wide, stopping at 8, so very
    // long text can still overflow. For example, at 14 px a word 130 px wide in a 100 px room is
    // tried at 13, 12 and so on until it fits or reaches 8.
    int size = font.pixelSize();
    while (size > 8 && QFontMetrics(font).horizontalAdvance(text) > width) font.setPixelSize(--size);
    return font;
}

QRect toQRect(const PixelRect& rect) { return {rect.left, rect.top, rect.width, rect.height}; }

// Maps a speech colour to its picture stem; drawSpeech adds "B" for the large window. A value
// outside the switch falls back to the blue picture.
const char* speechPictureName(engine::SpeechColour colour) {
    switch (colour) {
        case engine::SpeechColour::Blue: return "SPBlue";
        case engine::SpeechColour::Green: return "SPGreen";
        case engine::SpeechColour::Red: return "SPRed";
        case engine::SpeechColour::Yellow: return "SPYellow";
        case engine::SpeechColour::Violet: return "SPFiolet";
    }
    return "SPBlue";
}

// Positive values get a leading plus, while zero and negatives print as they are: 5 gives "+5", 0
// gives "0", -3 gives "-3".
QString signedNumber(int value) { return value > 0 ? QStringLiteral("+%1").arg(value) : QString::number(value); }

bool writesNumber(int value) {
    // The erase and keep sentinels only control clearing, so neither is ever written out as text.
    return value != engine::ScoreBox::EraseNumber && value != engine::ScoreBox::KeepNumber;
}

// Used as the mark letter of an unmarked slot; drawCardCell returns at once for the overlay code
// built from it, so an unmarked slot gets no tint.
constexpr char NoMark = '#';
constexpr char OverlayPrefix = 'X';
// Shown as four corner dots in small art and as nothing in large art.
constexpr engine::CardCode NoCardShown{'N', 'o'};

// "Fr", "KY" and "KN": pictures drawn in a card's place at their own size in small art.
const char* markPictureStem(engine::CardCode code) {
    if (code == engine::CardCode{'F', 'r'}) return "GCard0";
    if (code == engine::CardCode{'K', 'Y'}) return "GKnockY";
    if (code == engine::CardCode{'K', 'N'}) return "GKnockN";
    return nullptr;
}

// "X" + colour letter: a tint stretched over the card.
const char* overlayPictureStem(engine::CardCode code) {
    // Only codes whose rank is the overlay prefix are tints; an unknown colour letter returns null
    // and falls through to the later checks in drawCardCell.
    if (code.rank != OverlayPrefix) return nullptr;
    switch (code.suit) {
        case 'b': return "GCardBlack";
        case 'r': return "GCardRed";
        case 'n': return "GCardNavy";
        case 'g': return "GCardGreen";
        case 'y': return "GCardYellow";
        case 'v': return "GCardViolet";
        case 'a': return "GCardAqua";
        case 'o': return "GCardOrang";
        default: return nullptr;
    }
}

}  // namespace

// Index of the letter in engine::SuitOrder, or -1 when it is absent; the deck and counter skip the
// trump symbol on -1.
int suitIndex(char suitChar) {
    for (std::size_t index = 0; index < engine::SuitOrder.size(); ++index) {
        if (engine::SuitOrder[index] == suitChar) return static_cast<int>(index);
    }
    return -1;
}

// Both arguments are kept as references, so the catalogue and the resource library must outlive
// the painter.
TablePainter::TablePainter(const Catalogue& catalogue, const ResourceLibrary& ownResources)
    : catalogue_(catalogue), own_(ownResources) {}

void TablePainter::layOut(const TableLayout& layout, const FontScales& fontScales, const QString& decorFamily,
                          const QString& serifFamily) {
    layout_ = layout;
    // A fresh canvas makes any saved notice patch stale, so it is dropped here; hideWaitNotice
    // then does nothing until a new notice is shown.
    underWaitNotice_ = QImage();
    fontScales_ = fontScales;
    decorFamily_ = decorFamily;
    serifFamily_ = serifFamily;
    const WindowSize& window = catalogue_.window();
    canvas_ = QImage(window.clientWidth, window.clientHeight, QImage::Format_ARGB32_Premultiplied);
    // The green fill stays visible wherever the catalogue has no background picture, and
    // paintBackground uses the same colour in that case.
    canvas_.fill(QColor(0, 128, 0));
    QPainter painter(&canvas_);
    if (!catalogue_.background().isNull()) painter.drawTiledPixmap(canvas_.rect(), QPixmap::fromImage(catalogue_.background()));
}

QImage TablePainter::ownPicture(std::string_view name) const { return readPngPicture(own_, name); }

QImage TablePainter::picture(std::string_view smallName, std::string_view largeName) const {
    return ownPicture(catalogue_.window().isSmall() ? smallName : largeName);
}

// The height is clamped to at least 1, so a zero or negative geometry value still gives a usable
// pixel size.
QFont TablePainter::decorFont(int pixelHeight, bool bold) const {
    QFont font(decorFamily_);
    font.setPixelSize(std::max(1, pixelHeight));
    font.setBold(bold);
    return font;
}

void TablePainter::paintBackground(const PixelRect& rect) {
    QPainter painter(&canvas_);
    const QRect target = toQRect(rect);
    const QImage& background = catalogue_.background();
    if (background.isNull()) {
        painter.fillRect(target, QColor(0, 128, 0));
        return;
    }
    // Tiling starts from the canvas origin and is clipped to the target rather than starting at
    // the target, so a repainted patch lines up with the tiles around it.
    painter.setClipRect(target);
    painter.drawTiledPixmap(canvas_.rect(), QPixmap::fromImage(background));
}

void TablePainter::drawCardOutline(QPainter& painter, int x, int y, int width, int height) {
    // Corner pixels stay untouched, which rounds the corners.
    painter.setPen(Qt::black);
    // Each edge stops two pixels short of both corners.
    painter.drawLine(x + 2, y, x + width - 3, y);
    painter.drawLine(x + 2, y + height - 1, x + width - 3, y + height - 1);
    painter.drawLine(x, y + 2, x, y + height - 3);
    painter.drawLine(x + width - 1, y + 2, x + width - 1, y + height - 3);
}

void TablePainter::drawCardCell(QPainter& painter, int x, int y, engine::CardCode card) {
    // The checks run in order: empty slots and the no-mark overlay draw nothing, then face
    // pictures, marks, overlays and finally the "No" code. In small art the outline comes first
    // and pictures sit one pixel inside it.
    if (card == engine::EmptyCard || card == engine::CardCode{OverlayPrefix, NoMark}) return;
    const CardCell cell = catalogue_.cardCell();
    if (!cell.isLargeArt()) drawCardOutline(painter, x, y, cell.width, cell.height);
    if (const QImage* face = catalogue_.facePicture(card)) {
        if (cell.isLargeArt()) {
            painter.drawImage(x, y, largeFaceForCell(*face, QSize(cell.width, cell.height), catalogue_.window().scale));
        } else {
            painter.drawImage(x + 1, y + 1, *face);
        }
        return;
    }
    // Marks and overlays are read each time: they are rare and small.
    if (const char* stem = markPictureStem(card)) {
        // Mark and overlay names are the stem plus "Sm" for small windows or "Bg" for large ones,
        // such as "GKnockYSm" and "GKnockYBg".
        drawCardPicture(painter, x, y, picture(std::string(stem) + "Sm", std::string(stem) + "Bg"), true);
        return;
    }
    if (const char* stem = overlayPictureStem(card)) {
        drawCardPicture(painter, x, y, picture(std::string(stem) + "Sm", std::string(stem) + "Bg"), false);
        return;
    }
    if (card == NoCardShown && !cell.isLargeArt()) {
        painter.save();
        painter.setPen(Qt::black);
        const int right = x + cell.width - 2;
        const int bottom = y + cell.height - 2;
        // The dots sit one pixel inside each corner of the outline that was just drawn.
        const std::array<QPoint, 4> corners{QPoint(x + 1, y + 1), QPoint(right, y + 1), QPoint(x + 1, bottom),
                                            QPoint(right, bottom)};
        painter.drawPoints(corners.data(), static_cast<int>(corners.size()));
        painter.restore();
    }
}

// Large art stretches every picture over the cell; small art keeps marks at their own size
// and fits overlays inside the outline.
void TablePainter::drawCardPicture(QPainter& painter, int x, int y, const QImage& shown, bool ownSizeInSmallArt) {
    if (shown.isNull()) return;
    const CardCell cell = catalogue_.cardCell();
    // A null picture from a missing resource draws nothing, leaving only the outline in small art.
    if (cell.isLargeArt()) {
        painter.drawImage(x, y, resampledPicture(shown, cell.width, cell.height));
    } else if (ownSizeInSmallArt) {
        painter.drawImage(x + 1, y + 1, shown);
    } else {
        painter.drawImage(x + 1, y + 1, resampledPicture(shown, cell.width - 2, cell.height - 2));
    }
}

// Uses the catalogue's current back index in its unturned form; the deck uses the turned form for
// its stock.
void TablePainter::drawBack(QPainter& painter, int x, int y) {
    const CardCell cell = catalogue_.cardCell();
    const QImage& back = catalogue_.backPicture(catalogue_.backIndex(), false);
    if (!cell.isLargeArt()) {
        drawCardOutline(painter, x, y, cell.width, cell.height);
        painter.drawImage(x + 1, y + 1, back);
        return;
    }
    painter.drawImage(x, y, largeFaceForCell(back, QSize(cell.width, cell.height), catalogue_.window().scale));
}

std::vector<int> TablePainter::handPositions(int count) const {
    // Always measures against the fourth hand area, which is the one invertMark also uses.
    return handCardPositions(layout_.hands[3].width, catalogue_.cardWidth(), count);
}

// XOR with white flips every pixel in the path, so applying the same mark twice restores the card.
// The part inside extent.excluded is subtracted from the path and stays as it was.
void TablePainter::invertMark(QPainter& painter, const std::vector<int>& positions, std::size_t index) {
    const MarkExtent extent = toggleMarkExtent(positions, index, catalogue_.cardCell(), layout_.hands[3].width,
                                               catalogue_.window());
    QPainterPath path;
    if (extent.cornerSize > 0) {
        path.addRoundedRect(toQRect(extent.area), extent.cornerSize, extent.cornerSize);
    } else {
        path.addRect(toQRect(extent.area));
    }
    if (extent.excluded) {
        QPainterPath next;
        next.addRoundedRect(toQRect(*extent.excluded), extent.cornerSize, extent.cornerSize);
        path = path.subtracted(next);
    }
    painter.save();
    painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    painter.fillPath(path, Qt::white);
    painter.restore();
}

void TablePainter::drawHand(int seat, const engine::HandRow& hand, int count, bool facesShown,
                            const std::array<bool, 6>& marked) {
    // Slots in hand.cards, hand.marks and marked are numbered from 1, while positions is indexed
    // from 0. Because marked holds six flags, count can be at most 5 for the local seat.
    const PixelRect& area = layout_.hands[static_cast<std::size_t>(seat - 1)];
    paintBackground(area);
    const std::vector<int> positions = handCardPositions(area.width, catalogue_.cardWidth(), count);
    QPainter painter(&canvas_);
    painter.translate(area.left, area.top);
    for (int slot = 1; slot <= count; ++slot) {
        const int x = positions[static_cast<std::size_t>(slot - 1)];
        // With faces shown, an empty card draws nothing; hidden hands draw a back only for
        // occupied slots.
        if (facesShown) {
            drawCardCell(painter, x, 0, hand.cards[slot]);
            // A slot's mark is the letter of its colour; 0 is no mark.
            const char mark = hand.marks[slot] == 0 ? NoMark : static_cast<char>(hand.marks[slot]);
            drawCardCell(painter, x, 0, {OverlayPrefix, mark});
        } else if (hand.cards[slot] != engine::EmptyCard) {
            drawBack(painter, x, 0);
        }
    }
    // Marks are inverted only for the local seat, and only after every card is drawn, so the XOR
    // applies to the final pixels.
    if (seat != engine::LocalSeat) return;
    for (int slot = 1; slot <= count; ++slot) {
        if (marked[static_cast<std::size_t>(slot)]) invertMark(painter, positions, static_cast<std::size_t>(slot - 1));
    }
}

void TablePainter::clearDeck() { paintBackground(layout_.deck); }

void TablePainter::drawDeck(engine::CardCode trumpCard, char trumpSuit, int nextStock) {
    paintBackground(layout_.deck);
    const WindowSize& window = catalogue_.window();
    // With nextStock numbered from 1, remaining counts the cards still in the stock: nextStock
    // equal to CardCount + 1 leaves 0, and CardCount - 2 leaves 3.
    const int remaining = engine::CardCount + 1 - nextStock;
    const DeckGeometry geometry = deckGeometry(window, catalogue_.narrowShift(), remaining);
    QPainter painter(&canvas_);
    painter.translate(layout_.deck.left, layout_.deck.top);
    if (remaining > 0) {
        painter.drawImage(toQRect(geometry.smallIcon), picture("GKolodaSmall", "GKolodaSmallB"));
        drawCardCell(painter, geometry.trumpCard.x, geometry.trumpCard.y, trumpCard);
        const QImage& turned = catalogue_.backPicture(catalogue_.backIndex(), true);
        for (const PixelPoint& back : geometry.stockBacks) {
            if (catalogue_.cardCell().isLargeArt()) {
                // Stock backs lie turned, so the cell's width and height are swapped, both in
                // large art and in the small outline.
                painter.drawImage(QRect(back.x, back.y, catalogue_.cardHeight(), catalogue_.cardWidth()), turned);
            } else {
                drawCardOutline(painter, back.x, back.y, SmallCellHeight, SmallCellWidth);
                painter.drawImage(back.x + 1, back.y + 1, turned);
            }
        }
        const QFont font = decorFont(20, true);
        painter.setFont(font);
        painter.setPen(Qt::blue);
        const int top = deckCounterTop(window, QFontMetrics(font).height());
        painter.drawText(QRect(geometry.counterLeft, top, geometry.counterRight - geometry.counterLeft,
                               QFontMetrics(font).height()),
                         Qt::AlignHCenter | Qt::AlignTop, QString::number(remaining));
        return;
    }
    // Once the stock is empty, the large icon and the trump suit's symbol take the place of the
    // trump card.
    painter.drawImage(toQRect(geometry.largeIcon), picture("GKolodaLarge", "GKolodaLargeB"));
    const int index = suitIndex(trumpSuit);
    if (index < 0) return;
    const QImage& symbol = window.isSmall() ? catalogue_.smallSuitSymbol(index) : catalogue_.largeSuitSymbol(index);
    painter.drawImage(toQRect(geometry.trumpSymbol), symbol);
}

void TablePainter::drawDealCounter(const QString& roundWord, int dealNo, const QString& trumpWord, char trumpSuit) {
    const PixelRect& area = layout_.dealCounter;
    paintBackground(area);
    // The geometry gives the font height and the vertical places of the two lines and the symbol;
    // the frame picture is stretched over the whole area.
    const DealCounterGeometry geometry =
        dealCounterGeometry(catalogue_.window(), catalogue_.cardCell(), area.width, fontScales_);
    QPainter painter(&canvas_);
    painter.translate(area.left, area.top);
    painter.drawImage(QRect(0, 0, area.width, area.height), picture("RamkaABSm", "RamkaABBg"));
    const QFont font = decorFont(geometry.fontHeight, false);
    const int lineHeight = QFontMetrics(font).height();
    const int room = area.width - 2 * DealCounterMargin;
    const QString round = roundWord + QLatin1Char(' ') + QString::number(dealNo);
    painter.setFont(fittedToWidth(font, round, room));
    painter.setPen(Qt::blue);
    painter.drawText(QRect(0, geometry.roundTop, area.width, lineHeight), Qt::AlignHCenter | Qt::AlignTop, round);
    const int index = suitIndex(trumpSuit);
    if (index < 0) return;
    painter.setFont(fittedToWidth(font, trumpWord, room));
    // The trump word is drawn in the same green as the table fill, and only when the trump suit is
    // known.
    painter.setPen(QColor(0, 128, 0));
    painter.drawText(QRect(0, geometry.trumpTop, area.width, lineHeight), Qt::AlignHCenter | Qt::AlignTop, trumpWord);
    const QImage& symbol = catalogue_.cardCell().isLargeArt() ? catalogue_.largeSuitSymbol(index)
                                                              : catalogue_.smallSuitSymbol(index);
    painter.drawImage(toQRect(geometry.trumpSymbol), symbol);
}

QColor chatColour(int author) {
    // Authors are clamped to 1..4, so 0 gets the first colour and 7 gets the last.
    static const std::array<QColor, 4> colours{QColor(128, 0, 0), QColor(0, 0, 128), QColor(0, 128, 0),
                                               QColor(128, 128, 0)};
    return colours[static_cast<std::size_t>(std::clamp(author, 1, 4) - 1)];
}

QString TablePainter::fitChatLine(const QString& text) const {
    const WindowSize& window = catalogue_.window();
    QFont font(serifFamily_);
    font.setPixelSize(chatFontHeight(window));
    const QFontMetrics metrics(font);
    QString fitted = text;
    int cuts = 0;
    // Chops at most 12 characters and then appends "...", so a line more than 12 characters too
    // long, or one the ellipsis pushes over, can still be wider than S(85). For example, three
    // chops give the text minus three characters plus "...".
    while (cuts < 12 && !fitted.isEmpty() && metrics.horizontalAdvance(fitted) > window.S(85)) {
        fitted.chop(1);
        ++cuts;
    }
    return cuts > 0 ? fitted + QStringLiteral("...") : fitted;
}

void TablePainter::drawChatArea(const std::vector<TableChatLine>& lines) {
    const PixelRect& area = layout_.chatArea;
    paintBackground(area);
    QPainter painter(&canvas_);
    painter.translate(area.left, area.top);
    painter.drawImage(QRect(0, 0, area.width, area.height), picture("RamkaERSm", "RamkaERBg"));
    const WindowSize& window = catalogue_.window();
    QFont font(serifFamily_);
    font.setPixelSize(chatFontHeight(window));
    painter.setFont(font);
    // Lines beyond ChatLineCount are ignored. drawText with a point takes a baseline, which is why
    // the ascent is added to the line's top.
    for (std::size_t index = 0; index < lines.size() && index < ChatLineCount; ++index) {
        const PixelPoint at = chatLinePosition(window, static_cast<int>(index) + 1);
        painter.setPen(chatColour(lines[index].author));
        painter.drawText(QPoint(at.x, at.y + QFontMetrics(font).ascent()), lines[index].text);
    }
}

void TablePainter::drawHandNotice(int seat, const QString& text) {
    const PixelRect& area = layout_.hands[static_cast<std::size_t>(seat - 1)];
    paintBackground(area);
    QPainter painter(&canvas_);
    // Unlike drawHand, the painter is not translated, because the area's rectangle is already in
    // canvas coordinates.
    painter.setFont(decorFont(chatFontHeight(catalogue_.window()), true));
    painter.setPen(Qt::yellow);
    painter.drawText(toQRect(area), Qt::AlignCenter | Qt::TextWordWrap, text);
}

void TablePainter::clearChatArea() { paintBackground(layout_.chatArea); }

void TablePainter::drawTablePlace(int seat, engine::CardCode card) {
    // The place is not cleared first; clearTablePlaces repaints the whole centre, since an empty
    // card draws nothing here.
    const PixelPoint place = layout_.centrePlaces[static_cast<std::size_t>(seat - 1)];
    QPainter painter(&canvas_);
    painter.translate(layout_.tableCentre.left, layout_.tableCentre.top);
    drawCardCell(painter, place.x, place.y, card);
}

void TablePainter::clearTablePlaces() { paintBackground(layout_.tableCentre); }

void TablePainter::drawSpeech(int seat, const QString& text, engine::SpeechColour colour) {
    const PixelRect& strip = layout_.speechStrips[static_cast<std::size_t>(seat - 1)];
    paintBackground(strip);
    // Trailing whitespace is removed, and text that is only whitespace leaves just the strip's
    // background.
    const QString trimmed = QString(text).remove(QRegularExpression(QStringLiteral("\\s+$")));
    if (trimmed.isEmpty()) return;
    const WindowSize& window = catalogue_.window();
    const std::string name = std::string(speechPictureName(colour)) + (window.isSmall() ? "" : "B");
    QPainter painter(&canvas_);
    painter.drawImage(toQRect(strip), ownPicture(name));
    QFont font(serifFamily_);
    font.setBold(true);
    // speechFontHeight tries heights through this callback, which measures the trimmed text at
    // each trial size; the font is then set again to the chosen height.
    const int height = speechFontHeight(window, fontScales_, [&](int fontHeight) {
        font.setPixelSize(std::max(1, fontHeight));
        return QFontMetrics(font).horizontalAdvance(trimmed);
    });
    font.setPixelSize(std::max(1, height));
    painter.setFont(font);
    painter.setPen(Qt::white);
    const int width = speechTextWidth(window);
    // The text box is three widths wide and centred on the strip. With a strip 200 wide and a
    // width of 100, its left edge is strip.left - 50 and its centre is strip.left + 100, the
    // strip's centre.
    painter.drawText(QRect(strip.left + (strip.width - width) / 2 - width, strip.top, 3 * width, strip.height),
                     Qt::AlignCenter, trimmed);
}

void TablePainter::drawScoreBox(int seat, const engine::ScoreBox& box) {
    const PixelRect& area = layout_.scoreBoxes[static_cast<std::size_t>(seat - 1)];
    const WindowSize& window = catalogue_.window();
    const ScoreBoxGeometry geometry = scoreBoxGeometry(window, seat, fontScales_);
    // The board is stretched to the area. Erasing copies the same rectangle back from the board,
    // so a field returns to the plate's own pixels rather than the table background.
    QImage board = picture("TabloSm", "TabloBg");
    if (!board.isNull()) board = board.scaled(area.width, area.height);
    QPainter painter(&canvas_);
    painter.translate(area.left, area.top);
    const auto erase = [&](ScoreBoxField field) {
        const QRect piece = toQRect(geometry.cutOut(field));
        painter.drawImage(piece.topLeft(), board, piece);
    };
    if (box.repaintFrame) painter.drawImage(0, 0, board);
    if (box.pointer == engine::ScoreBox::ShowPointer) {
        painter.drawImage(toQRect(geometry.pointer), ownPicture(geometry.pointerUp ? "Hand_Up" : "Hand_Right"));
    } else if (box.pointer == engine::ScoreBox::ErasePointer) {
        erase(ScoreBoxField::Pointer);
    }
    // KeepStar leaves the star untouched; every other value clears its place first, and EraseStar
    // stops there.
    if (box.star != engine::ScoreBox::KeepStar) {
        erase(ScoreBoxField::Star);
        if (box.star != engine::ScoreBox::EraseStar) {
            const bool red = box.star == engine::ScoreBox::RedStar;
            // The star size follows the window scale, not isSmall, so a scale below 2 takes the
            // "Sm" picture.
            const bool large = window.scale >= 2;
            const std::string name = std::string(red ? "ZvezdaR" : "ZvezdaY") + (large ? "" : "Sm");
            painter.drawImage(toQRect(geometry.star), ownPicture(name));
        }
    }
    // EraseNumber clears the field and writes nothing, since writesNumber rejects both sentinels.
    if (box.upper != engine::ScoreBox::KeepNumber) erase(ScoreBoxField::UpperNumber);
    if (writesNumber(box.upper)) {
        painter.setFont(decorFont(geometry.upperNumberFontHeight, false));
        painter.setPen(box.gameOverHighlight ? Qt::red : Qt::magenta);
        painter.drawText(QRect(geometry.upperNumberLeft, geometry.upperNumberTop,
                               geometry.upperNumberRight - geometry.upperNumberLeft, area.height),
                         Qt::AlignHCenter | Qt::AlignTop, signedNumber(box.upper));
    }
    // The extra star is drawn over whatever is there and is never erased here, so only a frame
    // repaint or a cleared field removes it.
    if (box.extraStar) painter.drawImage(geometry.extraStar.x, geometry.extraStar.y, ownPicture("ZvezdaXSm"));
    if (box.lower != engine::ScoreBox::KeepNumber) erase(ScoreBoxField::LowerNumber);
    if (writesNumber(box.lower)) {
        painter.setFont(decorFont(geometry.lowerNumberFontHeight, false));
        painter.setPen(Qt::blue);
        painter.drawText(QRect(geometry.lowerNumberLeft, geometry.lowerNumberTop,
                               geometry.lowerNumberRight - geometry.lowerNumberLeft, area.height),
                         Qt::AlignHCenter | Qt::AlignTop, QString::number(box.lower));
    }
}

void TablePainter::showWaitNotice(const QString& text) {
    showNotice(waitNoticeGeometry(catalogue_.window(), fontScales_), text);
}

void TablePainter::showGifNotice(const QString& text) {
    showNotice(gifNoticeGeometry(catalogue_.window(), fontScales_), text);
}

void TablePainter::showNotice(const WaitNoticeGeometry& geometry, const QString& text) {
    // Any earlier notice is restored first; otherwise the patch saved next would contain the old
    // notice and bring it back on hide.
    hideWaitNotice();
    waitNotice_ = geometry.area;
    // The patch is saved before the background and bar are drawn, so it holds what the table
    // showed there.
    underWaitNotice_ = canvas_.copy(toQRect(waitNotice_));
    paintBackground(waitNotice_);
    QPainter painter(&canvas_);
    painter.translate(waitNotice_.left, waitNotice_.top);
    painter.drawImage(QRect(0, 0, waitNotice_.width, waitNotice_.height), ownPicture("AdvBar3"));
    const QFont font = decorFont(geometry.fontHeight, false);
    painter.setFont(font);
    painter.setPen(Qt::red);
    painter.drawText(QRect(0, geometry.textTop, waitNotice_.width, QFontMetrics(font).height()),
                     Qt::AlignHCenter | Qt::AlignTop, text);
}

void TablePainter::hideWaitNotice() {
    if (underWaitNotice_.isNull()) return;
    QPainter painter(&canvas_);
    // Source mode copies the saved pixels, alpha included, over the notice instead of blending
    // them onto it.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(waitNotice_.left, waitNotice_.top, underWaitNotice_);
    underWaitNotice_ = QImage();
}

}  // namespace torlin::presentation
