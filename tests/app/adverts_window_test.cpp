// The adverts window against a loopback web server: four different entries of the list in
// random order, "No Connect" for a list that cannot be used, refresh, pictures and links.
#include "app/curl_resource_downloader.h"
#include "app/extras_ui/adverts_window.h"
#include "app/word_text.h"
#include "online/loopback_http_server.h"
#include "presentation/resources/own_resources.h"
#include "support/window_tests.h"

#include <QCoreApplication>
#include <QImage>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <deque>
#include <gtest/gtest.h>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace torlin::app::test {
namespace {

// A list of `count` entries "Game n" with a picture and a link each, announcing `announced`.
std::string advertList(int announced, int count, const std::string& server) {
    // Room for three digits and the terminator: 4 becomes "004".
    char number[8];
    std::snprintf(number, sizeof number, "%03d", announced);
    std::string list = "<html>SecAdv0000=" + std::string(number) + "##\r\n";
    for (int entry = 1; entry <= count; ++entry) {
        std::snprintf(number, sizeof number, "%03d", entry);
        const std::string n = std::to_string(entry);
        list += "SecAdv" + std::string(number) + "N=Game " + n + "##SecAdv" + number + "I=" + server + "p" + n +
                ".png##SecAdv" + number + "L=https://games.example/" + n + "##\r\n";
    }
    return list;
}

class AdvertsWindowTest : public ::testing::Test {
protected:
    // One application for the whole suite, as widgets need it before any window is made.
    static void SetUpTestSuite() { torlin::test::ensureApplication(); }

    void SetUp() override {
        context_.own = &own_;
        context_.design = &design_;
        // Counts every button click the window salutes.
        context_.salute = [this] { ++salutes_; };
    }

    std::unique_ptr<AdvertsWindow> open(std::string listUrl, adverts::Uniform uniform = {}) {
        // bounded() excludes its upper end, so high + 1 makes high reachable; the fixed seed makes
        // each run repeat the same draws.
        if (!uniform) {
            uniform = [this](int low, int high) { return static_cast<int>(random_.bounded(low, high + 1)); };
        }
        auto window = std::make_unique<AdvertsWindow>(
            nullptr, context_,
            AdvertsSetup{.font1 = QStringLiteral("Comic Sans MS"),
                         .web = &web_,
                         .listUrl = std::move(listUrl),
                         .uniform = std::move(uniform),
                         .openLink = [this](const QUrl& link) { opened_.push_back(link.toString()); }});
        window->show();
        waitUntilLoaded(*window);
        return window;
    }

