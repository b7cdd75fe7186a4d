#pragma once

#include "engine/cards.h"
#include "engine/random_source.h"
#include "presentation/catalogue/notifier.h"
#include "presentation/layout/art_mode.h"
#include "presentation/resources/resource_library.h"
#include "settings/settings_record.h"

#include <QDate>
#include <QImage>
#include <array>
#include <filesystem>
#include <string_view>

namespace torlin::presentation {

// Every card and background picture of the table, loaded ahead of use from the program's
// own resources or the art libraries and kept until the next load. The style choices are
// read from the settings record, and put back to the defaults there when their library is
// missing. No library stays open after a loader returns.
class Catalogue {
public:
    static constexpr int MaxBacks = 10;

    Catalogue(settings::Settings& settings, std::string_view ownResources, std::filesystem::path programDir,
              AttentionNotifier& notifier);

    // Chooses the art mode; the loaders must run again afterwards.
    void setWindow(const WindowSize& window);

    // The faces and suit symbols of the face style, then the backs. False when a library was
    // missing and a style fell back to the own art (the settings show which).
    bool loadFaces();
    // The backs of the back style; false when the back library was missing.
    bool loadBacks();
    // The table background, or the main menu's second-design picture; resampled to the
    // client size unless the window is the small one. False when a library was missing.
    bool loadBackground(bool secondDesign);
    // The own picture that stands behind a recorded deal, stretched to the client size: plain
    // enough to keep the recording small.
    void loadRecordingBackground();
    // Picks the back of the coming deal.
    void chooseBackForDeal(QDate today, engine::RandomSource& random);

    const WindowSize& window() const { return window_; }
    ArtMode artMode() const { return cardCell().artMode; }
    bool wideFaces() const { return wideFaces_; }
    int narrowShift() const;
    CardCell cardCell() const;
    int cardWidth() const { return cardCell().width; }
    int cardHeight() const { return cardCell().height; }
    int backIndex() const { return backIndex_; }

    // The small or large face of a card in the current art mode; nothing for a code that is
    // not one of the 36 cards or whose picture could not be read.
    const QImage* facePicture(engine::CardCode card) const;
    // Suit symbols in the order hearts, diamonds, clubs, spades; small ones are transparent
    // where they were silver.
    const QImage& smallSuitSymbol(int suitIndex) const;
    const QImage& largeSuitSymbol(int suitIndex) const;
    // Back 1..10 in the current art mode, upright or turned.
    const QImage& backPicture(int index, bool turned) const;
    const QImage& background() const { return background_; }

private:
    void loadFaceArt(const ResourceLibrary& library, int faceStyle);
    void loadSuitSymbols(const ResourceLibrary& library, int faceStyle);
    void loadBackArt(const ResourceLibrary& library, int backStyle);
    void loadOwnSmallBacks();
    bool loadTableBackground();
    bool loadDesignBackground();
    void fitBackgroundToWindow();
    void stretchBackgroundToWindow();
    bool isLarge() const { return cardCell().isLargeArt(); }
    void reportMissing(std::string_view fileName);

    settings::Settings& settings_;
    ResourceLibrary own_;
    std::filesystem::path programDir_;
    AttentionNotifier& notifier_;

    WindowSize window_;
    bool wideFaces_ = true;
    int backIndex_ = 1;

    std::array<QImage, 36> smallFaces_;
    std::array<QImage, 36> largeFaces_;
    std::array<QImage, 4> smallSymbols_;
    std::array<QImage, 4> largeSymbols_;
    std::array<QImage, MaxBacks> smallBacks_;
    std::array<QImage, MaxBacks> smallTurnedBacks_;
    std::array<QImage, 2 * MaxBacks> largeBacks_;  // turned ones from MaxBacks on
    QImage background_;
};

}  // namespace torlin::presentation
