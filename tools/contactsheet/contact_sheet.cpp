/*
 * Builds the rows of a review contact sheet and paints them into one image. The catalogue row
 * builders change settings through Review, reload the catalogue and collect its pictures; the
 * library builders read pictures straight from a resource library. A null image stands for a
 * picture that could not be read and is painted as a red square. Messages the catalogue reports
 * while loading pile up in review.messages and are moved into the label of the row being built by
 * labelWithMessages, which must therefore run after that row's loads. renderSheet flows each row's
 * pictures into lines right of a label column.
 */
#include "contact_sheet.h"

#include "extras/calendar/calendar_pages.h"

#include "presentation/catalogue/card_slot.h"
#include "presentation/catalogue/large_face.h"
#include "presentation/catalogue/pictures.h"
#include "presentation/catalogue/styles.h"
#include "presentation/flags/flags.h"
#include "settings/countries.h"
#include "settings/country_code.h"
#include "presentation/resources/window_design_pictures.h"
#include "settings/language.h"

#include <QPainter>
#include <algorithm>
#include <iostream>
#include <set>

namespace torlin::contactsheet {

namespace {

using presentation::Catalogue;

// Width of the label column: pictures start at this x, and label text is wrapped 4 px inside it on
// each side.
constexpr int LabelWidth = 260;
constexpr int Gap = 3;
// A line wraps before a picture would pass this x, unless that picture is the first on its line.
constexpr int MaxSheetWidth = 2400;
constexpr QSize BackgroundThumbnail{228, 150};
// Deck style used for the second pass of backRows when the card cell holds large art.
constexpr int NarrowFaceStyle = 28;

// Large pictures are shown as the table draws them: fitted to the card cell, corners cut.
QImage asDrawn(const Catalogue& catalogue, const QImage& picture, bool turned) {
    // Null pictures and small-art cells come back unchanged; only large art is refitted to the
    // cell.
    if (picture.isNull() || !catalogue.cardCell().isLargeArt()) return picture;
    const QSize cell(catalogue.cardWidth(), catalogue.cardHeight());
    // A turned picture is fitted to the cell with width and height swapped.
    return presentation::largeFaceForCell(picture, turned ? cell.transposed() : cell, catalogue.window().scale);
}

// Each pending message goes on its own line under the label and the list is cleared, so a message
// appears under one row only.
QString labelWithMessages(const QString& label, Review& review) {
    QString text = label;
    for (const std::string& message : review.messages) text += "\n" + QString::fromStdString(message);
    review.messages.clear();
    return text;
}

}  // namespace

std::vector<SheetRow> faceRows(Review& review) {
    std::vector<SheetRow> rows;
    for (int style = 0; style < presentation::FaceStyleCount; ++style) {
        // Back style is reset to 0 so that rows differ only by face style; loadFaces runs after
        // both settings change, so it reads the new choices.
        review.settings.faceStyle = style;
        review.settings.backStyle = 0;
        review.catalogue.loadFaces();
        SheetRow row;
        for (int slot = 1; slot <= presentation::CardSlotCount; ++slot) {
            // Slots 1 to CardSlotCount are turned into cards with cardFromNumber; a missing face
            // is kept as a null image so the sheet shows it in red.
            const QImage* face = review.catalogue.facePicture(engine::cardFromNumber(slot));
            row.pictures.push_back(face ? asDrawn(review.catalogue, *face, false) : QImage());
        }
        // Four small then four large suit symbols follow the cards, in suit order 0 to 3.
        for (int suit = 0; suit < 4; ++suit) row.pictures.push_back(review.catalogue.smallSuitSymbol(suit));
        for (int suit = 0; suit < 4; ++suit) row.pictures.push_back(review.catalogue.largeSuitSymbol(suit));
        const auto codes = presentation::faceStyleCodes(style);
        QString label = QString("Deck %1 %2").arg(style).arg(QString::fromLatin1(codes.base.data(), codes.base.size()));
        // Nulls among cards and symbols are counted: with 3 missing, "3 pictures unreadable" goes
        // to stderr and into this row's label.
        const auto unread = std::count_if(row.pictures.begin(), row.pictures.end(),
                                          [](const QImage& picture) { return picture.isNull(); });
        if (unread > 0) {
            review.messages.push_back(std::to_string(unread) + " pictures unreadable");
            std::cerr << label.toStdString() << ": " << unread << " pictures unreadable\n";
        }
        row.label = labelWithMessages(label, review);
        rows.push_back(std::move(row));
    }
    return rows;
}

std::vector<SheetRow> backRows(Review& review) {
    std::vector<SheetRow> rows;
    std::vector<int> deckStyles{0};
    // The narrow deck is added only for large art, so small art gives BackStyleCount rows and
    // large art twice as many.
    if (review.catalogue.cardCell().isLargeArt()) deckStyles.push_back(NarrowFaceStyle);
    for (const int deckStyle : deckStyles) {
        for (int style = 0; style < presentation::BackStyleCount; ++style) {
            review.settings.faceStyle = deckStyle;
            review.settings.backStyle = style;
            review.catalogue.loadFaces();
            SheetRow row;
            for (const bool turned : {false, true}) {
                // Only backs that load are kept, so a style with fewer than MaxBacks backs gives a
                // shorter row instead of red squares.
                for (int back = 1; back <= Catalogue::MaxBacks; ++back) {
                    const QImage& picture = review.catalogue.backPicture(back, turned);
                    if (!picture.isNull()) row.pictures.push_back(asDrawn(review.catalogue, picture, turned));
                }
            }
            // Any deck style other than 0 is labelled narrow.
            const QString deck = deckStyle == 0 ? "wide" : "narrow";
            row.label = labelWithMessages(QString("Backs %1 (%2 deck)").arg(style).arg(deck), review);
            rows.push_back(std::move(row));
        }
    }
    return rows;
}

std::vector<SheetRow> backgroundRows(Review& review) {
    std::vector<SheetRow> rows;
    // Ten sets with tints 0 to 6 give seven thumbnails per row, each scaled to fit 228x150 keeping
    // its aspect ratio.
    for (int set = 1; set <= 10; ++set) {
        SheetRow row;
        for (int tint = 0; tint <= 6; ++tint) {
            review.settings.backgroundPicture = set;
            review.settings.backgroundVariant = tint;
            review.catalogue.loadBackground(false);
            row.pictures.push_back(review.catalogue.background().scaled(BackgroundThumbnail, Qt::KeepAspectRatio,
                                                                        Qt::SmoothTransformation));
        }
        row.label = labelWithMessages(QString("Background set %1").arg(set), review);
        rows.push_back(std::move(row));
    }
    // Loaded once after the loop with the last set and tint still chosen; the row is labelled as
    // the second design.
    review.catalogue.loadBackground(true);
    rows.push_back({labelWithMessages("Second design", review),
                    {review.catalogue.background().scaled(BackgroundThumbnail, Qt::KeepAspectRatio,
                                                          Qt::SmoothTransformation)}});
    return rows;
}

std::vector<SheetRow> flagRows() {
    constexpr int PerRow = 12;
    // Scaled four times with Qt's default fast transformation, so single pixels stay sharp
    // squares.
    const auto enlarged = [](const QImage& picture) { return picture.scaled(picture.size() * 4); };
    std::vector<SheetRow> rows;
    for (int continent = settings::firstContinent; continent <= settings::lastContinent; ++continent) {
        const int count = static_cast<int>(settings::countriesOn(continent).size());
        // A continent of 30 countries gives rows labelled 0-11, 12-23 and 24-29: the last index is
        // min(first + 12, count) - 1.
        for (int first = 0; first < count; first += PerRow) {
            SheetRow row{QStringLiteral("%1 %2-%3")
                             .arg(QString::fromUtf8(settings::continentName(continent).data()))
                             .arg(first)
                             .arg(std::min(first + PerRow, count) - 1),
                         {}};
            for (int number = first; number < std::min(first + PerRow, count); ++number) {
                row.pictures.push_back(
                    enlarged(presentation::countryFlag(settings::formatCountryCode({continent, number}))));
            }
            rows.push_back(std::move(row));
        }
    }
    SheetRow languages{QStringLiteral("Language flags"), {}};
    // Language flags 0 to 9 are shown at their own size, not enlarged.
    for (int language = 0; language < 10; ++language) languages.pictures.push_back(presentation::optionsFlag(language));
    rows.push_back(std::move(languages));
    SheetRow faces{QStringLiteral("FaceMan16, FaceWoman16"), {}};
    for (const char* sex : {"M", "W"}) {
        // Each icon is painted on a white 16x16 image at the origin, and the painter is ended
        // before the image is enlarged and stored.
        QImage face(16, 16, QImage::Format_ARGB32_Premultiplied);
        face.fill(Qt::white);
        QPainter painter(&face);
        presentation::drawSexIcon(painter, sex, QPoint(0, 0));
        painter.end();
        faces.pictures.push_back(enlarged(face));
    }
    rows.push_back(std::move(faces));
    return rows;
}

std::vector<SheetRow> windowDesignRows(const presentation::ResourceLibrary& designLibrary) {
    const auto read = [&](std::string_view name) { return presentation::readPngPicture(designLibrary, name); };
    // The ribbons as the third design lays the titles on them.
    const std::pair<std::string_view, std::string_view> ribbonTitles[] = {
        {"GLenta280x090", "GFormOpt"}, {"GLenta200x100", "GFormCountL"}, {"GLenta300x100", "GFormThank"}};
    std::vector<SheetRow> rows;
    std::set<std::string_view> codes;
    for (int language = 0; language < words::languageCount; ++language) {
        const std::string_view code = words::resourceCode(language);
        // Languages that share a resource code get one row, under the first language with that
        // code.
        if (!codes.insert(code).second) continue;
        SheetRow row{QString("Window titles %1").arg(QString::fromLatin1(code.data(), code.size())), {}};
        for (const presentation::WindowDesignPicture& picture : presentation::windowDesignPictures) {
            // Only per-language pictures go in the language rows; the shared ones are collected
            // once in the last row.
            if (picture.perLanguage) row.pictures.push_back(read(words::resourceName(picture.name, language)));
        }
        for (const auto& [ribbonName, titleName] : ribbonTitles) {
            QImage ribbon = read(ribbonName);
            const QImage title = read(words::resourceName(titleName, language));
            // The title is centred on the ribbon; if either is missing, the ribbon is added as
            // read, and a null ribbon shows as a red square.
            if (!ribbon.isNull() && !title.isNull()) {
                QPainter painter(&ribbon);
                painter.drawImage((ribbon.width() - title.width()) / 2, (ribbon.height() - title.height()) / 2, title);
            }
            row.pictures.push_back(ribbon);
        }
        rows.push_back(std::move(row));
    }
    SheetRow shared{"Window design pieces", {}};
    for (const presentation::WindowDesignPicture& picture : presentation::windowDesignPictures) {
        if (!picture.perLanguage) shared.pictures.push_back(read(picture.name));
    }
    rows.push_back(std::move(shared));
    return rows;
}

std::vector<SheetRow> calendarRows(const presentation::ResourceLibrary& calendarLibrary) {
    const auto read = [&](std::string_view name) { return presentation::readPngPicture(calendarLibrary, name); };
    const QImage page = read(calendar::pageBackground);
    const auto onPage = [&](std::string_view name, QPoint at) {
        // Without a page background each picture is drawn on a transparent 60x100 canvas, so it
        // still sits at the same offset.
        QImage shown = page.isNull() ? QImage(60, 100, QImage::Format_ARGB32_Premultiplied) : page.copy();
        if (page.isNull()) shown.fill(Qt::transparent);
        QPainter painter(&shown);
        painter.drawImage(at, read(name));
        painter.end();
        // Doubled with smooth scaling, unlike the flags.
        return shown.scaled(shown.size() * 2, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    };
    SheetRow zodiac{"Calendar: zodiac", {}};
    SheetRow years{"Calendar: Eastern years", {}};
    SheetRow holidays{"Calendar: holidays", {}};
    for (const std::string& name : calendar::calendarPictureNames()) {
        if (name == calendar::pageBackground) continue;
        // Four-character names are taken as zodiac signs and placed at (17,65); names starting
        // with R_VOS go to the years row and all others to holidays, both at (3,27).
        if (name.size() == 4) {
            zodiac.pictures.push_back(onPage(name, QPoint(17, 65)));
        } else {
            (name.starts_with("R_VOS") ? years : holidays).pictures.push_back(onPage(name, QPoint(3, 27)));
        }
    }
    return {std::move(zodiac), std::move(years), std::move(holidays)};
}

QImage renderSheet(const std::vector<SheetRow>& rows) {
    // Each row's pictures run on in lines no wider than the sheet, so the sheet stays viewable.
    struct Placed {
        QPoint at;
        const QImage* picture;
    };
    std::vector<std::vector<Placed>> placedRows;
    std::vector<int> rowHeights;
    int width = 0;
    int height = 0;
    for (const SheetRow& row : rows) {
        std::vector<Placed> placed;
        int x = LabelWidth;
        int lineTop = 0;
        // Each line is at least 40 px high, and a row without pictures is 40 px high too.
        int lineHeight = 40;
        for (const QImage& picture : row.pictures) {
            // Pictures narrower than 10 px, null ones included, take 10 px so the red square fits.
            const int pictureWidth = std::max(picture.width(), 10);
            // The x > LabelWidth test keeps the first picture of a line on that line even when it
            // is wider than the sheet, so no empty line is started.
            if (x > LabelWidth && x + pictureWidth > MaxSheetWidth) {
                x = LabelWidth;
                lineTop += lineHeight + Gap;
                lineHeight = 40;
            }
            placed.push_back({QPoint(x, lineTop), &picture});
            x += pictureWidth + Gap;
            lineHeight = std::max(lineHeight, picture.height());
            // width is measured after the trailing gap, so the sheet ends Gap right of the
            // furthest picture.
            width = std::max(width, x);
        }
        // With lines of 40 and 150 px, the wrap sets lineTop to 43 and the row height comes to
        // 193.
        const int rowHeight = lineTop + lineHeight;
        placedRows.push_back(std::move(placed));
        rowHeights.push_back(rowHeight);
        // Rows are 2*Gap apart, and each row's pictures and label start Gap below its top.
        height += rowHeight + 2 * Gap;
    }
    // Clamped to 1 so an empty list of rows still gives a valid image.
    QImage sheet(std::max(width, 1), std::max(height, 1), QImage::Format_RGB32);
    // A mid green like the table, so that transparent corners and light edges both show.
    sheet.fill(QColor(40, 110, 60));
    QPainter painter(&sheet);
    painter.setPen(Qt::white);
    int y = 0;
    // This pass reuses the placements and rowHeights from the layout pass, so pictures and labels
    // line up with the sizes computed there.
    for (std::size_t index = 0; index < rows.size(); ++index) {
        for (const Placed& placed : placedRows[index]) {
            const QPoint at = placed.at + QPoint(0, y + Gap);
            if (placed.picture->isNull()) {
                painter.fillRect(QRect(at, QSize(10, 10)), Qt::red);  // a picture that could not be read
            } else {
                painter.drawImage(at, *placed.picture);
            }
        }
        // Label text is wrapped to the column and clipped to the row's height.
        painter.drawText(QRect(4, y + Gap, LabelWidth - 8, rowHeights[index]),
                         Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, rows[index].label);
        y += rowHeights[index] + 2 * Gap;
    }
    return sheet;
}

}  // namespace torlin::contactsheet
