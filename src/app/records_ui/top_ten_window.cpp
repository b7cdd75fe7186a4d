/*
 * Paints the top ten of the current kind's club file onto a fixed 450 by 570 picture and shows it
 * in a modal dialog. The constructor reads the club through ClubStore as network or computer, and
 * passes it to drawTopTen. drawTopTen lays down the board, then the headings, then one row per
 * place; a missing club stops after the headings. The title is built as the plate design unless
 * the purple flag is set, and an Ok button is added last.
 */
#include "app/records_ui/top_ten_window.h"

#include "app/records_ui/ok_button.h"
#include "app/records_ui/record_pictures.h"
#include "app/records_ui/window_design.h"
#include "app/windows1251.h"
#include "app/word_text.h"
#include "presentation/fonts/font_families.h"
#include "records/club_list_texts.h"
#include "records/club_store.h"

#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace torlin::app {

namespace {

using words::Word;

constexpr int PictureWidth = 450;
constexpr int PictureHeight = 570;
// Place p occupies FirstRowTop + (p - 1) * RowSpacing downwards for RowHeight pixels, so place 10
// runs from 407 to 437 and neighbouring rows are 3 pixels apart.
constexpr int FirstRowTop = 110;
constexpr int RowSpacing = 33;
constexpr int RowHeight = 30;
constexpr int NumberLeft = 30;
constexpr int NameLeft = 70;
constexpr int ScoreRight = 420;

const QColor TopThreeColour(255, 0, 0);
const QColor OtherPlacesColour(0, 0, 128);
const QColor Paper(255, 248, 230);
const QColor PaperBand(247, 236, 208);
const QColor Gold(196, 150, 60);
const QColor Wine(120, 24, 36);

// A gold frame with a wine line inside it, a rule under the column headings and a light band
// behind every second row, so the list reads like a board of honour.
void drawBoard(QPainter& painter, const QImage& emblem) {
    // Only even places get a band, each inset 16 pixels from both side edges; odd places show the
    // plain paper.
    for (int place = 2; place <= records::TopTenPlaces; place += 2) {
        painter.fillRect(QRect(16, FirstRowTop + (place - 1) * RowSpacing, PictureWidth - 32, RowHeight), PaperBand);
    }
    // Antialiasing is switched on only after the bands, so their rectangles stay sharp while the
    // rounded frames and rule are smoothed.
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Gold, 4));
    painter.drawRoundedRect(QRectF(4, 4, PictureWidth - 8, PictureHeight - 8), 12, 12);
    painter.setPen(QPen(Wine, 1.5));
    painter.drawRoundedRect(QRectF(10, 10, PictureWidth - 20, PictureHeight - 20), 8, 8);
    painter.setPen(QPen(Gold, 2));
    // The rule at y 97 sits between the column headings, drawn from 65 to 95, and the first row at
    // FirstRowTop.
    painter.drawLine(QPointF(NumberLeft, 97), QPointF(ScoreRight, 97));
    if (!emblem.isNull()) {
        // The emblem is centred between the end of the last row slot and the inner frame edge;
        // with ten places that is (440 + 560) / 2 = 500.
        const int bottom = FirstRowTop + records::TopTenPlaces * RowSpacing;
        const QPoint centre(PictureWidth / 2, (bottom + PictureHeight - 10) / 2);
        painter.drawImage(centre - QPoint(emblem.width() / 2, emblem.height() / 2), emblem);
    }
}

void drawHeadings(QPainter& painter, const RecordsUiContext& context, const QFont& font) {
    QFont bold(font);
    bold.setBold(true);
    painter.setFont(bold);
    painter.setPen(Qt::black);
    // The bold heading names network or local games, following the context's game kind.
    const Word heading = context.networkGame ? Word::TopWindowsNetGames : Word::TopWindowsLocalGames;
    painter.drawText(QRect(0, 20, PictureWidth, RowHeight), Qt::AlignCenter, wordText(heading, context.language));
    painter.setFont(font);
    painter.drawText(QRect(NameLeft, 65, 200, RowHeight), Qt::AlignLeft | Qt::AlignVCenter,
                     wordText(Word::TopTen, context.language));
    painter.drawText(QRect(ScoreRight - 120, 65, 120, RowHeight), Qt::AlignRight | Qt::AlignVCenter,
                     wordText(Word::Score, context.language));
}

