/*
 * Builds the modal attention dialog with a fixed layout: a warning icon at the left, up to three
 * bold text lines beside it, and an Ok button below. The client width and the button width come
 * from attentionWidthFor. It measures text with a width function, by default the regular-weight
 * attention font, so another measure can be passed in. The constructor sizes the dialog, places
 * the lines and the button, then centres it on the parent's top-level window. showAttention runs
 * it with exec, and the last line is a LinkLabel that hands its text to a LinkOpener.
 */
#include "presentation/attention/window.h"

#include <QDesktopServices>
#include <QFontMetrics>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QStyle>
#include <QUrl>
#include <utility>

namespace torlin::presentation {

namespace {

// Fixed pixel layout: the 90-pixel client height holds the 48-pixel icon at the 5-pixel margin,
// three line tops 16 pixels apart starting at 5, and the 27-pixel button at 58, which ends at 85.
constexpr int ClientHeight = 90;
constexpr int IconSize = 48;
constexpr int Margin = 5;
constexpr int LinesLeft = 59;
constexpr std::array<int, 3> LineTops{5, 21, 37};
constexpr int ButtonTop = 58;
constexpr int ButtonHeight = 27;
constexpr int FontPixels = 20;
const QColor LinkColour(0, 0, 255);

// The regular weight serves attentionFontWidth for measuring; the bold weight draws the lines and
// the button.
QFont attentionFont(bool bold) {
    QFont font(QStringLiteral("Comic Sans MS"));
    font.setPixelSize(FontPixels);
    font.setBold(bold);
    return font;
}

// The third line: clicking it opens what it names.
class LinkLabel : public QLabel {
public:
    LinkLabel(QWidget* parent, LinkOpener openLink) : QLabel(parent), openLink_(std::move(openLink)) {
        setCursor(Qt::PointingHandCursor);
    }

protected:
    // Opens only on a left-button release that is still inside the label, so pressing on the link
    // and dragging off does nothing; the label's current text is what gets opened.
    void mouseReleaseEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
            openLink_(text());
        }
    }

private:
    LinkOpener openLink_;
};

}  // namespace

AttentionTextWidth attentionFontWidth() {
    return [](const std::string& text) {
        return QFontMetrics(attentionFont(false)).horizontalAdvance(QString::fromStdString(text));
    };
}

LinkOpener desktopLinkOpener() {
    return [](const QString& target) { QDesktopServices::openUrl(QUrl::fromUserInput(target)); };
}

AttentionWindow::AttentionWindow(const AttentionLines& lines, QWidget* parent, const AttentionTextWidth& textWidth,
                     LinkOpener openLink)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint) {
    setWindowTitle(QStringLiteral("Attention"));
    setModal(true);
    // The width is computed before any child is placed, because both the line widths and the
    // button width depend on it.
    const AttentionWidth width = attentionWidthFor(lines, textWidth);
    setFixedSize(width.clientWidth, ClientHeight);

    auto* icon = new QLabel(this);
    icon->setObjectName(QStringLiteral("Image1"));
    icon->setGeometry(Margin, Margin, IconSize, IconSize);
    // The platform style's warning icon, rendered at 48 by 48.
    icon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(IconSize, IconSize));

    placeLines(lines, width.clientWidth, std::move(openLink));
    placeButton(width.buttonWidth);
    centreOn(parent);
}

// Each label spans from x 59 to the right edge and is one bold line tall. An empty text still gets
// its label, only hidden, so Label1..Label3 always exist.
void AttentionWindow::placeLines(const AttentionLines& lines, int clientWidth, LinkOpener openLink) {
    const QFont font = attentionFont(true);
    const int lineHeight = QFontMetrics(font).height();
    for (std::size_t index = 0; index < lines.size(); ++index) {
        // Only the last index, 2 in the three-element array, becomes the link; it is underlined
        // and turned blue through the WindowText palette role.
        const bool isLink = index == lines.size() - 1;
        QLabel* line = isLink ? new LinkLabel(this, openLink) : new QLabel(this);
        line->setObjectName(QStringLiteral("Label%1").arg(index + 1));
        QFont lineFont = font;
        lineFont.setUnderline(isLink);
        line->setFont(lineFont);
        if (isLink) {
            QPalette palette = line->palette();
            palette.setColor(QPalette::WindowText, LinkColour);
            line->setPalette(palette);
        }
        line->setText(QString::fromStdString(lines[index]));
        line->setGeometry(LinesLeft, LineTops[index], clientWidth - LinesLeft, lineHeight);
        line->setVisible(!lines[index].empty());
    }
}

void AttentionWindow::placeButton(int buttonWidth) {
    auto* button = new QPushButton(QStringLiteral("Ok"), this);
    button->setObjectName(QStringLiteral("Button1"));
    button->setFont(attentionFont(true));
    button->setGeometry(Margin, ButtonTop, buttonWidth, ButtonHeight);
    button->setDefault(true);
    connect(button, &QPushButton::clicked, this, &QDialog::accept);
}

// Centres on the parent's top-level window, not on the parent widget itself; with no parent the
// geometry is left as it is.
void AttentionWindow::centreOn(const QWidget* parent) {
    if (parent == nullptr) {
        return;
    }
    QRect centred(QPoint(), size());
    centred.moveCenter(parent->window()->geometry().center());
    setGeometry(centred);
}

// Blocks in the dialog's own event loop until it is accepted or closed; the dialog lives on the
// stack and is destroyed on return.
void showAttention(QWidget* parent, const AttentionLines& lines) {
    AttentionWindow window(lines, parent);
    window.exec();
}

}  // namespace torlin::presentation
