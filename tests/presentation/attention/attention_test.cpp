/*
 * Tests the attention window, the notifier that shows it modally, and the hint balloons, all under
 * one offscreen Qt application. Window tests build an AttentionWindow from three lines and check
 * its size, labels, link behaviour and button geometry. They reach the children by object name:
 * "Label1" to "Label3" and "Button1". The notifier test queues a zero-delay timer before the
 * blocking call; the timer runs inside the modal loop, records what is shown and clicks the button
 * so that showAttention returns. Balloon tests show balloons against a visible control and close
 * any that remain in TearDown.
 */
#include "presentation/attention/hint_balloon.h"
#include "presentation/attention/window.h"
#include "presentation/attention/window_notifier.h"

#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

namespace torlin::presentation {
namespace {

// Builds the process's single application the first time it is called and reuses it afterwards.
// argc and argv are static because QApplication keeps referring to them for as long as it lives.
void ensureApplication() {
    static int argc = 1;
    static char name[] = "attention_tests";
    static char* argv[] = {name, nullptr};
    if (QApplication::instance() == nullptr) {
        // Qt reads the platform variable when the application is constructed, so it must be set
        // before construction to take effect.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        // Never destroyed: tearing it down among the static destructors crashes Qt's input devices.
        new QApplication(argc, argv);
    }
}

class AttentionWindowTest : public ::testing::Test {
protected:
    void SetUp() override { ensureApplication(); }

    // Labels are looked up by object name, so `number` 1 to 3 selects the window's first, second
    // or third line; findChild returns null when no such child exists.
    static QLabel* line(const QWidget& window, int number) {
        return window.findChild<QLabel*>(QStringLiteral("Label%1").arg(number));
    }
    static QPushButton* button(const QWidget& window) { return window.findChild<QPushButton*>("Button1"); }
};

// When every line fits, the window keeps a 400 by 90 size and the button spans it with a 5-pixel
// margin on each side: 5 + 390 + 5 = 400.
TEST_F(AttentionWindowTest, ShortLinesKeepTheUsualWidth) {
    const AttentionWindow window({"No library", "found.", ""}, nullptr);
    EXPECT_EQ(window.width(), 400);
    EXPECT_EQ(window.height(), 90);
    EXPECT_EQ(button(window)->geometry(), QRect(5, 58, 390, 27));
    EXPECT_EQ(window.windowTitle(), "Attention");
}

TEST_F(AttentionWindowTest, WideLineWidensWindowAndButton) {
    // The injected measure returns 320 for "wide" and 40 for anything else, so the window grows to
    // 320 + 59 + 50 = 429. This is the same sum that is checked against real font metrics below.
    // The button keeps its two 5-pixel margins: 429 − 10 = 419.
    const AttentionTextWidth measured = [](const std::string& text) { return text == "wide" ? 320 : 40; };
    const AttentionWindow window({"a", "wide", ""}, nullptr, measured);
    EXPECT_EQ(window.width(), 429);
    EXPECT_EQ(button(window)->width(), 419);
}

// With no injected measure, the width is taken from the metrics of the regular face at 20 pixels,
// even though the label itself is drawn bold. The 59 added here is the labels' left offset, shown
// by their x position in the other tests.
TEST_F(AttentionWindowTest, WidthIsMeasuredInTheRegularWindowFont) {
    const std::string text = "The resource library QimCards06A.dll was not found beside the program";
    const AttentionWindow window({text, "", ""}, nullptr);
    QFont regular("Comic Sans MS");
    regular.setPixelSize(20);
    EXPECT_EQ(window.width(), QFontMetrics(regular).horizontalAdvance(QString::fromStdString(text)) + 59 + 50);
    EXPECT_EQ(line(window, 1)->font().pixelSize(), 20);
    EXPECT_TRUE(line(window, 1)->font().bold());
}

// Empty lines leave their labels hidden, so a single line shows only the first label, placed at
// (59, 5). The text is non-ASCII so that the UTF-8 conversion is checked as well.
TEST_F(AttentionWindowTest, ShowsOnlyTheGivenLines) {
    AttentionWindow window({"Только одна строка", "", ""}, nullptr);
    window.show();
    EXPECT_TRUE(line(window, 1)->isVisible());
    EXPECT_EQ(line(window, 1)->text(), QString::fromUtf8("Только одна строка"));
    EXPECT_EQ(line(window, 1)->pos(), QPoint(59, 5));
    EXPECT_FALSE(line(window, 2)->isVisible());
    EXPECT_FALSE(line(window, 3)->isVisible());
}

// The third line is drawn as a link: underlined, with a pointing-hand cursor, at (59, 37).
// Clicking it passes the label's text to the injected opener instead of opening anything.
TEST_F(AttentionWindowTest, LinkLineOpensItsTextWhenClicked) {
    QString opened;
    AttentionWindow window({"Download:", "", "https://example.org/QimCards06A.dll"}, nullptr, attentionFontWidth(),
                     [&](const QString& target) { opened = target; });
    window.show();
    QLabel* link = line(window, 3);
    ASSERT_TRUE(link->isVisible());
    EXPECT_EQ(link->pos(), QPoint(59, 37));
    EXPECT_TRUE(link->font().underline());
    EXPECT_EQ(link->cursor().shape(), Qt::PointingHandCursor);

    // A press and then a release are sent directly to the label at the same local point. The test
    // only checks that after this pair the opener has received the label's text.
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(3, 3), link->mapToGlobal(QPointF(3, 3)), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(3, 3), link->mapToGlobal(QPointF(3, 3)),
                        Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(link, &press);
    QApplication::sendEvent(link, &release);
    EXPECT_EQ(opened, "https://example.org/QimCards06A.dll");
}

// showAttention blocks in a modal loop, so the checks must run from a timer queued before the
// call. The timer fires inside that loop, finds the window as the active modal widget, copies its
// geometry and labels, then clicks the button to end the loop. Of the four lines given, only the
// first three are shown, and the window is centred on its parent.
TEST_F(AttentionWindowTest, NotifierShowsModallyUntilTheButtonCloses) {
    QWidget main;
    main.setGeometry(100, 100, 760, 500);
    main.show();
    QRect shownAt;
    QStringList shownLines;
    QTimer::singleShot(0, [&] {
        auto* window = dynamic_cast<AttentionWindow*>(QApplication::activeModalWidget());
        ASSERT_NE(window, nullptr);
        shownAt = window->geometry();
        for (int number = 1; number <= 3; ++number) {
            shownLines << line(*window, number)->text();
        }
        button(*window)->click();
    });
    WidgetAttentionNotifier notifier(&main);
    notifier.showAttention({"one", "two", "three", "four"});

    EXPECT_EQ(shownLines, QStringList({"one", "two", "three"}));
    EXPECT_EQ(shownAt.center(), main.geometry().center());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "the button closed the window";
}

// Made first, so that the fixture's widgets find an application.
struct WithApplication {
    WithApplication() { ensureApplication(); }
};

// Base classes are constructed before members, so WithApplication runs before `control` is built.
// SetUp would be too late, because `control` already exists by the time SetUp runs.
class HintBalloonTest : public ::testing::Test, private WithApplication {
protected:
    void SetUp() override {
        control.setGeometry(200, 200, 80, 30);
        control.setToolTip("ordinary hint");
        control.show();
    }
    // Closes any balloon a test left open, so that it cannot affect the next test's lookups or
    // pixels.
    void TearDown() override { closeHintBalloons(); }

