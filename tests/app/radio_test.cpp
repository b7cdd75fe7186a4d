/*
 * Tests the radio end to end. A RadioService checks for a station list, read from disk or fetched
 * through a downloader, and for the picture library in the shared folder; it then plays stations
 * streamed from a loopback HTTP server, steps the volume and saves its state to an ini file.
 * RadioWindow and RadioWidget show that service, and the MainWindow tests cover starting the
 * online extras, the click that leaves the start screen, the options window and the messages about
 * missing files. Each test writes the shared files it needs before the service checks, because the
 * check reads them at that moment.
 */
#include "app/curl_resource_downloader.h"
#include "app/extras_ui/radio_service.h"
#include "app/extras_ui/radio_widget.h"
#include "app/extras_ui/radio_window.h"
#include "app/main_window.h"
#include "online/loopback_http_server.h"
#include "extras/radio/radio_countries.h"
#include "presentation/catalogue/pictures.h"
#include "presentation/resources/own_resources.h"
#include "sound/test_mp3.h"
#include "storage/atomic_file.h"
#include "support/window_tests.h"
#include "window_fixture.h"
#include "held_downloader.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <algorithm>
#include <gtest/gtest.h>

namespace torlin::app::test {
namespace {

namespace fs = std::filesystem;

// Milliseconds that each wait for a check or for playback may take.
constexpr int Patience = 20000;

// A radio set up in a folder of its own: the program folder "Torlin" inside it, the shared
// files beside that, stations streaming a real MP3 from a loopback server.
class RadioTest : public WindowTest {
protected:
    // The clocked fake audio sink is chosen before the base suite setup runs. The test MP3 is
    // built only once, because broadcast_ stays set across the tests of the suite.
    static void SetUpTestSuite() {
        sound::useClockedFakeAudioSink();
        WindowTest::SetUpTestSuite();
        if (broadcast_ == nullptr) broadcast_ = new std::string(sound::makeTestMp3(30));
    }

    void SetUp() override {
        WindowTest::SetUp();
        // The program folder lies inside the shared folder, so the files the radio shares sit in
        // its parent.
        program_ = shared() / "Torlin";
        fs::create_directories(program_);
        // Each test's program folder starts with its own copies of the two club files.
        for (const char* club : {"Torlin.clb", "Torlin.net"}) fs::copy_file(programDir() / club, program_ / club);
        // The three station addresses all stream the same MP3 body.
        server_.serve("/one.mp3", {.body = *broadcast_});
        server_.serve("/two.mp3", {.body = *broadcast_});
        server_.serve("/three.mp3", {.body = *broadcast_});
        // Libraries are looked for in the current folder and its parent too: only the test's own count.
        startedIn_ = QDir::currentPath();
        // TearDown sets the current folder back, so later tests look for libraries where they did
        // before.
        QDir::setCurrent(QString::fromStdString(program_.string()));
    }

    void TearDown() override {
        QDir::setCurrent(startedIn_);
        WindowTest::TearDown();
    }

    fs::path shared() const { return programDir() / "shared"; }

    // Fields are separated by '#' and each line ends in CRLF. A line that starts with '#' is a
    // comment, which leaves three stations: two with code RUS and one with code FRA.
    std::string stationList() const {
        const std::string root = server_.address();
        return "# Test stations\r\n"
               "RUS#RUS0001#Loop One#Russian Federation#" + root + "one.mp3#RRADIO_LOGO_EUROPAPLUS\r\n"
               "#RUS#RUS0009#Commented#Russian Federation#" + root + "gone.mp3#RRADIO_LOGO_NASHE\r\n"
               "RUS#RUS0002#Loop Two#Russian Federation#" + root + "two.mp3#RRADIO_LOGO_NASHE\r\n"
               "FRA#FRA0001#Loop Three#France#" + root + "three.mp3#RRADIO_LOGO_FIP\r\n";
    }

