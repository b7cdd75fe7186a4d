// The GET pages: what the client looks for on each, and nothing outside the data folder.
#include "server/pages.h"
#include "settings/text_cipher.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace torlin::server {
namespace {

// The fewest bytes the size check needs: the JPEG start marker, a baseline frame header with
// height then width as big-endian 16-bit numbers, filler and the end marker; 200 by 250 puts 0x00
// 0xFA then 0x00 0xC8.
std::string jpegOfSize(int width, int height) {
    std::string bytes("\xFF\xD8\xFF\xC0\x00\x11\x08", 7);
    bytes += static_cast<char>(height >> 8);
    bytes += static_cast<char>(height & 0xFF);
    bytes += static_cast<char>(width >> 8);
    bytes += static_cast<char>(width & 0xFF);
    bytes += std::string(10, '\x01');
    bytes += "\xFF\xD9";
    return bytes;
}

class PagesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Each test gets its own temporary data folder with the three subfolders pages are served
        // from, and service addresses to encipher.
        settings_.dataDir = folder_.path();
        settings_.topTenAddress = "http://example.org:8080/topten";
        settings_.statisticsAddress = "http://example.org:8080/statistics";
        settings_.accountAddress = "http://example.org:8080/account";
        QDir data(folder_.path());
        for (const char* sub : {"photos", "musik", "downloads"}) data.mkpath(QString::fromLatin1(sub));
    }
    void write(const QString& name, const std::string& bytes) {
        QFile file(QDir(folder_.path()).filePath(name));
        // An ASSERT in this helper ends only the helper; the test goes on.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes.data(), static_cast<qint64>(bytes.size()));
    }
    // The caller's address is given in IPv4-mapped IPv6 form.
    Page get(const char* path) { return answerGet(QString::fromLatin1(path), QStringLiteral("::ffff:10.1.2.3"), settings_); }

    // The value after a marker as the client reads it: one character after the marker, up to "#".
    static std::string valueAfter(const std::string& page, const std::string& marker) {
        const std::size_t at = page.find(marker);
        if (at == std::string::npos) return {};
        // The +1 skips the one character after the marker: "AccPath=abc#" gives "abc"; a missing
        // marker or closing '#' gives an empty string.
        const std::size_t start = at + marker.size() + 1;
        const std::size_t end = page.find('#', start);
        return end == std::string::npos ? std::string{} : page.substr(start, end - start);
    }

    QTemporaryDir folder_;
    PageSettings settings_;
};

TEST_F(PagesTest, RemoteConfigurationCarriesTheEncipheredAddresses) {
    const std::string page = get("/config.txt").body.toStdString();
    using settings::cipherKeys::serviceAddress;
    // Each address comes back unchanged through decipher with the service-address key.
    EXPECT_EQ(settings::decipher(valueAfter(page, "WTGamesPatt"), serviceAddress), settings_.topTenAddress);
    EXPECT_EQ(settings::decipher(valueAfter(page, "StatPath"), serviceAddress), settings_.statisticsAddress);
    EXPECT_EQ(settings::decipher(valueAfter(page, "AccPath"), serviceAddress), settings_.accountAddress);
    EXPECT_EQ(page.find("Pause"), std::string::npos);
    settings_.chatPaused = true;
    settings_.topTenPaused = true;
    const std::string paused = get("/config.txt").body.toStdString();
    // "Pause" appears only once a pause is set: CTGamesPause for chat, WTGamesPause for the top
    // ten.
    EXPECT_NE(paused.find("CTGamesPause"), std::string::npos);
    EXPECT_NE(paused.find("WTGamesPause"), std::string::npos);
}

TEST_F(PagesTest, NewsNumberHasFiveDigitsUnlessTheFolderHasItsOwnPage) {
    settings_.newsNumber = 12;
    const QByteArray page = get("/news.html").body;
    const qsizetype marker = page.indexOf("QimNews");
    ASSERT_NE(marker, -1);
    // Without its own page, the number 12 follows "QimNews" as "00012"; a news.html in the data
    // folder is served unchanged instead.
    EXPECT_EQ(page.mid(marker + 7, 5), "00012");
    write(QStringLiteral("news.html"), "<p>QimNews00042</p>");
    EXPECT_EQ(get("/news.html").body, "<p>QimNews00042</p>");
}

TEST_F(PagesTest, OwnAddressIsTheCallersIpv4Address) {
    // The "::ffff:" prefix is dropped.
    EXPECT_EQ(get("/get_ip.php").body, "10.1.2.3");
}

