/*
 * A dialog that shows four status lines and an Ok/Cancel pair while players gather. The
 * constructor builds every line, shows only the first, disables Ok and starts a one-second timer.
 * playerJoined is called from outside as players arrive; it reveals that player's line and swaps
 * which button can be pressed. On each tick, while noGame_ is set, the first line is replaced with
 * the no-games text. noGame_ starts true for a client, so a client shows that text from the first
 * tick unless setNoGame(false) comes before it.
 */
#include "app/waiting_window.h"

#include "app/word_text.h"
#include "presentation/cards_button/button.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace torlin::app {

namespace {

using words::Word;

constexpr int TickMs = 1000;

}  // namespace

WaitingWindow::WaitingWindow(QWidget* parent, bool host, int languageIndex,
                             const presentation::ResourceLibrary& ownResources, const std::function<void()>& salute)
    : QDialog(parent), languageIndex_(languageIndex), noGame_(!host) {
    // Every visible text comes from the word table in the language chosen at construction.
    const auto word = [&](Word row) { return wordText(row, languageIndex); };
    setWindowTitle(word(Word::PleaseWait));
    auto* layout = new QVBoxLayout(this);
    const std::array<Word, 4> texts{host ? Word::ExpectingOtherPlayers : Word::ExpectingGame,
                                    Word::SecondPlayerConnected, Word::ThirdPlayerConnected,
                                    Word::FourthPlayerConnected};
    for (std::size_t index = 0; index < lines_.size(); ++index) {
        lines_[index] = new QLabel(word(texts[index]), this);
        lines_[index]->setVisible(index == 0);
        layout->addWidget(lines_[index]);
    }
    ok_ = presentation::makeDialogButton(this, ownResources, word(Word::Ok), salute);
    cancel_ = presentation::makeDialogButton(this, ownResources, word(Word::Cancel), salute);
    // Ok stays disabled until the first playerJoined call.
    ok_->setEnabled(false);
    connect(ok_, &QAbstractButton::clicked, this, &QDialog::accept);
    connect(cancel_, &QAbstractButton::clicked, this, &QDialog::reject);
    layout->addLayout(presentation::centredButtonRow({ok_, cancel_}));
    connect(&timer_, &QTimer::timeout, this, &WaitingWindow::onTick);
    timer_.start(TickMs);
}

void WaitingWindow::playerJoined(int player) {
    // Player 1 is the host itself, and other numbers have no line, so both are ignored.
    if (player < 2 || player > 4) return;
    // Player numbers are 1-based: player 3, for example, shows lines_[2].
    lines_[static_cast<std::size_t>(player - 1)]->show();
    ok_->setEnabled(true);
    // Once somebody has joined, the host can only start.
    cancel_->setEnabled(false);
}

void WaitingWindow::onTick() {
    if (noGame_) lines_[0]->setText(wordText(Word::NoAccessibleGames, languageIndex_));
}

// Index is 1-based (1..4) and is not range-checked, like lineShown below.
QString WaitingWindow::line(int index) const { return lines_[static_cast<std::size_t>(index - 1)]->text(); }

bool WaitingWindow::lineShown(int index) const { return !lines_[static_cast<std::size_t>(index - 1)]->isHidden(); }

}  // namespace torlin::app
