/*
 * Tests the options window on its own and over the main window. OptionsTest builds the window with
 * a MainWindowEffects table whose callbacks append their names to calls_, so each test checks
 * which main-window effects a choice runs and how often. The face, back and background loaders
 * succeed or fail by the fixture's flags, and on failure reset the setting the window then reads
 * back. Design libraries are built in memory as PE resources, and downloads run through a held
 * downloader or the curl downloader against a loopback server. WindowDesign tests check the title
 * area alone, WindowTest cases drive the window through the main window, and the screenshot test
 * saves every tab.
 */
#include "window_fixture.h"

#include "cut_off_texts.h"
#include "held_downloader.h"

#include "app/curl_resource_downloader.h"
#include "app/options/resource_files.h"
#include "app/options_window.h"
#include "app/table_window_view.h"
#include "app/word_text.h"
#include "presentation/cards_button/button.h"
#include "presentation/cards_button/face.h"
#include "presentation/catalogue/pictures.h"
#include "presentation/flags/flags.h"
#include "presentation/resources/own_resources.h"
#include "respack/pe_resource_writer.h"
#include "settings/language.h"
#include "storage/atomic_file.h"
#include "storage/data_folders.h"
#include "support/window_tests.h"
#include "../online/loopback_http_server.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QRadioButton>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <filesystem>
#include <gtest/gtest.h>
#include <utility>

namespace torlin::app::test {

namespace {

namespace fs = std::filesystem;
using words::Word;

// The words of the tab titles in tab order, indexed by tab number and compared with each tab's
// text after a change of language.
constexpr std::array<Word, OptionsWindow::TabCount> TabTitles{
    Word::General, Word::CardsTab, Word::Decks,  Word::CounterGame, Word::Fonts,
    Word::BgTab,   Word::SaveGames, Word::DllTab, Word::Design};

// A design library with the pictures the auxiliary windows draw, each in its own colour.
std::string designLibrary(bool withIcon) {
    // Each picture gets its own colour so a pixel check can tell which one a title drew.
    respack::PeResourceWriter writer;
    const auto add = [&](const std::string& name, QSize size, QColor colour) {
        EXPECT_TRUE(writer.add(presentation::ResourceType::rcData(), name, torlin::test::pngOf(size, colour))) << name;
    };
    // Leaving out "GIcon48Opt" makes a library that the design choices treat as missing, as the
    // test with withIcon false shows.
    if (withIcon) add("GIcon48Opt", QSize(48, 48), Qt::yellow);
    add("OptionsEng", QSize(300, 50), Qt::darkBlue);
    add("GFormOptEng", QSize(200, 60), Qt::darkGreen);
    add("GCap300", QSize(300, 64), Qt::darkRed);
    add("GLenta280x090", QSize(280, 90), Qt::red);
    add("GPurpleTop", QSize(460, 70), QColor(90, 0, 120));
    add("GPurpleFrame", QSize(64, 64), QColor(200, 100, 255));
    add("GPurpleButton", QSize(100, 30), QColor(120, 0, 160));
    const auto built = writer.build();
    EXPECT_TRUE(built.has_value());
    // A failed build has already failed the check above; the empty string then gives a library
    // with nothing in it.
    return built.value_or(std::string());
}

class RecordingNotifier final : public presentation::AttentionNotifier {
public:
    // Each attention is kept as its list of lines so a test can compare the exact text.
    void showAttention(const std::vector<std::string>& lines) override { shown.push_back(lines); }
    std::vector<std::vector<std::string>> shown;
};

// Every tab of the options window in turn: no text is missing or cut off.
void expectEveryTabFits(OptionsWindow& options, int language) {
    for (int tab = 0; tab < OptionsWindow::TabCount; ++tab) {
        options.tabs()->setCurrentIndex(tab);
        // Events are processed after the switch so the tab is laid out before cutOffTexts measures
        // its texts.
        QApplication::processEvents();
        const auto cut = cutOffTexts(options);
        EXPECT_TRUE(cut.empty()) << "language " << language << " tab " << tab << ": " << describe(cut);
    }
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// The window on its own, with the main window's side recorded.

class OptionsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { torlin::test::ensureApplication(); }

    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        // The program folder is one level inside the temporary folder, so the folder above it,
        // where downloaded files land, is also removed with the test.
        programDir_ = fs::path(dir_.path().toStdString()) / "Torlin";
        fs::create_directories(programDir_);
        // Libraries are looked for beside the program and in the current folder: both are ours.
        QDir::setCurrent(QString::fromStdString(programDir_.string()));
    }
    // The current folder is process-wide, so it is put back for the tests that follow.
    void TearDown() override { QDir::setCurrent(currentBefore_); }

    std::unique_ptr<OptionsWindow> makeWindow(QSize screen = QSize(1920, 1080)) {
        // Each recorded effect only appends its name; the tests count names in calls_.
        const auto record = [this](const char* name) { return [this, name] { calls_.push_back(name); }; };
        MainWindowEffects effects{
            .applyTexts = record("applyTexts"),
            .applyWindowSize = record("applyWindowSize"),
            .switchClub = record("switchClub"),
            .applyAnimations = record("applyAnimations"),
            .applyCursors = record("applyCursors"),
            .applyNewButtons = record("applyNewButtons"),
            .applyFonts = record("applyFonts"),
            .loadFaces =
                [this] {
                    calls_.push_back("loadFaces");
                    // With facesNeedTheirLibrary_ set, style 0 always loads and any other style
                    // only once "QimCards06A.dll" is found beside the program or in the folder
                    // above; otherwise facesLoad_ decides.
                    const bool loads = facesNeedTheirLibrary_
                                           ? settings_.faceStyle == 0 || resourceFilePresent("QimCards06A.dll", programDir_)
                                           : facesLoad_;
                    // On failure the style goes back to 0, which the window then selects again in
                    // its list.
                    if (!loads) settings_.faceStyle = 0;
                    return loads;
                },
            .loadBacks =
                [this] {
                    calls_.push_back("loadBacks");
                    if (!backsLoad_) settings_.backStyle = 0;
                    return backsLoad_;
                },
            .applyBackground =
                [this] {
                    calls_.push_back("applyBackground");
                    // The program's own background, picture 2 with variant 0, always loads, so the
                    // fallback after a failed background succeeds.
                    return backgroundLoads_ || (settings_.backgroundPicture == 2 && settings_.backgroundVariant == 0);
                },
            .applyDesigns = record("applyDesigns"),
            .chooseSpeed =
                [this] {
                    calls_.push_back("chooseSpeed");
                    // Stands in for the speed window's choice; the speed button then shows
                    // "Speed=6".
                    settings_.cardFlightSpeed = 6;
                },
            .reloadRadioList = record("reloadRadioList"),
            .applyMusic = record("applyMusic"),
            .playEffect = [this](std::string_view name) { sounds_.emplace_back(name); },
            .salute = {}};
        // The services are read when the window is made, so a test sets downloader_, the flags or
        // sampleCard_ before calling makeWindow.
        OptionsServices services{.programDir = programDir_,
                                 .own = &own_,
                                 .cursors = &cursors_,
                                 .notifier = &notifier_,
                                 .downloader = downloader_,
                                 .languageFlag = flag_,
                                 .largeFlag = largeFlag_ ? largeFlag_ : flag_,
                                 .sampleCard = sampleCard_,
                                 .screen = screen,
                                 .lastTab = &lastTab_};
        // The window edits settings_ in place, which is why the tests read results straight from
        // settings_.
        auto window = std::make_unique<OptionsWindow>(nullptr, settings_, std::move(effects), std::move(services));
        window->show();
        return window;
    }

