#pragma once

#include "app/records_ui/records_ui_context.h"

class QBoxLayout;
class QDialog;

namespace torlin::app {

// The window's "Ok" at the foot of its layout: the owner-drawn button, focused so that Enter
// or Space presses it, closing the window.
void addOkButton(QDialog& window, QBoxLayout& layout, const RecordsUiContext& context);

}  // namespace torlin::app
