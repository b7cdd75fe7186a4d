/*
 * Tests the flight speed dialog. Its slider runs from 1 to 6 and starts at the given speed; each
 * move reaches the callback at once, and closing with Escape or Ok neither repeats nor undoes a
 * choice. The texts come from the word table of the chosen language in the small font, and the
 * title is a picture from the design library, shown only when the library holds it. Other tests
 * cover the purple design, its decoration pace and the owner-drawn Ok with its salute. The helpers
 * find child widgets by their exact text.
 */
#include "app/speed_window.h"

#include "presentation/fonts/font_families.h"
#include "app/records_ui/record_pictures.h"
#include "app/word_text.h"
#include "presentation/cards_button/button.h"
#include "presentation/resources/own_resources.h"
#include "settings/language.h"
#include "support/window_tests.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QSlider>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace torlin::app::test {

namespace {

using words::Word;

// Returns the first label, searched recursively, whose text equals the given one, or null if there
// is none.
QLabel* labelWithText(const QWidget& window, const QString& text) {
    for (auto* label : window.findChildren<QLabel*>()) {
        if (label->text() == text) return label;
    }
    return nullptr;
}

// Same search as labelWithText over every kind of button.
QAbstractButton* buttonWithText(const QWidget& window, const QString& text) {
    for (auto* button : window.findChildren<QAbstractButton*>()) {
        if (button->text() == text) return button;
    }
    return nullptr;
}

// A context with only the program's own resources set; every other field keeps its default.
RecordsUiContext withOwnResources(const presentation::ResourceLibrary& own) {
    RecordsUiContext context;
    context.own = &own;
    return context;
}

// Both images are converted to one format so that equality depends on their pixels and not on the
// format each came in.
QImage comparable(const QImage& image) { return image.convertToFormat(QImage::Format_ARGB32); }

}  // namespace

class SpeedWindowTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { torlin::test::ensureApplication(); }

    // The callback records each reported speed in chosen_, in order.
    std::unique_ptr<SpeedWindow> makeWindow(int speed) {
        return std::make_unique<SpeedWindow>(nullptr, context_, speed, [this](int value) { chosen_.push_back(value); });
    }

    presentation::ResourceLibrary own_ = presentation::ResourceLibrary::fromMemory(presentation::ownResourceBytes());
    RecordsUiContext context_ = withOwnResources(own_);
    std::vector<int> chosen_;
};

TEST_F(SpeedWindowTest, StartsAtTheCurrentSpeedOnAOneToSixScaleWithoutChoosingIt) {
    for (int speed : {1, 4, 6}) {
        const auto window = makeWindow(speed);
        EXPECT_EQ(window->slider()->minimum(), 1);
        EXPECT_EQ(window->slider()->maximum(), 6);
        EXPECT_EQ(window->slider()->value(), speed);
        EXPECT_EQ(window->speed(), speed);
        EXPECT_NE(window->slider()->tickPosition(), QSlider::NoTicks);
    }
    // Building a window must not report its starting speed.
    EXPECT_TRUE(chosen_.empty());
}

// One way of closing the window, named so that the test output shows which.
struct Closing {
    const char* name;
    std::function<void(SpeedWindow*)> close;
};

// Lets gtest print a Closing by its name.
void PrintTo(const Closing& closing, std::ostream* out) { *out << closing.name; }

class SpeedWindowClosingTest : public SpeedWindowTest, public ::testing::WithParamInterface<Closing> {};

// chooseFlightSpeed runs the window modally, so a timer firing every 10 ms acts on it as the
// active modal widget. answered makes sure the poll acts only once.
TEST_P(SpeedWindowClosingTest, EveryMoveReachesTheFlightsAtOnceAndClosingKeepsIt) {
    std::vector<int> chosenWhileOpen;
    bool answered = false;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* window = dynamic_cast<SpeedWindow*>(QApplication::activeModalWidget());
        if (window == nullptr || answered) return;
        answered = true;
        // End moves the slider to 6 and Left to 5; both moves must be reported while the window is
        // still open.
        QTest::keyClick(window->slider(), Qt::Key_End);
        QTest::keyClick(window->slider(), Qt::Key_Left);
        EXPECT_TRUE(window->isVisible());
        chosenWhileOpen = chosen_;
        GetParam().close(window);
    });
    poll.start(10);
    chooseFlightSpeed(nullptr, context_, 2, [this](int value) { chosen_.push_back(value); });

    EXPECT_TRUE(answered);
    EXPECT_EQ(chosenWhileOpen, (std::vector<int>{6, 5}));
    EXPECT_EQ(chosen_, (std::vector<int>{6, 5}));  // closing neither repeats nor undoes the choice
}

INSTANTIATE_TEST_SUITE_P(
    Closers, SpeedWindowClosingTest,
    ::testing::Values(Closing{"Escape", [](SpeedWindow* window) { QTest::keyClick(window, Qt::Key_Escape); }},
                      Closing{"Ok",
                              [](SpeedWindow* window) {
                                  QAbstractButton* ok = buttonWithText(*window, wordText(Word::Ok, 0));
                                  ASSERT_NE(ok, nullptr);
                                  QTest::mouseClick(ok, Qt::LeftButton);
                              }}),
    [](const auto& closing) { return std::string(closing.param.name); });

