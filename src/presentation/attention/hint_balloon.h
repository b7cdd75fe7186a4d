#pragma once

// Balloon hints at a control: a titled text, or a picture.
//
// Usage: on the mouse entering a control,
//   ShowHintBalloon(title, text, control, arrowPosition, kind, style);
// with style.fontName set to the window's font 1 (the other defaults are what every caller
// uses). For a seat's speech strip, showPictureBalloon(picture, strip, arrowPosition, style).
// A balloon closes by itself when the mouse leaves its control or its time runs out;
// closeHintBalloons() closes every open one at once.

#include <QColor>
#include <QImage>
#include <QString>
#include <QWidget>
#include <functional>

namespace torlin::presentation {

struct HintBalloonStyle {
    QString fontName = QStringLiteral("Comic Sans MS");
    int fontSize = 9;  // points
    int durationMs = 5000;
    QColor border{255, 0, 0};
    QColor background{255, 255, 225};
    QColor titleColour{255, 0, 0};
    QColor textColour{128, 0, 0};
};

// Where the balloon's arrow sits; it points at the control's centre.
enum class BalloonArrow { TopLeft = 0, TopRight = 1, BottomLeft = 2, BottomRight = 3 };

// An arrow position outside 0..3 counts as top left.
BalloonArrow balloonArrowFor(int arrowPosition);

class HintBalloon : public QWidget {
public:
    HintBalloon(QWidget* control, BalloonArrow arrow, const HintBalloonStyle& style);

    // Text content with an icon: kind 1 information, 2 warning, 3 error, otherwise none.
    void setText(const QString& title, const QString& text, int kind);
    void setPicture(const QImage& picture);
    // Shows the balloon at the control; `grow` lets it grow from its centre.
    void popUp(bool grow);
    const QString& title() const { return title_; }
    // The text as shown: one line per line break.
    const QString& text() const { return text_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QSize contentSize() const;
    QRect bodyRect() const;
    QPolygon arrowPolygon() const;
    QPoint arrowTipOffset() const;

    QWidget* control_;
    BalloonArrow arrow_;
    HintBalloonStyle style_;
    QString title_;
    QString text_;
    QPixmap icon_;
    QImage picture_;
};

HintBalloon* ShowHintBalloon(const QString& title, const QString& text, QWidget* control, int arrowPosition,
                             int kind, const HintBalloonStyle& style = {});
// A picture balloon: the picture fitted into 100 pixels, shown without the growing.
HintBalloon* showPictureBalloon(const QImage& picture, QWidget* control, int arrowPosition,
                                const HintBalloonStyle& style = {});
void closeHintBalloons();

struct BalloonText {
    QString title;
    QString text;
};

// While the mouse is over `control` a balloon shows the text that `text` gives at that
// moment, in the font that `fontName` names; leaving the control closes every balloon.
void attachHintBalloon(QWidget* control, int arrowPosition, std::function<QString()> fontName,
                       std::function<BalloonText()> text);

}  // namespace torlin::presentation
