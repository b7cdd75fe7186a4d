/*
 * Turns country codes into their small flags, draws flags and sex icons, and fills the country and
 * continent combo boxes. All flags come from one picture strip per continent, read from the
 * program's embedded resources on first use and kept for the rest of the run. flagOf is the one
 * place that checks a code and cuts its flag from the strip; countryFlag, languageListFlag and
 * fillCountryList all go through it. fillCountryList stores each flag as the item's decoration and
 * installs FlagItemDelegate, which paints that picture beside the country's name.
 */
#include "presentation/flags/flags.h"

#include "presentation/catalogue/pictures.h"
#include "presentation/flags/flag_pictures.h"
#include "presentation/resources/own_resources.h"
#include "settings/countries.h"
#include "settings/country_code.h"
#include "settings/language.h"
#include "settings/words.h"

#include <QComboBox>
#include <QStyledItemDelegate>

#include <array>

namespace torlin::presentation {

namespace {

// The program's flag pictures, read once: the six continents' lists and the sex icons.
struct FlagPictures {
    // One strip per continent, at index continent minus firstContinent.
    std::array<QImage, settings::lastContinent> lists;
    QImage man;
    QImage woman;
};

// The library is built from the embedded bytes on the first call, and every later call reuses that
// static instance.
const ResourceLibrary& ownResources() {
    static const ResourceLibrary library = ResourceLibrary::fromMemory(ownResourceBytes());
    return library;
}

const FlagPictures& pictures() {
    // The lambda runs once. It reads every continent strip and both sex icons together, even when
    // only one of them is needed.
    static const FlagPictures loaded = [] {
        FlagPictures flags;
        for (int continent = settings::firstContinent; continent <= settings::lastContinent; ++continent) {
            flags.lists[static_cast<std::size_t>(continent - settings::firstContinent)] =
                readPngPicture(ownResources(), flagListName(continent));
        }
        flags.man = readPngPicture(ownResources(), "FaceMan16");
        flags.woman = readPngPicture(ownResources(), "FaceWoman16");
        return flags;
    }();
    return loaded;
}

QImage flagOf(settings::CountryCode code) {
    // The validity check comes first, so an out-of-range continent or number never indexes the
    // array or cuts outside the strip.
    if (!settings::isValidCountry(code)) return {};
    const QImage& list = pictures().lists[static_cast<std::size_t>(code.continent - settings::firstContinent)];
    // The flag's x offset is the country number times 14. For example, country 5 gives the
    // rectangle (70, 0, 14, 12).
    return list.copy(QRect(QPoint(code.number * smallFlagSize.width(), 0), smallFlagSize));
}

// A std::string_view need not end in a null byte, so its length is passed explicitly.
QString fromUtf8(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// Draws an item as the country lists show it: the flag 2 pixels in from the left and the top,
// the name from 20 pixels, on a row 18 pixels high.
class FlagItemDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // The highlight is filled only for the selected row, and the text pen switches to
    // HighlightedText to stay readable on it. The decoration image is drawn as stored, without
    // scaling.
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        const bool selected = option.state & QStyle::State_Selected;
        if (selected) painter->fillRect(option.rect, option.palette.highlight());
        const QImage flag = index.data(Qt::DecorationRole).value<QImage>();
        painter->drawImage(option.rect.topLeft() + QPoint(2, 2), flag);
        painter->setPen(option.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
        painter->drawText(option.rect.adjusted(TextLeft, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                          index.data(Qt::DisplayRole).toString());
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        // The width is the text start plus the name's advance plus 4 pixels. The height is fixed
        // whatever the font. For example, a 60-pixel name gives 84 × 18.
        return {TextLeft + option.fontMetrics.horizontalAdvance(index.data(Qt::DisplayRole).toString()) + 4, RowHeight};
    }

    static constexpr int TextLeft = 20;
    static constexpr int RowHeight = 18;
};

}  // namespace

QImage countryFlag(std::string_view countryCode) {
    const auto code = settings::parseCountryCode(countryCode);
    // A code that fails to parse and a code that names no country both give a null image.
    return code ? flagOf(*code) : QImage();
}

void drawFlag(QPainter& painter, std::string_view countryCode, QPoint at) {
    const QImage flag = countryFlag(countryCode);
    // A null flag is skipped, so an unknown code draws nothing.
    if (!flag.isNull()) painter.drawImage(at, flag);
}

// words::flagCountry picks the country for the language, and its flag is cut the same way as any
// other.
QImage languageListFlag(int languageIndex) { return flagOf(words::flagCountry(languageIndex)); }

// Unlike the small flags, this picture is read from the resources again on every call.
QImage optionsFlag(int languageIndex) { return readPngPicture(ownResources(), words::optionsFlagName(languageIndex)); }

void drawSexIcon(QPainter& painter, std::string_view sex, QPoint at) {
    // Only the exact string "M" gives the man icon; any other value, even an empty one, gives the
    // woman icon.
    painter.drawImage(at, sex == "M" ? pictures().man : pictures().woman);
}

void fillCountryList(QComboBox& list, int continent) {
    list.clear();
    // The delegate is installed only on the first fill. The combo box is its parent, so later
    // fills reuse it.
    if (dynamic_cast<FlagItemDelegate*>(list.itemDelegate()) == nullptr) list.setItemDelegate(new FlagItemDelegate(&list));
    const auto countries = settings::countriesOn(continent);
    // The items are added in order after clear(), so item index and country number match, and
    // setItemData relies on that.
    for (int number = 0; number < static_cast<int>(countries.size()); ++number) {
        list.addItem(fromUtf8(countries[static_cast<std::size_t>(number)].english));
        list.setItemData(number, flagOf({continent, number}), Qt::DecorationRole);
    }
}

void fillContinentList(QComboBox& list, int languageIndex) {
    // This fixed order is what makes item n stand for continent n + 1.
    static constexpr std::array<words::Word, settings::lastContinent> continents = {
        words::Word::Europe,       words::Word::Asia,    words::Word::NorthAmerica,
        words::Word::SouthAmerica, words::Word::Oceania, words::Word::Africa};
    list.clear();
    for (const words::Word continent : continents) list.addItem(fromUtf8(words::text(continent, languageIndex)));
}

}  // namespace torlin::presentation
