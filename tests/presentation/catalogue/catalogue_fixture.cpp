/*
 * Builds resource libraries of solid pictures, each coloured from a hash of its name, so a test
 * can tell which resource a loader returned. LibraryBuilder encodes each picture as PNG, BMP or
 * JPEG and adds it through the resource writer; build returns the library's bytes. ownResources
 * assembles the program's full art set once and reuses those bytes. isSolid checks a loaded
 * picture against its name's colour.
 */
#include "catalogue_fixture.h"

#include "presentation/catalogue/card_slot.h"
#include "presentation/catalogue/face_ellipse.h"
#include "presentation/resources/library_fixture.h"

#include <QBuffer>
#include <gtest/gtest.h>

namespace torlin::presentation::fixture {

QColor colourOf(std::string_view name) {
    // This is the 32-bit FNV-1a hash of the upper-cased name, so names that differ only in case
    // get the same colour. The green channel is masked to 7 bits, so it ranges from 0 to 127.
    std::uint32_t hash = 2166136261u;
    for (const char c : upperAscii(name)) hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
    return QColor::fromRgb((hash >> 16) & 0xFF, (hash >> 8) & 0x7F, hash & 0xFF);
}

QImage solidPicture(std::string_view name, QSize size) {
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(colourOf(name));
    return picture;
}

namespace {

std::string encode(const QImage& picture, const char* format) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // A failed save records a test failure but still returns whatever bytes were written, possibly
    // none.
    EXPECT_TRUE(picture.save(&buffer, format, 100));
    return bytes.toStdString();
}

}  // namespace

std::string pngBytes(const QImage& picture) { return encode(picture, "PNG"); }
// Converted to 24-bit RGB before saving, so the BMP carries no alpha channel.
std::string bmpBytes(const QImage& picture) { return encode(picture.convertToFormat(QImage::Format_RGB888), "BMP"); }
// JPEG is lossy, so a decoded JPEG need not match colourOf exactly.
std::string jpegBytes(const QImage& picture) { return encode(picture, "JPG"); }

LibraryBuilder& LibraryBuilder::png(std::string_view name, QSize size) {
    return raw(ResourceType::rcData(), name, pngBytes(solidPicture(name, size)));
}

LibraryBuilder& LibraryBuilder::libraryFace(std::string_view name, QSize size, QRect ellipse) {
    QImage face = solidPicture(name, size);
    // The ellipse is inverted in place before encoding, so the stored bytes hold the altered face,
    // not the solid one.
    invertEllipse(face, ellipse);
    return raw(ResourceType::rcData(), name, pngBytes(face));
}

LibraryBuilder& LibraryBuilder::bitmap(std::string_view name, QSize size) {
    return raw(ResourceType::bitmap(), name, bmpBytes(solidPicture(name, size)));
}

LibraryBuilder& LibraryBuilder::jpeg(std::string_view name, QSize size) {
    return raw(ResourceType::jpeg(), name, jpegBytes(solidPicture(name, size)));
}

// A rejected add is reported with the resource name, and the chain carries on, so the later
// resources are still added.
LibraryBuilder& LibraryBuilder::raw(const ResourceType& type, std::string_view name, std::string bytes) {
    EXPECT_TRUE(writer_.add(type, name, bytes)) << name;
    return *this;
}

// If the writer fails, a failure is recorded and an empty string is returned.
std::string LibraryBuilder::build() const {
    const auto bytes = writer_.build();
    EXPECT_TRUE(bytes.has_value());
    return bytes.value_or(std::string());
}

void LibraryBuilder::writeTo(const std::filesystem::path& file) const { writeFile(file, build()); }

std::string ownResources() {
    // Built on the first call only; the static holds the bytes, and each later call returns a copy
    // of them.
    static const std::string bytes = [] {
        LibraryBuilder own;
        for (int slot = 1; slot <= CardSlotCount; ++slot) {
            own.bitmap(cardStem(slot), {69, 94}).png(cardStem(slot) + "B", {146, 198});
        }
        for (const char* symbol : {"Cher", "Bubi", "Kres", "Piki"}) {
            QImage small = solidPicture(symbol, {20, 20});
            // The top-left pixel is set to silver, so a symbol bitmap is not solid in its name's
            // colour.
            small.setPixel(0, 0, 0xFFC0C0C0u);
            own.raw(ResourceType::bitmap(), symbol, bmpBytes(small)).png(std::string(symbol) + "B", {40, 40});
        }
        // Each back is stored upright and turned. The turned version carries an "R" suffix and
        // swaps width and height, and each has a large "B" PNG.
        for (const char* back : {"Ob01Mo", "Ob02Tu", "Ob03We", "Ob04Th", "Ob05Fr", "Ob06Su", "Ob07Su"}) {
            const std::string turned = std::string(back) + "R";
            own.bitmap(back, {69, 94}).bitmap(turned, {94, 69});
            own.png(std::string(back) + "B", {146, 198}).png(turned + "B", {198, 146});
        }
        own.jpeg("FonG", {760, 500}).jpeg("FonGB", {400, 300});
        return own.build();
    }();
    return bytes;
}

bool isSolid(const QImage& picture, std::string_view name) {
    const QRgb expected = colourOf(name).rgb();
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            // Alpha is forced to opaque, so only the colour channels are compared with the name's
            // colour.
            if ((picture.pixel(x, y) | 0xFF000000u) != expected) return false;
        }
    }
    // A null picture has no pixels, so the loop passes it; this final check makes it count as not
    // solid.
    return !picture.isNull();
}

}  // namespace torlin::presentation::fixture