    void installLibrary() const {
        // Without this copy the radio stays unavailable even when a station list is present.
        fs::copy_file(fs::path(TORLIN_LIBRARY_DIR) / "QimRadio02.dll", shared() / "QimRadio02.dll");
    }
    void writeShared(std::string_view name, const std::string& bytes) const {
        ASSERT_TRUE(storage::writeFileAtomically(shared() / name, bytes));
    }
    // Checks the radio and waits for the check to end.
    static void checkAndWait(RadioService& radio, radio::StationListSource source) {
        bool done = false;
        radio.check(source, [&done] { done = true; });
        ASSERT_TRUE(QTest::qWaitFor([&done] { return done; }, Patience));
    }
    // Reports whether the stream's position moves more than 400 past its value at the call within
    // Patience, that is, whether sound is really flowing.
    static bool advances(const sound::StreamPlayer& stream) {
        const qint64 from = stream.position();
        return QTest::qWaitFor([&] { return stream.position() > from + 400; }, Patience);
    }

    // The context that RadioWindow is built from: the program folder, the program's own resources
    // and the design library.
    RecordsUiContext context() {
        RecordsUiContext shown;
        shown.programDir = program_;
        shown.own = &own_;
        shown.design = &design_;
        return shown;
    }

    // Shared by all tests of the suite and filled in SetUpTestSuite.
    static std::string* broadcast_;
    presentation::ResourceLibrary own_ = presentation::ResourceLibrary::fromMemory(presentation::ownResourceBytes());
    presentation::ResourceLibrary design_ =
        presentation::ResourceLibrary::openFile(fs::path(TORLIN_LIBRARY_DIR) / "QimCGraph1.dll");
    int language_ = 0;
    fs::path program_;
    fixture::LoopbackHttpServer server_;
    QString startedIn_;
    // Optional so that web() can rebuild the downloader for each server it is given.
    std::optional<CurlResourceDownloader> web_;
    // The main window of a program whose folder lies below the shared folder.
    std::unique_ptr<MainWindow> programWindow() {
        AppOptions options;
        options.programDir = program_;
        options.tempFolder = tempFolder_.path().toStdString();
        // Instant pacing keeps the window from waiting on its own timing.
        return std::make_unique<MainWindow>(options, sound_, song_, Pacing{.instant = true});
    }
    // The program's downloader on a server, saving beside the program folder.
    ResourceDownloader* web(const std::string& server) {
        // emplace replaces any earlier downloader; downloads are saved into the shared folder, not
        // into the program folder.
        web_.emplace(server, shared());
        return &*web_;
    }
};

std::string* RadioTest::broadcast_ = nullptr;

// The delivered station list must fit the picture library: every station needs a known country
// code, a seven-character identifier, an http or https address and a logo the library holds.
TEST_F(RadioTest, TheDeliveredListAndThePicturesBelongTogether) {
    const auto delivered = storage::readWholeFile(fs::path(TORLIN_LIBRARY_DIR) / "QimRadio.rad");
    ASSERT_TRUE(delivered);
    const std::vector<radio::Station> stations = radio::parseStationList(*delivered);
    ASSERT_GE(stations.size(), 20U);
    // The default station is one of the list.
    const radio::Station* first = radio::findStation(stations, "RUS0001");
    ASSERT_NE(first, nullptr);
    // Choosing RUS0001 leaves the default state unchanged, so the default state already names that
    // station.
    EXPECT_EQ(radio::withStation(radio::RadioState{}, *first), radio::RadioState{});
    const auto library =
        presentation::ResourceLibrary::openFile(fs::path(TORLIN_LIBRARY_DIR) / "QimRadio02.dll");
    std::vector<std::string> names = {"RRADIO_MAING", "RRADIO_MAINR", "RRADIO_RAMKA", "RRADIO_LOGO_RADIOUN"};
    // Adds one volume picture name for each step of ten from 0 to 100, eleven names in all.
    for (int volume = 0; volume <= 100; volume += 10) names.push_back(radio::volumePictureName(volume));
    for (const radio::Station& station : stations) {
        SCOPED_TRACE(station.name);
        EXPECT_TRUE(std::any_of(radio::radioCountries().begin(), radio::radioCountries().end(),
                                [&](const radio::RadioCountry& country) { return country.code == station.code; }));
        EXPECT_EQ(station.identifier.size(), 7U);
        EXPECT_TRUE(station.address.starts_with("http://") || station.address.starts_with("https://"));
        names.push_back(station.logo);
    }
    for (const std::string& name : names) EXPECT_FALSE(presentation::readPngPicture(library, name).isNull()) << name;
    for (const char* name : {"GPolkaNw", "GRadioA", "GRadioB", "GRadioR", "GRadioG"}) {
        EXPECT_FALSE(presentation::readPngPicture(own_, name).isNull()) << name;
    }
    for (const char* name : {"MP_Play", "MP_Pause", "MP_Next", "MP_Volume"}) {
        // The player's buttons are expected at exactly 61 by 61 pixels.
        EXPECT_EQ(presentation::readPngPicture(own_, name).size(), QSize(61, 61)) << name;
    }
}

// The list is read from disk, and volume 30 is played at a stream volume of 0.3.
TEST_F(RadioTest, PlaysStopsAndStepsTheVolumeOfAStationFromTheDisk) {
    installLibrary();
    writeShared("QimRadio.rad", stationList());
    RadioService radio(program_);
    checkAndWait(radio, radio::StationListSource::Disk);
    ASSERT_TRUE(radio.available());
    EXPECT_EQ(radio.state(), radio::RadioState{});

    radio.chooseStation("RUS0002");
    EXPECT_EQ(radio.state().stationName, "Loop Two");
    EXPECT_FALSE(radio.stream().playing());
    radio.setPlaying(true);
    ASSERT_TRUE(advances(radio.stream()));
    EXPECT_DOUBLE_EQ(radio.stream().volume(), 0.3);
    // From 30, seven raises reach 100 and the last two hold there, so volume is capped at 100
    // (1.0); one lower then gives 90, that is 0.9.
    for (int step = 0; step < 9; ++step) radio.raiseVolume();
    EXPECT_EQ(radio.state().volume, 100);
    EXPECT_DOUBLE_EQ(radio.stream().volume(), 1.0);
    radio.lowerVolume();
    EXPECT_DOUBLE_EQ(radio.stream().volume(), 0.9);

    radio.setPlaying(false);
    EXPECT_FALSE(radio.stream().playing());
    const qint64 stoppedAt = radio.stream().position();
    QTest::qWait(500);
    // While stopped, the position may move by at most 100 during a 500 ms wait.
    EXPECT_LE(radio.stream().position(), stoppedAt + 100);

    radio.saveState();
    const auto saved = storage::readWholeFile(shared() / "QimRadio.ini");
    ASSERT_TRUE(saved);
    // Seven CRLF lines: name, address, country, logo, then the playing flag 0 and the volume 90.
    EXPECT_EQ(*saved, "Loop Two\r\n" + server_.address() + "two.mp3\r\nRussian Federation\r\nRRADIO_LOGO_NASHE\r\n0\r\n90\r\n0\r\n");
}

// The disk holds a valid list and a library, but a server-first check against a refusing address
// leaves the radio unavailable with nothing playing.
TEST_F(RadioTest, WithTheServerAsSourceAndNoNetworkTheRadioIsUnavailable) {
    installLibrary();
    writeShared("QimRadio.rad", stationList());
    writeShared("QimRadio.ini", "Loop One\r\nx\r\nRussian Federation\r\nL\r\n1\r\n50\r\n0\r\n");
    RadioService radio(program_);
    radio.setWebServer(web(fixture::refusingAddress()));
    checkAndWait(radio, radio::StationListSource::Server);
    EXPECT_FALSE(radio.available());
    EXPECT_FALSE(radio.state().playing);
    radio.resumeRemembered();
    radio.setPlaying(true);
    // Resuming and playing still open no stream, because no list was read.
    EXPECT_FALSE(radio.stream().hasStream());
    // Nothing was read, so nothing is written over the remembered state.
    radio.saveState();
    EXPECT_EQ(storage::readWholeFile(shared() / "QimRadio.ini"),
              "Loop One\r\nx\r\nRussian Federation\r\nL\r\n1\r\n50\r\n0\r\n");

    // The same files with the disk as source: available.
    checkAndWait(radio, radio::StationListSource::Disk);
    EXPECT_TRUE(radio.available());
}

// The list the server sends is saved under another name, so the list on disk is neither created
// nor replaced.
TEST_F(RadioTest, TheServersListIsFetchedAsQimRadioSer) {
    installLibrary();
    server_.serve("/downloads/vezer/cards/QimRadio.rad", {.body = stationList()});
    RadioService radio(program_);
    radio.setWebServer(web(server_.address()));
    checkAndWait(radio, radio::StationListSource::Server);
    EXPECT_TRUE(radio.available());
    EXPECT_EQ(storage::readWholeFile(shared() / "QimRadio.ser"), stationList());
    EXPECT_FALSE(fs::exists(shared() / "QimRadio.rad"));
    // Three stations, because the commented line of the list is skipped.
    EXPECT_EQ(radio.stations().size(), 3U);
}

// A list alone is not enough; the widget shows the "GRadioB" light for an unavailable radio.
TEST_F(RadioTest, WithoutThePictureLibraryTheRadioIsUnavailable) {
    writeShared("QimRadio.rad", stationList());
    RadioService radio(program_);
    checkAndWait(radio, radio::StationListSource::Disk);
    EXPECT_FALSE(radio.available());
    RadioWidget widget(nullptr, own_, radio, language_, {});
    EXPECT_STREQ(widget.lightShown(), "GRadioB");
}

// The ini remembers a station missing from the list, with its playing flag at 1.
TEST_F(RadioTest, TheWindowReplacesAStationNoLongerListedByTheCountrysFirstAndPlaysIt) {
    installLibrary();
    writeShared("QimRadio.rad", stationList());
    writeShared("QimRadio.ini", "Closed FM\r\nhttp://gone/\r\nRussian Federation\r\nRRADIO_LOGO_GONE\r\n1\r\n30\r\n0\r\n");
    RadioService radio(program_);
    checkAndWait(radio, radio::StationListSource::Disk);
    // The remembered playing flag is taken over by the check.
    ASSERT_TRUE(radio.state().playing);
    RadioWindow window(nullptr, context(), radio);
    // The window drops the remembered station for the first of its country, "Loop One", and keeps
    // playing.
    ASSERT_EQ(window.stationList()->count(), 2);  // the commented line is not shown
    EXPECT_EQ(window.stationList()->item(0)->text(), "Loop One");
    EXPECT_EQ(window.stationList()->currentRow(), 0);
    EXPECT_EQ(radio.state().stationName, "Loop One");
    EXPECT_EQ(radio.state().address, server_.address() + "one.mp3");
    EXPECT_EQ(window.logoShown(), "RRADIO_LOGO_EUROPAPLUS");
    ASSERT_TRUE(advances(radio.stream()));
}

// The ini remembers "Loop Two", off, at volume 90, so it is row 1 of the list.
TEST_F(RadioTest, TheWindowSwitchesChoosesAndStepsTheVolume) {
    installLibrary();
    writeShared("QimRadio.rad", stationList());
    writeShared("QimRadio.ini", "Loop Two\r\n" + server_.address() + "two.mp3\r\nRussian Federation\r\nRRADIO_LOGO_NASHE\r\n0\r\n90\r\n0\r\n");
    RadioService radio(program_);
    checkAndWait(radio, radio::StationListSource::Disk);
    RadioWindow window(nullptr, context(), radio);
    window.show();
    EXPECT_EQ(window.stationList()->currentRow(), 1);
    // The on-off picture shows "RRADIO_MAINR" while off and "RRADIO_MAING" once clicked on.
    EXPECT_EQ(window.onOffShown(), "RRADIO_MAINR");
    EXPECT_FALSE(window.onOffPicture()->pixmap().isNull());
    QTest::mouseClick(window.onOffPicture(), Qt::LeftButton);
    EXPECT_EQ(window.onOffShown(), "RRADIO_MAING");
    ASSERT_TRUE(advances(radio.stream()));

    QTest::mouseClick(window.louderButton(), Qt::LeftButton);
    // From 90, the first click reaches 100 and the second is held there by the cap.
    QTest::mouseClick(window.louderButton(), Qt::LeftButton);
    EXPECT_EQ(radio.state().volume, 100);
    EXPECT_EQ(window.volumeShown(), "RRADIO_VOLUME10");
    // Ten clicks would reach 0; the last two show that the volume does not go below 0.
    for (int step = 0; step < 12; ++step) QTest::mouseClick(window.softerButton(), Qt::LeftButton);
    EXPECT_EQ(radio.state().volume, 0);
    EXPECT_EQ(window.volumeShown(), "RRADIO_VOLUME00");

    // France: its one station replaces the remembered one and plays at once.
    window.countryList()->setCurrentIndex(17);
    EXPECT_EQ(radio.state().countryFilter, 17);
    ASSERT_EQ(window.stationList()->count(), 1);
    EXPECT_EQ(radio.state().stationName, "Loop Three");
    EXPECT_EQ(window.logoShown(), "RRADIO_LOGO_FIP");
    ASSERT_TRUE(advances(radio.stream()));
    torlin::test::saveScreenshot(window, QStringLiteral("radio_window"));
}

// The ini has the radio on at startup, but with music on the radio stays silent until the start
// screen is left; the five tracks and their playlist are served under /musik/.
TEST_F(RadioTest, LeavingTheStartScreenResumesThePlayingStationAfterTheMusicWentOff) {
    installLibrary();
    writeShared("QimRadio.rad", stationList());
    writeShared("QimRadio.ini", "Loop One\r\n" + server_.address() + "one.mp3\r\nRussian Federation\r\nRRADIO_LOGO_EUROPAPLUS\r\n1\r\n30\r\n0\r\n");
    auto window = programWindow();
    window->settings().radioListFromServerFirst = false;
    window->settings().windowSize = 4;
    window->settings().musicOn = true;
    std::string playlist;
    for (const char* track : {"A~1.mp3", "B~2.mp3", "C~3.mp3", "D~4.mp3", "E~5.mp3"}) {
        playlist += std::string(track) + "\r\n";
        server_.serve(std::string("/musik/") + track, {.body = *broadcast_});
    }
    server_.serve("/musik/_playlist.html", {.body = playlist});
    window->show();
    window->setResourceDownloader(web(server_.address()));
    window->startOnlineExtras();
    // Waits until the radio check is done and the music player is active.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window->radio().checking() && window->musicPlayer().active(); }, Patience));
    EXPECT_FALSE(window->radio().stream().playing());
    // Nothing of the player shows on the start picture.
    EXPECT_FALSE(window->musicPlayer().playButton()->isVisible());
    const int stopsBefore = song_.stops;
    // A click on the start picture leaves the start screen.
    QTest::mouseClick(window.get(), Qt::LeftButton, {}, QPoint(380, 250));
    // The song went off, and its box in the options with it.
    EXPECT_GT(song_.stops, stopsBefore);
    EXPECT_FALSE(song_.playing());
    EXPECT_FALSE(window->settings().musicOn);
    ASSERT_TRUE(advances(window->radio().stream()));
    ASSERT_TRUE(window->radioWidget()->isVisible());
    EXPECT_STREQ(window->radioWidget()->lightShown(), "GRadioG");
    EXPECT_TRUE(window->radioWidget()->toolTip().endsWith(QStringLiteral(": Loop One")));
    EXPECT_TRUE(window->musicPlayer().playButton()->isVisible());
    // The play button sits 70 pixels above the window's bottom edge.
    EXPECT_EQ(window->musicPlayer().playButton()->y(), window->height() - 70);
    torlin::test::saveScreenshot(*window, QStringLiteral("menu_with_radio_and_player"));
    // The widget's left click switches the radio off.
    QTest::mouseClick(window->radioWidget(), Qt::LeftButton, {}, QPoint(100, 60));
    EXPECT_FALSE(window->radio().stream().playing());
    EXPECT_STREQ(window->radioWidget()->lightShown(), "GRadioR");
    // Destroying the window saves the radio state, now with the playing flag at 0.
    window.reset();
    EXPECT_EQ(storage::readWholeFile(shared() / "QimRadio.ini"),
              "Loop One\r\n" + server_.address() + "one.mp3\r\nRussian Federation\r\nRRADIO_LOGO_EUROPAPLUS\r\n0\r\n30\r\n0\r\n");
}

// A server-first check against a refusing address makes the radio unavailable; choosing the disk
// in the options must start a new check.
TEST_F(RadioTest, ChoosingTheDiskInTheOptionsChecksTheRadioAgain) {
    installLibrary();
    writeShared("QimRadio.rad", stationList());
    auto window = programWindow();
    window->settings().radioListFromServerFirst = true;
    window->show();
    window->setResourceDownloader(web(fixture::refusingAddress()));
    window->startOnlineExtras();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window->radio().checking(); }, Patience));
    EXPECT_FALSE(window->radio().available());
    QTest::mouseClick(window.get(), Qt::LeftButton, {}, QPoint(380, 250));
    bool clicked = false;
    // Answers the options window when it opens modally: it clicks "From disk" and closes the
    // window.
    answerNextModal([&clicked](QWidget* optionsWindow) {
        for (QRadioButton* choice : optionsWindow->findChildren<QRadioButton*>()) {
            if (choice->text() == QStringLiteral("From disk")) {
                choice->click();
                clicked = true;
            }
        }
        optionsWindow->close();
    });
    window->showOptions();
    ASSERT_TRUE(clicked);
    EXPECT_FALSE(window->settings().radioListFromServerFirst);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window->radio().checking(); }, Patience));
    EXPECT_TRUE(window->radio().available());
}

