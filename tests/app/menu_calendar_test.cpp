// The main menu's calendar: where its two pages stand, how the right one turns, the rebuild
// after midnight and on a change of language, and the menu without the calendar library;
// and the menu's two presents.
#include "app/curl_resource_downloader.h"
#include "app/extras_ui/adverts_window.h"
#include "app/extras_ui/menu_calendar.h"
#include "app/extras_ui/support_window.h"
#include "extras/calendar/calendar_pages.h"
#include "online/loopback_http_server.h"
#include "support/window_tests.h"
#include "window_fixture.h"

#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <filesystem>

namespace torlin::app::test {
namespace {

const std::filesystem::path BuiltCalendarLibrary = std::filesystem::path(TORLIN_LIBRARY_DIR) / "QimCalendar01.dll";

QString fromUtf8(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

calendar::CalendarPages pagesOf(const QDate& day, int language) {
    return calendar::calendarPages({day.year(), day.month(), day.day()}, language);
}

// A calendar on a plain screen, reading the built library, at a time the test sets.
class MenuCalendarTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { torlin::test::ensureApplication(); }

    void SetUp() override {
        screen_.resize(760, 500);
        screen_.show();
    }

    QDateTime now_;
    QWidget screen_;
    MenuCalendar calendar_{&screen_, BuiltCalendarLibrary.parent_path(),
                           [](const QRect& rect) {
                               QImage plain(rect.size(), QImage::Format_ARGB32_Premultiplied);
                               plain.fill(Qt::darkGreen);
                               return plain;
                           },
                           [this] { return now_; }};
    const std::array<presentation::PixelRect, 2> places_{{{150, 95, 60, 100}, {550, 95, 60, 100}}};
};

TEST_F(MenuCalendarTest, RightPageTurnsThroughTheYearAndTheDaysHolidaysWithTheirHints) {
    now_ = QDateTime(QDate(2025, 5, 9), QTime(12, 0));
    ASSERT_TRUE(calendar_.build(0));
    calendar_.show(places_);
    const calendar::CalendarPages expected = pagesOf(now_.date(), 0);
    ASSERT_EQ(expected.turning.size(), 2u);  // the year of the Snake and Victory day
    EXPECT_EQ(calendar_.turningPageCount(), 2u);
    EXPECT_TRUE(calendar_.turning());
    EXPECT_EQ(calendar_.hint(0), fromUtf8(expected.date.hint));
    EXPECT_EQ(calendar_.hint(1), QString::fromStdString(expected.turning[0].hint));
    const QImage yearPage = calendar_.picture(1)->picture();
    const QImage datePage = calendar_.picture(0)->picture();

    calendar_.turn();
    EXPECT_EQ(calendar_.turningPage(), 1u);
    EXPECT_EQ(calendar_.hint(1), QString::fromStdString(expected.turning[1].hint));
    EXPECT_TRUE(calendar_.hint(1).contains(QStringLiteral("80")));
    EXPECT_NE(calendar_.picture(1)->picture(), yearPage);
    EXPECT_EQ(calendar_.picture(0)->picture(), datePage);  // the left page stays

    calendar_.turn();  // after the last page the year comes again
    EXPECT_EQ(calendar_.turningPage(), 0u);
    EXPECT_EQ(calendar_.picture(1)->picture(), yearPage);
}

TEST_F(MenuCalendarTest, PagesAreBuiltAgainOnlyInTheFirstHalfMinuteOfTheDay) {
    now_ = QDateTime(QDate(2025, 12, 31), QTime(23, 59, 55));
    ASSERT_TRUE(calendar_.build(0));
    calendar_.show(places_);
    const QImage lastDay = calendar_.picture(0)->picture();
    ASSERT_EQ(calendar_.turningPageCount(), 1u);  // only the year of the Snake

    // Ten seconds into the new year the pages show January 1: the Horse and the New Year.
    now_ = QDateTime(QDate(2026, 1, 1), QTime(0, 0, 5));
    calendar_.turn();
    const calendar::CalendarPages newYear = pagesOf(now_.date(), 0);
    EXPECT_EQ(calendar_.turningPageCount(), 2u);
    EXPECT_EQ(calendar_.turningPage(), 0u);
    EXPECT_EQ(calendar_.hint(1), QString::fromStdString(newYear.turning[0].hint));
    EXPECT_NE(calendar_.picture(0)->picture(), lastDay);

    // Later in the day the page only turns: a day that changed now shows tomorrow's build.
    now_ = QDateTime(QDate(2026, 1, 2), QTime(0, 0, 40));
    calendar_.turn();
    EXPECT_EQ(calendar_.turningPage(), 1u);
    EXPECT_EQ(calendar_.hint(1), QString::fromStdString(newYear.turning[1].hint));
}

TEST_F(MenuCalendarTest, HiddenMenuStopsTheCalendar) {
    now_ = QDateTime(QDate(2025, 5, 9), QTime(12, 0));
    ASSERT_TRUE(calendar_.build(0));
    calendar_.show(places_);
    screen_.hide();
    calendar_.turn();
    EXPECT_FALSE(calendar_.turning());
    EXPECT_TRUE(calendar_.picture(0)->isHidden());
    EXPECT_TRUE(calendar_.picture(1)->isHidden());
}

TEST_F(WindowTest, CalendarStandsWhereTheWindowSizePutsIt) {
    ASSERT_TRUE(std::filesystem::copy_file(BuiltCalendarLibrary, programDir() / "QimCalendar01.dll"));
    const struct {
        int windowSize;
        QRect left;
        QRect right;
    } cases[] = {
        {1, {150, 95, 60, 100}, {550, 95, 60, 100}},
        // round(150 * 1.3) + round(0.3 * 30), round(95 * 1.3) + round(0.3 * 50) with halves to even
        {3, {204, 139, 60, 100}, {724, 139, 60, 100}},
    };
    for (const auto& [windowSize, left, right] : cases) {
        SCOPED_TRACE(windowSize);
        window_ = makeWindow({});
        window_->settings().windowSize = windowSize;
        leaveStartScreen();
        MenuCalendar& calendar = window_->menuScreen()->calendar();
        EXPECT_FALSE(calendar.picture(0)->isHidden());
        EXPECT_FALSE(calendar.picture(1)->isHidden());
        EXPECT_EQ(calendar.picture(0)->geometry(), left);
        EXPECT_EQ(calendar.picture(1)->geometry(), right);
        EXPECT_TRUE(calendar.turning());
        window_.reset();
    }
}

TEST_F(WindowTest, CalendarFollowsTheLanguageAndLeavesWithTheMenu) {
    ASSERT_TRUE(std::filesystem::copy_file(BuiltCalendarLibrary, programDir() / "QimCalendar01.dll"));
    window_ = makeWindow({});
    leaveStartScreen();
    MenuCalendar& calendar = window_->menuScreen()->calendar();
    const QDate today = QDate::currentDate();
    EXPECT_EQ(calendar.hint(0), fromUtf8(pagesOf(today, 0).date.hint));
    window_->settings().languageIndex = 1;
    window_->applyTexts();
    EXPECT_EQ(calendar.hint(0), fromUtf8(pagesOf(today, 1).date.hint));
    EXPECT_EQ(calendar.hint(1), QString::fromStdString(pagesOf(today, 1).turning[0].hint));

    logIn(6, QStringLiteral("Tester"), QStringLiteral("abc"));
    ASSERT_EQ(window_->shownScreen(), MainWindow::Screen::Table);
    EXPECT_FALSE(calendar.turning());
    EXPECT_FALSE(calendar.picture(0)->isVisible());
}

// Without the library nothing of the calendar shows and nobody is told.
TEST_F(WindowTest, MenuWithoutTheCalendarLibraryShowsNoCalendar) {
    // The library is looked up beside the current folder too: work from the program folder.
    const QString before = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(QString::fromStdString(programDir().string())));
    window_ = makeWindow({});
    leaveStartScreen();
    MenuCalendar& calendar = window_->menuScreen()->calendar();
    EXPECT_TRUE(calendar.picture(0)->isHidden());
    EXPECT_TRUE(calendar.picture(1)->isHidden());
    EXPECT_FALSE(calendar.turning());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    QDir::setCurrent(before);
}

// The red present opens the adverts window on the list of the web server; the green one the
// support window. Both open with "WOpenFo".
TEST_F(WindowTest, PresentsOpenTheAdvertsAndTheSupportWindows) {
    fixture::LoopbackHttpServer server;
    std::string list = "SecAdv0000=004##";
    for (const char* number : {"001", "002", "003", "004"}) list += "SecAdv" + std::string(number) + "N=Game " + number + "##";
    server.serve("/adverts.txt", {.body = list});
    window_ = makeWindow({});
    QTemporaryDir downloads;
    CurlResourceDownloader web(server.address(), downloads.path().toStdString());
    window_->setResourceDownloader(&web);
    leaveStartScreen();

    std::vector<QString> names;
    answerNextModal([&names](QWidget* modal) {
        auto* adverts = dynamic_cast<AdvertsWindow*>(modal);
        ASSERT_NE(adverts, nullptr);
        while (adverts->busy()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        for (int index = 0; index < 4; ++index) names.push_back(adverts->bar(index)->name());
        adverts->reject();
    });
    QTest::mouseClick(window_->menuScreen()->gifts().gift(0), Qt::LeftButton);
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<QString>{"Game 001", "Game 002", "Game 003", "Game 004"}));
    int supportShown = 0;
    answerNextModal([&supportShown](QWidget* modal) {
        if (dynamic_cast<SupportWindow*>(modal) != nullptr) ++supportShown;
        qobject_cast<QDialog*>(modal)->reject();
    });
    QTest::mouseClick(window_->menuScreen()->gifts().gift(1), Qt::LeftButton);
    EXPECT_EQ(supportShown, 1);
    const auto openings = std::count_if(sound_.effects.begin(), sound_.effects.end(),
                                        [](const auto& effect) { return effect.name == "WOpenFo"; });
    EXPECT_EQ(openings, 2);
}

class MenuScreenshotTest : public WindowTest {};

// The menu with the calendar and the two presents, small and in the first average window.
TEST_F(MenuScreenshotTest, MenuWithCalendarAndPresents) {
    ASSERT_TRUE(std::filesystem::copy_file(BuiltCalendarLibrary, programDir() / "QimCalendar01.dll"));
    for (const int windowSize : {1, 3}) {
        window_ = makeWindow({});
        window_->settings().windowSize = windowSize;
        leaveStartScreen();
        MenuScreen& menu = *window_->menuScreen();
        EXPECT_FALSE(menu.gifts().gift(0)->isHidden());
        EXPECT_EQ(menu.gifts().gift(1)->geometry().right(), window_->width() - 53 + 47);
        menu.calendar().turn();
        torlin::test::saveScreenshot(*window_, QStringLiteral("menu_calendar_%1").arg(windowSize));
        window_.reset();
    }
}

}  // namespace
}  // namespace torlin::app::test
