/*
 * Loads and holds the card art: faces, suit symbols, backs and the table background, taken either
 * from the embedded own resources or from libraries opened by name in the program directory. A
 * library that cannot be opened resets its setting, so the own art is used, shows a notice naming
 * the file, and makes the load return false. loadFaces sets wideFaces_ and then calls loadBacks,
 * since the backs' names depend on the face style. Backgrounds are sized to the window last given
 * to setWindow. The lookups return null or an empty image for any picture that is missing.
 */
#include "presentation/catalogue/catalogue.h"

#include "presentation/catalogue/back_choice.h"
#include "presentation/catalogue/card_slot.h"
#include "presentation/catalogue/face_ellipse.h"
#include "presentation/catalogue/pictures.h"
#include "presentation/catalogue/resample_image.h"
#include "presentation/catalogue/styles.h"
#include "settings/words.h"

#include <utility>

namespace torlin::presentation {

namespace {

// Suit order here fixes the suit index used by the symbol lookups.
constexpr std::array<std::string_view, 4> SymbolStems{"Cher", "Bubi", "Kres", "Piki"};
// Entry n names back n + 1.
constexpr std::array<std::string_view, Catalogue::MaxBacks> BackStems{
    "Ob01Mo", "Ob02Tu", "Ob03We", "Ob04Th", "Ob05Fr", "Ob06Su", "Ob07Su", "Ob08XX", "Ob09XX", "Ob10XX"};
// The own art has seven backs, the ones loaded for small cards.
constexpr int OwnBackCount = 7;
constexpr QSize SmallBackSize{69, 94};
constexpr QSize SymbolSize{20, 20};
// The one deck whose diamond has a light grey surround instead of silver.
constexpr int GreySymbolStyle = 26;
constexpr QRgb SymbolGrey = 0xFFC3C3C3u;

// Tens and below take the pip code, aces the ace code, all other slots the base code.
std::string_view styleCodeOfSlot(int slot, const FaceStyleCodes& codes) {
    if (isPipSlot(slot)) return codes.pip;
    if (isAceSlot(slot)) return codes.ace;
    return codes.base;
}

// Concatenates up to three parts, e.g. a stem, a style code and "B".
std::string join(std::string_view a, std::string_view b, std::string_view c = {}) {
    std::string name(a);
    name.append(b).append(c);
    return name;
}

// An out-of-range index gets one shared empty image instead of an access past the array.
const QImage& pictureAt(const auto& pictures, int index) {
    static const QImage none;
    if (index < 0 || index >= static_cast<int>(pictures.size())) return none;
    return pictures[static_cast<std::size_t>(index)];
}

}  // namespace

// The own resources are read from memory here; the other libraries are opened again on each load
// that needs them.
Catalogue::Catalogue(settings::Settings& settings, std::string_view ownResources, std::filesystem::path programDir,
                     AttentionNotifier& notifier)
    : settings_(settings),
      own_(ResourceLibrary::fromMemory(ownResources)),
      programDir_(std::move(programDir)),
      notifier_(notifier) {}

void Catalogue::setWindow(const WindowSize& window) { window_ = window; }

int Catalogue::narrowShift() const { return narrowShiftFor(window_.mode, wideFaces_); }

CardCell Catalogue::cardCell() const { return cardCellFor(window_.scale, wideFaces_); }

bool Catalogue::loadFaces() {
    // A style number no deck has (a damaged settings file) means the own art.
    if (faceLibraryName(settings_.faceStyle).empty()) settings_.faceStyle = 0;
    // Stays true unless the face library could not be opened.
    bool loaded = true;
    if (settings_.faceStyle == 0) {
        loadFaceArt(own_, 0);
    } else {
        const std::string_view libraryName = faceLibraryName(settings_.faceStyle);
        const ResourceLibrary library = ResourceLibrary::openByName(libraryName, programDir_);
        if (library.isOpen()) {
            loadFaceArt(library, settings_.faceStyle);
        } else {
            // With the style reset to 0, later loads also use the own art.
            reportMissing(libraryName);
            settings_.faceStyle = 0;
            loadFaceArt(own_, 0);
            loaded = false;
        }
    }
    // Must be set before loadBacks, which chooses its source and suffix from it.
    wideFaces_ = isWideFaceStyle(settings_.faceStyle);
    // Backs are loaded even after a face failure; a failure in either step makes the result false.
    return loadBacks() && loaded;
}

void Catalogue::loadFaceArt(const ResourceLibrary& library, int faceStyle) {
    const FaceStyleCodes codes = faceStyleCodes(faceStyle);
    const bool own = faceStyle == 0;
    const std::string_view suffix = isLarge() ? "B" : "";
    // Both sizes are cleared, so the size not loaded holds no stale pictures.
    smallFaces_.fill({});
    largeFaces_.fill({});
    auto& faces = isLarge() ? largeFaces_ : smallFaces_;
    for (int slot = 1; slot <= CardSlotCount; ++slot) {
        const std::string name = join(cardStem(slot), styleCodeOfSlot(slot, codes), suffix);
        // Only own small faces are stored as bitmaps; everything else is read as PNG.
        QImage face = own && !isLarge() ? readBitmapPicture(library, name) : readPngPicture(library, name);
        // Library faces are stored with an inverted ellipse; own art is stored plain.
        if (!own && !face.isNull()) invertEllipse(face, faceEllipseBox(isLarge(), isWideFaceStyle(faceStyle)));
        // Slots are 1-based, so slot 1 goes to index 0.
        faces[static_cast<std::size_t>(slot - 1)] = std::move(face);
    }
    loadSuitSymbols(library, faceStyle);
}

void Catalogue::loadSuitSymbols(const ResourceLibrary& library, int faceStyle) {
    const std::string_view code = faceStyleCodes(faceStyle).symbol;
    for (std::size_t suit = 0; suit < SymbolStems.size(); ++suit) {
        const std::string_view stem = SymbolStems[suit];
        QImage small = faceStyle == 0 ? readBitmapPicture(library, stem)
                                      : intoBitmap(readPngPicture(library, join(stem, code)), SymbolSize, Silver);
        // In this style the second symbol's grey surround is filled with silver so that it turns
        // transparent with the rest.
        if (faceStyle == GreySymbolStyle && suit == 1) floodFillFromCorner(small, SymbolGrey, Silver);
        // Silver becomes transparent in the small symbols; the large ones are kept as read.
        smallSymbols_[suit] = withSilverTransparent(small);
        largeSymbols_[suit] = readPngPicture(library, join(stem, code, "B"));
    }
}

bool Catalogue::loadBacks() {
    // A style number no back style has means the own backs.
    if (backStyleCode(settings_.backStyle).empty()) settings_.backStyle = 0;
    const int backStyle = settings_.backStyle;
    // The own art has no backs for narrow large faces; those come from the back library.
    if (backStyle == 0 && (!isLarge() || wideFaces_)) {
        loadBackArt(own_, 0);
        return true;
    }
    // Every other case takes its backs from the back library.
    const ResourceLibrary library = ResourceLibrary::openByName(BackLibraryName, programDir_);
    if (library.isOpen()) {
        loadBackArt(library, backStyle);
        return true;
    }
    reportMissing(BackLibraryName);
    settings_.backStyle = 0;
    if (isLarge() && !wideFaces_) {
        // Wide own faces, which the own backs fit; this loads the own backs too.
        settings_.faceStyle = 0;
        loadFaces();
    } else {
        loadBackArt(own_, 0);
    }
    // Returns false whether the fallback reloaded the faces or only the backs.
    return false;
}

void Catalogue::loadBackArt(const ResourceLibrary& library, int backStyle) {
    smallBacks_.fill({});
    smallTurnedBacks_.fill({});
    largeBacks_.fill({});
    const int count = backPictureCount(backStyle);
    // A back chosen earlier is clamped to this style's count, e.g. back 9 becomes 7 for a
    // seven-back style.
    backIndex_ = std::min(backIndex_, count);
    // Own small backs are bitmaps, loaded without the style code and suffix.
    if (backStyle == 0 && !isLarge()) {
        loadOwnSmallBacks();
        return;
    }
    const std::string_view code = backStyleCode(backStyle);
    // Small cards have no suffix; large cards take "B" with wide faces and "U" with narrow ones.
    const std::string_view suffix = !isLarge() ? "" : wideFaces_ ? "B" : "U";
    for (std::size_t n = 0; n < static_cast<std::size_t>(count); ++n) {
        const QImage upright = readPngPicture(library, join(BackStems[n], code, suffix));
        // A turned back's stem takes "R" before the style code.
        const QImage turned = readPngPicture(library, join(join(BackStems[n], "R"), code, suffix));
        if (isLarge()) {
            largeBacks_[n] = upright;
            // Large turned backs are kept in the second half of one array, MaxBacks after their
            // upright back.
            largeBacks_[n + MaxBacks] = turned;
        } else {
            // Small backs are fitted to 69×94 on white, turned ones to 94×69.
            smallBacks_[n] = intoBitmap(upright, SmallBackSize, Qt::white);
            smallTurnedBacks_[n] = intoBitmap(turned, SmallBackSize.transposed(), Qt::white);
        }
    }
}

void Catalogue::loadOwnSmallBacks() {
    for (std::size_t n = 0; n < OwnBackCount; ++n) {
        smallBacks_[n] = readBitmapPicture(own_, BackStems[n]);
        smallTurnedBacks_[n] = readBitmapPicture(own_, join(BackStems[n], "R"));
    }
}

bool Catalogue::loadBackground(bool secondDesign) {
    if (!secondDesign) return loadTableBackground();
    if (loadDesignBackground()) return true;
    reportMissing(DesignLibraryName);
    // A missing design resets both design settings and falls back to the table background, yet
    // still returns false.
    settings_.mainMenuDesign = 0;
    settings_.gameTableDesign = 0;
    loadTableBackground();
    return false;
}

bool Catalogue::loadDesignBackground() {
    const ResourceLibrary library = ResourceLibrary::openByName(DesignLibraryName, programDir_);
    // Success is judged by whether the picture was read, not by whether the library opened.
    background_ = readJpegPicture(library, "BGLilu");
    if (background_.isNull()) return false;
    fitBackgroundToWindow();
    return true;
}

bool Catalogue::loadTableBackground() {
    background_ = {};
    const int set = settings_.backgroundPicture;
    const int tint = settings_.backgroundVariant;
    // Set 0 means no background picture: an empty image, and success.
    if (set == 0) return true;
    // Small windows use the plain picture, all others the "B" one.
    const std::string_view suffix = window_.isSmall() ? "" : "B";
    bool loaded = true;
    if (isOwnBackground(set, tint)) {
        background_ = readJpegPicture(own_, join(backgroundName(set, tint), suffix));
    } else {
        const ResourceLibrary library = ResourceLibrary::openByName(BackgroundLibraryName, programDir_);
        if (library.isOpen()) {
            background_ = readJpegPicture(library, join(backgroundName(set, tint), suffix));
        } else {
            reportMissing(BackgroundLibraryName);
            // The fallback is set 2, variant 0, from the own art.
            settings_.backgroundPicture = 2;
            settings_.backgroundVariant = 0;
            background_ = readJpegPicture(own_, join(backgroundName(2, 0), suffix));
            loaded = false;
        }
    }
    fitBackgroundToWindow();
    return loaded;
}

void Catalogue::loadRecordingBackground() {
    background_ = readPngPicture(own_, "GIFBackGr");
    stretchBackgroundToWindow();
}

void Catalogue::fitBackgroundToWindow() {
    // In a small window the background keeps its stored size.
    if (!window_.isSmall()) stretchBackgroundToWindow();
}

void Catalogue::stretchBackgroundToWindow() {
    // A null background, or one already the client's size, is left alone.
    if (background_.isNull() || background_.size() == QSize(window_.clientWidth, window_.clientHeight)) return;
    // The picture goes to RGB32 before resampling, so any alpha is dropped.
    PngPicture picture = pngPictureOf(background_.convertToFormat(QImage::Format_RGB32));
    resampleImage(picture, window_.clientWidth, window_.clientHeight);
    background_ = std::move(picture.image);
}

void Catalogue::chooseBackForDeal(QDate today, engine::RandomSource& random) {
    // The stored index is 1-based, as backPicture expects.
    backIndex_ = presentation::chooseBackForDeal(today, settings_.backStyle, settings_.alwaysOneBack, random);
}

const QImage* Catalogue::facePicture(engine::CardCode card) const {
    const int slot = cardSlot(card);
    // Slot 0 is a code with no picture; a face that failed to load is null too.
    if (slot == 0) return nullptr;
    const QImage& face = (isLarge() ? largeFaces_ : smallFaces_)[static_cast<std::size_t>(slot - 1)];
    return face.isNull() ? nullptr : &face;
}

const QImage& Catalogue::smallSuitSymbol(int suitIndex) const { return pictureAt(smallSymbols_, suitIndex); }

const QImage& Catalogue::largeSuitSymbol(int suitIndex) const { return pictureAt(largeSymbols_, suitIndex); }

const QImage& Catalogue::backPicture(int index, bool turned) const {
    // Index 1 is array entry 0; indexes outside the loaded range give an empty image.
    if (isLarge()) return pictureAt(largeBacks_, index - 1 + (turned ? MaxBacks : 0));
    return pictureAt(turned ? smallTurnedBacks_ : smallBacks_, index - 1);
}

void Catalogue::reportMissing(std::string_view fileName) {
    const std::string_view text = words::text(words::Word::CantFindTheFile, settings_.languageIndex);
    // The notice is the localised text, a space, then the file name.
    notifier_.showAttention({join(text, " ", fileName)});
}

}  // namespace torlin::presentation