    QWidget control;
};

// Showing the balloon starts a child timer with a 5000 ms interval. A Leave event on the control
// hides the balloon at once, without waiting for that timer.
TEST_F(HintBalloonTest, ClosesWhenTheMouseLeavesTheControl) {
    QPointer<HintBalloon> balloon = ShowHintBalloon("Current game", "General number of game: 7\n\rNext", &control, 0, 1);
    ASSERT_TRUE(balloon->isVisible());
    const auto* closer = balloon->findChild<QTimer*>();
    ASSERT_NE(closer, nullptr);
    EXPECT_TRUE(closer->isActive());
    EXPECT_EQ(closer->interval(), 5000);

    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&control, &leave);
    EXPECT_FALSE(balloon->isVisible());
}

// Arrows 0 and 1 put the balloon's top edge at the height of the control's centre, and arrows 2
// and 3 put its bottom edge there. Even arrows place the left edge left of that centre; odd arrows
// place the right edge to its right. The 200-pixel picture is shown at half size, so the balloon
// is 100 + 16 wide. The sampled row is 12 pixels lower for the two top arrows.
TEST_F(HintBalloonTest, PictureBalloonPointsAtTheControlFromEachCorner) {
    QImage picture(200, 200, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    const QPoint controlCentre = control.mapToGlobal(control.rect().center());
    for (int arrow = 0; arrow <= 3; ++arrow) {
        HintBalloon* balloon = showPictureBalloon(picture, &control, arrow);
        const QRect frame = balloon->geometry();
        const bool top = arrow < 2;
        const bool left = arrow % 2 == 0;
        EXPECT_EQ(top ? frame.top() : frame.bottom(), controlCentre.y()) << "arrow " << arrow;
        EXPECT_EQ(left ? frame.left() < controlCentre.x() : frame.right() > controlCentre.x(), true);
        EXPECT_EQ(balloon->width(), 100 + 16);
        const QImage shown = balloon->grab().toImage();
        EXPECT_EQ(shown.pixel(balloon->width() / 2, top ? 12 + 58 : 58), qRgb(0, 0, 255));
        balloon->close();
    }
}

// Arrow 2 puts the arrow at the bottom, so row 0 is the balloon's top border. That border stays
// red while the custom background fills the row just inside it.
TEST_F(HintBalloonTest, DrawsInTheGivenColours) {
    HintBalloonStyle style;
    style.background = QColor(10, 200, 30);
    QImage picture(10, 10, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    HintBalloon* balloon = showPictureBalloon(picture, &control, 2, style);
    const QImage shown = balloon->grab().toImage();
    EXPECT_EQ(shown.pixel(balloon->width() / 2, 4), qRgb(10, 200, 30));
    EXPECT_EQ(shown.pixel(balloon->width() / 2, 0), qRgb(255, 0, 0)) << "the red border";
}

}  // namespace
}  // namespace torlin::presentation
