/*
 * Holds the fixed catalogue of card face styles and two lookups over it. Each style pairs resource
 * codes for courts, pips, aces and suit symbols with a source deck, a library, an optional band
 * and a suit look. faceStyles hands out the whole table, and faceCode picks which of a style's
 * codes names a given rank. ownerOf maps such a code back to the style in the same library whose
 * court code it is. The table is built once at static initialisation and only read afterwards.
 */
#include "respack/cardart/deck_styles.h"

#include <algorithm>
#include <stdexcept>

namespace torlin::respack::cardart {

namespace {

// Both helpers only attach a DeckLayout to a path. That layout later decides whether SvgDeck looks
// up elements as rank then suit or as suit then rank.
constexpr SourceDeck kde(const char* file) { return {file, DeckLayout::Kde}; }
constexpr SourceDeck aisleriot(const char* file) { return {file, DeckLayout::Aisleriot}; }

// Absolute paths that are read when a style's deck is first drawn. SvgDeck throws if a file is
// absent or has no ace of spades element. Several of these decks serve more than one style, and
// DeckShelf keys its cache by this path, so each is parsed only once per shelf.
const SourceDeck ancientEgyptians = kde("/usr/share/carddecks/svg-ancient-egyptians/Ancient_Egyptians.svgz");
const SourceDeck dondorfKde = kde("/usr/share/carddecks/svg-dondorf/dondorf.svgz");
const SourceDeck parisKde = kde("/usr/share/carddecks/svg-gm-paris/paris.svgz");
const SourceDeck jollyRoyal = kde("/usr/share/carddecks/svg-jolly-royal/jolly-royal.svgz");
const SourceDeck konqi = kde("/usr/share/carddecks/svg-konqi-modern/konqi.svgz");
const SourceDeck nicuOrnamental = kde("/usr/share/carddecks/svg-nicu-ornamental/ornamental.svgz");
const SourceDeck nicuWhite = kde("/usr/share/carddecks/svg-nicu-white/white.svgz");
const SourceDeck oxygen = kde("/usr/share/carddecks/svg-oxygen/oxygen.svgz");
const SourceDeck oxygenAir = kde("/usr/share/carddecks/svg-oxygen-air/oxygen-air.svgz");
const SourceDeck oxygenWhite = kde("/usr/share/carddecks/svg-oxygen-white/oxygen-white.svgz");
const SourceDeck penguins = kde("/usr/share/carddecks/svg-penguins/penguins.svgz");
const SourceDeck standard = kde("/usr/share/carddecks/svg-standard/standard.svgz");
const SourceDeck tigullioKde = kde("/usr/share/carddecks/svg-tigullio-international/tigullio-international.svgz");
const SourceDeck xskatFrench = kde("/usr/share/carddecks/svg-xskat-french/french.svgz");
const SourceDeck xskatGerman = kde("/usr/share/carddecks/svg-xskat-german/german.svgz");

// These get DeckLayout::Aisleriot. Files with similar names in the two groups, such as dondorf and
// dondorfKde, are distinct decks with different element layouts.
const SourceDeck ancientFrench = aisleriot("/usr/share/aisleriot/cards/ancient_french.svgz");
const SourceDeck anglo = aisleriot("/usr/share/aisleriot/cards/anglo.svgz");
const SourceDeck angloModern = aisleriot("/usr/share/aisleriot/cards/anglo_modern.svgz");
const SourceDeck angloModern4 = aisleriot("/usr/share/aisleriot/cards/anglo_modern_4_color.svgz");
const SourceDeck atlasnye = aisleriot("/usr/share/aisleriot/cards/atlasnye.svgz");
const SourceDeck atlasnyeSkat = aisleriot("/usr/share/aisleriot/cards/atlasnye_skat.svgz");
const SourceDeck atlasnyeSoviet = aisleriot("/usr/share/aisleriot/cards/Атласные.svgz");
const SourceDeck bellot = aisleriot("/usr/share/aisleriot/cards/bellot.svgz");
const SourceDeck berlin = aisleriot("/usr/share/aisleriot/cards/berlin.svgz");
const SourceDeck dondorf = aisleriot("/usr/share/aisleriot/cards/dondorf.svgz");
const SourceDeck gnomangelo = aisleriot("/usr/share/aisleriot/cards/gnomangelo.svgz");
const SourceDeck gnomangeloBitmap = aisleriot("/usr/share/aisleriot/cards/gnomangelo_bitmap.svgz");
const SourceDeck guyenne = aisleriot("/usr/share/aisleriot/cards/guyenne-classic.svgz");
const SourceDeck lattmann = aisleriot("/usr/share/aisleriot/cards/lattmann.svgz");
const SourceDeck neoclassical = aisleriot("/usr/share/aisleriot/cards/neoclassical.svgz");
const SourceDeck neoclassical4 = aisleriot("/usr/share/aisleriot/cards/neoclassical_4_color.svgz");
const SourceDeck orell = aisleriot("/usr/share/aisleriot/cards/orell.svgz");
const SourceDeck paris = aisleriot("/usr/share/aisleriot/cards/paris.svgz");
const SourceDeck plastic = aisleriot("/usr/share/aisleriot/cards/plastic.svgz");
const SourceDeck rheinland = aisleriot("/usr/share/aisleriot/cards/rheinland.svgz");
const SourceDeck slavicCostumes = aisleriot("/usr/share/aisleriot/cards/slavic_costumes.svgz");
const SourceDeck tango = aisleriot("/usr/share/aisleriot/cards/tango.svgz");
const SourceDeck tarocco = aisleriot("/usr/share/aisleriot/cards/tarocco.svgz");
const SourceDeck tigullio = aisleriot("/usr/share/aisleriot/cards/tigullio.svgz");

// Hearts and diamonds share one colour and clubs and spades share another, so the symbols show
// only two colours.
constexpr SuitLook redBlack{SuitShapes::French,
                            qRgb(204, 20, 32), qRgb(204, 20, 32), qRgb(22, 22, 26), qRgb(22, 22, 26)};
// Tournament decks tell all four suits apart by colour.
constexpr SuitLook fourColour{SuitShapes::French,
                              qRgb(204, 20, 32), qRgb(232, 168, 16), qRgb(22, 22, 26), qRgb(30, 128, 52)};
// Keeps the hearts and diamonds of fourColour but gives clubs and spades colours of their own.
constexpr SuitLook blueGreenFour{SuitShapes::French,
                                 qRgb(204, 20, 32), qRgb(232, 168, 16), qRgb(30, 128, 52), qRgb(36, 72, 170)};
// The dragon deck gives every suit a colour of its own.
constexpr SuitLook konqiSuits{SuitShapes::French,
                                qRgb(44, 150, 64), qRgb(20, 140, 140), qRgb(40, 60, 170), qRgb(200, 30, 30)};
// German suits: hearts, bells, acorns, leaves.
constexpr SuitLook germanSuits{SuitShapes::German,
                               qRgb(204, 20, 32), qRgb(222, 150, 20), qRgb(120, 72, 30), qRgb(46, 130, 40)};

// This helper is not constexpr, which is why styles is a runtime const array. A style written with
// {} instead has no frame, and paintFace then lets the deck fill the whole face.
FaceFrame frame(QRgb band, QRgb line) { return {band, line}; }

// Named flags for FaceStyle::wide, so the table reads as words rather than bare true and false.
constexpr bool wide = true;
constexpr bool narrow = false;
using enum CardLibrary;

// Fields run code, pipCode, aceCode, symbolCode, wide, library, deck, frame, suits. Entry 0 is the
// Own style that ownCardArt renders. Each court code is unique within its library, and "Fra" in A
// and in C is told apart by library, so ownerOf finds one owner per code. A pip, ace or symbol
// code that differs from the court code borrows another row's art; for example, the Cor row's
// "Mod" pips belong to the Mod row of library A.
const std::array<FaceStyle, faceStyleCount> styles{{
    {"", "", "", "", wide, Own, standard, {}, redBlack},
    {"Med", "Med", "Med", "Med", wide, A, bellot, frame(qRgb(122, 26, 38), qRgb(230, 190, 110)), redBlack},
    {"Mod", "Mod", "Mod", "Mod", wide, A, oxygenWhite, {}, redBlack},
    {"Anc", "Anc", "Anc", "Anc", wide, A, ancientEgyptians, {}, redBlack},
    {"Bar", "Bar", "Bar", "Bar", wide, A, oxygenAir, {}, redBlack},
    {"Cel", "Cel", "Cel", "Cel", wide, A, tigullio, frame(qRgb(24, 96, 56), qRgb(200, 226, 170)), redBlack},
    {"Cor", "Mod", "Cor", "Mod", wide, A, nicuWhite, frame(qRgb(200, 160, 60), qRgb(255, 240, 190)), redBlack},
    {"Cro", "Mod", "Mod", "Mod", wide, A, nicuOrnamental, {}, redBlack},
    {"Eng", "Eng", "Eng", "Eng", wide, A, anglo, frame(qRgb(26, 40, 104), qRgb(196, 206, 240)), redBlack},
    {"Fra", "Fra", "Fra", "Fra", wide, A, dondorfKde, frame(qRgb(176, 132, 52), qRgb(252, 232, 170)), redBlack},
    {"His", "Mod", "Mod", "Mod", wide, A, neoclassical, frame(qRgb(112, 82, 54), qRgb(232, 210, 170)), redBlack},
    {"Nat", "Nat", "Nat", "Mod", wide, A, slavicCostumes, frame(qRgb(170, 84, 40), qRgb(60, 150, 140)), redBlack},
    {"Old", "Old", "Old", "Old", wide, A, tigullioKde, frame(qRgb(196, 96, 128), qRgb(250, 220, 230)), redBlack},
    {"Par", "Mod", "Mod", "Mod", wide, A, parisKde, frame(qRgb(40, 70, 160), qRgb(230, 200, 90)), redBlack},
    {"Roy", "Roy", "Roy", "Roy", wide, A, jollyRoyal, {}, redBlack},
    {"Sha", "Sha", "Sha", "Sha", wide, A, tarocco, frame(qRgb(30, 70, 48), qRgb(212, 180, 100)), redBlack},
    {"Big", "Big", "Big", "Big", wide, A, gnomangeloBitmap, frame(qRgb(84, 90, 98), qRgb(210, 214, 220)), redBlack},
    {"004", "004", "004", "004", wide, A, berlin, frame(qRgb(86, 40, 110), qRgb(226, 196, 120)), redBlack},
    {"Lon", "Lon", "Lon", "Lon", wide, A, tango, {}, redBlack},
    {"Cl2", "Hea", "Hea", "Hea", wide, A, angloModern, frame(qRgb(150, 154, 160), qRgb(250, 250, 250)), redBlack},
    {"Hea", "Hea", "Hea", "Hea", wide, A, oxygen, {}, redBlack},
    {"Sea", "Sea", "Sea", "Sea", wide, A, neoclassical4, frame(qRgb(214, 124, 30), qRgb(252, 226, 150)), blueGreenFour},
    {"Rhi", "Rhi", "Rhi", "Rhi", wide, A, rheinland, frame(qRgb(36, 44, 96), qRgb(218, 172, 80)), redBlack},
    {"Me2", "Me2", "Me2", "Me2", wide, A, guyenne, frame(qRgb(92, 58, 30), qRgb(214, 176, 110)), redBlack},
    {"Doo", "Doo", "Doo", "Doo", wide, A, konqi, {}, konqiSuits},
    {"Boy", "Rhi", "Boy", "Rhi", wide, A, penguins, {}, redBlack},
    {"Epi", "Epi", "Epi", "Epi", wide, A, orell, frame(qRgb(28, 24, 22), qRgb(204, 160, 70)), redBlack},
    {"USR", "Big", "USR", "Big", wide, A, atlasnyeSoviet, frame(qRgb(176, 20, 24), qRgb(250, 210, 80)), redBlack},
    {"Pla", "Pla", "Pla", "Pla", narrow, A, plastic, {}, redBlack},
    {"SkN", "SkN", "SkN", "SkN", narrow, A, xskatGerman, {}, germanSuits},
    {"SkT", "SkT", "SkT", "SkT", narrow, A, atlasnyeSkat, {}, fourColour},
    {"SkF", "SkF", "SkF", "SkF", narrow, A, xskatFrench, {}, redBlack},
    {"Bel", "Bel", "Bel", "Bel", narrow, B, lattmann, {}, redBlack},
    {"Dia", "Dia", "Dia", "Dia", narrow, B, tarocco, {}, redBlack},
    {"Kny", "Kny", "Kny", "Kny", narrow, B, rheinland, {}, redBlack},
    {"Pas", "Pas", "Pas", "Pas", narrow, B, angloModern, {}, redBlack},
    {"Rus", "Rus", "Rus", "Rus", narrow, B, atlasnye, {}, redBlack},
    {"Sla", "Sla", "Sla", "Sla", narrow, B, slavicCostumes, {}, redBlack},
    {"May", "May", "May", "May", narrow, B, neoclassical4, {}, blueGreenFour},
    {"Lub", "Lub", "Lub", "Lub", narrow, B, guyenne, {}, redBlack},
    {"Fra", "Fra", "Fra", "Fra", wide, C, ancientFrench, {}, redBlack},
    {"Mus", "Mus", "Mus", "Mus", narrow, C, gnomangelo, {}, redBlack},
    {"BS1", "BS1", "BS1", "BS1", narrow, C, paris, {}, redBlack},
    {"BS2", "BS2", "BS2", "BS2", narrow, C, angloModern4, {}, blueGreenFour},
    {"BS3", "BS3", "BS3", "BS3", narrow, C, orell, {}, redBlack},
    {"Chi", "Chi", "Chi", "Chi", wide, C, angloModern4, frame(qRgb(180, 24, 28), qRgb(246, 200, 60)), blueGreenFour},
    {"BIt", "BIt", "BIt", "BIt", narrow, C, tigullio, {}, redBlack},
    {"Cze", "Cze", "Cze", "Cze", narrow, C, dondorf, {}, redBlack},
}};

}  // namespace

// Returns the internal array itself, so the reference stays valid for the whole run and its
// indexes follow the table order.
const std::array<FaceStyle, faceStyleCount>& faceStyles() { return styles; }

// Ranks that isCourt accepts take the style's own code, the ace takes aceCode, and every other
// rank takes pipCode. For the Cor row, a queen yields "Cor" and a seven yields "Mod". symbolCode
// is never consulted here.
std::string faceCode(const FaceStyle& style, Rank rank) {
    if (isCourt(rank)) return style.code;
    return rank == Rank::Ace ? style.aceCode : style.pipCode;
}

// A linear search that must match both library and court code. A pip code such as "Hea" in library
// A returns the Hea row, not the Cl2 row that borrows it.
const FaceStyle& ownerOf(const std::string& code, CardLibrary library) {
    const auto owner = std::find_if(styles.begin(), styles.end(), [&](const FaceStyle& style) {
        return style.library == library && code == style.code;
    });
    // Also thrown for a code that exists only in another library. Reaching this means the table
    // and its callers disagree, hence logic_error.
    if (owner == styles.end()) throw std::logic_error("no deck style owns the code " + code);
    return *owner;
}

}  // namespace torlin::respack::cardart
