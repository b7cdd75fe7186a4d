/*
 * Builds the game page: radio buttons for the initial scores 20, 25 and 30, and a check box for
 * showing the cards at the end of a game. The radio ids index InitialScores, and a click stores
 * the score itself, not the id. A radio starts checked only when its score equals the stored one,
 * so a stored score outside the three leaves none checked. initialScoreChoice returns a radio by
 * id.
 */
#include "app/options_window.h"

#include "app/options/option_lists.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QVBoxLayout>

namespace torlin::app {

namespace {

using words::Word;

// Item i of the radio group stands for InitialScores[i], e.g. id 1 for 25.
constexpr std::array<int, 3> InitialScores{20, 25, 30};

}  // namespace

// "Game": the initial score and showing the cards at the end.

QWidget* OptionsWindow::gameTab() {
    auto* tab = new QWidget;
    auto* layout = new QHBoxLayout(tab);
    auto* score = new QGroupBox(tab);
    caption(score, Word::InitialScore);
    auto* scores = new QVBoxLayout(score);
    initialScore_ = new QButtonGroup(this);
    for (std::size_t item = 0; item < InitialScores.size(); ++item) {
        auto* radio = new QRadioButton(QString::number(InitialScores[item]), score);
        initialScore_->addButton(radio, static_cast<int>(item));
        scores->addWidget(radio);
        if (InitialScores[item] == settings_.initialScore) radio->setChecked(true);
    }
    // The handler is connected after the initial check, so starting up stores nothing.
    connect(initialScore_, &QButtonGroup::idClicked, this,
            [this](int item) { settings_.initialScore = InitialScores[static_cast<std::size_t>(item)]; });
    layout->addWidget(score, 0, Qt::AlignTop);
    auto* minor = new QGroupBox(tab);
    caption(minor, Word::Minor);
    auto* minorBoxes = new QVBoxLayout(minor);
    minorBoxes->addWidget(addCheckBox(minor, Word::ShowCardsAtEndOfGame, settings_.showCardsAtEndOfGame));
    layout->addWidget(minor, 1, Qt::AlignTop);
    return tab;
}

QRadioButton* OptionsWindow::initialScoreChoice(int item) const {
    return static_cast<QRadioButton*>(initialScore_->button(item));
}

}  // namespace torlin::app
