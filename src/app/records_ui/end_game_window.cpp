/*
 * Builds the modal window announcing how a closed cycle ended: a designed title, the case's
 * animation with a numbered medal beside it for top-ten places, the four lines from endGameLines
 * and an Ok button. The constructor classifies place once into endCase_ and derives the animation,
 * the medal's presence and the heading colour from it. The accessors read back the widgets it
 * built.
 */
#include "app/records_ui/end_game_window.h"

#include "app/records_ui/ok_button.h"
#include "app/records_ui/record_animation.h"
#include "app/records_ui/record_pictures.h"
#include "app/records_ui/window_design.h"
#include "app/word_text.h"
#include "presentation/fonts/font_families.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace torlin::app {

namespace {

// Resource name of a place number, zero-padded to two digits: place 7 gives GPlace07, and place 10
// gives GPlace10.
QString placeName(int place) { return QStringLiteral("GPlace%1").arg(place, 2, 10, QLatin1Char('0')); }

// The place number laid over the medal.
QImage medalWithPlace(const QImage& medal, const QImage& placeNumber) {
    // The medal is converted to premultiplied ARGB so that QPainter can draw on it whatever format
    // it was decoded in. The number is centred: a 100-wide medal and a 40-wide number put the
    // number at x 30.
    QImage combined = medal.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&combined);
    painter.drawImage((combined.width() - placeNumber.width()) / 2, (combined.height() - placeNumber.height()) / 2,
                      placeNumber);
    return combined;
}

// Makes a centred, word-wrapped line whose colour is set through the palette's WindowText role,
// the role a QLabel draws its text with.
QLabel* textLine(QWidget* parent, const QString& text, const QFont& font, const QColor& colour) {
    auto* label = new QLabel(text, parent);
    label->setFont(font);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    return label;
}

}  // namespace

// endCase_ is set in the initialiser list because the body reads it to choose the animation, the
// medal and the colours.
EndGameWindow::EndGameWindow(QWidget* parent, const RecordsUiContext& context, EndGameKind kind, int place, std::int64_t score)
    : QDialog(parent), endCase_(endGameCase(place)) {
    setWindowTitle(wordText(words::Word::CompletionOfGame, context.language));
    setModal(true);
    const EndGameShow show = endGameShow(endCase_);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(titlePicture(context), 0, Qt::AlignHCenter);

    auto* pictures = new QHBoxLayout;
    // Kept in animation_ for the accessor; the case picks the GIF, its still frame and whether it
    // loops.
    animation_ = new RecordAnimation(this, recordAnimation(context.own, show.animation), context.gifAnimationOn,
                                     show.stillFrame, show.repeats);
    pictures->addWidget(animation_, 0, Qt::AlignCenter);
    // Bads shows no medal, so medal_ stays null and showsMedal returns false.
    if (endCase_ != EndGameCase::Bads) pictures->addWidget(medalPicture(context, place), 0, Qt::AlignCenter);
    layout->addLayout(pictures);

    const auto texts = endGameLines(endCase_, kind, score, place, context.language);
    QFont heading(presentation::fontFamily(QString::fromStdString(context.smallFont), context.language));
    heading.setPixelSize(22);
    heading.setBold(true);
    // The body font copies the heading's family and boldness and changes only the size.
    QFont body(heading);
    body.setPixelSize(16);
    // The heading is navy for Bads and red for the winning cases; every line below the first is
    // black.
    const QColor headingColour = endCase_ == EndGameCase::Bads ? QColor(0, 0, 128) : QColor(192, 0, 0);
    for (std::size_t line = 0; line < texts.size(); ++line) {
        lines_[line] = textLine(this, texts[line], line == 0 ? heading : body,
                                line == 0 ? headingColour : QColor(0, 0, 0));
        layout->addWidget(lines_[line]);
    }

    addOkButton(*this, *layout, context);
}

std::array<QString, 4> EndGameWindow::lines() const {
    std::array<QString, 4> texts;
    for (std::size_t line = 0; line < texts.size(); ++line) texts[line] = lines_[line]->text();
    return texts;
}

// Returns false both when no medal was added and when the medal picture could not be loaded, since
// medalPicture then leaves the label without a pixmap.
bool EndGameWindow::showsMedal() const { return medal_ != nullptr && !medal_->pixmap().isNull(); }

QPixmap EndGameWindow::titleShown() const { return QPixmap::fromImage(title_->picture()); }

WindowDesignTitle* EndGameWindow::titlePicture(const RecordsUiContext& context) {
    title_ = makeWindowDesignTitle(*this, context,
                                   {.picture = "EndGame",
                                    .ribbonPicture = "GFormEndG",
                                    .ribbon = "GLenta280x090",
                                    .plateWidth = 430,
                                    .text = wordText(words::Word::CompletionOfGame, context.language).toUpper()});
    return title_;
}

// The label is created even when GMedal is missing, so the layout gets a widget either way.
QLabel* EndGameWindow::medalPicture(const RecordsUiContext& context, int place) {
    medal_ = new QLabel(this);
    const QImage medal = recordPicture(context.own, "GMedal");
    if (!medal.isNull()) {
        const QImage number = recordPicture(context.own, placeName(place).toStdString());
        medal_->setPixmap(QPixmap::fromImage(medalWithPlace(medal, number)));
    }
    return medal_;
}

}  // namespace torlin::app
