/*
 * Declares the end-of-game dialog. Its constructor does all the building, and its const accessors
 * expose the case, the four texts, whether a medal is shown, the title picture and the animation.
 * The pointer members are created with the dialog as parent, so Qt deletes them with it. They stay
 * null until the constructor or its helpers set them, and medal_ stays null in the Bads case.
 */
#pragma once

#include "app/records_ui/end_game_texts.h"
#include "app/records_ui/records_ui_context.h"
#include "app/records_ui/window_design.h"

#include <QDialog>
#include <array>
#include <cstdint>

class QLabel;

namespace torlin::app {

class RecordAnimation;

// The modal announcement after a closed cycle of 20 games (`EndGameWindow`).
class EndGameWindow final : public QDialog {
public:
    EndGameWindow(QWidget* parent, const RecordsUiContext& context, EndGameKind kind, int place, std::int64_t score);

    EndGameCase endCase() const { return endCase_; }
    std::array<QString, 4> lines() const;
    bool showsMedal() const;
    QPixmap titleShown() const;
    const RecordAnimation* animation() const { return animation_; }

private:
    WindowDesignTitle* titlePicture(const RecordsUiContext& context);
    QLabel* medalPicture(const RecordsUiContext& context, int place);

    EndGameCase endCase_;
    std::array<QLabel*, 4> lines_{};
    WindowDesignTitle* title_ = nullptr;
    QLabel* medal_ = nullptr;
    RecordAnimation* animation_ = nullptr;
};

}  // namespace torlin::app
