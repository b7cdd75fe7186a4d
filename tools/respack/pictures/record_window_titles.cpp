/*
 * Builds the title plates for four record windows in every language, each plate in two colour
 * designs, and returns them all as PNG resources. The loop asks for each language's "EndGame"
 * resource name and skips the language when that name was already made, so languages that resolve
 * to one name produce one set of pictures. title paints a rimmed gradient panel, puts a heart and
 * a spade at its two ends, and writes the localized name between them, shrunk until it fits.
 */
#include "respack/pictures/palette.h"
#include "respack/pictures/picture_fonts.h"
#include "respack/pictures/record_window_art.h"
#include "respack/pictures/resource_encoding.h"
#include "respack/pictures/shapes.h"
#include "settings/language.h"
#include "settings/words.h"

#include <QLinearGradient>
#include <set>
#include <string>

namespace torlin::respack::pictures {

namespace {

// The two ends of the panel's vertical gradient; the rim and lettering colours are the same for
// both designs.
struct TitleColours {
    QColor top, bottom;
};

// The first window design is wine red, the alternative one lilac.
const TitleColours firstDesign{palette::wine, palette::wineDark};
const TitleColours alternativeDesign{palette::lilac, palette::lilacDark};

// A plate with the window's name between two suits.
QImage title(const QString& text, const TitleColours& colours, int language) {
    // The panel is inset 4 px at the sides and 6 px at the top and bottom, which leaves room for
    // its 3 px rim.
    QImage image = transparentCanvas(440, 64);
    QPainter painter(&image);
    smoothen(painter);
    drawPanel(painter, QRectF(4, 6, 432, 52), 14, colours.top, colours.bottom, palette::gold, 3);
    painter.fillPath(suitPath(Suit::Hearts, QRectF(18, 20, 24, 24)), palette::goldLight);
    painter.fillPath(suitPath(Suit::Spades, QRectF(398, 20, 24, 24)), palette::goldLight);
    // The text box spans x 52 to 388, which clears the heart ending at x 42 and the spade starting
    // at x 398.
    const QRectF box(52, 8, 336, 48);
    QLinearGradient fill(0, 12, 0, 52);
    fill.setColorAt(0, palette::cream);
    fill.setColorAt(1, palette::goldLight);
    // The font starts at 30 and loses one pixel at a time until the text's advance fits the box's
    // 336 px width.
    drawOutlinedText(painter, box, text, fittedFont(decorFont(30, language), text, box.width()), fill, palette::ink, 3);
    return image;
}

}  // namespace

ResourceSet recordWindowTitles() {
    ResourceSet set;
    // Only the EndGame name is checked, so a language whose EndGame name is new gets all eight
    // pictures for the four windows.
    std::set<std::string> done;
    for (int language = 0; language < words::languageCount; ++language) {
        const std::string endGame = words::resourceName("EndGame", language);
        if (!done.insert(endGame).second) continue;  // Japanese and Korean share the English pictures
        const auto text = [&](words::Word word) { return QString::fromUtf8(words::text(word, language)); };
        // Each window's title in the first design and in the alternative one.
        const struct {
            const char* first;
            const char* alternative;
            words::Word text;
        } windows[] = {{"EndGame", "GFormEndG", words::Word::CompletionOfGame},
                       {"History", "GFormHistory", words::Word::HistoryOfGames},
                       {"CountInfo", "GFormCountL", words::Word::GeneralScore},
                       {"Speed", "GFormSpeed", words::Word::ChoiceOfSpeed}};
        for (const auto& window : windows) {
            // Each window adds two resources, one per design, both carrying the same localized
            // text.
            set.push_back(pngResource(words::resourceName(window.first, language), title(text(window.text), firstDesign, language)));
            set.push_back(
                pngResource(words::resourceName(window.alternative, language), title(text(window.text), alternativeDesign, language)));
        }
    }
    return set;
}

}  // namespace torlin::respack::pictures
