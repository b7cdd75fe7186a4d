#pragma once

#include "app/records_ui/records_ui_context.h"
#include "records/history_file.h"

#include <QColor>
#include <QDialog>
#include <optional>
#include <vector>

class QListWidget;
class QTableWidget;

namespace torlin::app {

// The file last viewed in the history window; the program keeps one for its whole run.
struct HistoryBrowsing {
    std::optional<int> lastFile;
};

// The type column's text and the row colour of a kind of game.
QString historyTypeText(std::optional<records::GameKind> kind, int language);
QColor historyRowColour(std::optional<records::GameKind> kind);

// The history of games (`HistoryWindow`): the intact files on the left, the selected file's
// games on the right.
class HistoryWindow final : public QDialog {
public:
    HistoryWindow(QWidget* parent, const RecordsUiContext& context, HistoryBrowsing& browsing);

    QListWidget* fileList() const { return files_; }
    QTableWidget* grid() const { return grid_; }

private:
    void fillFileList();
    void showFile(int row);

    RecordsUiContext context_;
    HistoryBrowsing& browsing_;
    std::vector<records::HistoryFileInfo> infos_;
    QListWidget* files_;
    QTableWidget* grid_;
};

}  // namespace torlin::app