    void putDesignLibrary(bool withIcon) {
        // Written as "QimCGraph1.dll" in the program folder, where the design choices look for it.
        ASSERT_TRUE(storage::writeFileAtomically(programDir_ / "QimCGraph1.dll", designLibrary(withIcon)));
    }

    int count(const std::string& call) const { return static_cast<int>(std::count(calls_.begin(), calls_.end(), call)); }

    QTemporaryDir dir_;
    // Taken when the fixture is made, before SetUp changes the current folder.
    QString currentBefore_ = QDir::currentPath();
    fs::path programDir_;
    settings::Settings settings_;
    presentation::ResourceLibrary own_ = presentation::ResourceLibrary::fromMemory(presentation::ownResourceBytes());
    CursorDresser cursors_{own_, settings_};
    RecordingNotifier notifier_;
    // Null leaves every download button disabled.
    ResourceDownloader* downloader_ = nullptr;
    LanguageFlag flag_;
    LanguageFlag largeFlag_;  // the small flag's function when not set
    std::function<QImage(int)> sampleCard_;
    // Each of these flags decides whether the matching loader succeeds.
    bool facesLoad_ = true;
    bool backsLoad_ = true;
    bool facesNeedTheirLibrary_ = false;  // styles 1..31 load only once "QimCards06A.dll" is there
    bool backgroundLoads_ = true;
    // Filled by the window and read by the next window made, which opens on the same tab.
    int lastTab_ = 0;
    std::vector<std::string> calls_;
    std::vector<std::string> sounds_;
};

TEST_F(OptionsTest, BackStylesWithTenPicturesForceRandomAndTheOthersGiveTheFirstTwoChoicesBack) {
    settings_.alwaysOneBack = true;
    const auto window = makeWindow();
    // With alwaysOneBack set, choice 1 is checked and the random choice 2 is not offered.
    EXPECT_TRUE(window->backChangeChoice(1)->isChecked());
    EXPECT_FALSE(window->backChangeChoice(2)->isEnabled());

    // Row 9 is a style with ten pictures: it forces choice 2, disables choices 0 and 1, and clears
    // alwaysOneBack.
    window->backStyleList()->setCurrentRow(9);
    EXPECT_EQ(settings_.backStyle, 9);
    EXPECT_EQ(count("loadBacks"), 1);
    EXPECT_TRUE(window->backChangeChoice(2)->isChecked());
    EXPECT_FALSE(window->backChangeChoice(0)->isEnabled());
    EXPECT_FALSE(window->backChangeChoice(1)->isEnabled());
    EXPECT_FALSE(settings_.alwaysOneBack);

    // Row 2 gives back choices 0 and 1; since alwaysOneBack was cleared, choice 0 is checked.
    window->backStyleList()->setCurrentRow(2);
    EXPECT_TRUE(window->backChangeChoice(0)->isChecked());
    EXPECT_TRUE(window->backChangeChoice(0)->isEnabled());
    EXPECT_TRUE(window->backChangeChoice(1)->isEnabled());
    EXPECT_FALSE(window->backChangeChoice(2)->isEnabled());

    // The click lands near the left edge at mid height, where the radio's indicator is, so it
    // falls inside the button's hit area.
    QTest::mouseClick(window->backChangeChoice(1), Qt::LeftButton, {}, QPoint(5, window->backChangeChoice(1)->height() / 2));
    EXPECT_TRUE(settings_.alwaysOneBack);
}

TEST_F(OptionsTest, AStyleWhoseLibraryIsMissingSelectsTheOwnCardsOrBacksAgain) {
    facesLoad_ = false;
    const auto window = makeWindow();
    // Row 28 fails to load, so both the setting and the list go back to 0.
    window->faceStyleList()->setCurrentRow(28);
    EXPECT_EQ(settings_.faceStyle, 0);
    EXPECT_EQ(window->faceStyleList()->currentRow(), 0);
    facesLoad_ = true;
    window->faceStyleList()->setCurrentRow(5);
    EXPECT_EQ(settings_.faceStyle, 5);
    EXPECT_EQ(window->faceStyleList()->currentRow(), 5);

    // The same for the backs: the own back again, and its choices of change.
    backsLoad_ = false;
    window->backStyleList()->setCurrentRow(9);
    EXPECT_EQ(settings_.backStyle, 0);
    EXPECT_EQ(window->backStyleList()->currentRow(), 0);
    EXPECT_TRUE(window->backChangeChoice(0)->isEnabled());
    EXPECT_FALSE(window->backChangeChoice(2)->isChecked());
}

TEST_F(OptionsTest, AnySizeButTheSmallWindowSwitchesGifSavingOffAndDisablesIt) {
    settings_.saveGamesAsGif = true;
    const auto window = makeWindow();
    QCheckBox* saveGif = window->checkBox(Word::SaveGamesAsGifs);
    ASSERT_NE(saveGif, nullptr);
    EXPECT_TRUE(saveGif->isChecked());
    EXPECT_TRUE(saveGif->isEnabled());
    EXPECT_TRUE(window->captureAreaList()->isEnabled());

    for (int item : {1, 2, 3, 4}) {
        // Switched on again before each pass, so every size is seen switching it off.
        settings_.saveGamesAsGif = true;
        window->windowSizeList()->setCurrentIndex(0);
        // Selecting 0 first makes each pass a real change of size; the list stores index + 1 as
        // the window size.
        window->windowSizeList()->setCurrentIndex(item);
        EXPECT_EQ(settings_.windowSize, item + 1);
        EXPECT_FALSE(settings_.saveGamesAsGif) << item;
        EXPECT_FALSE(saveGif->isChecked());
        EXPECT_FALSE(saveGif->isEnabled());
        EXPECT_FALSE(window->captureAreaList()->isEnabled());
        EXPECT_FALSE(window->frameDelayField()->isEnabled());
    }
    window->windowSizeList()->setCurrentIndex(0);
    EXPECT_TRUE(saveGif->isEnabled());
    EXPECT_FALSE(saveGif->isChecked());  // going back does not switch it on again
    // Eight calls: 1 in the first pass, where index 0 is already current, 2 in each of the other
    // three passes, and 1 for the last return to 0.
    EXPECT_EQ(count("applyWindowSize"), 8);
}

TEST_F(OptionsTest, OpeningTheWindowInALargerSizeShowsGifSavingOffWithoutLayingTheMainWindowOut) {
    settings_.windowSize = 3;
    settings_.saveGamesAsGif = true;
    const auto window = makeWindow();
    EXPECT_FALSE(settings_.saveGamesAsGif);
    EXPECT_FALSE(window->checkBox(Word::SaveGamesAsGifs)->isEnabled());
    // Opening at size 3 only switches the GIF saving off; the main window is not laid out again.
    EXPECT_EQ(count("applyWindowSize"), 0);
    EXPECT_EQ(window->windowSizeList()->toolTip(), QStringLiteral("990 x 650"));
}

TEST_F(OptionsTest, TheWindowSizeListLosesTheSizesTheScreenCannotHold) {
    const struct {
        QSize screen;
        int entries;
    } cases[] = {{{1920, 1080}, 5}, {{1520, 1020}, 5}, {{1519, 1080}, 4}, {{1920, 1019}, 4}, {{1290, 870}, 4},
                 {{1290, 869}, 3}, {{990, 670}, 3},  {{989, 1080}, 2},   {{800, 600}, 2}};
    for (const auto& c : cases) {
        // From the cases: five entries need 1520 x 1020, four need 1290 x 870, three need 990 x
        // 670, and below 990 wide two remain; one pixel less in either side drops an entry.
        EXPECT_EQ(fittingWindowSizes(c.screen), c.entries) << c.screen.width() << "x" << c.screen.height();
    }
    // A large window saved on a bigger screen becomes the largest this one holds, as the list
    // shows it, and the main window is not laid out again until a size is chosen.
    settings_.windowSize = 5;
    // At 1366 x 768 the height is below 870, so three entries remain and the saved size 5 becomes
    // size 3 at index 2.
    const auto window = makeWindow(QSize(1366, 768));
    ASSERT_EQ(window->windowSizeList()->count(), 3);
    EXPECT_EQ(window->windowSizeList()->currentIndex(), 2);
    EXPECT_EQ(settings_.windowSize, 3);
    EXPECT_EQ(count("applyWindowSize"), 0);
    EXPECT_EQ(window->windowSizeList()->itemText(2), QStringLiteral("Average window 1"));
    EXPECT_EQ(window->windowSizeList()->itemData(2, Qt::ToolTipRole).toString(), QStringLiteral("990 x 650"));
    // Only the sized entry carries a tooltip with its dimensions; entry 1 has none.
    EXPECT_EQ(window->windowSizeList()->itemData(1, Qt::ToolTipRole).toString(), QString());
}

TEST_F(OptionsTest, TheScaleFieldTakesOnlyFiftyToOneHundredFifty) {
    const auto window = makeWindow();
    window->tabs()->setCurrentIndex(OptionsWindow::Fonts);
    const struct {
        const char* typed;
        int stored;
    } cases[] = {{"200", 100}, {"49", 100}, {"151", 100}, {"150", 150}, {"50", 50}, {"120", 120}};
    // selectAll makes each case replace the old text. Every prefix and out-of-range value is
    // rejected and leaves the stored scale as it was: "200", "49" and "151" keep 100, while "150",
    // "50" and "120" are stored when their last digit is typed.
    for (const auto& c : cases) {
        window->scaleField()->selectAll();
        QTest::keyClicks(window->scaleField(), QString::fromLatin1(c.typed));
        EXPECT_EQ(settings_.fontScales[0], c.stored) << c.typed;
        EXPECT_EQ(window->scaleField()->text(), QString::fromLatin1(c.typed));
    }
    // Only the three accepted values re-applied the fonts; no keystroke on the way did.
    EXPECT_EQ(count("applyFonts"), 3);
    // Only the selected font, row 0, takes the typed scales.
    EXPECT_EQ(settings_.fontScales[1], 100);
}

TEST_F(OptionsTest, DefaultRestoresAllFourFontsAndShowsTheSelectedOne) {
    settings_.fontNames = {"DejaVu Serif", "DejaVu Sans", "Arial", "Liberation Mono"};
    settings_.fontScales = {60, 70, 80, 90};
    const auto window = makeWindow();
    window->fontList()->setCurrentRow(2);
    EXPECT_EQ(window->fontNameList()->currentText(), QStringLiteral("Arial"));
    EXPECT_EQ(window->scaleField()->text(), QStringLiteral("80"));

    // The default restores all four names and scales and calls applyFonts once, not once per font.
    QTest::mouseClick(window->defaultFontsButton(), Qt::LeftButton);
    EXPECT_EQ(window->fontNameList()->currentText(), QStringLiteral("FixedSys"));
    EXPECT_EQ(window->scaleField()->text(), QStringLiteral("100"));
    EXPECT_EQ(settings_.fontNames, settings::Settings().fontNames);
    EXPECT_EQ(settings_.fontScales, settings::Settings().fontScales);
    EXPECT_EQ(count("applyFonts"), 1);

    window->fontList()->setCurrentRow(1);
    // The signal is emitted directly, as a choice from the list would, without opening it.
    Q_EMIT window->fontNameList()->textActivated(QStringLiteral("DejaVu Sans"));
    EXPECT_EQ(settings_.fontNames[1], "DejaVu Sans");
    // Only the selected slot changes; slot 0 keeps its default.
    EXPECT_EQ(settings_.fontNames[0], "Comic Sans MS");
    EXPECT_EQ(count("applyFonts"), 2);
}

// Each check box writes its own setting, and those with an effect on the main window call it when
// clicked, never when the window opens.
TEST_F(OptionsTest, EveryCheckBoxWritesItsSettingAndRunsItsEffect) {
    const struct {
        Word row;
        // A pointer to a member, so one table drives both the check and the write of each setting.
        bool settings::Settings::*setting;
        const char* effect;
    } cases[] = {{Word::Multiplayer, &settings::Settings::networkGame, "switchClub"},
                 {Word::Sound, &settings::Settings::soundEffectsOn, nullptr},
                 {Word::Music, &settings::Settings::musicOn, "applyMusic"},
                 {Word::GifAnimation, &settings::Settings::gifAnimationOn, "applyAnimations"},
                 {Word::FlyCards, &settings::Settings::flyingCardsOn, nullptr},
                 {Word::RedMouseCursor, &settings::Settings::ownMouseCursor, "applyCursors"},
                 {Word::NewButtons, &settings::Settings::newButtons, "applyNewButtons"},
                 {Word::ShowCardsAtEndOfGame, &settings::Settings::showCardsAtEndOfGame, nullptr},
                 {Word::SaveGamesAsGifs, &settings::Settings::saveGamesAsGif, nullptr}};
    // Opening the window sets every box from its setting and runs no effect.
    for (const auto& c : cases) settings_.*c.setting = true;
    const auto window = makeWindow();
    for (const auto& c : cases) {
        if (c.effect != nullptr) {
            EXPECT_EQ(count(c.effect), 0) << c.effect;
        }
    }
    // calls_ is cleared before each click, so a box's effect must be the only call recorded, or no
    // call for boxes without one.
    for (const auto& c : cases) {
        SCOPED_TRACE(wordText(c.row, 0).toStdString());
        QCheckBox* box = window->checkBox(c.row);
        ASSERT_NE(box, nullptr);
        const bool before = settings_.*c.setting;
        EXPECT_EQ(box->isChecked(), before);
        calls_.clear();
        box->click();
        EXPECT_EQ(settings_.*c.setting, !before);
        EXPECT_EQ(calls_, c.effect ? std::vector<std::string>{c.effect} : std::vector<std::string>{});
    }
    // The window's own buttons take the square ends of the new buttons at once.
    EXPECT_EQ(dynamic_cast<presentation::CardsButton*>(window->speedButton())->look().tint.squareSet,
              settings_.newButtons);
}

TEST_F(OptionsTest, ChoicesOfScoreGifRadioListAndBackgroundWriteTheirSettings) {
    const auto window = makeWindow();
    window->initialScoreChoice(2)->click();
    // Choice 2 stores a score of 30 and choice 0 a score of 20.
    EXPECT_EQ(settings_.initialScore, 30);
    window->initialScoreChoice(0)->click();
    EXPECT_EQ(settings_.initialScore, 20);

    window->checkBox(Word::SaveGamesAsGifs)->click();
    // Checking the GIF box at the default window size enables its capture list.
    EXPECT_TRUE(window->captureAreaList()->isEnabled());
    window->captureAreaList()->setCurrentIndex(1);
    // The capture area is stored one above the list index.
    EXPECT_EQ(settings_.gifCaptureArea, 2);
    window->frameDelayField()->setValue(250);
    EXPECT_EQ(settings_.gifFrameDelay, 250);

    window->backgroundSetList()->setCurrentRow(6);
    window->backgroundTintList()->setCurrentRow(3);
    // Background pictures are stored one above the list row, variants as the row: rows 6 and 3
    // give 7 and 3.
    EXPECT_EQ(settings_.backgroundPicture, 7);
    EXPECT_EQ(settings_.backgroundVariant, 3);
    EXPECT_EQ(count("applyBackground"), 2);

    // A background that cannot be loaded gives way to the program's own one.
    backgroundLoads_ = false;
    window->backgroundSetList()->setCurrentRow(8);
    // Row 8 fails to load, so the settings fall back to picture 2, variant 0, and the lists show
    // rows 1 and 0.
    EXPECT_EQ(settings_.backgroundPicture, 2);
    EXPECT_EQ(settings_.backgroundVariant, 0);
    EXPECT_EQ(window->backgroundSetList()->currentRow(), 1);
    EXPECT_EQ(window->backgroundTintList()->currentRow(), 0);
}

TEST_F(OptionsTest, EscapeAndOkCloseKeepingEveryChangeAndTheTabIsRememberedForTheRun) {
    // Each pass checks one way of closing; both are expected to accept and keep the changes.
    for (const bool escape : {true, false}) {
        SCOPED_TRACE(escape ? "Escape" : "Ok");
        // Settings and the remembered tab are reset so the second pass does not start from the
        // first one's changes.
        settings_ = {};
        lastTab_ = 0;
        auto window = makeWindow();
        window->tabs()->setCurrentIndex(OptionsWindow::Game);
        window->initialScoreChoice(2)->click();
        window->checkBox(Word::Sound)->click();
        if (escape) {
            QTest::keyClick(window.get(), Qt::Key_Escape);
        } else {
            QAbstractButton* ok = nullptr;
            // The OK button is found by its English text, as the settings are reset to language 0.
            for (auto* button : window->findChildren<QAbstractButton*>()) {
                if (button->text() == wordText(Word::Ok, 0)) ok = button;
            }
            ASSERT_NE(dynamic_cast<presentation::CardsButton*>(ok), nullptr);
            QTest::mouseClick(ok, Qt::LeftButton);
        }
        EXPECT_FALSE(window->isVisible());
        EXPECT_EQ(window->result(), QDialog::Accepted);
        // The window is destroyed before its results are read, so the checks below only see what
        // it wrote while it lived.
        window.reset();
        EXPECT_EQ(settings_.initialScore, 30);
        EXPECT_FALSE(settings_.soundEffectsOn);
        EXPECT_EQ(lastTab_, OptionsWindow::Game);
        // A new window reads lastTab_ and opens on the tab the closed one last showed.
        EXPECT_EQ(makeWindow()->tabs()->currentIndex(), OptionsWindow::Game);
    }
}

TEST_F(OptionsTest, SpeedOpensTheSpeedWindowAndShowsTheNewSpeedAndPassportPlaysItsSound) {
    const auto window = makeWindow();
    // "Speed=4" is the caption for the default speed; after chooseSpeed sets 6 it reads "Speed=6".
    EXPECT_EQ(window->speedButton()->text(), QStringLiteral("Speed=4"));
    QTest::mouseClick(window->speedButton(), Qt::LeftButton);
    EXPECT_EQ(count("chooseSpeed"), 1);
    EXPECT_EQ(window->speedButton()->text(), QStringLiteral("Speed=6"));
    QTest::mouseClick(window->passportButton(), Qt::LeftButton);
    EXPECT_EQ(sounds_, std::vector<std::string>{"WOpenFo"});
}

TEST_F(OptionsTest, ChoosingALanguageRenamesEverythingAndKeepsEverySelection) {
    settings_.backStyle = 4;
    settings_.backgroundPicture = 5;
    const auto window = makeWindow();
    window->windowSizeList()->setCurrentIndex(2);
    window->tabs()->setCurrentIndex(OptionsWindow::Decks);
    // Cleared after the window size change so only the language's own effects are counted.
    calls_.clear();
    window->languageList()->setCurrentRow(words::russianLanguage);
    EXPECT_EQ(settings_.languageIndex, words::russianLanguage);
    EXPECT_EQ(count("applyTexts"), 1);
    for (int tab = 0; tab < OptionsWindow::TabCount; ++tab) {
        EXPECT_EQ(window->tabs()->tabText(tab), wordText(TabTitles[static_cast<std::size_t>(tab)], 1));
    }
    EXPECT_EQ(window->windowTitle(), wordText(Word::Options, 1));
    EXPECT_EQ(window->backStyleList()->item(4)->text(), wordText(Word::Cross, 1));
    EXPECT_EQ(window->backStyleList()->currentRow(), 4);
    // Background picture 5 stands at row 4, one below the stored value.
    EXPECT_EQ(window->backgroundSetList()->currentRow(), 4);
    EXPECT_EQ(window->windowSizeList()->currentIndex(), 2);
    EXPECT_EQ(window->windowSizeList()->currentText(), wordText(Word::AverageWindow1, 1));
    EXPECT_EQ(window->tabs()->currentIndex(), OptionsWindow::Decks);
    EXPECT_EQ(window->checkBox(Word::Multiplayer)->text(), wordText(Word::Multiplayer, 1));
    // The fourth font entry is named with the word and its number, " 2".
    EXPECT_EQ(window->fontList()->item(3)->text(), wordText(Word::SpecialFont, 1) + QStringLiteral(" 2"));
    EXPECT_EQ(window->speedButton()->text(), wordText(Word::Speed, 1) + QStringLiteral("=4"));
    // Selections restored means no setting changed on the way.
    EXPECT_EQ(count("loadBacks"), 0);
    EXPECT_EQ(count("applyBackground"), 0);
}

TEST_F(OptionsTest, TheLanguageListDrawsEachFlagAtTwoPixelsAndTheLargeFlagFollowsTheLanguage) {
    std::vector<int> largeFlagsAsked;
    // A 14 x 12 flag in red for language 1 and blue for the others.
    flag_ = [&](int language) {
        QImage flag(14, 12, QImage::Format_RGB32);
        flag.fill(language == 1 ? Qt::red : Qt::blue);
        return flag;
    };
    const auto window = makeWindow();
    QListWidget* list = window->languageList();
    const QImage shot = list->viewport()->grab().toImage();
    for (int language : {0, 1}) {
        const QRect entry = list->visualItemRect(list->item(language));
        EXPECT_EQ(entry.height(), LanguageListDelegate::EntryHeight);
        const QColor expected = language == 1 ? Qt::red : Qt::blue;
        // Drawn 2 pixels in, the flag covers (2,2) to (15,13): 2 + 13 across and 2 + 11 down.
        // (1,1) lies outside it.
        EXPECT_EQ(shot.pixelColor(entry.topLeft() + QPoint(2, 2)), expected) << language;
        EXPECT_EQ(shot.pixelColor(entry.topLeft() + QPoint(15, 13)), expected) << language;
        EXPECT_NE(shot.pixelColor(entry.topLeft() + QPoint(1, 1)), expected) << language;
    }
    // largeFlag_ is unset, so the large flag uses the same function and shows the current
    // language.
    EXPECT_EQ(window->largeFlag()->pixmap().toImage().pixelColor(0, 0), QColor(Qt::blue));
    list->setCurrentRow(1);
    EXPECT_EQ(window->largeFlag()->pixmap().toImage().pixelColor(0, 0), QColor(Qt::red));
}

// ---------------------------------------------------------------------------------------------
// Designs

TEST_F(OptionsTest, WithoutTheDesignLibraryEveryDesignReturnsToItsFirstChoiceWithAnAttention) {
    settings_.saluteOnButtons = true;
    const auto window = makeWindow();
    for (int item : {1, 2, 3}) {
        SCOPED_TRACE(item);
        notifier_.shown.clear();
        // The table design is chosen first, then the window design, so two attentions come in that
        // order.
        window->designChoice(1, 1)->click();
        window->designChoice(2, item)->click();
        // Design 2, the plate, is the window design's first choice, and 375 is its height.
        EXPECT_EQ(settings_.auxiliaryWindowDesign, 2);
        EXPECT_FALSE(settings_.purpleAuxiliaryWindows);
        EXPECT_EQ(settings_.mainMenuDesign, 0);
        EXPECT_EQ(settings_.gameTableDesign, 0);
        EXPECT_TRUE(window->designChoice(0, 0)->isChecked());
        EXPECT_TRUE(window->designChoice(1, 0)->isChecked());
        EXPECT_TRUE(window->designChoice(2, 0)->isChecked());
        ASSERT_EQ(notifier_.shown.size(), 2u);  // the table design, then the window design
        EXPECT_EQ(notifier_.shown.back(), std::vector<std::string>{"Can`t find the file QimCGraph1.dll"});
        EXPECT_EQ(window->minimumHeight(), 375);
    }
    // The salute needs the library's pictures too.
    EXPECT_FALSE(window->checkBox(Word::SaluteButtons)->isEnabled());
    EXPECT_FALSE(window->checkBox(Word::SaluteButtons)->isChecked());
    EXPECT_FALSE(settings_.saluteOnButtons);
}

TEST_F(OptionsTest, EachAuxiliaryDesignRedrawsTheWindowWithItsTitleAndHeight) {
    putDesignLibrary(true);
    const auto window = makeWindow();
    const struct {
        int item;
        int design;
        bool purple;
        WindowDesignKind kind;
        int height;
        QSize title;
    } cases[] = {{1, 1, false, WindowDesignKind::Pictured, 360, {300, 50}},
                 {2, 3, false, WindowDesignKind::Ribbon, 410, {280, 90}},
                 {3, 3, true, WindowDesignKind::Purple, 400, {460, 70}},
                 {0, 2, false, WindowDesignKind::Plate, 375, {300, 64}}};
    // The choices are clicked in an order that ends on item 0, so the last case also checks going
    // back to the plate from the purple design.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        window->designChoice(2, c.item)->click();
        EXPECT_EQ(settings_.auxiliaryWindowDesign, c.design);
        EXPECT_EQ(settings_.purpleAuxiliaryWindows, c.purple);
        EXPECT_EQ(window->title()->kind(), c.kind);
        EXPECT_EQ(window->title()->picture().size(), c.title);
        EXPECT_EQ(window->minimumHeight(), c.height);
        EXPECT_EQ(window->maximumHeight(), c.height);
        // Only the purple design paints the window black.
        EXPECT_EQ(window->palette().color(QPalette::Window) == QColor(Qt::black), c.purple);
    }
    EXPECT_TRUE(notifier_.shown.empty());
    EXPECT_TRUE(window->checkBox(Word::SaluteCards)->isEnabled());
    window->checkBox(Word::SaluteCards)->click();
    EXPECT_TRUE(settings_.saluteOnCards);
}

