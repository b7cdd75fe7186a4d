#include "app/balloon_hint.h"

#include "presentation/attention/hint_balloon.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace torlin::app {

namespace {

constexpr int InformationKind = 1;

}  // namespace

BalloonHint::BalloonHint(QWidget* control, int arrowPosition, std::function<QString()> fontName, TextSource text)
    : QObject(control), control_(control), arrowPosition_(arrowPosition), fontName_(std::move(fontName)),
      text_(std::move(text)) {
    control_->installEventFilter(this);
}

bool BalloonHint::eventFilter(QObject* watched, QEvent* event) {
    if (watched == control_ && event->type() == QEvent::Enter) {
        // The balloon filters its control's events too; adding a filter while Qt walks the
        // control's filters would hand this event back to us, so the balloon opens afterwards.
        entered_ = true;
        QTimer::singleShot(0, this, &BalloonHint::showBalloon);
    } else if (watched == control_ && event->type() == QEvent::Leave) {
        entered_ = false;
        presentation::closeHintBalloons();
    }
    return QObject::eventFilter(watched, event);
}

void BalloonHint::showBalloon() {
    if (!entered_) return;
    entered_ = false;
    const BalloonText shown = text_();
    presentation::HintBalloonStyle style;
    style.fontName = fontName_();
    presentation::ShowHintBalloon(shown.title, shown.text, control_, arrowPosition_, InformationKind, style);
}

}  // namespace torlin::app