// The widget's left and right buttons and the context menu's "Radio" each say what is missing,
// and nothing else.
TEST_F(RadioTest, WithoutTheRadioTheWidgetAndTheMenuSayWhatIsMissing) {
    auto window = programWindow();
    window->settings().radioListFromServerFirst = false;
    window->settings().windowSize = 4;
    window->show();
    window->startOnlineExtras();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window->radio().checking(); }, Patience));
    QTest::mouseClick(window.get(), Qt::LeftButton, {}, QPoint(380, 250));
    EXPECT_STREQ(window->radioWidget()->lightShown(), "GRadioB");
    const std::vector<std::function<void()>> asks{
        [&] { QTest::mouseClick(window->radioWidget(), Qt::LeftButton, {}, QPoint(100, 60)); },
        [&] { QTest::mouseClick(window->radioWidget(), Qt::RightButton, {}, QPoint(100, 60)); },
        [&] { EXPECT_TRUE(chooseFromContextMenu(*window, QStringLiteral("Radio"))); },
    };
    // Each of the three asks must show exactly one modal with only the missing-files text, never
    // the radio window, and must start no stream.
    for (std::size_t ask = 0; ask < asks.size(); ++ask) {
        QStringList shown;
        bool radioWindowOpened = false;
        answerNextModal([&](QWidget* modal) {
            radioWindowOpened = dynamic_cast<RadioWindow*>(modal) != nullptr;
            for (const QLabel* label : modal->findChildren<QLabel*>()) {
                if (!label->text().isEmpty()) shown << label->text();
            }
            modal->close();
        });
        asks[ask]();
        EXPECT_EQ(shown, QStringList{QStringLiteral("Can`t find QimRadio.rad + QimRadio02.dll")}) << ask;
        EXPECT_FALSE(radioWindowOpened) << ask;
    }
    EXPECT_FALSE(window->radio().stream().hasStream());
}