    static void waitUntilLoaded(const AdvertsWindow& window) {
        // Waits for the worker threads' answers, not for any time.
        while (window.busy()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    }

    std::string listAt(const std::string& body) {
        // Serves the list at a fixed path and returns its full URL.
        server_.serve("/adverts.txt", {.body = body});
        return server_.address() + "adverts.txt";
    }

    void servePictures(std::initializer_list<int> entries, QColor colour) {
        for (const int entry : entries) server_.serve("/p" + std::to_string(entry) + ".png", {.body = torlin::test::pngOf(QSize(48, 48), colour)});
    }

    // Always reads four bars, whatever the list held.
    static std::vector<QString> names(const AdvertsWindow& window) {
        std::vector<QString> shown;
        for (int index = 0; index < 4; ++index) shown.push_back(window.bar(index)->name());
        return shown;
    }

    // Own resources come from memory, the design library from the folder given at build time.
    presentation::ResourceLibrary own_ = presentation::ResourceLibrary::fromMemory(presentation::ownResourceBytes());
    presentation::ResourceLibrary design_ =
        presentation::ResourceLibrary::openFile(std::filesystem::path(TORLIN_LIBRARY_DIR) / "QimCGraph1.dll");
    RecordsUiContext context_;
    fixture::LoopbackHttpServer server_;
    QTemporaryDir downloads_;
    // Declared after server_ and downloads_, whose values its initializer reads; members are built
    // in declaration order.
    CurlResourceDownloader web_{server_.address(), downloads_.path().toStdString()};
    QRandomGenerator random_{7};
    std::vector<QString> opened_;
    int salutes_ = 0;
};

TEST_F(AdvertsWindowTest, ListOfFourShowsEachEntryOnceInRandomOrder) {
    // Announced count and entry count agree, so the list is usable.
    const std::string list = listAt(advertList(4, 4, server_.address()));
    servePictures({1, 2, 3, 4}, Qt::blue);
    std::set<std::vector<QString>> orders;
    for (int round = 0; round < 12; ++round) {
        const auto window = open(list);
        ASSERT_TRUE(window->loaded());
        const std::vector<QString> shown = names(*window);
        EXPECT_EQ(std::set<QString>(shown.begin(), shown.end()),
                  (std::set<QString>{"Game 1", "Game 2", "Game 3", "Game 4"}));
        for (int index = 0; index < 4; ++index) EXPECT_FALSE(window->bar(index)->entryPicture().isNull());
        orders.insert(shown);
    }
    EXPECT_GT(orders.size(), 1u);  // twelve rounds in one order would not be random
}

TEST_F(AdvertsWindowTest, UnusableListsShowNoConnectAndIgnoreClicks) {
    const QString noConnect = wordText(words::Word::NoConnect, 0);
    // Three ways a list fails: a count that disagrees with the entries, a 404 and a refused
    // connection.
    const std::string cases[] = {
        listAt(advertList(3, 4, server_.address())),  // three entries announced
        server_.address() + "missing.txt",            // 404
        fixture::refusingAddress() + "adverts.txt",   // nothing listening
    };
    for (const std::string& url : cases) {
        SCOPED_TRACE(url);
        const auto window = open(url);
        EXPECT_FALSE(window->loaded());
        EXPECT_EQ(names(*window), std::vector<QString>(4, noConnect));
        // A click on a failed window must open no link.
        QTest::mouseClick(window->bar(2), Qt::LeftButton);
    }
    EXPECT_TRUE(opened_.empty());
    // One click per case, each saluted.
    EXPECT_EQ(salutes_, 3);  // the buttons still salute
}

TEST_F(AdvertsWindowTest, RefreshPicksANewSetAndClicksOpenTheShownLinks) {
    const std::string list = listAt(advertList(8, 8, server_.address()));
    // Entry 2's picture is missing; its bar keeps its name and link.
    servePictures({1, 3, 4, 5, 6, 7, 8}, Qt::red);
    // Draws 2, 4, then 4 again, which is skipped as a repeat, then 1, 6 fill the first set; 7, 8,
    // 5, 3 fill the set after refresh.
    std::deque<int> draws = {2, 4, 4, 1, 6, 7, 8, 5, 3};
    const auto window = open(list, [&draws](int low, int high) {
        EXPECT_EQ(low, 1);
        EXPECT_EQ(high, 8);
        const int drawn = draws.front();
        draws.pop_front();
        return drawn;
    });
    EXPECT_EQ(names(*window), (std::vector<QString>{"Game 2", "Game 4", "Game 1", "Game 6"}));
    // Bar 0 shows Game 2, whose picture is not served.
    EXPECT_TRUE(window->bar(0)->entryPicture().isNull());
    EXPECT_FALSE(window->bar(1)->entryPicture().isNull());
    QTest::mouseClick(window->bar(0), Qt::LeftButton);
    // The link opens even though the picture is missing.
    EXPECT_EQ(opened_, std::vector<QString>{"https://games.example/2"});

    QTest::mouseClick(window->refreshButton(), Qt::LeftButton);
    waitUntilLoaded(*window);
    EXPECT_EQ(names(*window), (std::vector<QString>{"Game 7", "Game 8", "Game 5", "Game 3"}));
    QTest::mouseClick(window->bar(3), Qt::LeftButton);
    EXPECT_EQ(opened_.back(), QStringLiteral("https://games.example/3"));
    // Two bar clicks and one refresh click.
    EXPECT_EQ(salutes_, 3);
    // All nine draws used, including the discarded repeat.
    EXPECT_TRUE(draws.empty());
}

TEST_F(AdvertsWindowTest, DesignsSetTheClientHeightAndTheBarTops) {
    const std::string list = listAt(advertList(4, 4, server_.address()));
    servePictures({1, 2, 3, 4}, QColor(60, 140, 220));
    // Design number, purple flag, expected client height and first bar top, and a screenshot name
    // per case.
    const struct {
        int design;
        bool purple;
        int height;
        int firstBarTop;
        const char* screenshot;
    } cases[] = {
        {1, false, 455, 70, "adverts_window_design1"},
        {2, false, 470, 90, "adverts_window_design2"},
        {3, false, 470, 90, "adverts_window_design3"},
        {1, true, 470, 90, "adverts_window_purple"},
    };
    for (const auto& [design, purple, height, firstBarTop, screenshot] : cases) {
        SCOPED_TRACE(screenshot);
        context_.auxiliaryWindowDesign = design;
        context_.purpleWindows = purple;
        const auto window = open(list);
        EXPECT_EQ(window->height(), height);
        // Bars are 391 by 81, centred across the window.
        EXPECT_EQ(window->bar(0)->geometry(), QRect((window->width() - 391) / 2, firstBarTop, 391, 81));
        // 85 apart: 81 high plus a gap of 4.
        EXPECT_EQ(window->bar(3)->y() - window->bar(0)->y(), 3 * 85);
        EXPECT_EQ(window->refreshButton()->size(), QSize(51, 51));
        EXPECT_FALSE(window->title()->picture().isNull());
        // One screenshot per case, under the case's name.
        torlin::test::saveScreenshot(*window, QString::fromLatin1(screenshot));
    }
}

}  // namespace
}  // namespace torlin::app::test
