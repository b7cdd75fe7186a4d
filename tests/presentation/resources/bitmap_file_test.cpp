/*
 * Checks the conversion between a bitmap resource (header, then masks or colour table, then
 * pixels) and a .bmp file that puts a 14-byte file header in front of it. resourceBytes builds a
 * resource for each header size and table layout, and bmpFile wraps it the way the expected file
 * should look. The parameterised test converts in one direction, compares the result, then
 * converts back. Separate tests cover a gap that the file header skips over and inputs that must
 * give no result in either direction.
 */
#include "presentation/resources/bitmap_file.h"

#include "library_fixture.h"
#include "presentation/resources/little_endian.h"

#include <gtest/gtest.h>

namespace torlin::presentation {
namespace {

// The bytes of a bitmap resource: header of the given size, then masks, colour table and pixels.
std::string resourceBytes(std::uint32_t headerSize, std::uint16_t bits, std::uint32_t compression,
                          std::uint32_t coloursUsed, std::size_t tableBytes) {
    std::string dib;
    appendLittleEndian<std::uint32_t>(dib, headerSize);
    // A 12-byte header holds 16-bit width and height. Every other size shares the first 36 bytes
    // of the 40-byte layout and is zero-padded up to headerSize, so a 124-byte header leaves its
    // later fields all zero.
    if (headerSize == 12) {
        appendLittleEndian<std::uint16_t>(dib, 1);  // width
        appendLittleEndian<std::uint16_t>(dib, 1);  // height
        appendLittleEndian<std::uint16_t>(dib, 1);  // planes
        appendLittleEndian<std::uint16_t>(dib, bits);
    } else {
        appendLittleEndian<std::uint32_t>(dib, 1);
        appendLittleEndian<std::uint32_t>(dib, 1);
        appendLittleEndian<std::uint16_t>(dib, 1);
        appendLittleEndian<std::uint16_t>(dib, bits);
        appendLittleEndian<std::uint32_t>(dib, compression);
        dib.append(12, '\0');  // image size and resolution
        appendLittleEndian<std::uint32_t>(dib, coloursUsed);
        dib.resize(headerSize, '\0');
    }
    // The table gets a non-zero repeating pattern, so a conversion that drops or zero-fills table
    // bytes would break the round trip.
    for (std::size_t i = 0; i < tableBytes; ++i) {
        dib.push_back(static_cast<char>(0x40 + i % 64));
    }
    return dib + "PIXELS..";
}

// The expected file header is the magic, then the total size 14 + resource size, then four
// reserved zero bytes, then the pixel offset at byte 10.
std::string bmpFile(const std::string& resource, std::uint32_t pixelOffset) {
    std::string file = "BM";
    appendLittleEndian<std::uint32_t>(file, static_cast<std::uint32_t>(14 + resource.size()));
    appendLittleEndian<std::uint32_t>(file, 0);
    appendLittleEndian<std::uint32_t>(file, pixelOffset);
    return file + resource;
}

struct HeaderCase {
    const char* what;
    std::uint32_t headerSize;
    std::uint16_t bits;
    std::uint32_t compression;
    std::uint32_t coloursUsed;
    std::size_t tableBytes;  // masks and colour table between the header and the pixels
};

void PrintTo(const HeaderCase& c, std::ostream* out) { *out << c.what; }

class BitmapHeaderTest : public ::testing::TestWithParam<HeaderCase> {};

TEST_P(BitmapHeaderTest, FileHeaderPointsPastTheColourTableAndStripsBackExactly) {
    const HeaderCase& c = GetParam();
    const std::string resource = resourceBytes(c.headerSize, c.bits, c.compression, c.coloursUsed, c.tableBytes);
    const auto file = bitmapFileFromResource(resource);
    ASSERT_TRUE(file.has_value());
    // The pixel offset must skip both the header and the table: for info8BitFullTable, 14 + 40 +
    // 256 × 4 = 1078.
    EXPECT_EQ(*file, bmpFile(resource, static_cast<std::uint32_t>(14 + c.headerSize + c.tableBytes)));
    EXPECT_EQ(bitmapResourceFromFile(*file), resource);
}

// In these cases, at most 8 bits with no colour count means 2^bits entries, at 3 bytes each in the
// 12-byte header and 4 bytes otherwise. A non-zero coloursUsed sets the count even at 24 bits.
// Compression 3 and 6 add 12 and 16 bytes of masks, which the 124-byte header already holds inside
// itself.
INSTANTIATE_TEST_SUITE_P(
    Headers, BitmapHeaderTest,
    ::testing::Values(HeaderCase{"core1Bit", 12, 1, 0, 0, 2 * 3}, HeaderCase{"info24Bit", 40, 24, 0, 0, 0},
                      HeaderCase{"info8BitFullTable", 40, 8, 0, 0, 256 * 4},
                      HeaderCase{"info4BitColoursUsed", 40, 4, 0, 3, 3 * 4},
                      HeaderCase{"info24BitWithOptimisedTable", 40, 24, 0, 2, 2 * 4},
                      HeaderCase{"info16BitMasks", 40, 16, 3, 0, 12}, HeaderCase{"info32BitAlphaMasks", 40, 32, 6, 0, 16},
                      HeaderCase{"v5MasksInside", 124, 32, 3, 0, 0}, HeaderCase{"v4Paletted", 108, 8, 0, 1, 4}),
    [](const auto& test) { return std::string(test.param.what); });

TEST(BitmapFileTest, GapBeforeThePixelsIsClosedUp) {
    const std::string header = resourceBytes(40, 24, 0, 0, 0);
    const std::string headerOnly = header.substr(0, 40);
    // Offset 58 points past the four bytes of GAP!, and the resource must leave those bytes out.
    const std::string file = bmpFile(headerOnly + "GAP!PIXELS..", 14 + 40 + 4);
    EXPECT_EQ(bitmapResourceFromFile(file), headerOnly + "PIXELS..");
}

TEST(BitmapFileTest, MalformedInputGivesNothing) {
    const std::string sample = fixture::sampleBitmapFile();
    // coloursUsed 0xFFFFFFFF asks for a table far longer than the input, and multiplying it by 4
    // overflows 32 bits.
    std::string hugeTable = resourceBytes(40, 8, 0, 0xFFFFFFFF, 0);
    std::string unknownHeader = resourceBytes(40, 24, 0, 0, 0);
    // A header size of 20 is none of the sizes the cases above use.
    unknownHeader[0] = 20;
    // The three-byte input ends inside the header-size word. The last input is 8-bit with no
    // colour count, so it needs 1024 table bytes but has only 100 plus the pixels.
    for (const std::string& resource : {std::string(), std::string("\x28\0\0", 3), hugeTable, unknownHeader,
                                        resourceBytes(40, 8, 0, 0, 100)}) {
        EXPECT_EQ(bitmapFileFromResource(resource), std::nullopt) << resource.size();
    }
    // The sample is 70 bytes with its pixels at 54. Offset 0x7F (127) therefore lies past the end
    // and 0x20 (32) lies inside the headers, and the 20-byte prefix ends inside the info header.
    std::string notBm = sample;
    notBm[1] = 'X';
    std::string pixelsPastEnd = sample;
    pixelsPastEnd[10] = '\x7F';
    std::string pixelsInsideHeader = sample;
    pixelsInsideHeader[10] = '\x20';
    for (const std::string& file : {notBm, pixelsPastEnd, pixelsInsideHeader, sample.substr(0, 20)}) {
        EXPECT_EQ(bitmapResourceFromFile(file), std::nullopt);
    }
}

}  // namespace
}  // namespace torlin::presentation