TEST_F(OptionsTest, ALibraryWithoutTheDesignIconCountsAsMissingForTheDesigns) {
    putDesignLibrary(false);
    const auto window = makeWindow();
    window->designChoice(2, 3)->click();
    EXPECT_FALSE(settings_.purpleAuxiliaryWindows);
    // One attention for the purple choice that failed.
    EXPECT_EQ(notifier_.shown.size(), 1u);
}

TEST_F(OptionsTest, BothPurpleDesignsDisableTheBackgroundLists) {
    putDesignLibrary(true);
    const auto window = makeWindow();
    window->designChoice(0, 1)->click();
    EXPECT_EQ(settings_.mainMenuDesign, 1);
    // A purple menu alone leaves the background lists enabled; only both purple designs disable
    // them.
    EXPECT_TRUE(window->backgroundSetList()->isEnabled());
    window->designChoice(1, 1)->click();
    EXPECT_EQ(settings_.gameTableDesign, 1);
    EXPECT_FALSE(window->backgroundSetList()->isEnabled());
    EXPECT_FALSE(window->backgroundTintList()->isEnabled());
    window->designChoice(0, 0)->click();
    EXPECT_TRUE(window->backgroundSetList()->isEnabled());
    // Three clicks, three calls: each design change runs its effect once.
    EXPECT_EQ(count("applyDesigns"), 3);
}

