#pragma once

#include "app/cursor_resources.h"
#include "app/options/language_list.h"
#include "app/records_ui/records_ui_context.h"
#include "app/records_ui/window_design.h"
#include "app/resource_downloader.h"
#include "presentation/cards_button/button.h"
#include "presentation/catalogue/notifier.h"
#include "presentation/resources/resource_library.h"
#include "settings/settings_record.h"
#include "settings/words.h"

#include <QDialog>
#include <array>
#include <QImage>
#include <filesystem>
#include <functional>
#include <string_view>
#include <vector>

class QAbstractButton;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QProgressBar;
class QRadioButton;
class QSpinBox;
class QTabWidget;

namespace torlin::app {

// What the main window does when a setting changes in the options window. Each runs after
// the new value is in the settings record.
struct MainWindowEffects {
    std::function<void()> applyTexts;       // the language: caption, menu, club list, table
    std::function<void()> applyWindowSize;  // the window size: the main window is laid out again
    std::function<void()> switchClub;       // "Multiplayer": the club file of the other kind
    std::function<void()> applyAnimations;  // the menu's animations run or stand still
    std::function<void()> applyCursors;
    std::function<void()> applyNewButtons;
    std::function<void()> applyFonts;
    std::function<bool()> loadFaces;        // false when the style's library was missing
    std::function<bool()> loadBacks;
    std::function<bool()> applyBackground;  // false when the background could not be loaded
    std::function<void()> applyDesigns;     // the menu and table designs
    std::function<void()> chooseSpeed;      // the speed window
    std::function<void()> reloadRadioList;  // the source of the station list changed
    std::function<void()> applyMusic;       // the background song starts or stops at once
    std::function<void(std::string_view)> playEffect;
    std::function<void()> salute;           // before a button acts
};

// Everything else the options window works with.
struct OptionsServices {
    std::filesystem::path programDir;
    const presentation::ResourceLibrary* own = nullptr;
    const CursorDresser* cursors = nullptr;
    presentation::AttentionNotifier* notifier = nullptr;
    ResourceDownloader* downloader = nullptr;  // none: the download buttons stay disabled
    LanguageFlag languageFlag;                  // the language list's small flags
    LanguageFlag largeFlag;                     // the large flag of the current language
    std::function<QImage(int slot)> sampleCard; // the faces of the card tab's samples
    QSize screen;                               // the available screen, for the window sizes
    int* lastTab = nullptr;                     // the tab last used, kept for the run
};

// The options window (`TFormOptions`): nine tabs whose every control writes its setting at
// once and has the main window follow; Ok or Escape only closes it.
class OptionsWindow final : public QDialog {
public:
    enum Tab { General, Cards, Decks, Game, Fonts, Background, SaveGames, Libraries, Design, TabCount };

    OptionsWindow(QWidget* parent, settings::Settings& settings, MainWindowEffects effects, OptionsServices services);
    ~OptionsWindow() override;

    // Every caption, tab title and list entry again from the word table, the selections kept.
    void applyTexts();

    QTabWidget* tabs() const { return tabs_; }
    QListWidget* languageList() const { return languages_; }
    QComboBox* windowSizeList() const { return windowSizes_; }
    QCheckBox* multiplayerBox() const { return multiplayer_; }
    QCheckBox* checkBox(words::Word row) const;
    QAbstractButton* speedButton() const { return speedButton_; }
    QAbstractButton* passportButton() const { return passportButton_; }
    QListWidget* faceStyleList() const { return faceStyles_; }
    QListWidget* backStyleList() const { return backStyles_; }
    QRadioButton* backChangeChoice(int item) const;
    QRadioButton* initialScoreChoice(int item) const;
    QListWidget* fontList() const { return fontList_; }
    QComboBox* fontNameList() const { return fontNames_; }
    QLineEdit* scaleField() const { return scaleField_; }
    QAbstractButton* defaultFontsButton() const { return defaultFonts_; }
    QListWidget* backgroundSetList() const { return backgroundSets_; }
    QListWidget* backgroundTintList() const { return backgroundTints_; }
    QComboBox* captureAreaList() const { return captureArea_; }
    QSpinBox* frameDelayField() const { return frameDelay_; }
    QRadioButton* designChoice(int group, int item) const;  // group 0 menu, 1 table, 2 auxiliary
    // The download button of a file on its tab ("06A" on the cards tab, ...), or on the
    // libraries' tab when `librariesTab`.
    QAbstractButton* downloadButton(std::string_view fileName, bool librariesTab) const;
    QProgressBar* downloadProgress() const { return progress_; }
    WindowDesignTitle* title() const { return title_; }
    QLabel* largeFlag() const { return largeFlag_; }
    WindowDesignKind designKind() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    struct Caption {
        QObject* control;
        words::Word row;
    };
    struct ListTexts {
        QObject* list;  // QListWidget or QComboBox
        std::vector<words::Word> rows;
    };
    struct DownloadButton {
        std::string_view fileName;
        presentation::CardsButton* button;
        bool librariesTab;
    };

