// Opens the built calendar library and checks that every picture the pages can name is there,
// at the size the page lays it out with, and drawn: no two pictures alike, none left empty.
#include "extras/calendar/calendar_pages.h"
#include "presentation/resources/resource_library.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QImage>
#include <map>
#include <string>

namespace {

using torlin::presentation::ResourceLibrary;
using torlin::presentation::ResourceType;

QSize expectedSize(const std::string& name) {
    if (name == torlin::calendar::pageBackground) return {60, 100};
    if (name.size() == 4) return {26, 32};  // "R_01" ... "R_12", laid at (17, 65)
    return {54, 70};                        // laid at (3, 27)
}

// The share of the picture's pixels that are not transparent.
double coverage(const QImage& image) {
    int covered = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) covered += qAlpha(image.pixel(x, y)) > 0 ? 1 : 0;
    }
    return static_cast<double>(covered) / (image.width() * image.height());
}

TEST(CalendarLibrary, HoldsEveryPictureOfThePagesAtItsSizeEachDrawnDifferently) {
    const ResourceLibrary library = ResourceLibrary::openFile(TORLIN_LIBRARY_DIR "/QimCalendar01.dll");
    ASSERT_TRUE(library.isOpen());
    const std::vector<std::string> names = torlin::calendar::calendarPictureNames();
    // The page, twelve signs, twelve years and the table's holiday pictures.
    EXPECT_GT(names.size(), 25u + 20u);
    std::map<QByteArray, std::string> seen;
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        // Names match without regard to case, as the program reads them.
        std::string lower = name;
        for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        const auto bytes = library.read(ResourceType::rcData(), lower);
        ASSERT_TRUE(bytes);
        const QImage image = QImage::fromData(QByteArray::fromStdString(*bytes), "png");
        ASSERT_FALSE(image.isNull());
        EXPECT_EQ(image.size(), expectedSize(name));
        EXPECT_GT(coverage(image), 0.1);
        const QImage pixels = image.convertToFormat(QImage::Format_ARGB32);
        const QByteArray key(reinterpret_cast<const char*>(pixels.constBits()), pixels.sizeInBytes());
        const auto [same, added] = seen.emplace(key, name);
        EXPECT_TRUE(added) << "drawn like " << same->second;
    }
}

}  // namespace
