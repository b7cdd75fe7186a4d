/*
 * Shows a pop-up balloon whose arrow points at the centre of a control; it holds either a title,
 * an icon and text, or a scaled picture. The balloon is a frameless tool-tip window that deletes
 * itself when closed. popUp sizes it from the content, places it so the arrow tip falls on the
 * control's centre, and starts a timer that closes it after the style's duration; it can also grow
 * the balloon from a point. The balloon closes when the mouse leaves the control or the control is
 * destroyed, and it swallows the control's own tool-tip. attachHintBalloon adds a hover helper
 * that opens a fresh balloon, with its text read at that moment, each time the mouse enters.
 */
#include "presentation/attention/hint_balloon.h"

#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <QPropertyAnimation>
#include <QStyle>
#include <QTimer>
#include <algorithm>

namespace torlin::presentation {

namespace {

constexpr int Padding = 8;
constexpr int ArrowHeight = 12;
constexpr int ArrowWidth = 14;
constexpr int ArrowInset = 16;
constexpr int CornerRadius = 6;
constexpr int IconSize = 16;
constexpr int IconGap = 6;
constexpr int LineGap = 4;
constexpr int PictureSize = 100;
constexpr int GrowMs = 200;

// Any kind other than 1 to 3 gives no icon, and then the layout also drops the icon's width and
// gap.
QPixmap iconFor(const QStyle* style, int kind) {
    switch (kind) {
    case 1:
        return style->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(IconSize, IconSize);
    case 2:
        return style->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(IconSize, IconSize);
    case 3:
        return style->standardIcon(QStyle::SP_MessageBoxCritical).pixmap(IconSize, IconSize);
    default:
        return {};
    }
}

bool isTop(BalloonArrow arrow) { return arrow == BalloonArrow::TopLeft || arrow == BalloonArrow::TopRight; }
bool isLeft(BalloonArrow arrow) { return arrow == BalloonArrow::TopLeft || arrow == BalloonArrow::BottomLeft; }

QFont balloonFont(const HintBalloonStyle& style, bool bold) {
    QFont font(style.fontName);
    font.setPointSize(style.fontSize);
    font.setBold(bold);
    return font;
}

// Table texts break lines with LF then CR; the CR would show as a box.
QString plainLines(QString text) { return text.remove(QLatin1Char('\r')); }

}  // namespace

BalloonArrow balloonArrowFor(int arrowPosition) {
    // Values outside 0 to 3 fall back to TopLeft.
    return arrowPosition >= 0 && arrowPosition <= 3 ? static_cast<BalloonArrow>(arrowPosition) : BalloonArrow::TopLeft;
}

HintBalloon::HintBalloon(QWidget* control, BalloonArrow arrow, const HintBalloonStyle& style)
    : QWidget(nullptr, Qt::ToolTip | Qt::FramelessWindowHint), control_(control), arrow_(arrow), style_(style) {
    // Every way of closing it (the timer, leaving the control, the control's destruction,
    // closeHintBalloons) also frees it.
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_TranslucentBackground);
    // Showing it does not take focus from the active window.
    setAttribute(Qt::WA_ShowWithoutActivating);
    // The filter watches the control for Leave and ToolTip events.
    control_->installEventFilter(this);
    connect(control_, &QObject::destroyed, this, &QWidget::close);
}

void HintBalloon::setText(const QString& title, const QString& text, int kind) {
    title_ = title;
    text_ = plainLines(text);
    icon_ = iconFor(style(), kind);
    // setText and setPicture each clear the other's content, so the last call decides; layout and
    // painting test for the picture first.
    picture_ = QImage();
}

