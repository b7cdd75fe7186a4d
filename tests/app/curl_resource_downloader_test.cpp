/*
 * Tests CurlResourceDownloader against a loopback HTTP server. It covers fetching named files into
 * a folder, fetching whole pages, refusing names that contain a folder, and stopping a stalled
 * download when the downloader is destroyed. Callbacks are recorded in Answers, which also notes
 * whether any callback ran off the application's thread. Answers arrive only while events are
 * processed, so each test pumps processEvents until they come or a time limit passes. Each test
 * also checks that nothing was answered from inside the call that started the work.
 */
#include "app/curl_resource_downloader.h"
#include "online/loopback_http_server.h"
#include "presentation/resources/library_fixture.h"
#include "storage/atomic_file.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

#include <algorithm>
#include <gtest/gtest.h>

#include <optional>

namespace torlin::app {
namespace {

using presentation::fixture::TemporaryFolder;

// Made on first use and shared by the whole test program. argc and argv are static because
// QCoreApplication needs them to stay valid for its whole lifetime.
QCoreApplication& application() {
    static int argc = 1;
    static char name[] = "curl_resource_downloader_test";
    static char* argv[] = {name, nullptr};
    static QCoreApplication instance(argc, argv);
    return instance;
}

// What one fetch reported, and on which thread.
struct Answers {
    // Every (received, total) pair reported, in order.
    std::vector<std::pair<qint64, qint64>> progress;
    // One entry per completion call; more than one entry means the fetch answered twice.
    std::vector<bool> done;
    bool offTheUiThread = false;
};

class CurlResourceDownloaderTest : public ::testing::Test {
protected:
    // Makes sure the application, and so the thread callbacks are compared against, exists before
    // any downloader does.
    CurlResourceDownloaderTest() { application(); }

    void fetch(CurlResourceDownloader& downloader, const QString& name, Answers& answers) {
        // Compares the calling thread with the application's thread; a single mismatch sets the
        // flag for good.
        const auto onUiThread = [&answers] {
            if (QThread::currentThread() != application().thread()) answers.offTheUiThread = true;
        };
        downloader.fetch(
            name,
            [&answers, onUiThread](qint64 received, qint64 total) {
                onUiThread();
                answers.progress.emplace_back(received, total);
            },
            [&answers, onUiThread](bool ok) {
                onUiThread();
                answers.done.push_back(ok);
            });
    }