// ---------------------------------------------------------------------------------------------
// Downloads

TEST_F(OptionsTest, WithoutADownloaderEveryDownloadButtonStaysDisabled) {
    const auto window = makeWindow();
    for (const DownloadableFile& file : DownloadableFiles) {
        // The second argument true asks for the button on the libraries' tab, which lists every
        // downloadable file.
        EXPECT_FALSE(window->downloadButton(file.fileName, true)->isEnabled()) << file.fileName;
    }
    for (const char* file : {"QimCards06A.dll", "QimCards06B.dll", "QimCards06C.dll", "QimBackG03.dll", "QimCGraph1.dll"}) {
        EXPECT_FALSE(window->downloadButton(file, false)->isEnabled()) << file;
    }
}

TEST_F(OptionsTest, ADownloadShowsItsProgressAndEnablesOnlyTheButtonsOfFilesStillMissing) {
    // The held downloader keeps each request open until the test calls report or finish.
    HeldDownloader downloader;
    downloader_ = &downloader;
    putDesignLibrary(true);
    const auto window = makeWindow();
    QAbstractButton* cardsA = window->downloadButton("QimCards06A.dll", false);
    EXPECT_TRUE(cardsA->isEnabled());
    EXPECT_TRUE(window->downloadButton("QimBackG03.dll", false)->isEnabled());
    // The cards tab offers only missing files, while the libraries' tab offers every file.
    EXPECT_FALSE(window->downloadButton("QimCGraph1.dll", false)->isEnabled());  // present already
    EXPECT_TRUE(window->downloadButton("QimCGraph1.dll", true)->isEnabled());    // the libraries' tab offers all

    window->tabs()->setCurrentIndex(OptionsWindow::Cards);
    QTest::mouseClick(cardsA, Qt::LeftButton);
    ASSERT_EQ(downloader.requested, std::vector<QString>{QStringLiteral("QimCards06A.dll")});
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), cursors_.current().wait.shape());
    // During a download the cursor shows the wait shape, the progress bar appears and the other
    // download buttons are disabled.
    EXPECT_TRUE(window->downloadProgress()->isVisible());
    EXPECT_FALSE(window->downloadButton("QimCards06B.dll", false)->isEnabled());
    EXPECT_FALSE(window->downloadButton("QimRadio.rad", true)->isEnabled());
    downloader.report(250, 1000);
    EXPECT_EQ(window->downloadProgress()->value(), 250);

    // The file lands above the program folder, as the downloader stores it.
    ASSERT_TRUE(storage::writeFileAtomically(programDir_ / ".." / "QimCards06A.dll",
                                             std::string(presentation::ownResourceBytes())));
    downloader.finish(true);
    // A successful download plays "WToMenK".
    EXPECT_EQ(sounds_, std::vector<std::string>{"WToMenK"});
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_FALSE(window->downloadProgress()->isVisible());
    // Once the file is there its cards-tab button goes, while another cards library becomes
    // available again.
    EXPECT_FALSE(cardsA->isEnabled());
    EXPECT_TRUE(window->downloadButton("QimCards06B.dll", false)->isEnabled());
    EXPECT_TRUE(window->downloadButton("QimCards06A.dll", true)->isEnabled());
}