void HintBalloon::setPicture(const QImage& picture) {
    picture_ = picture.scaled(PictureSize, PictureSize, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    title_.clear();
    text_.clear();
    icon_ = QPixmap();
}

void HintBalloon::popUp(bool grow) {
    const QSize content = contentSize();
    // Example: a 100×100 picture gives a window of 116×128, with padding on every side and the
    // arrow strip on top or bottom.
    resize(content.width() + 2 * Padding, content.height() + 2 * Padding + ArrowHeight);
    const QPoint tip = control_->mapToGlobal(control_->rect().center());
    // Subtracting the tip's offset puts the arrow tip on the control's centre; for a top-left
    // arrow the window starts 16 px left of it, level with it.
    const QRect target(tip - arrowTipOffset(), size());

    // A child of the balloon, so it dies with it; it closes the balloon after durationMs even
    // while the mouse stays on the control.
    auto* closer = new QTimer(this);
    closer->setSingleShot(true);
    connect(closer, &QTimer::timeout, this, &QWidget::close);
    closer->start(style_.durationMs);

    if (!grow) {
        setGeometry(target);
        show();
        return;
    }
    // With no start value, the animation grows from this 1×1 geometry at the target's centre.
    setGeometry(QRect(target.center(), QSize(1, 1)));
    show();
    auto* growth = new QPropertyAnimation(this, "geometry", this);
    growth->setDuration(GrowMs);
    growth->setEndValue(target);
    growth->start(QAbstractAnimation::DeleteWhenStopped);
}

bool HintBalloon::eventFilter(QObject* watched, QEvent* event) {
    if (watched == control_) {
        if (event->type() == QEvent::Leave) {
            // Leave is not swallowed; it still reaches the base filter below.
            close();
        }
        // The balloon stands in for the control's ordinary hint.
        if (event->type() == QEvent::ToolTip) {
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

QSize HintBalloon::contentSize() const {
    if (!picture_.isNull()) {
        return picture_.size();
    }
    const QFontMetrics titleMetrics(balloonFont(style_, true));
    const QFontMetrics textMetrics(balloonFont(style_, false));
    const int iconWidth = icon_.isNull() ? 0 : IconSize + IconGap;
    // An empty rectangle and no wrap flag measure the text as its own lines, so the balloon widens
    // to the longest line instead of wrapping.
    const QRect textBox = textMetrics.boundingRect(QRect(), Qt::AlignLeft, text_);
    const int headerHeight = std::max(icon_.isNull() ? 0 : IconSize, titleMetrics.height());
    // Height always includes the header and the gap, even when the body text is empty.
    return {std::max(iconWidth + titleMetrics.horizontalAdvance(title_), textBox.width()),
            headerHeight + LineGap + textBox.height()};
}

QRect HintBalloon::bodyRect() const {
    // The body is the window minus the arrow strip, which lies along the top or the bottom.
    return QRect(0, isTop(arrow_) ? ArrowHeight : 0, width(), height() - ArrowHeight);
}

QPoint HintBalloon::arrowTipOffset() const {
    // Example: a bottom-right arrow on a 120-wide window has its tip at x = 120 - 1 - 16 = 103, on
    // the last row.
    return {isLeft(arrow_) ? ArrowInset : width() - 1 - ArrowInset, isTop(arrow_) ? 0 : height() - 1};
}

QPolygon HintBalloon::arrowPolygon() const {
    const QPoint tip = arrowTipOffset();
    // The base lies one pixel inside the body (row 13 when the body starts at row 12), so the
    // triangle overlaps the rounded rectangle and their union has no seam.
    const int baseY = isTop(arrow_) ? ArrowHeight + 1 : height() - 1 - ArrowHeight - 1;
    // A right triangle: the vertical edge runs through the tip and the base reaches 14 px toward
    // the balloon's middle.
    const int otherX = isLeft(arrow_) ? tip.x() + ArrowWidth : tip.x() - ArrowWidth;
    return QPolygon({tip, QPoint(tip.x(), baseY), QPoint(otherX, baseY)});
}

void HintBalloon::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath outline;
    // The half-pixel inset keeps the one-pixel antialiased border inside the widget.
    outline.addRoundedRect(QRectF(bodyRect()).adjusted(0.5, 0.5, -0.5, -0.5), CornerRadius, CornerRadius);
    QPainterPath arrowPath;
    arrowPath.addPolygon(arrowPolygon());
    arrowPath.closeSubpath();
    // The union is stroked as one outline, so no line is drawn between the body and the arrow.
    outline = outline.united(arrowPath);
    painter.fillPath(outline, style_.background);
    painter.setPen(style_.border);
    painter.drawPath(outline);

    const QPoint origin = bodyRect().topLeft() + QPoint(Padding, Padding);
    if (!picture_.isNull()) {
        painter.drawImage(origin, picture_);
        return;
    }
    int titleLeft = origin.x();
    if (!icon_.isNull()) {
        painter.drawPixmap(origin, icon_);
        titleLeft += IconSize + IconGap;
    }
    const QFontMetrics titleMetrics(balloonFont(style_, true));
    painter.setFont(balloonFont(style_, true));
    painter.setPen(style_.titleColour);
    // drawText takes a baseline, so adding the ascent puts the top of the title at the padded
    // origin.
    painter.drawText(QPoint(titleLeft, origin.y() + titleMetrics.ascent()), title_);

    const int headerHeight = std::max(icon_.isNull() ? 0 : IconSize, titleMetrics.height());
    painter.setFont(balloonFont(style_, false));
    painter.setPen(style_.textColour);
    painter.drawText(QRect(origin.x(), origin.y() + headerHeight + LineGap, width(), height()),
                     Qt::AlignLeft | Qt::AlignTop, text_);
}

HintBalloon* ShowHintBalloon(const QString& title, const QString& text, QWidget* control, int arrowPosition,
                             int kind, const HintBalloonStyle& style) {
    auto* balloon = new HintBalloon(control, balloonArrowFor(arrowPosition), style);
    balloon->setText(title, text, kind);
    balloon->popUp(true);
    return balloon;
}

HintBalloon* showPictureBalloon(const QImage& picture, QWidget* control, int arrowPosition,
                                const HintBalloonStyle& style) {
    auto* balloon = new HintBalloon(control, balloonArrowFor(arrowPosition), style);
    balloon->setPicture(picture);
    balloon->popUp(false);
    return balloon;
}

void closeHintBalloons() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        // Only top-level widgets that really are balloons, and are visible, get closed.
        if (auto* balloon = dynamic_cast<HintBalloon*>(widget); balloon != nullptr && balloon->isVisible()) {
            balloon->close();
        }
    }
}

namespace {

constexpr int InformationKind = 1;

// Opens the balloon when the mouse enters its control and closes it when the mouse leaves.
class HoverBalloon final : public QObject {
public:
    HoverBalloon(QWidget* control, int arrowPosition, std::function<QString()> fontName,
                 std::function<BalloonText()> text)
        : QObject(control), control_(control), arrowPosition_(arrowPosition), fontName_(std::move(fontName)),
          text_(std::move(text)) {
        // The helper is a child of the control, so it is freed with the control and the caller
        // need not keep it.
        control_->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == control_ && event->type() == QEvent::Enter) {
            // The balloon filters its control's events too; adding a filter while Qt walks the
            // control's filters would hand this event back to us, so the balloon opens afterwards.
            entered_ = true;
            // If Leave comes before this queued call runs, entered_ is already false and no
            // balloon appears.
            QTimer::singleShot(0, this, [this] { showBalloon(); });
        } else if (watched == control_ && event->type() == QEvent::Leave) {
            entered_ = false;
            // Closes every visible balloon in the application, not just this control's.
            closeHintBalloons();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void showBalloon() {
        if (!entered_) return;
        entered_ = false;
        // The text is read when the balloon opens, so it shows the current state.
        const BalloonText shown = text_();
        // Default style values, apart from the font name.
        HintBalloonStyle style;
        style.fontName = fontName_();
        ShowHintBalloon(shown.title, shown.text, control_, arrowPosition_, InformationKind, style);
    }

    QWidget* control_;
    int arrowPosition_;
    std::function<QString()> fontName_;
    std::function<BalloonText()> text_;
    bool entered_ = false;
};

}  // namespace

void attachHintBalloon(QWidget* control, int arrowPosition, std::function<QString()> fontName,
                       std::function<BalloonText()> text) {
    new HoverBalloon(control, arrowPosition, std::move(fontName), std::move(text));
}

}  // namespace torlin::presentation
