#pragma once

// The attention window: a short modal message of up to three lines.
//
// Usage: showAttention(mainWindow, {line1, line2, line3}) with UTF-8 texts already in the
// current language; an empty text hides its line, a third line is a link the user can
// click. The call returns when the user has closed the window. For the catalogue's
// fallbacks hand it a WidgetAttentionNotifier (window_notifier.h).

#include "presentation/layout/attention_width.h"

#include <QDialog>
#include <QString>
#include <array>
#include <functional>
#include <string>

namespace torlin::presentation {

using AttentionLines = std::array<std::string, 3>;
// Opens the link line's text (a web address in the browser, a file in its program).
using LinkOpener = std::function<void(const QString& target)>;

// The window's line width in its font: "Comic Sans MS", 20 pixels, regular weight.
AttentionTextWidth attentionFontWidth();
// Hands the text to the desktop's "open" action.
LinkOpener desktopLinkOpener();

// The window; its parts are named Image1, Label1..Label3 and Button1.
class AttentionWindow : public QDialog {
public:
    AttentionWindow(const AttentionLines& lines, QWidget* parent, const AttentionTextWidth& textWidth = attentionFontWidth(),
              LinkOpener openLink = desktopLinkOpener());

private:
    void placeLines(const AttentionLines& lines, int clientWidth, LinkOpener openLink);
    void placeButton(int buttonWidth);
    void centreOn(const QWidget* parent);
};

// Shows the window modally, centred on `parent`, and returns once it is closed.
void showAttention(QWidget* parent, const AttentionLines& lines);

}  // namespace torlin::presentation