TEST_F(OptionsTest, AFailedDownloadPlaysWrongsAndChangesNothingElse) {
    HeldDownloader downloader;
    downloader_ = &downloader;
    const auto window = makeWindow();
    const settings::Settings before = settings_;
    QTest::mouseClick(window->downloadButton("QimBackG03.dll", false), Qt::LeftButton);
    // A second click while the first download is pending adds no request.
    QTest::mouseClick(window->downloadButton("QimBackG03.dll", false), Qt::LeftButton);  // one at a time
    EXPECT_EQ(downloader.requested.size(), 1u);
    downloader.finish(false);
    EXPECT_EQ(sounds_, std::vector<std::string>{"WWrongs"});
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_TRUE(window->downloadButton("QimBackG03.dll", false)->isEnabled());
    EXPECT_FALSE(window->checkBox(Word::SaluteButtons)->isEnabled());
    // A failed download leaves every setting as it was before the click.
    EXPECT_EQ(settings_, before);
}

TEST_F(OptionsTest, ADownloadThatEndsAfterTheWindowClosedOnlyRestoresTheCursor) {
    HeldDownloader downloader;
    downloader_ = &downloader;
    auto window = makeWindow();
    QTest::mouseClick(window->downloadButton("QimCards06C.dll", false), Qt::LeftButton);
    // The window is destroyed while its download is held open; the later report and finish only
    // restore the cursor and play no sound.
    window.reset();
    downloader.report(1, 2);
    downloader.finish(true);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_TRUE(sounds_.empty());
}

