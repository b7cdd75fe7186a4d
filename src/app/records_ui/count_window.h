#pragma once

#include "app/records_ui/game_counter_texts.h"
#include "app/records_ui/records_ui_context.h"
#include "app/records_ui/window_design.h"
#include "records/general_count.h"

#include <QDialog>
#include <QPixmap>
#include <array>
#include <string_view>
#include <vector>

class QLabel;
class QVBoxLayout;

namespace torlin::app {

enum class AccountState { NotSignedIn, SignedIn, AccountGame };

// The club emblems beside the values, by the kind of game on the table.
std::vector<std::string_view> countEmblems(CounterGameKind kind);
// The lamp beside the account icon.
std::string_view accountLamp(AccountState state);

// Where the local player stands in the game on the table (`CountWindow`).
class CountWindow final : public QDialog {
public:
    CountWindow(QWidget* parent, const RecordsUiContext& context, CounterGameKind kind, const records::TCount& count,
            const QString& playerName, AccountState account);

    // The seven values, top to bottom.
    std::array<QString, 7> values() const;
    QPixmap titleShown() const;

private:
    void addEmblems(QVBoxLayout* layout, const RecordsUiContext& context, CounterGameKind kind, AccountState account);

    WindowDesignTitle* title_ = nullptr;
    std::array<QLabel*, 7> values_{};
};

// Plays "WOpenFo" and shows the window modally.
void showGeneralCount(QWidget* parent, const RecordsUiContext& context, CounterGameKind kind,
                      const records::TCount& count, const QString& playerName, AccountState account);

}  // namespace torlin::app