// While the server's station list is on its way nothing is known to be missing: a click says
// nothing, and once the list has come the radio plays.
TEST_F(RadioTest, AClickWhileTheListIsFetchedSaysNothingMissing) {
    installLibrary();
    auto window = programWindow();
    window->settings().radioListFromServerFirst = true;
    window->settings().windowSize = 4;
    window->show();
    HeldDownloader web;
    window->setResourceDownloader(&web);
    window->startOnlineExtras();
    ASSERT_TRUE(window->radio().checking());
    QTest::mouseClick(window.get(), Qt::LeftButton, {}, QPoint(380, 250));
    bool modalShown = false;
    // watch is deleted after the short wait so that it cannot answer a modal opened later.
    const QPointer<QTimer> watch = answerNextModal([&](QWidget* modal) {
        modalShown = true;
        modal->close();
    });
    QTest::mouseClick(window->radioWidget(), Qt::LeftButton, {}, QPoint(100, 60));
    QTest::qWait(50);
    EXPECT_FALSE(modalShown);
    delete watch;

    // The only request is for the station list; the files are written before finish(true), so the
    // check finds them as the downloaded result.
    ASSERT_EQ(web.requested, std::vector<QString>{QStringLiteral("QimRadio.rad")});
    writeShared("QimRadio.ser", stationList());
    writeShared("QimRadio.ini", "Loop One\r\n" + server_.address() +
                                    "one.mp3\r\nRussian Federation\r\nRRADIO_LOGO_EUROPAPLUS\r\n0\r\n30\r\n0\r\n");
    web.finish(true);
    ASSERT_TRUE(window->radio().available());
    QTest::mouseClick(window->radioWidget(), Qt::LeftButton, {}, QPoint(100, 60));
    EXPECT_TRUE(advances(window->radio().stream()));
}

}  // namespace
}  // namespace torlin::app::test