// The real downloader against a server on loopback: the library arrives above the program
// folder, its button goes, and its styles can be chosen; a failed fetch changes nothing.
TEST_F(OptionsTest, ALibraryFetchedFromTheServerMakesItsStylesChoosable) {
    // The own resource bytes form a valid library, which resourceFilePresent accepts, unlike a
    // damaged file.
    const std::string library(presentation::ownResourceBytes());
    fixture::LoopbackHttpServer server;
    server.serve("/downloads/vezer/cards/QimCards06A.dll", {.body = library});
    // The downloader stores into the shared folder of the program folder, the one above it.
    CurlResourceDownloader downloader(server.address(), storage::sharedFolder(programDir_));
    downloader_ = &downloader;
    // From here face styles above 0 load only once the library is there.
    facesNeedTheirLibrary_ = true;
    const auto window = makeWindow();
    window->tabs()->setCurrentIndex(OptionsWindow::Cards);
    window->faceStyleList()->setCurrentRow(5);
    EXPECT_EQ(settings_.faceStyle, 0);  // the library is missing: the choice falls back

    // A file the server does not have: "WWrongs", and the button stays for another try.
    QTest::mouseClick(window->downloadButton("QimCards06B.dll", false), Qt::LeftButton);
    // The sound is the sign that the fetch has ended; each waits up to 10000 ms.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !sounds_.empty(); }, 10000));
    EXPECT_EQ(sounds_, std::vector<std::string>{"WWrongs"});
    EXPECT_TRUE(window->downloadButton("QimCards06B.dll", false)->isEnabled());
    EXPECT_FALSE(fs::exists(programDir_.parent_path() / "QimCards06B.dll"));

    sounds_.clear();
    QTest::mouseClick(window->downloadButton("QimCards06A.dll", false), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !sounds_.empty(); }, 10000));
    EXPECT_EQ(sounds_, std::vector<std::string>{"WToMenK"});
    EXPECT_EQ(storage::readWholeFile(programDir_.parent_path() / "QimCards06A.dll"), library);
    EXPECT_FALSE(window->downloadButton("QimCards06A.dll", false)->isEnabled());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    window->faceStyleList()->setCurrentRow(5);
    // With the library present the same row now loads and stays chosen.
    EXPECT_EQ(settings_.faceStyle, 5);
}

TEST(ResourceFiles, AStationListCountsInTheProgramFolderOrTheOneAbove) {
    QTemporaryDir dir;
    const fs::path program = fs::path(dir.path().toStdString()) / "Torlin";
    fs::create_directories(program);
    // Absent everywhere at first; found once written in the folder above.
    EXPECT_FALSE(resourceFilePresent("QimRadio.rad", program));
    ASSERT_TRUE(storage::writeFileAtomically(program / ".." / "QimRadio.rad", "list"));
    EXPECT_TRUE(resourceFilePresent("QimRadio.rad", program));
    // A damaged library is no library: its button offers it again.
    ASSERT_TRUE(storage::writeFileAtomically(program / "QimBackG03.dll", "not a library"));
    // The file exists but is not a valid library, so it counts as absent.
    EXPECT_FALSE(resourceFilePresent("QimBackG03.dll", program));
}

// ---------------------------------------------------------------------------------------------
// The title area of the auxiliary windows

TEST(WindowDesign, TheSettingsPickTheDesignAndTheOptionsWindowHeight) {
    const struct {
        int design;
        bool purple;
        WindowDesignKind kind;
        int height;
    } cases[] = {{1, false, WindowDesignKind::Pictured, 360}, {2, false, WindowDesignKind::Plate, 375},
                 {3, false, WindowDesignKind::Ribbon, 410},   {1, true, WindowDesignKind::Purple, 400},
                 {7, false, WindowDesignKind::Plate, 375}};
    for (const auto& c : cases) {
        // Purple wins over the design number, and an unknown design such as 7 falls back to the
        // plate.
        EXPECT_EQ(windowDesignKind(c.design, c.purple), c.kind) << c.design;
        EXPECT_EQ(optionsClientHeight(c.kind), c.height) << c.design;
    }
}

class WindowDesignTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { torlin::test::ensureApplication(); }

    // Each title is made with the same parts and sets its title in the language given.
    std::unique_ptr<WindowDesignTitle> title(WindowDesignKind kind, const presentation::ResourceLibrary* library,
                                             int language = 0) {
        auto made = std::make_unique<WindowDesignTitle>(nullptr, kind, library, QStringLiteral("DejaVu Sans"));
        made->setTitle(parts_, language);
        return made;
    }

    // Declared before design_ so the bytes exist when the library is read from them.
    const std::string bytes_ = designLibrary(true);
    const presentation::ResourceLibrary design_ = presentation::ResourceLibrary::fromMemory(bytes_);
    const presentation::ResourceLibrary withoutPictures_ =
        presentation::ResourceLibrary::fromMemory(presentation::ownResourceBytes());
    // The test library names these pictures with "Eng" appended: "OptionsEng" and "GFormOptEng".
    const WindowTitleParts parts_{.picture = "Options",
                                  .ribbonPicture = "GFormOpt",
                                  .ribbon = "GLenta280x090",
                                  .plateWidth = 300,
                                  .text = QStringLiteral("OPTIONS")};
};

TEST_F(WindowDesignTest, EachDesignDrawsItsOwnPicturesInItsLanguage) {
    const auto pictured = title(WindowDesignKind::Pictured, &design_);
    // Dark blue at the middle is "OptionsEng", and the title takes its 300 x 50 size.
    EXPECT_EQ(pictured->picture().pixelColor(150, 25), QColor(Qt::darkBlue));
    EXPECT_EQ(pictured->size(), QSize(300, 50));

    // The plate carries the text in the middle and stays plain at its ends.
    const auto plate = title(WindowDesignKind::Plate, &design_);
    ASSERT_EQ(plate->picture().size(), QSize(300, 64));
    EXPECT_EQ(plate->picture().pixelColor(2, 2), QColor(Qt::darkRed));
    const QImage plain = plate->picture();
    int textPixels = 0;
    // Counts pixels along the middle row between x 60 and 240 that differ from the plate's colour;
    // more than 10 shows that text was drawn there.
    for (int x = 60; x < 240; ++x) textPixels += plain.pixelColor(x, 32) != QColor(Qt::darkRed) ? 1 : 0;
    EXPECT_GT(textPixels, 10);

    // The ribbon holds the window's picture in its middle.
    const auto ribbon = title(WindowDesignKind::Ribbon, &design_);
    ASSERT_EQ(ribbon->picture().size(), QSize(280, 90));
    // Dark green in the middle is the window's picture; red at the corner is the ribbon.
    EXPECT_EQ(ribbon->picture().pixelColor(140, 45), QColor(Qt::darkGreen));
    EXPECT_EQ(ribbon->picture().pixelColor(5, 5), QColor(Qt::red));

    // Japanese takes the English pictures; a language without its picture leaves the place empty.
    EXPECT_FALSE(title(WindowDesignKind::Pictured, &design_, 8)->picture().isNull());
    // Language 1 finds no picture in this library, so the title is empty.
    EXPECT_TRUE(title(WindowDesignKind::Pictured, &design_, 1)->picture().isNull());
}

TEST_F(WindowDesignTest, MissingPicturesLeaveTheirPlaceEmpty) {
    // The same checks hold for no library at all and for one without these pictures.
    for (const presentation::ResourceLibrary* library :
         {static_cast<const presentation::ResourceLibrary*>(nullptr), &withoutPictures_}) {
        for (WindowDesignKind kind : {WindowDesignKind::Pictured, WindowDesignKind::Plate, WindowDesignKind::Ribbon}) {
            const auto shown = title(kind, library);
            EXPECT_TRUE(shown->picture().isNull());
            EXPECT_EQ(shown->size(), QSize(0, 0));
        }
        // The purple band is black, as the window, with the title on it.
        const auto purple = title(WindowDesignKind::Purple, library);
        // The purple band is drawn at 460 x 70 without any picture.
        EXPECT_EQ(purple->picture().size(), QSize(460, 70));
        EXPECT_EQ(purple->picture().pixelColor(1, 1), QColor(Qt::black));
    }
}

TEST_F(WindowDesignTest, ThePurpleDecorationMovesEveryHundredMillisecondsAndStopsInOtherDesigns) {
    const auto purple = title(WindowDesignKind::Purple, &design_);
    purple->resize(460, 70);
    purple->show();
    const QImage first = purple->grab().toImage();
    // At least three steps of the decoration must pass within 2000 ms, and the drawing must
    // change.
    ASSERT_TRUE(QTest::qWaitFor([&] { return purple->decorationStep() >= 3; }, 2000));
    EXPECT_NE(purple->grab().toImage(), first);
    purple->setKind(WindowDesignKind::Plate);
    const int stopped = purple->decorationStep();
    // 250 ms spans more than two steps of 100 ms, so an unchanged step shows the decoration has
    // stopped.
    QTest::qWait(250);
    EXPECT_EQ(purple->decorationStep(), stopped);
}

// ---------------------------------------------------------------------------------------------
// The window over the main window

TEST_F(WindowTest, EveryLanguageChangesTheMenuAndTheOpenOptionsWindowAtOnceWithNothingCutOff) {
    addClubPlayer("Anna", "pw");
    window_ = makeWindow({});
    leaveStartScreen();
    MenuScreen* menu = window_->menuScreen();
    std::vector<QImage> menuPictures;
    bool checked = false;
    // The handler must be set before the click opens the modal window; it runs while the window is
    // open.
    answerNextModal([&](QWidget* modal) {
        auto* options = dynamic_cast<OptionsWindow*>(modal);
        ASSERT_NE(options, nullptr);
        // Going down ends on language 0, so the settings end in English and the last two pictures
        // are those of languages 1 and 0.
        for (int language = words::languageCount - 1; language >= 0; --language) {
            SCOPED_TRACE(language);
            options->languageList()->setCurrentRow(language);
            EXPECT_EQ(window_->windowTitle(), wordText(Word::GameName, language));
            const std::pair<presentation::CardsButton*, Word> menuButtons[] = {
                {menu->newPlayerButton(), Word::NewPlayer}, {menu->optionsButton(), Word::Options},
                {menu->topTenButton(), Word::TopTen},       {menu->historyButton(), Word::History},
                {menu->modeButton(), Word::Mode},           {menu->exitButton(), Word::Exit},
                {menu->clubHeaderPanel(), Word::ClubHeaderScore}};
            for (const auto& [button, row] : menuButtons) {
                EXPECT_EQ(button->text(), wordText(row, language));
                EXPECT_FALSE(button->text().isEmpty());
            }
            const auto cutInMenu = cutOffTexts(*menu);
            EXPECT_TRUE(cutInMenu.empty()) << describe(cutInMenu);
            menuPictures.push_back(menu->grab().toImage());
            EXPECT_EQ(options->windowTitle(), wordText(Word::Options, language));
            for (int tab = 0; tab < OptionsWindow::TabCount; ++tab) {
                EXPECT_EQ(options->tabs()->tabText(tab), wordText(TabTitles[static_cast<std::size_t>(tab)], language));
            }
            for (auto* box : options->findChildren<QCheckBox*>()) EXPECT_FALSE(box->text().isEmpty());
            for (auto* radio : options->findChildren<QRadioButton*>()) EXPECT_FALSE(radio->text().isEmpty());
            for (auto* group : options->findChildren<QGroupBox*>()) EXPECT_FALSE(group->title().isEmpty());
            expectEveryTabFits(*options, language);
        }
        checked = true;
        QTest::keyClick(options, Qt::Key_Escape);
    });
    // The click returns only after the handler has closed the window.
    QTest::mouseClick(menu->optionsButton(), Qt::LeftButton);
    EXPECT_TRUE(checked);
    EXPECT_EQ(window_->settings().languageIndex, 0);
    // The heading pictures carry words: Russian (second from the end) differs from English.
    ASSERT_EQ(menuPictures.size(), 10u);
    // With ten languages, index 8 is language 1 and index 9 is language 0.
    EXPECT_NE(menuPictures[8], menuPictures[9]);
    ASSERT_FALSE(sound_.effects.empty());
    EXPECT_EQ(sound_.effects.front().name, "WOpenFo");
}

