#pragma once

#include <QObject>
#include <QString>
#include <functional>

class QWidget;

namespace torlin::app {

struct BalloonText {
    QString title;
    QString text;
};

// Shows a text balloon while the mouse is over `control`; leaving it closes every open
// balloon. The text is asked for on each entry, so it always shows the current values.
class BalloonHint final : public QObject {
public:
    using TextSource = std::function<BalloonText()>;

    BalloonHint(QWidget* control, int arrowPosition, std::function<QString()> fontName, TextSource text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showBalloon();

    QWidget* control_;
    int arrowPosition_;
    std::function<QString()> fontName_;
    TextSource text_;
    bool entered_ = false;
};

}  // namespace torlin::app