void drawRow(QPainter& painter, int place, const records::TopTenRow& row) {
    const int top = FirstRowTop + (place - 1) * RowSpacing;
    // Places 1 to 3 are drawn in red, the rest in navy.
    painter.setPen(place <= 3 ? TopThreeColour : OtherPlacesColour);
    painter.drawText(QRect(NumberLeft, top, NameLeft - NumberLeft, RowHeight), Qt::AlignLeft | Qt::AlignVCenter,
                     QString::number(place) + QLatin1Char('.'));
    painter.drawText(QRect(NameLeft, top, 240, RowHeight), Qt::AlignLeft | Qt::AlignVCenter,
                     fromWindows1251(row.name));
    painter.drawText(QRect(ScoreRight - 100, top, 100, RowHeight), Qt::AlignRight | Qt::AlignVCenter,
                     fromWindows1251(row.score).trimmed());
}

records::ClubKind clubKindOf(const RecordsUiContext& context) {
    return context.networkGame ? records::ClubKind::Network : records::ClubKind::Computer;
}

}  // namespace

// The emblem is "GClubG" for network games and "GClubC" otherwise; a missing one comes back null
// and drawBoard skips it.
QImage TopTenWindow::drawTopTen(const records::ClubFile* club, const RecordsUiContext& context) {
    QImage picture(PictureWidth, PictureHeight, QImage::Format_RGB32);
    picture.fill(Paper);
    QPainter painter(&picture);
    drawBoard(painter, recordPicture(context.own, context.networkGame ? "GClubG" : "GClubC"));
    painter.setRenderHint(QPainter::TextAntialiasing);
    QFont font(presentation::fontFamily(QString::fromStdString(context.smallFont), context.language));
    font.setPixelSize(18);
    drawHeadings(painter, context, font);
    // A null club, as when the store gives nothing back, leaves a picture with board and headings
    // only.
    if (club == nullptr) return picture;
    // Rows use the headings' 18-pixel font but in bold.
    font.setBold(true);
    painter.setFont(font);
    // The rows are indexed by place - 1, so topTenRows must yield at least TopTenPlaces entries.
    const auto rows = records::topTenRows(*club);
    for (int place = 1; place <= records::TopTenPlaces; ++place) {
        drawRow(painter, place, rows[static_cast<std::size_t>(place - 1)]);
    }
    return picture;
}

TopTenWindow::TopTenWindow(QWidget* parent, const RecordsUiContext& context) : QDialog(parent) {
    setWindowTitle(wordText(Word::TopTen, context.language));
    setModal(true);
    // An empty read result becomes nullptr, which drawTopTen treats as an unreadable club.
    const auto club = records::ClubStore(context.programDir, clubKindOf(context)).read();
    picture_ = drawTopTen(club ? &*club : nullptr, context);

    auto* layout = new QVBoxLayout(this);
    // The top ten has no title pictures of its own: the plate serves the first and third designs.
    RecordsUiContext titled = context;
    // Designs 1 and 3 become the plate; the purple flag is left alone, so a purple window still
    // gets the purple band.
    if (titled.auxiliaryWindowDesign != 2) titled.auxiliaryWindowDesign = 2;
    // Only plateWidth and text are used here: the plate reads "GCap300" and the purple band draws
    // the text, with the default decoration.
    layout->addWidget(makeWindowDesignTitle(*this, titled,
                                            {.picture = {},
                                             .ribbonPicture = {},
                                             .plateWidth = 300,
                                             .text = wordText(Word::TopTen, context.language).toUpper()}),
                      0, Qt::AlignHCenter);
    auto* view = new QLabel(this);
    view->setPixmap(QPixmap::fromImage(picture_));
    layout->addWidget(view);
    // The Ok button goes under the list picture, in the same vertical layout.
    addOkButton(*this, *layout, context);
}

}  // namespace torlin::app
