#include "presentation/catalogue/face_ellipse.h"
#include "respack/cardart/card_art_generators.h"
#include "respack/cardart/card_backs.h"
#include "respack/cardart/card_sizes.h"
#include "respack/cardart/deck_styles.h"
#include "respack/cardart/face_painter.h"
#include "respack/cardart/suit_symbols.h"
#include "respack/pictures/resource_encoding.h"

#include <array>
#include <set>
#include <span>

namespace torlin::respack::cardart {

namespace {

// Styles share art by code (one style's number cards serve another), so every picture is
// drawn once, from the style that owns its code.
class LibraryFaces {
public:
    explicit LibraryFaces(CardLibrary library) : library_(library) {}

    ResourceSet take() && {
        for (const FaceStyle& style : faceStyles()) {
            if (style.library != library_) continue;
            for (const Rank rank : allRanks) {
                for (const Suit suit : allSuits) addFace(faceCode(style, rank), rank, suit);
            }
            for (const Suit suit : allSuits) addSymbol(style.symbolCode, suit);
        }
        return std::move(set_);
    }

private:
    void addFace(const std::string& code, Rank rank, Suit suit) {
        const std::string name = cardStem(rank, suit) + code;
        if (!done_.insert(name).second) return;
        const FaceStyle& owner = ownerOf(code, library_);
        const SvgDeck& deck = shelf_.deck(owner.deck);
        for (const auto& [suffix, size] : {std::pair{"", smallCard}, std::pair{"B", largeCard(owner.wide)}}) {
            QImage face = paintFace(owner, deck, rank, suit, size);
            presentation::invertEllipse(face, presentation::faceEllipseBox(*suffix != '\0', owner.wide));
            set_.push_back(pictures::pngResource(name + suffix, face));
        }
    }

    void addSymbol(const std::string& code, Suit suit) {
        const std::string name = symbolStem(suit) + code;
        if (!done_.insert(name).second) return;
        const SuitLook& look = ownerOf(code, library_).suits;
        // Small symbols lie on the colour the table makes transparent, so their edges blend.
        set_.push_back(
            pictures::pngResource(name, paintSuitSymbol(suit, look, smallSymbol, QColor(smallSymbolBackground))));
        set_.push_back(pictures::pngResource(name + "B", paintSuitSymbol(suit, look, largeSymbol, Qt::transparent)));
    }

    CardLibrary library_;
    DeckShelf shelf_;
    std::set<std::string> done_;
    ResourceSet set_;
};

struct BackForm {
    const char* suffix;
    QSize size;
};

// Small and large for wide decks ("B"), large for narrow decks ("U"); the program holds
// its own backs only in the first two, so the library adds just the last for them.
constexpr std::array<BackForm, 3> backForms{{{"", smallCard}, {"B", wideLargeCard}, {"U", narrowLargeCard}}};

void addBacks(ResourceSet& set, const BackStyle& style, std::span<const BackForm> forms) {
    for (int picture = 1; picture <= style.pictures; ++picture) {
        for (const BackForm& form : forms) {
            const QImage upright = paintBack(style, picture, form.size);
            set.push_back(pictures::pngResource(backStem(picture) + style.code + form.suffix, upright));
            set.push_back(
                pictures::pngResource(turnedBackStem(picture) + style.code + form.suffix, turnedBack(upright)));
        }
    }
}

}  // namespace

ResourceSet cardLibraryA() { return LibraryFaces(CardLibrary::A).take(); }

ResourceSet cardLibraryB() {
    ResourceSet set = LibraryFaces(CardLibrary::B).take();
    addBacks(set, backStyles()[0], std::span(backForms).last(1));
    for (std::size_t style = 1; style < backStyles().size(); ++style) addBacks(set, backStyles()[style], backForms);
    return set;
}

ResourceSet cardLibraryC() { return LibraryFaces(CardLibrary::C).take(); }

}  // namespace torlin::respack::cardart
