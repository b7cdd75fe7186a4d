/*
 * Builds the title pictures of every auxiliary window for each distinct language resource code.
 * The first design gets a wine plate of one fixed size per window; the alternative design gets a
 * lilac plate sized to the ribbon it sits on. windowTitles walks the languages, looks up each
 * window's words and passes them to title. title paints the plate and suits and leaves the name to
 * drawLettering, which picks one line or two, whichever lets the text be larger.
 */
#include "respack/pictures/palette.h"
#include "respack/pictures/picture_fonts.h"
#include "respack/pictures/resource_encoding.h"
#include "respack/pictures/shapes.h"
#include "respack/pictures/window_design_art.h"
#include "settings/language.h"
#include "settings/words.h"

#include <QLinearGradient>
#include <algorithm>
#include <set>
#include <string>

namespace torlin::respack::pictures {

namespace {

// The two colours go to drawPanel as the plate's upper and lower shades.
struct TitleColours {
    QColor top, bottom;
};

// The first window design is wine red, the alternative one lilac.
const TitleColours firstDesign{palette::wine, palette::wineDark};
const TitleColours alternativeDesign{palette::lilac, palette::lilacDark};

// Every first-design title is 440 by 64; the alternative titles take their size from
// ribbonTitleSize instead.
constexpr QSize firstDesignSize{440, 64};

// The lettering is drawn one line high; a long name on a small plate is broken at the
// blank nearest its middle when two lines let it stay larger.
void drawLettering(QPainter& painter, const QRectF& box, const QString& text, double pixelSize, int language) {
    QLinearGradient fill(0, box.top(), 0, box.bottom());
    fill.setColorAt(0, palette::cream);
    fill.setColorAt(1, palette::goldLight);
    // The one-line font, fitted to the box width, is the size the two-line layout has to beat.
    const QFont oneLine = fittedFont(decorFont(pixelSize, language), text, box.width());
    const qsizetype middle = text.size() / 2;
    qsizetype split = -1;
    // This finds the blank nearest the middle, and on a tie the earlier blank wins because the
    // comparison is strict. In a 15-character name (middle 7) with blanks at 6 and 9, the
    // distances are 1 and 2, so the split is at 6.
    for (qsizetype at = 0; at < text.size(); ++at) {
        if (text[at] == ' ' && (split < 0 || std::abs(at - middle) < std::abs(split - middle))) split = at;
    }
    const double lineHeight = box.height() / 2;
    // Each line gets at most 82% of half the box height, and never more than the requested size.
    const double twoLineSize = std::min(pixelSize, lineHeight * 0.82);
    // Requiring split > 0 also rules out a blank at position 0, which would leave the first line
    // empty.
    if (split > 0 && oneLine.pixelSize() < twoLineSize) {
        const QString first = text.left(split);
        const QString second = text.mid(split + 1);
        QFont font = fittedFont(decorFont(twoLineSize, language), first, box.width());
        // The font is fitted to each half in turn, so the longer line sets the size.
        font = fittedFont(font, second, box.width());
        // If two lines cannot beat the one-line size, the text falls through to one line.
        if (font.pixelSize() > oneLine.pixelSize()) {
            const QRectF upper(box.left(), box.top(), box.width(), lineHeight);
            drawOutlinedText(painter, upper.translated(0, 1), first, font, fill, palette::ink, 2.5);
            // The first line sits 1 pixel low and the second starts lineHeight − 2 down, so the
            // lines are 3 pixels closer together than half the box.
            drawOutlinedText(painter, upper.translated(0, lineHeight - 2), second, font, fill, palette::ink, 2.5);
            return;
        }
    }
    drawOutlinedText(painter, box, text, oneLine, fill, palette::ink, 3);
}

// A plate with the window's name between two suits.
QImage title(QSize size, const QString& text, const TitleColours& colours, int language) {
    QImage image = transparentCanvas(size.width(), size.height());
    QPainter painter(&image);
    smoothen(painter);
    const QRectF plate(3, 3, size.width() - 6, size.height() - 6);
    // The corner radius is 14 or a third of the plate's height, whichever is smaller. A 64-high
    // title has a 58-high plate, and 58 / 3 is 19.3, so the radius is 14.
    drawPanel(painter, plate, std::min(14.0, plate.height() / 3), colours.top, colours.bottom, palette::gold, 3);
    // A narrow plate keeps its width for the name.
    const bool withSuits = size.width() >= 200;
    // On the 58-high plate, 58 × 0.42 is 24.36, which the cap brings down to 24.
    const double suit = std::min(24.0, plate.height() * 0.42);
    const double suitTop = plate.center().y() - suit / 2;
    if (withSuits) {
        painter.fillPath(suitPath(Suit::Hearts, QRectF(plate.left() + 12, suitTop, suit, suit)), palette::goldLight);
        painter.fillPath(suitPath(Suit::Spades, QRectF(plate.right() - 12 - suit, suitTop, suit, suit)),
                         palette::goldLight);
    }
    // With suits, the lettering starts past the suit plus an 8-pixel gap: 12 + 24 + 8 = 44 for the
    // first design. The count ribbon's 136-wide title has no suits, so its margin is 12.
    const double margin = withSuits ? 12 + suit + 8 : 12;
    const QRectF box(margin, plate.top() + 2, size.width() - 2 * margin, plate.height() - 4);
    // The 440 by 64 title has a box 54 high, and 54 × 0.62 = 33.5, so the text size is capped at
    // 30.
    drawLettering(painter, box, text, std::min(30.0, box.height() * 0.62), language);
    return image;
}

// Each name is combined with the language by words::resourceName to name the resource.
struct FirstDesignTitle {
    const char* name;
    words::Word text;
};

// The title pictures of the first design, all of one size.
constexpr FirstDesignTitle firstDesignTitles[] = {
    {"EndGame", words::Word::CompletionOfGame}, {"History", words::Word::HistoryOfGames},
    {"CountInfo", words::Word::GeneralScore},   {"Speed", words::Word::ChoiceOfSpeed},
    {"Options", words::Word::Options},          {"Passport", words::Word::Passport},
    {"MyAccount", words::Word::MyAccount},      {"MyAccountR", words::Word::MyResults},
    {"Radio", words::Word::Radio},              {"OurGames", words::Word::OurGames},
    {"SupportUs", words::Word::SupportUs},      {"About", words::Word::About},
};

struct RibbonTitle {
    const char* name;
    words::Word text;
    QSize ribbon;
};

// The alternative design's titles, each sized to the ribbon it lies on.
constexpr RibbonTitle ribbonTitles[] = {
    {"GFormEndG", words::Word::CompletionOfGame, optionsRibbon},
    {"GFormHistory", words::Word::HistoryOfGames, optionsRibbon},
    {"GFormCountL", words::Word::GeneralScore, countRibbon},
    {"GFormSpeed", words::Word::ChoiceOfSpeed, optionsRibbon},
    {"GFormOpt", words::Word::Options, optionsRibbon},
    {"GFormPass", words::Word::Passport, optionsRibbon},
    {"GFormAcc1", words::Word::MyAccount, optionsRibbon},
    {"GFormRadioL", words::Word::Radio, optionsRibbon},
    {"GFormAdv", words::Word::OurGames, optionsRibbon},
    {"GFormThank", words::Word::SupportUs, supportRibbon},
    {"GFormAbout", words::Word::About, optionsRibbon},
};

}  // namespace

ResourceSet windowTitles() {
    ResourceSet set;
    // codes holds the resource codes already drawn, so a language whose code repeats an earlier
    // one adds no pictures.
    std::set<std::string> codes;
    for (int language = 0; language < words::languageCount; ++language) {
        // Japanese and Korean share the English pictures.
        if (!codes.insert(std::string(words::resourceCode(language))).second) continue;
        const auto text = [&](words::Word word) { return QString::fromUtf8(words::text(word, language)); };
        for (const FirstDesignTitle& window : firstDesignTitles) {
            set.push_back(pngResource(words::resourceName(window.name, language),
                                      title(firstDesignSize, text(window.text), firstDesign, language)));
        }
        for (const RibbonTitle& window : ribbonTitles) {
            // An optionsRibbon title comes out at 216 by 54, which is wide enough for the suits.
            const QSize size = ribbonTitleSize(window.ribbon);
            set.push_back(pngResource(words::resourceName(window.name, language),
                                      title(size, text(window.text), alternativeDesign, language)));
        }
    }
    return set;
}

}  // namespace torlin::respack::pictures
