/*
 * Builds the modal dialog that shows a player's general count: a designed title, a heading, seven
 * labelled values drawn over a scroll picture, a row of account and club emblems, and an Ok
 * button. The constructor reads the seven string fields of records::TCount through fieldsOf in the
 * same order as Labels, so grid row i pairs Labels[i] with the i-th field. values() and
 * titleShown() read back what was built. showGeneralCount plays the opening effect and runs the
 * dialog with exec(), returning only once it closes.
 */
#include "app/records_ui/count_window.h"

#include "app/records_ui/ok_button.h"
#include "app/records_ui/record_animation.h"
#include "app/records_ui/record_pictures.h"
#include "app/records_ui/window_design.h"
#include "app/word_text.h"
#include "presentation/fonts/font_families.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace torlin::app {

namespace {

using words::Word;

// Row headings of the value grid, top to bottom; the order must match fieldsOf, since both are
// indexed by the same row number.
constexpr std::array<Word, 7> Labels{Word::GeneralNumberOfGame, Word::NumberInCycle,   Word::TheInitialScore,
                                     Word::TheCurrentScore,     Word::TheGeneralScore, Word::TheInitialRating,
                                     Word::TheCurrentRating};
// Index into Labels of TheInitialScore; that row's label alone takes its family from a literal
// family name instead of the small font.
constexpr std::size_t InitialScoreRow = 2;

// Returns pointers into count, so the array is usable only while count lives. Element i is the
// field shown beside Labels[i]; for example, index 2 is Count_ScoBeg beside TheInitialScore.
std::array<const std::string*, 7> fieldsOf(const records::TCount& count) {
    return {&count.Count_KonAll, &count.Count_KonCur, &count.Count_ScoBeg, &count.Count_ScoCur,
            &count.Count_ScoAll, &count.Count_ReiBeg, &count.Count_ReiCur};
}

// Builds a font of the family presentation::fontFamily picks for family and language, sized in
// pixels rather than points.
QFont sized(const QString& family, int language, int pixels, bool bold = false) {
    QFont font(presentation::fontFamily(family, language));
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

// The label is parented to parent, so Qt deletes it with that widget; a null picture gives a null
// pixmap and so an empty label.
QLabel* pictureLabel(QWidget* parent, const QImage& picture) {
    auto* label = new QLabel(parent);
    label->setPixmap(QPixmap::fromImage(picture));
    return label;
}

}  // namespace

// Resource names of the club emblems for a kind of game: two for computer and account games, one
// for network games; online games, and any value outside the enum, reach the single default after
// the switch.
std::vector<std::string_view> countEmblems(CounterGameKind kind) {
    switch (kind) {
    case CounterGameKind::Computer: return {"GClubC", "GClubF"};
    case CounterGameKind::Account: return {"GClubA", "GClubB"};
    case CounterGameKind::Network: return {"GClubG"};
    case CounterGameKind::Online: break;
    }
    return {"GClubE"};
}

// Picks the lamp picture by sign-in state; AccountGame, and any value outside the enum, reaches
// the return after the switch.
std::string_view accountLamp(AccountState state) {
    switch (state) {
    case AccountState::NotSignedIn: return "LampR24";
    case AccountState::SignedIn: return "LampY24";
    case AccountState::AccountGame: break;
    }
    return "LampG24";
}

CountWindow::CountWindow(QWidget* parent, const RecordsUiContext& context, CounterGameKind kind, const records::TCount& count,
                 const QString& playerName, AccountState account)
    : QDialog(parent) {
    setWindowTitle(wordText(Word::CountPlayer, context.language) + QStringLiteral(":  ") + playerName);
    setModal(true);
    // The small font's family name, used for the heading and for every cell of the value grid.
    const QString font2 = QString::fromStdString(context.smallFont);

    auto* layout = new QVBoxLayout(this);
    // The designed title is kept in title_ so that titleShown can return its picture later.
    title_ = makeWindowDesignTitle(*this, context,
                                   {.picture = "CountInfo",
                                    .ribbonPicture = "GFormCountL",
                                    .ribbon = "GLenta200x100",
                                    .plateWidth = 300,
                                    .text = wordText(Word::InfoCaption, context.language)});
    layout->addWidget(title_, 0, Qt::AlignHCenter);
    auto* heading = new QLabel(wordText(Word::InformationAboutGame, context.language), this);
    heading->setFont(sized(font2, context.language, 20, true));
    heading->setAlignment(Qt::AlignCenter);
    layout->addWidget(heading);

    // The scroll lies behind the values.
    auto* scroll = new QLabel(this);
    // If the scroll picture is missing, the label stays blank but still holds the grid, so the
    // values show without a background; when present, the picture is stretched to the label's
    // size.
    const QImage scrollPicture = recordPicture(context.own, "GSvitok");
    if (!scrollPicture.isNull()) {
        scroll->setPixmap(QPixmap::fromImage(scrollPicture));
        scroll->setScaledContents(true);
    }
    // The grid is installed on the scroll label itself, so the values are drawn over its pixmap;
    // the margins keep the text off the picture's edges.
    auto* table = new QGridLayout(scroll);
    table->setContentsMargins(40, 24, 40, 24);
    const auto fields = fieldsOf(count);
    for (std::size_t row = 0; row < Labels.size(); ++row) {
        auto* label = new QLabel(wordText(Labels[row], context.language), scroll);
        label->setFont(sized(row == InitialScoreRow ? QStringLiteral("Comic Sans MS") : font2, context.language, 16));
        // Stored so that values() can read the text back; trimmed() removes leading and trailing
        // whitespace from the stored string.
        values_[row] = new QLabel(QString::fromStdString(*fields[row]).trimmed(), scroll);
        values_[row]->setFont(sized(font2, context.language, 24, true));
        values_[row]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        table->addWidget(label, static_cast<int>(row), 0);
        table->addWidget(values_[row], static_cast<int>(row), 1);
    }
    layout->addWidget(scroll);
    // Added after the scroll and before Ok, so the emblems sit between the values and the button.
    addEmblems(layout, context, kind, account);

    addOkButton(*this, *layout, context);
}

QPixmap CountWindow::titleShown() const { return QPixmap::fromImage(title_->picture()); }

// Returns the label texts in Labels order, meaning the trimmed field strings rather than the raw
// ones.
std::array<QString, 7> CountWindow::values() const {
    std::array<QString, 7> texts;
    for (std::size_t row = 0; row < texts.size(); ++row) texts[row] = values_[row]->text();
    return texts;
}

// Lays out one row: the account icon and its state lamp on the left, the kind's emblems between
// two stretches, and the count animation on the right. The animation repeats when gifAnimationOn
// is set and otherwise stands on frame 1.
void CountWindow::addEmblems(QVBoxLayout* layout, const RecordsUiContext& context, CounterGameKind kind,
                         AccountState account) {
    auto* pictures = new QHBoxLayout;
    pictures->addWidget(pictureLabel(this, recordPicture(context.own, "Account48")));
    pictures->addWidget(pictureLabel(this, recordPicture(context.own, accountLamp(account))));
    pictures->addStretch();
    for (std::string_view emblem : countEmblems(kind)) {
        pictures->addWidget(pictureLabel(this, recordPicture(context.own, emblem)));
    }
    pictures->addStretch();
    pictures->addWidget(new RecordAnimation(this, recordAnimation(context.own, "GGenCount"), context.gifAnimationOn, 1,
                                            true));
    layout->addLayout(pictures);
}

// The effect plays only when an effect player is set; exec blocks until the window is accepted or
// closed, and the window is destroyed on return.
void showGeneralCount(QWidget* parent, const RecordsUiContext& context, CounterGameKind kind,
                      const records::TCount& count, const QString& playerName, AccountState account) {
    if (context.playEffect) context.playEffect("WOpenFo");
    CountWindow window(parent, context, kind, count, playerName, account);
    window.exec();
}

}  // namespace torlin::app