TEST_F(WindowTest, TheTableTakesANewLanguageAtOnceAndItsCaptionsFitItsButtons) {
    window_ = makeWindow({});
    leaveStartScreen();
    logIn(6, QStringLiteral("Tester"), QStringLiteral("pw"));
    ASSERT_EQ(window_->shownScreen(), MainWindow::Screen::Table);
    const engine::Caption captions[] = {
        engine::Caption::ToBegin,         engine::Caption::Ok,          engine::Caption::ToPlay,
        engine::Caption::Pass,            engine::Caption::ToCommunicateCards, engine::Caption::IsReady,
        engine::Caption::ToTakeFromAPack, engine::Caption::Game,        engine::Caption::ToSumUpOfRound,
        engine::Caption::NextRound,       engine::Caption::ExitToMenu,  engine::Caption::ToSumUpOfGame};
    for (int language = 0; language < words::languageCount; ++language) {
        SCOPED_TRACE(language);
        answerNextModal([language](QWidget* modal) {
            auto* options = dynamic_cast<OptionsWindow*>(modal);
            ASSERT_NE(options, nullptr);
            options->languageList()->setCurrentRow(language);
            options->accept();
        });
        // The options window is modal, so the handler chooses the language and accepts before this
        // call returns.
        window_->showOptions();
        EXPECT_EQ(window_->actionButton()->text(), captionText(window_->engine().actionButton().caption, language));
        EXPECT_EQ(window_->gameCounter()->toolTip().isEmpty(), false);
        presentation::CardsButtonLook look = window_->actionButton()->look();
        for (engine::Caption caption : captions) {
            look.caption = captionText(caption, language);
            const QFont fitted = presentation::captionFont(window_->actionButton()->size(), look, window_->actionButton());
            // The fitted font must be at least two thirds of the button's font; pixelSize * 3 >=
            // font * 2 avoids a rounding division.
            EXPECT_GE(fitted.pixelSize() * 3, look.font.pixelSize() * 2) << look.caption.toStdString();
        }
    }
}

TEST_F(WindowTest, FullScreenLaysTheMainWindowOutAgainAndTheSmallWindowComesBack) {
    window_ = makeWindow({});
    window_->settings().saveGamesAsGif = true;
    leaveStartScreen();
    ASSERT_EQ(window_->size(), QSize(760, 500));
    QSize fullScreen;
    answerNextModal([&](QWidget* modal) {
        auto* options = dynamic_cast<OptionsWindow*>(modal);
        ASSERT_NE(options, nullptr);
        // Index 1 lays the main window out again at once, while the options window is still open.
        options->windowSizeList()->setCurrentIndex(1);
        fullScreen = window_->size();
        EXPECT_EQ(window_->menuScreen()->size(), fullScreen);
        EXPECT_FALSE(options->checkBox(Word::SaveGamesAsGifs)->isEnabled());
        // Back to index 0 restores the 760 x 500 window; GIF saving stays off.
        options->windowSizeList()->setCurrentIndex(0);
        options->accept();
    });
    QTest::mouseClick(window_->menuScreen()->optionsButton(), Qt::LeftButton);
    EXPECT_NE(fullScreen, QSize(760, 500));
    EXPECT_EQ(window_->size(), QSize(760, 500));
    EXPECT_EQ(window_->menuScreen()->size(), QSize(760, 500));
    EXPECT_FALSE(window_->settings().saveGamesAsGif);
}

TEST_F(WindowTest, MultiplayerSwitchesTheMenuToTheOtherClubFile) {
    addClubPlayer("Anna", "pw");
    window_ = makeWindow({});
    leaveStartScreen();
    ASSERT_TRUE(window_->playerButton(1)->text().startsWith(QStringLiteral("Anna")));
    QStringList firstPlayers;
    answerNextModal([&](QWidget* modal) {
        auto* options = dynamic_cast<OptionsWindow*>(modal);
        ASSERT_NE(options, nullptr);
        // Three toggles end with networkGame on. Between them the menu shows the other club file
        // without the player Anna and then the first file with her again.
        options->multiplayerBox()->click();
        firstPlayers << window_->playerButton(1)->text();
        options->multiplayerBox()->click();
        firstPlayers << window_->playerButton(1)->text();
        options->multiplayerBox()->click();
        options->accept();
    });
    QTest::mouseClick(window_->menuScreen()->optionsButton(), Qt::LeftButton);
    ASSERT_EQ(firstPlayers.size(), 2);
    EXPECT_FALSE(firstPlayers[0].startsWith(QStringLiteral("Anna")));
    EXPECT_TRUE(firstPlayers[1].startsWith(QStringLiteral("Anna")));
    EXPECT_TRUE(window_->settings().networkGame);
}

// ---------------------------------------------------------------------------------------------
// Screenshots of every tab in the grey and the purple design, in English and Russian, with
// the design library the build packs beside the test programs.

class OptionsScreenshotTest : public OptionsTest {};

TEST_F(OptionsScreenshotTest, EveryTabInBothDesignsAndTwoLanguages) {
    // Replaced after SetUp, so the design library packed beside the test programs is used, while
    // the current folder stays the temporary one.
    programDir_ = QCoreApplication::applicationDirPath().toStdString();
    flag_ = presentation::languageListFlag;
    largeFlag_ = presentation::optionsFlag;
    sampleCard_ = [this](int slot) {
        // Slots 0 to 3 each read one of the four card pictures.
        return presentation::readBitmapPicture(own_, std::array{"Ch5A", "Pi4K", "Bu3Q", "Kr2J"}[static_cast<std::size_t>(slot)]);
    };
    const struct {
        const char* name;
        bool purple;
    } designs[] = {{"grey", false}, {"purple", true}};
    for (const auto& design : designs) {
        for (int language : {words::englishLanguage, words::russianLanguage}) {
            settings_ = {};
            settings_.languageIndex = language;
            settings_.purpleAuxiliaryWindows = design.purple;
            const auto window = makeWindow();
            // The purple design makes the window 400 high and the grey one 375.
            EXPECT_EQ(window->minimumHeight(), design.purple ? 400 : 375);
            for (int tab = 0; tab < OptionsWindow::TabCount; ++tab) {
                window->tabs()->setCurrentIndex(tab);
                QApplication::processEvents();
                const auto cut = cutOffTexts(*window);
                EXPECT_TRUE(cut.empty()) << design.name << " " << language << " tab " << tab << ": " << describe(cut);
                torlin::test::saveScreenshot(
                    *window, QStringLiteral("options_%1_%2_tab%3")
                                 .arg(QString::fromLatin1(design.name),
                                      QString::fromUtf8(words::resourceCode(language)).toLower())
                                 .arg(tab + 1));
            }
        }
    }
}

}  // namespace torlin::app::test