// Only a JPEG 200 wide and 250 high is served; a turned one, another format, a missing file,
// another extension, a path with ".." or a space all give 404.
TEST_F(PagesTest, PhotoIsServedOnlyWhenItIs200By250Jpeg) {
    write(QStringLiteral("photos/Alice.jpg"), jpegOfSize(200, 250));
    write(QStringLiteral("photos/Turned.jpg"), jpegOfSize(250, 200));
    write(QStringLiteral("photos/Fake.jpg"), "GIF89a");
    EXPECT_EQ(get("/photos/Alice.jpg").status, 200);
    EXPECT_EQ(get("/photos/Alice.jpg").mimeType, "image/jpeg");
    // A large photo is checked, then sent from the disk like any large file.
    write(QStringLiteral("photos/Large.jpg"), jpegOfSize(200, 250) + std::string(100 * 1024, '\0'));
    // A large photo comes back with no body and the file's path to send from; the size check still
    // runs, so a large non-JPEG gets 404.
    const Page large = get("/photos/Large.jpg");
    EXPECT_EQ(large.status, 200);
    EXPECT_TRUE(large.body.isEmpty());
    EXPECT_EQ(QFileInfo(large.streamedFile).fileName(), QStringLiteral("Large.jpg"));
    write(QStringLiteral("photos/LargeFake.jpg"), std::string(100 * 1024, '\0'));
    EXPECT_EQ(get("/photos/LargeFake.jpg").status, 404);
    for (const char* refused : {"/photos/Turned.jpg", "/photos/Fake.jpg", "/photos/Nobody.jpg", "/photos/Alice.png",
                                "/photos/../photos/Alice.jpg", "/photos/A lice.jpg"}) {
        EXPECT_EQ(get(refused).status, 404) << refused;
    }
}

// A player may log in as "alice" and upload under that name; the others ask for "Alice".
TEST_F(PagesTest, PhotoIsFoundUnderAnyCaseOfTheNickNewestUploadFirst) {
    const std::string older = jpegOfSize(200, 250) + "older";
    const std::string newer = jpegOfSize(200, 250) + "newer";
    write(QStringLiteral("photos/alice.jpg"), older);
    // Any case of the nick finds the file; a different nick does not.
    EXPECT_EQ(get("/photos/Alice.jpg").body.toStdString(), older);
    EXPECT_EQ(get("/photos/ALICE.jpg").body.toStdString(), older);
    EXPECT_EQ(get("/photos/Alicia.jpg").status, 404);

    write(QStringLiteral("photos/Alice.jpg"), newer);
    // Both files may carry the same second; make the order plain.
    QFile stale(QDir(folder_.path()).filePath(QStringLiteral("photos/alice.jpg")));
    ASSERT_TRUE(stale.open(QIODevice::ReadWrite));
    ASSERT_TRUE(stale.setFileTime(QDateTime::currentDateTime().addSecs(-60), QFileDevice::FileModificationTime));
    stale.close();
    // Whatever case is asked, the newest file wins.
    for (const char* path : {"/photos/alice.jpg", "/photos/Alice.jpg", "/photos/aLiCe.jpg"}) {
        EXPECT_EQ(get(path).body.toStdString(), newer) << path;
    }
}

TEST_F(PagesTest, DataFilesAreServedFromTheirFoldersOnly) {
    // "/downloads/vezer/cards/" maps to the downloads folder, and adverts.txt is served from the
    // root while secret.txt there is not.
    write(QStringLiteral("musik/_playlist.html"), "Singer~Song_One.mp3\n");
    write(QStringLiteral("musik/Singer~Song_One.mp3"), "ID3");
    write(QStringLiteral("downloads/QimRadio.rad"), "stations");
    write(QStringLiteral("adverts.txt"), "SecAdv0000=004##");
    write(QStringLiteral("secret.txt"), "private");
    const std::pair<const char*, const char*> served[] = {
        {"/musik/_playlist.html", "Singer~Song_One.mp3\n"},
        {"/musik/Singer~Song_One.mp3", "ID3"},
        {"/downloads/vezer/cards/QimRadio.rad", "stations"},
        {"/adverts.txt", "SecAdv0000=004##"},
    };
    for (const auto& [path, body] : served) {
        const Page page = get(path);
        EXPECT_EQ(page.status, 200) << path;
        EXPECT_EQ(page.body, body) << path;
    }
    // Refused: climbing out with "..", an encoded slash, a root file, a hidden file, a folder
    // listing and a missing file.
    for (const char* refused : {"/downloads/vezer/cards/../../secret.txt", "/musik/..%2Fsecret.txt", "/secret.txt",
                                "/downloads/vezer/cards/.hidden", "/musik/", "/downloads/vezer/cards/Missing.dll"}) {
        EXPECT_EQ(get(refused).status, 404) << refused;
    }
}

}  // namespace
}  // namespace torlin::server
