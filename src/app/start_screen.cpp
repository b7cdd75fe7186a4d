/*
 * Renders the 760 x 500 start screen as one picture per animation tick. It shows two grey raised
 * frames, three coloured lines of text, the logo twice, the game name in cycling colours, and four
 * card suits running round a rectangle. frame draws everything from scratch on each call, so the
 * picture depends only on the tick and the constructor's values. As the tick advances, the name's
 * colours shift every ten ticks and each suit moves one pixel per tick.
 */
#include "app/start_screen.h"

#include "presentation/fonts/font_families.h"

#include <QPainter>

namespace torlin::app {

namespace {

constexpr int Width = 760;
constexpr int Height = 500;
// Each letter of the name gets a 26-pixel cell and is centred within it.
constexpr int LetterStep = 26;
// With ten colours, the name's colour pattern repeats every 100 ticks.
constexpr int TicksPerColourStep = 10;

const std::array<QColor, 10> NameColours{QColor(255, 0, 0),   QColor(255, 128, 0), QColor(255, 255, 0),
                                         QColor(0, 192, 0),   QColor(0, 255, 255), QColor(0, 0, 255),
                                         QColor(128, 0, 255), QColor(255, 0, 255), QColor(255, 255, 255),
                                         QColor(128, 128, 128)};

void drawRaisedFrame(QPainter& painter, const QRect& rect) {
    painter.fillRect(rect, QColor(192, 192, 192));
    // Two bevels, at the edge and 5 pixels in: the outer is light at top and left and the inner
    // the reverse, so the face between looks raised. The -1 keeps the far lines on the rectangle's
    // last pixels.
    for (int inset : {0, 5}) {
        const QRect edge = rect.adjusted(inset, inset, -inset - 1, -inset - 1);
        painter.setPen(inset == 0 ? Qt::white : Qt::black);
        painter.drawLine(edge.topLeft(), edge.topRight());
        painter.drawLine(edge.topLeft(), edge.bottomLeft());
        painter.setPen(inset == 0 ? Qt::black : Qt::white);
        painter.drawLine(edge.bottomLeft(), edge.bottomRight());
        painter.drawLine(edge.topRight(), edge.bottomRight());
    }
}

// One pixel per tick clockwise round the rectangle (155, 68)-(550, 362).
QPoint runnerPosition(int start, int tick) {
    constexpr int Left = 155, Top = 68, Right = 550, Bottom = 362;
    // Across is 395, Down 294, and one full round 1378 pixels.
    constexpr int Across = Right - Left, Down = Bottom - Top, Round = 2 * (Across + Down);
    const int distance = (start + tick) % Round;
    // The sides in order are the top going right, the right going down, the bottom going left and
    // the left going up.
    if (distance < Across) return {Left + distance, Top};
    if (distance < Across + Down) return {Right, Top + distance - Across};
    if (distance < 2 * Across + Down) return {Right - (distance - Across - Down), Bottom};
    return {Left, Bottom - (distance - 2 * Across - Down)};
}

}  // namespace

StartScreen::StartScreen(QImage logo, QString gameName, std::array<QString, 3> lines, int language)
    : logo_(std::move(logo)), gameName_(std::move(gameName)), lines_(std::move(lines)), language_(language) {}

QImage StartScreen::frame(int tick) const {
    QImage picture(Width, Height, QImage::Format_RGB32);
    picture.fill(Qt::black);
    QPainter painter(&picture);
    drawFrames(painter);
    QFont font(presentation::fontFamily(QStringLiteral("Comic Sans MS"), language_));
    font.setPointSize(24);
    painter.setFont(font);
    const std::array<QColor, 3> colours{QColor(Qt::red), QColor(Qt::blue), QColor(0, 100, 100)};
    const std::array<int, 3> baselines{240, 265, 315};
    for (std::size_t line = 0; line < lines_.size(); ++line) {
        painter.setPen(colours[line]);
        // Each line's box runs from 30 above to 10 below its baseline figure, with the text
        // centred and set at the bottom.
        painter.drawText(QRect(230, baselines[line] - 30, 300, 40), Qt::AlignHCenter | Qt::AlignBottom, lines_[line]);
    }
    if (!logo_.isNull()) {
        // The logo is drawn twice, side by side, with its top-left corners at x 250 and x 445 on y
        // 270.
        painter.drawImage(250, 270, logo_);
        painter.drawImage(445, 270, logo_);
    }
    drawName(painter, tick);
    drawRunners(painter, tick);
    return picture;
}

void StartScreen::drawFrames(QPainter& painter) const {
    drawRaisedFrame(painter, QRect(QPoint(130, 50), QPoint(630, 450)));
    drawRaisedFrame(painter, QRect(QPoint(230, 150), QPoint(530, 350)));
}

void StartScreen::drawName(QPainter& painter, int tick) const {
    QFont font(presentation::fontFamily(QStringLiteral("Arial"), language_));
    font.setPointSize(44);
    font.setBold(true);
    painter.setFont(font);
    const int count = static_cast<int>(gameName_.size());
    const int turn = tick / TicksPerColourStep;
    // The run of cells is centred at x 381; five letters, for example, start at 316 and end at
    // 446.
    int x = 368 - 13 * (count - 1);
    for (int index = 0; index < count; ++index) {
        const QChar letter = gameName_[index];
        // Adding the turn shifts every letter one colour per step; at tick 25 the turn is 2, so
        // letter 0 takes colour 2, yellow.
        painter.setPen(NameColours[static_cast<std::size_t>((index + turn) % 10)]);
        const int width = painter.fontMetrics().horizontalAdvance(letter);
        // The y is a baseline: 175 plus the ascent less 10, so the letters' tops sit at 165.
        painter.drawText(x + (LetterStep - width) / 2, 175 + painter.fontMetrics().ascent() - 10, QString(letter));
        x += LetterStep;
    }
}

void StartScreen::drawRunners(QPainter& painter, int tick) const {
    static const std::array<QString, 4> Symbols{QStringLiteral("\u2665"), QStringLiteral("\u2666"),
                                                QStringLiteral("\u2663"), QStringLiteral("\u2660")};
    // The starts are the distances to the corners, 0, 395, 689 and 1084, so hearts, diamonds,
    // clubs and spades each begin at a different corner.
    const std::array<int, 4> starts{0, 395, 395 + 294, 2 * 395 + 294};
    QFont font(presentation::fontFamily(QStringLiteral("Arial"), language_));
    font.setPixelSize(20);
    painter.setFont(font);
    for (std::size_t index = 0; index < Symbols.size(); ++index) {
        const QPoint at = runnerPosition(starts[index], tick);
        // Hearts and diamonds are red, clubs and spades white.
        painter.setPen(index < 2 ? Qt::red : Qt::white);
        // The runner's position is the top-left corner of its 20 x 20 box.
        painter.drawText(QRect(at, QSize(20, 20)), Qt::AlignCenter, Symbols[index]);
    }
}

}  // namespace torlin::app