// Language 1 uses Arial and the others Comic Sans MS; the prompt's family must be what fontFamily
// makes of that name for the language.
TEST_F(SpeedWindowTest, TextsComeFromTheWordTableOfTheLanguageInFont2) {
    const struct {
        int language;
        const char* smallFont;
        const char* caption;
        const char* ok;
    } cases[] = {{0, "Comic Sans MS", "Choice of speed", "OK"},
                 {1, "Arial", "Выбор скорости", "OK"},
                 {4, "Comic Sans MS", "Elección de velocidad", "Aceptar"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        context_.language = c.language;
        context_.smallFont = c.smallFont;
        const auto window = makeWindow(4);
        EXPECT_EQ(window->windowTitle(), QString::fromUtf8(c.caption));
        const QLabel* prompt = labelWithText(*window, wordText(Word::SelectFlightSpeed, c.language));
        ASSERT_NE(prompt, nullptr);
        EXPECT_EQ(prompt->font().family(), presentation::fontFamily(QString::fromUtf8(c.smallFont), c.language));
        EXPECT_NE(buttonWithText(*window, QString::fromUtf8(c.ok)), nullptr);
    }
}

// With no library, a library that did not open, or one without titles, every design from 1 to 3
// shows no title picture but still draws the window.
TEST_F(SpeedWindowTest, ShowsNoTitleWhenTheDesignLibraryLacksIt) {
    const presentation::ResourceLibrary missing =
        presentation::ResourceLibrary::openFile(std::filesystem::path(QDir::tempPath().toStdString()) / "no such library.dll");
    ASSERT_FALSE(missing.isOpen());
    const presentation::ResourceLibrary withoutTitles =
        presentation::ResourceLibrary::fromMemory(presentation::ownResourceBytes());
    ASSERT_TRUE(withoutTitles.isOpen());
    for (const presentation::ResourceLibrary* design : {static_cast<const presentation::ResourceLibrary*>(nullptr),
                                                        &missing, &withoutTitles}) {
        for (int windowDesign : {1, 2, 3}) {
            context_.design = design;
            context_.auxiliaryWindowDesign = windowDesign;
            const auto window = makeWindow(3);
            window->show();
            EXPECT_TRUE(window->titleShown().isNull());
            EXPECT_FALSE(window->grab().isNull());
        }
    }
}

// Uses the design library the build packs beside the test programs.
TEST_F(SpeedWindowTest, TitleIsThePictureOfItsDesignAndLanguage) {
    const presentation::ResourceLibrary design = presentation::ResourceLibrary::openByName(
        "QimCGraph1.dll", QCoreApplication::applicationDirPath().toStdString());
    const QImage first = recordPicture(&design, words::resourceName("Speed", 1));
    const QImage alternative = recordPicture(&design, words::resourceName("GFormSpeed", 1));
    ASSERT_FALSE(first.isNull());
    ASSERT_FALSE(alternative.isNull());
    ASSERT_NE(comparable(first), comparable(alternative));

    context_.design = &design;
    context_.language = 1;
    context_.auxiliaryWindowDesign = 1;
    const auto pictured = makeWindow(3);
    torlin::test::saveScreenshot(*pictured, QStringLiteral("speed_window_design1_rus"));
    // Design 1 shows the "Speed" picture as it is.
    EXPECT_EQ(comparable(pictured->titleShown().toImage()), comparable(first));
    // The third design lays the alternative picture on its ribbon.
    context_.auxiliaryWindowDesign = 3;
    const auto ribbon = makeWindow(3);
    torlin::test::saveScreenshot(*ribbon, QStringLiteral("speed_window_design3_rus"));
    const QImage shown = comparable(ribbon->titleShown().toImage());
    ASSERT_FALSE(shown.isNull());
    // The ribbon is at least as wide as the alternative picture and differs from the first one.
    EXPECT_GE(shown.width(), alternative.width());
    EXPECT_NE(shown, comparable(first));
    // The purple design has a black window whatever the library holds.
    context_.purpleWindows = true;
    const auto purple = makeWindow(3);
    torlin::test::saveScreenshot(*purple, QStringLiteral("speed_window_purple_rus"));
    EXPECT_EQ(purple->palette().color(QPalette::Window), QColor(Qt::black));
    // Its decoration glides at the pace of the chosen speed.
    EXPECT_EQ(purple->title().decorationIntervalMs(), 80);
    for (const auto& [speed, paceMs] : {std::pair{6, 25}, {1, 110}, {4, 65}}) {
        purple->slider()->setValue(speed);
        EXPECT_EQ(purple->title().decorationIntervalMs(), paceMs) << speed;
    }
    const int stepBefore = purple->title().decorationStep();
    // The decoration step must grow within a second, so the decoration is really moving.
    EXPECT_TRUE(QTest::qWaitFor([&] { return purple->title().decorationStep() > stepBefore; }, 1000));
}

// The window's "Ok" is the owner-drawn button: Enter presses it, and the click salute comes
// before the window closes.
TEST_F(SpeedWindowTest, OkIsTheOwnerDrawnButtonWithItsSalute) {
    std::vector<std::string> events;
    context_.salute = [&] { events.push_back("salute"); };
    const auto window = makeWindow(3);
    QObject::connect(window.get(), &QDialog::finished, [&] { events.push_back("closed"); });
    window->show();
    auto* ok = dynamic_cast<presentation::CardsButton*>(buttonWithText(*window, wordText(Word::Ok, 0)));
    ASSERT_NE(ok, nullptr);
    QTest::keyClick(ok, Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window->isVisible(); }, 1000));
    EXPECT_EQ(events, (std::vector<std::string>{"salute", "closed"}));
}

}  // namespace torlin::app::test
