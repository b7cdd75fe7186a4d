/*
 * Tests resource downloading against the loopback server. It covers how a library name and a
 * service address become a URL, which file names are accepted, and how downloadToFile and fetch
 * behave on success and failure. Each download test gets a fresh temporary folder and server, and
 * a reply is registered for the path before each request. The folder listing afterwards shows
 * whether anything stray was left. A failure must leave either no file or the previous file
 * unchanged, and a false return from the progress callback must abort without leaving anything.
 */
#include "online/loopback_http_server.h"
#include "online/resource_download.h"
#include "online/web_server.h"
#include "presentation/resources/library_fixture.h"
#include "storage/atomic_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace torlin::online {
namespace {

using fixture::HttpReply;
using presentation::fixture::TemporaryFolder;

// Bytes of every value, zeros and line ends among them, as a library holds.
std::string libraryBytes(std::size_t size) {
    // Fixed seed, so the bytes are the same on every run and a failure reproduces.
    std::mt19937 random(7);
    std::string bytes(size, '\0');
    for (char& byte : bytes) byte = static_cast<char>(random() & 0xFF);
    return bytes;
}

std::vector<std::string> filesIn(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename());
    // Sorted so listings compare equal to a fixed vector whatever the directory order.
    std::sort(names.begin(), names.end());
    return names;
}

// The path resourceDownloadUrl builds for QimBackG03.dll on a root address, as the first URL test
// shows.
constexpr std::string_view LibraryPath = "/downloads/vezer/cards/QimBackG03.dll";

TEST(ResourceDownloadUrlTest, JoinsServerPathAndName) {
    EXPECT_EQ(resourceDownloadUrl("http://host:8080/", "QimCards06A.dll"),
              "http://host:8080/downloads/vezer/cards/QimCards06A.dll");
    // An address without a trailing slash still gets exactly one slash before the downloads path.
    EXPECT_EQ(resourceDownloadUrl("http://host", "QimRadio.rad"), "http://host/downloads/vezer/cards/QimRadio.rad");
}

TEST(ResourceDownloadUrlTest, OnlyBareFileNamesAreFetched) {
    for (const std::string_view name : {"QimCards06A.dll", "QimRadio.rad", "QimCGraph1.dll", "a_b-c.dll"}) {
        EXPECT_TRUE(isResourceFileName(name)) << name;
    }
    // Refused: the empty name, dot names, path separators of either kind, spaces, percent escapes,
    // queries and line breaks.
    for (const std::string_view name : {"", "../Torlin.clb", "sub/QimBackG03.dll", "..", ".hidden", "a b.dll",
                                        "a%2f.dll", "a?x=1", "a\\b.dll", "a\r\nHost: x"}) {
        EXPECT_FALSE(isResourceFileName(name)) << name;
    }
}

TEST(WebServerAddressTest, RootOfTheServiceAddressElseTheBuiltInServer) {
    const struct {
        std::string_view serviceAddress;
        std::string_view server;
    } cases[] = {
        {"http://127.0.0.1:25680/topten", "http://127.0.0.1:25680/"},
        {"https://games.example/a/b/topten.php?x=1", "https://games.example/"},
        {"http://host:81", "http://host:81/"},
        {"", "http://127.0.0.1:25680/"},
        {"http:///topten", "http://127.0.0.1:25680/"},
        {"ftp://host/topten", "http://127.0.0.1:25680/"},
        {"host/topten", "http://127.0.0.1:25680/"},
    };
    // Only http or https with a host keeps its scheme, host and port, dropping path and query;
    // anything else falls back to the built-in address.
    for (const auto& each : cases) EXPECT_EQ(webServerAddress(each.serviceAddress), each.server) << each.serviceAddress;
}

class ResourceDownloadTest : public ::testing::Test {
protected:
    std::filesystem::path target() const { return folder_.path() / "QimBackG03.dll"; }
    std::string url() const { return resourceDownloadUrl(server_.address(), "QimBackG03.dll"); }

    TemporaryFolder folder_;
    // Declared after the folder, so the server and its thread are gone before the folder is
    // removed.
    fixture::LoopbackHttpServer server_;
};