    QString word(words::Word row) const;
    void caption(QObject* control, words::Word row);
    QCheckBox* addCheckBox(QWidget* parent, words::Word row, bool& setting, std::function<void()> effect = {});
    QRadioButton* addRadio(QWidget* parent, words::Word row);
    presentation::CardsButton* addButton(QWidget* parent, const QString& text);
    presentation::CardsButton* addDownloadButton(QWidget* parent, std::string_view fileName, const QString& text,
                                                 bool librariesTab);

    QWidget* generalTab();
    QWidget* cardsTab();
    QWidget* decksTab();
    QWidget* gameTab();
    QWidget* fontsTab();
    QWidget* backgroundTab();
    QWidget* saveGamesTab();
    QWidget* librariesTab();
    QWidget* designTab();

    void chooseLanguage(int language);
    void chooseWindowSize(int item);
    void showGifRecordingChoice();
    void chooseFaceStyle(int style);
    void drawSampleCards();
    void chooseBackStyle(int style);
    void showBackChangeChoice();
    void showFont();
    void chooseFontName(const QString& name);
    void typeScale(const QString& text);
    void restoreDefaultFonts();
    void chooseBackground();
    void showBackgroundChoice();
    void chooseMenuDesign(int item);
    void chooseTableDesign(int item);
    void chooseAuxiliaryDesign(int item);
    // The picture the designs rely on; without it every design goes back to its first item.
    bool designResourcesPresent();
    void showDesignChoice();
    void showSaluteChoice();
    void applyDesign();
    void styleButtons();
    void fitButtonsToCaptions();
    void chooseSpeed();
    void download(std::string_view fileName);
    void enableDownloadButtons();
    void showLargeFlag();
    void showSpeedCaption();

    settings::Settings& settings_;
    MainWindowEffects effects_;
    OptionsServices services_;
    presentation::ResourceLibrary designLibrary_;  // "QimCGraph1.dll", opened again after a download
    std::vector<Caption> captions_;
    std::vector<ListTexts> lists_;
    std::vector<DownloadButton> downloadButtons_;
    std::vector<presentation::CardsButton*> buttons_;
    bool downloading_ = false;
    int editedFont_ = 0;

    WindowDesignTitle* title_ = nullptr;
    QTabWidget* tabs_ = nullptr;
    QLabel* largeFlag_ = nullptr;
    QProgressBar* progress_ = nullptr;
    QListWidget* languages_ = nullptr;
    QComboBox* windowSizes_ = nullptr;
    QCheckBox* multiplayer_ = nullptr;
    QAbstractButton* speedButton_ = nullptr;
    QAbstractButton* passportButton_ = nullptr;
    QListWidget* faceStyles_ = nullptr;
    QLabel* samples_ = nullptr;
    QListWidget* backStyles_ = nullptr;
    QButtonGroup* backChange_ = nullptr;
    QButtonGroup* initialScore_ = nullptr;
    QListWidget* fontList_ = nullptr;
    QComboBox* fontNames_ = nullptr;
    QLineEdit* scaleField_ = nullptr;
    QAbstractButton* defaultFonts_ = nullptr;
    QListWidget* backgroundSets_ = nullptr;
    QListWidget* backgroundTints_ = nullptr;
    QCheckBox* saveGif_ = nullptr;
    QComboBox* captureArea_ = nullptr;
    QSpinBox* frameDelay_ = nullptr;
    QButtonGroup* radioOrder_ = nullptr;
    std::array<QButtonGroup*, 3> designs_{};
    QCheckBox* saluteButtons_ = nullptr;
    QCheckBox* saluteCards_ = nullptr;
};

// The window-size entries that fit a screen: "Large window" needs 1520 x 1020, "Average
// window 2" 1290 x 870 and "Average window 1" 990 x 670; the list loses them from its end.
int fittingWindowSizes(QSize screen);

// The card-face style names of the cards tab, by style.
words::Word faceStyleName(int faceStyle);

}  // namespace torlin::app
