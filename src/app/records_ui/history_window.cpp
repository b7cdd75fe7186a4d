/*
 * Builds the modal history-of-games dialog: a list of history files on the left and a read-only
 * grid of the selected file's games on the right. Selecting a row calls showFile, which reads that
 * file and refills the grid. The shared HistoryBrowsing remembers the last file shown, so a later
 * window reopens on it. Text read from files goes through fromWindows1251, and each game's kind
 * decides both its type column and its row colour.
 */
#include "app/records_ui/history_window.h"

#include "app/records_ui/ok_button.h"
#include "app/records_ui/record_pictures.h"
#include "app/records_ui/window_design.h"
#include "app/windows1251.h"
#include "app/word_text.h"
#include "presentation/fonts/font_families.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <array>

namespace torlin::app {

namespace {

using words::Word;

// Column headings in the order in which rowTexts fills the cells; ColumnHeadings, ColumnWidths and
// rowTexts must keep the same seven columns.
constexpr std::array<Word, 7> ColumnHeadings{Word::Time,   Word::Date,         Word::HistoryPlayer, Word::Games,
                                             Word::Result, Word::RatingColumn, Word::Type};
constexpr std::array<int, 7> ColumnWidths{45, 65, 210, 45, 55, 55, 80};

// Six cells are decoded from Windows-1251 bytes; the last is the localised type, which is empty
// when the kind is unknown.
QStringList rowTexts(const records::HistoryRow& row, int language) {
    return {fromWindows1251(row.time),   fromWindows1251(row.date),   fromWindows1251(row.player),
            fromWindows1251(row.games),  fromWindows1251(row.result), fromWindows1251(row.rating),
            historyTypeText(row.kind, language)};
}

// Starts with zero rows; showFile sets the row count once a file is chosen.
QTableWidget* emptyGrid(QWidget* parent, int language) {
    auto* grid = new QTableWidget(0, static_cast<int>(ColumnHeadings.size()), parent);
    QStringList headings;
    for (Word heading : ColumnHeadings) headings << wordText(heading, language);
    grid->setHorizontalHeaderLabels(headings);
    grid->horizontalHeader()->setStyleSheet(QStringLiteral("QHeaderView::section { background: rgb(255, 236, 170); }"));
    QFont small = grid->font();
    small.setPixelSize(10);
    grid->setFont(small);
    // A column is never narrower than its heading in the window's language.
    for (std::size_t column = 0; column < ColumnWidths.size(); ++column) {
        const int index = static_cast<int>(column);
        // For example, a 45-pixel Time column whose heading needs 52 pixels is made 52 wide.
        grid->setColumnWidth(index, std::max(ColumnWidths[column], grid->horizontalHeader()->sectionSizeHint(index)));
    }
    // Uses compact 18-pixel rows for the 10-pixel font; ElideNone cuts long text at the cell edge
    // instead of adding an ellipsis.
    grid->verticalHeader()->setDefaultSectionSize(18);
    grid->setTextElideMode(Qt::ElideNone);
    grid->verticalHeader()->hide();
    // Makes the grid read-only, so a click selects exactly one whole game row.
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    // Measured after the widths above are set, so the grid is wide enough for every column plus a
    // margin.
    grid->setMinimumWidth(grid->horizontalHeader()->length() + 20);
    return grid;
}

}  // namespace

// No kind gives an empty type, and so does a value outside the enum.
QString historyTypeText(std::optional<records::GameKind> kind, int language) {
    if (!kind) return {};
    switch (*kind) {
    case records::GameKind::Computer: return wordText(Word::Local, language);
    case records::GameKind::Network: return wordText(Word::Net, language);
    case records::GameKind::Account: return wordText(Word::Account, language);
    case records::GameKind::Online: return wordText(Word::Tourney, language);
    }
    return {};
}

// Computer games and unknown kinds are black; network games are green, account games red and
// online games blue.
QColor historyRowColour(std::optional<records::GameKind> kind) {
    if (!kind) return Qt::black;
    switch (*kind) {
    case records::GameKind::Computer: return Qt::black;
    case records::GameKind::Network: return QColor(0, 128, 0);
    case records::GameKind::Account: return QColor(255, 0, 0);
    case records::GameKind::Online: return QColor(0, 0, 255);
    }
    return Qt::black;
}

// files_ and grid_ are created in the initialiser list, before the body places them. context_
// holds a copy, while browsing_ refers to the caller's object, which must outlive the window.
HistoryWindow::HistoryWindow(QWidget* parent, const RecordsUiContext& context, HistoryBrowsing& browsing)
    : QDialog(parent), context_(context), browsing_(browsing), files_(new QListWidget(this)),
      grid_(emptyGrid(this, context.language)) {
    setWindowTitle(wordText(Word::HistoryOfGames, context.language));
    setModal(true);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(makeWindowDesignTitle(*this, context,
                                            {.picture = "History",
                                             .ribbonPicture = "GFormHistory",
                                             .ribbon = "GLenta280x090",
                                             .plateWidth = 430,
                                             .text = wordText(Word::HistoryOfGames, context.language).toUpper()}),
                      0, Qt::AlignHCenter);

    QFont listFont(presentation::fontFamily(QString::fromStdString(context.fixedFont), context.language));
    listFont.setPixelSize(10);
    files_->setFont(listFont);
    files_->setFixedWidth(170);
    auto* panes = new QHBoxLayout;
    panes->addWidget(files_);
    panes->addWidget(grid_, 1);
    layout->addLayout(panes, 1);

    addOkButton(*this, *layout, context);
    resize(780, 460);

    // Runs once the layout is complete; choosing the starting row inside it already loads a file
    // into the grid.
    fillFileList();
}

void HistoryWindow::fillFileList() {
    // With no files, the list shows one disabled placeholder item and the signal is never
    // connected, so showFile cannot run.
    infos_ = records::listHistoryFiles(context_.programDir);
    if (infos_.empty()) {
        files_->addItem(wordText(Word::NoHistoryFiles, context_.language));
        files_->setEnabled(false);
        return;
    }
    for (const auto& info : infos_) {
        // For example, file number 12 shows the FileI word, "0012 " and the file's date.
        files_->addItem(wordText(Word::FileI, context_.language) +
                        QStringLiteral("%1 ").arg(info.number, 4, 10, QLatin1Char('0')) +
                        fromWindows1251(info.date));
    }
    // Connected before setCurrentRow, so choosing the starting row loads its games.
    connect(files_, &QListWidget::currentRowChanged, this, &HistoryWindow::showFile);
    // Starts on the remembered file if it is still listed, otherwise on the last entry; infos_ is
    // non-empty here, so end() - 1 is valid.
    const auto remembered = std::find_if(infos_.begin(), infos_.end(), [&](const records::HistoryFileInfo& info) {
        return browsing_.lastFile && info.number == *browsing_.lastFile;
    });
    const auto start = remembered != infos_.end() ? remembered : infos_.end() - 1;
    files_->setCurrentRow(static_cast<int>(start - infos_.begin()));
}

void HistoryWindow::showFile(int row) {
    // Ignores -1 and any row beyond the list.
    if (row < 0 || row >= static_cast<int>(infos_.size())) return;
    const int number = infos_[static_cast<std::size_t>(row)].number;
    // Remembered before reading, so a file that yields no games is still the one reopened next
    // time.
    browsing_.lastFile = number;
    const auto games = records::readHistoryGames(records::historyFilePath(context_.programDir, number));
    // Setting the row count removes surplus rows; each cell then gets a new item, owned by the
    // grid and coloured by its row's kind.
    grid_->setRowCount(static_cast<int>(games.size()));
    for (std::size_t line = 0; line < games.size(); ++line) {
        const QStringList texts = rowTexts(games[line], context_.language);
        const QColor colour = historyRowColour(games[line].kind);
        for (int column = 0; column < texts.size(); ++column) {
            auto* item = new QTableWidgetItem(texts[column]);
            item->setForeground(colour);
            grid_->setItem(static_cast<int>(line), column, item);
        }
    }
}

}  // namespace torlin::app