    // Runs the event loop until every fetch is answered, then a little longer to catch a second answer.
    static void waitFor(const std::vector<Answers*>& all) {
        QElapsedTimer clock;
        clock.start();
        const auto answered = [&all] {
            return std::all_of(all.begin(), all.end(), [](const Answers* a) { return !a->done.empty(); });
        };
        while (!answered() && clock.elapsed() < 20'000) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        // Ten more short rounds give a late, duplicate answer the chance to show up in done.
        for (int round = 0; round < 10; ++round) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }

    TemporaryFolder folder_;
    fixture::LoopbackHttpServer server_;
};

TEST_F(CurlResourceDownloaderTest, FetchesIntoTheFolderAndAnswersOnceOnTheUiThread) {
    std::string library(400'000, '\0');
    // Fills the 400,000 bytes with varying values, so a truncated or misplaced chunk changes the
    // file. For example, byte 2 gets 262 % 251 = 11.
    for (std::size_t i = 0; i < library.size(); ++i) library[i] = static_cast<char>(i * 131 % 251);
    // Only this one file is served, so the second fetch below must fail.
    server_.serve("/downloads/vezer/cards/QimCards06B.dll", {.body = library});
    CurlResourceDownloader downloader(server_.address(), folder_.path());
    Answers fetched;
    Answers missing;
    fetch(downloader, "QimCards06B.dll", fetched);
    fetch(downloader, "QimCalendar01.dll", missing);
    EXPECT_TRUE(fetched.done.empty());  // nothing is answered from inside fetch
    waitFor({&fetched, &missing});

    EXPECT_EQ(fetched.done, std::vector<bool>{true});
    EXPECT_EQ(storage::readWholeFile(folder_.path() / "QimCards06B.dll"), library);
    ASSERT_FALSE(fetched.progress.empty());
    // The last progress report must show received equal to total, and both equal to the full size.
    EXPECT_EQ(fetched.progress.back(), std::make_pair(qint64{400'000}, qint64{400'000}));
    EXPECT_EQ(missing.done, std::vector<bool>{false});
    // A failed fetch leaves no file behind.
    EXPECT_FALSE(std::filesystem::exists(folder_.path() / "QimCalendar01.dll"));
    EXPECT_FALSE(fetched.offTheUiThread);
    EXPECT_FALSE(missing.offTheUiThread);
}

TEST_F(CurlResourceDownloaderTest, APageArrivesWholeOnTheUiThreadOrNotAtAll) {
    server_.serve("/get_ip.php", {.body = "203.0.113.5"});
    CurlResourceDownloader downloader(server_.address(), folder_.path());
    std::vector<std::optional<std::string>> pages;
    bool offTheUiThread = false;
    // One page exists and one does not; the two may complete in either order.
    for (const std::string path : {"get_ip.php", "no_such_page.php"}) {
        downloader.fetchPage(server_.address() + path, [&](std::optional<std::string> text) {
            offTheUiThread = offTheUiThread || QThread::currentThread() != application().thread();
            pages.push_back(std::move(text));
        });
    }
    EXPECT_TRUE(pages.empty());  // nothing is answered from inside fetchPage
    QElapsedTimer clock;
    clock.start();
    while (pages.size() < 2 && clock.elapsed() < 20'000) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    ASSERT_EQ(pages.size(), 2U);
    // std::optional orders nullopt before any value, so the failed page sorts first whatever order
    // the answers arrived in.
    std::sort(pages.begin(), pages.end());
    EXPECT_EQ(pages[0], std::nullopt);
    EXPECT_EQ(pages[1], std::optional<std::string>("203.0.113.5"));
    EXPECT_FALSE(offTheUiThread);
    EXPECT_EQ(downloader.serverAddress(), server_.address());
}

TEST_F(CurlResourceDownloaderTest, ANameWithAFolderIsRefusedWithoutARequest) {
    // The target is a subfolder, so "../" would point at the test folder itself.
    CurlResourceDownloader downloader(server_.address(), folder_.path() / "programs");
    Answers answers;
    fetch(downloader, "../QimUser.qim", answers);
    EXPECT_TRUE(answers.done.empty());
    waitFor({&answers});
    EXPECT_EQ(answers.done, std::vector<bool>{false});
    // No user agent was recorded, which shows the server never received a request.
    EXPECT_TRUE(server_.userAgents().empty());
}

TEST_F(CurlResourceDownloaderTest, ClosingDuringAStalledDownloadStopsItAndLeavesNoFile) {
    // The server sends 1000 of the 100,000 bytes and then stalls, so the download stays open.
    server_.serve("/downloads/vezer/cards/QimCVoice3.dll",
                  {.body = std::string(100'000, 'v'), .bytesSent = 1000, .stallAfterSending = true});
    Answers answers;
    {
        CurlResourceDownloader downloader(server_.address(), folder_.path());
        fetch(downloader, "QimCVoice3.dll", answers);
        QElapsedTimer clock;
        clock.start();
        // Waits for the first progress report, so the download is surely under way when the
        // downloader is destroyed at the end of this block.
        while (answers.progress.empty() && clock.elapsed() < 10'000) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        }
        ASSERT_FALSE(answers.progress.empty());
    }
    // After destruction no completion may arrive, and no partial file may remain.
    for (int round = 0; round < 10; ++round) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    EXPECT_TRUE(answers.done.empty());
    EXPECT_TRUE(std::filesystem::is_empty(folder_.path()));
}

}  // namespace
}  // namespace torlin::app
