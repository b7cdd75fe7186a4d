/*
 * Adds the dialog's Ok button: a button from presentation::makeDialogButton, styled for the
 * context's window design, wired to accept the dialog and centred at the foot of the layout.
 */
#include "app/records_ui/ok_button.h"

#include "app/records_ui/window_design.h"
#include "app/word_text.h"
#include "presentation/cards_button/button.h"

#include <QBoxLayout>
#include <QDialog>

namespace torlin::app {

void addOkButton(QDialog& window, QBoxLayout& layout, const RecordsUiContext& context) {
    auto* ok = presentation::makeDialogButton(&window, *context.own, wordText(words::Word::Ok, context.language),
                                              context.salute);
    applyWindowDesignButton(*ok, windowDesignKind(context), context.newButtons);
    QObject::connect(ok, &QAbstractButton::clicked, &window, &QDialog::accept);
    layout.addWidget(ok, 0, Qt::AlignHCenter);
    // Focus is set after the button is placed, so keyboard presses go to it as soon as the window
    // opens.
    ok->setFocus();
}

}  // namespace torlin::app