TEST_F(ResourceDownloadTest, AMissingLibraryArrivesByteForByteWithItsProgress) {
    const std::string library = libraryBytes(700'000);
    server_.serve(std::string(LibraryPath), {.body = library});
    std::vector<std::pair<std::int64_t, std::int64_t>> steps;
    // Records every call; returning true lets the download continue.
    const auto progress = [&steps](std::int64_t received, std::int64_t total) {
        steps.emplace_back(received, total);
        return true;
    };
    ASSERT_TRUE(downloadToFile(url(), target(), progress));
    EXPECT_EQ(storage::readWholeFile(target()), library);
    EXPECT_EQ(filesIn(folder_.path()), std::vector<std::string>{"QimBackG03.dll"});
    ASSERT_FALSE(steps.empty());
    EXPECT_EQ(steps.back(), std::make_pair(std::int64_t{700'000}, std::int64_t{700'000}));
    // The last report equals the known total, and received never goes backwards.
    for (std::size_t i = 1; i < steps.size(); ++i) EXPECT_GE(steps[i].first, steps[i - 1].first);
    // Exactly one request was made, carrying the client's fixed User-Agent.
    EXPECT_EQ(server_.userAgents(), std::vector<std::string>{"IodhhUysvTwks"});
}

TEST_F(ResourceDownloadTest, AFailedDownloadLeavesNoFileAndTheOldOneUntouched) {
    const std::string library = libraryBytes(300'000);
    const struct {
        std::string_view what;
        HttpReply reply;
        bool refused;
    } cases[] = {
        {"not found", {.status = 404, .body = "<html>Not Found</html>"}, false},
        {"server error", {.status = 500, .body = "oops"}, false},
        {"connection refused", {.body = library}, true},
        {"cut in the middle of the body", {.body = library, .bytesSent = 120'000}, false},
        {"cut before the body", {.body = library, .bytesSent = 0}, false},
        {"stalled in the middle", {.body = library, .bytesSent = 500, .stallAfterSending = true}, false},
        {"larger than any library", {.body = library}, false},
    };
    // limits caps the size below the 300 000-byte library, so that case fails. Both sets abort a
    // transfer slower than 1000 bytes per second for a second, which ends the stalled case
    // quickly.
    const DownloadLimits limits{.lowSpeedBytesPerSecond = 1000, .lowSpeedSeconds = 1, .maxBytes = 200'000};
    const DownloadLimits roomy{.lowSpeedBytesPerSecond = 1000, .lowSpeedSeconds = 1};
    // Each failure runs once into an empty folder and once over an existing file that must survive
    // byte for byte.
    for (const bool fileWasThere : {false, true}) {
        for (const auto& each : cases) {
            SCOPED_TRACE(std::string(each.what) + (fileWasThere ? ", old file present" : ""));
            // Cleared first, so a leftover from the previous case cannot satisfy the checks.
            std::filesystem::remove(target());
            if (fileWasThere) {
                ASSERT_TRUE(storage::writeFileAtomically(target(), "old library"));
            }
            server_.serve(std::string(LibraryPath), each.reply);
            // refusingAddress gives a port with no listener, so the connection itself fails.
            const std::string address = each.refused ? resourceDownloadUrl(fixture::refusingAddress(), "QimBackG03.dll")
                                                     : url();
            const bool tooLarge = each.what == "larger than any library";
            EXPECT_FALSE(downloadToFile(address, target(), {}, tooLarge ? limits : roomy));
            if (fileWasThere) {
                EXPECT_EQ(storage::readWholeFile(target()), "old library");
                EXPECT_EQ(filesIn(folder_.path()), std::vector<std::string>{"QimBackG03.dll"});
            } else {
                EXPECT_TRUE(filesIn(folder_.path()).empty());
            }
        }
    }
}

TEST_F(ResourceDownloadTest, AFetchGivesTheBodyOfAnOkReplyAndNothingElse) {
    const std::string page = "Artist_One~Song_Title.mp3\r\nLine two\r\n";
    server_.serve("/musik/_playlist.html", {.body = page});
    // The body comes back unchanged, line ends included; a 404 or a refused connection gives
    // nullopt instead of the error page.
    EXPECT_EQ(fetch(server_.address() + "musik/_playlist.html"), page);
    server_.serve("/musik/_playlist.html", {.status = 404, .body = "<html>Not Found</html>"});
    EXPECT_EQ(fetch(server_.address() + "musik/_playlist.html"), std::nullopt);
    EXPECT_EQ(fetch(fixture::refusingAddress() + "musik/_playlist.html"), std::nullopt);
}

TEST_F(ResourceDownloadTest, StoppingFromTheProgressLeavesNothing) {
    // A body far larger than the stop point ensures the callback sees received pass 100 000 before
    // the transfer could end.
    server_.serve(std::string(LibraryPath), {.body = libraryBytes(2'000'000)});
    int calls = 0;
    EXPECT_FALSE(downloadToFile(url(), target(), [&calls](std::int64_t received, std::int64_t) {
        ++calls;
        return received < 100'000;
    }));
    EXPECT_GT(calls, 0);
    // Neither the target nor any partial file remains.
    EXPECT_TRUE(filesIn(folder_.path()).empty());
}

}  // namespace
}  // namespace torlin::online
