// The pieces every request and reply passes through: body parsing, the reply writer,
// numbers, passwords and photo sizes.
#include "server/jpeg_size.h"
#include "server/password_hash.h"
#include "server/reply_writer.h"
#include "server/request_fields.h"
#include "server/service_table.h"
#include "server/text_bytes.h"

#include <gtest/gtest.h>
#include <vector>

namespace torlin::server {
namespace {

TEST(RequestFieldsTest, RawBodiesKeepTheirValuesAndFormBodiesDecode) {
    // Pieces are split on "&", and a piece without "=" joins the value before it, so six pieces
    // make five fields.
    const auto fields = parseFields("nick=Bob&about=a&b&phone=+7%20&empty=&last=x");
    ASSERT_TRUE(fields);
    ASSERT_EQ(fields->size(), 5u);
    EXPECT_EQ(fields->value("about"), "a&b");  // a piece without "=" belongs to the value before
    EXPECT_EQ(fields->value("phone"), "+7%20");
    // Values stay raw until formDecoded, which turns "+" and "%20" into spaces: "+7%20" becomes "
    // 7 ".
    EXPECT_EQ(fields->formDecoded().value("phone"), " 7 ");
    EXPECT_TRUE(fields->has("empty"));
    EXPECT_FALSE(fields->has("missing"));
    // Hex escapes decode in either letter case; the incomplete "%2" and the non-hex "%zz" stay as
    // written, and "+" becomes a space.
    EXPECT_EQ(percentDecoded("%E8%e2x%2%zz+"), "\xE8\xE2x%2%zz ");
}

TEST(RequestFieldsTest, MalformedBodiesAreRefused) {
    // These are refused: an empty name, a space in a name, a body without "=", and a high byte in
    // a name.
    for (const char* body : {"=1", "a b=1", "text-without-fields", "n\xE8=1"}) {
        EXPECT_FALSE(parseFields(body)) << body;
    }
    std::string many;
    // The loop runs from 0 through MaxFieldCount inclusive, so it makes one field more than the
    // limit; the long name is likewise one byte over MaxNameLength.
    for (int i = 0; i <= static_cast<int>(MaxFieldCount); ++i) many += "f=1&";
    EXPECT_FALSE(parseFields(many));
    EXPECT_FALSE(parseFields(std::string(MaxNameLength + 1, 'n') + "=1"));
}

TEST(ReplyWriterTest, RefusesValuesThatWouldBreakTheClientsParsing) {
    // Plain sections and records refuse empty values, spaces, "$", "*", "~", line breaks and an
    // embedded NUL by throwing ReplyRefused.
    for (const std::string& bad : std::vector<std::string>{"a b", "a$b", "a*b", "a~b", "", "a\nb", std::string("a\0b", 3)}) {
        EXPECT_THROW(ReplyWriter().section({"ok1", bad}), ReplyRefused) << bad;
        EXPECT_THROW(ReplyWriter().record({bad}), ReplyRefused) << bad;
    }
    // tildeSection accepts spaces and empty values but still refuses "$", "~", "*" and CR.
    for (const std::string bad : {"a$b", "a~b", "a*b", "a\rb"}) {
        EXPECT_THROW(ReplyWriter().tildeSection({bad}), ReplyRefused) << bad;
    }
    EXPECT_EQ(ReplyWriter().tildeSection({"", "a b", "#"}).text(), "$~a b~#$");
    // Chained calls append their pieces in call order; "$" separates the pieces and spaces
    // separate the values within a section.
    EXPECT_EQ(ReplyWriter().section({"1", "#"}).record({"2"}).number(7).text(), "$1 #$$2 *$7");
}

TEST(ReplyWriterTest, WatchedMarkersCannotAppearInsideValues) {
    // In a value containing a watched marker, the marker's last letter is upper-cased: "Reno"
    // becomes "RenO" and "Denis" becomes "DeniS", so the reply never contains "no" or "is".
    const std::string reply = ReplyWriter({"no", "is"}).section({"Reno", "nono", "Denis", "ok"}).text();
    EXPECT_EQ(reply, "$RenO nOnO DeniS ok$");
    EXPECT_EQ(reply.find("no"), std::string::npos);
    EXPECT_EQ(ReplyWriter().section({"Reno"}).text(), "$Reno$") << "only the reply's own markers are watched";
}

TEST(NumberTextTest, DecimalsAsTheClientReadsThem) {
    const std::pair<double, const char*> cases[] = {
        {-49.95, "-49.95"}, {12.05, "12.05"}, {7, "7"}, {0.000001, "0.000001"}, {-0.0000001, "0"}, {1e9, "1000000000"}};
    for (const auto& [value, text] : cases) EXPECT_EQ(decimalText(value), text) << value;
    double value = 0;
    EXPECT_TRUE(parseDecimal("-49.95", value));
    EXPECT_DOUBLE_EQ(value, -49.95);
    // Only an optional minus, digits and one dot are accepted, so commas, exponents, nan, inf and
    // leading spaces are refused.
    for (const char* bad : {"", "-", "1,5", "1e5", "1.2.3", "nan", "inf", " 1"}) EXPECT_FALSE(parseDecimal(bad, value)) << bad;
    long long integer = 0;
    EXPECT_TRUE(parseInteger("-12", -100, 100, integer));
    EXPECT_EQ(integer, -12);
    // The bounds are -100 to 100 inclusive; a plus sign, a trailing space, 101, a value that
    // overflows and hex are all refused.
    for (const char* bad : {"", "-", "+1", "1 ", "101", "99999999999999999999", "0x1"}) {
        EXPECT_FALSE(parseInteger(bad, -100, 100, integer)) << bad;
    }
}

TEST(TextBytesTest, NickKeysFoldLatinAndCyrillicCase) {
    // nickKey lowers both Latin and high-byte letters; toStored and fromStored round-trip any
    // byte; toPassportCharacters turns spaces and colons into "_".
    EXPECT_EQ(nickKey("AbC\xC0\xDF\xA8"), "abc\xE0\xFF\xB8");
    EXPECT_EQ(fromStored(toStored("\x80\xFF\x01")), "\x80\xFF\x01");
    EXPECT_EQ(toPassportCharacters("Hi there: 12:00!"), "Hi_there__12_00!");
}

TEST(PasswordHashTest, VerifiesOnlyTheRightPasswordAndSaltsEachHash) {
    const std::string first = hashPassword("secret", 1000);
    const std::string second = hashPassword("secret", 1000);
    // Two hashes of one password differ, so each carries its own salt, and verifyPassword still
    // accepts both.
    EXPECT_NE(first, second);
    EXPECT_EQ(first.find("secret"), std::string::npos);
    EXPECT_TRUE(verifyPassword("secret", first));
    EXPECT_TRUE(verifyPassword("secret", second));
    EXPECT_FALSE(verifyPassword("Secret", first));
    EXPECT_FALSE(verifyPassword("secret", "secret"));
    // A hash that is well formed but has zero iterations is refused, as is a plain password in the
    // stored field.
    EXPECT_FALSE(verifyPassword("secret", "pbkdf2-sha256$0$c2FsdA==$a2V5"));
}

// A baseline JPEG header with an APP0 segment, then the frame header of the given size.
std::string jpegHeader(int width, int height, unsigned char frameMarker = 0xC0) {
    std::string bytes = "\xFF\xD8\xFF\xE0";
    bytes += std::string("\x00\x10JFIF\x00\x01\x01\x00\x00\x01\x00\x01\x00\x00", 16);
    bytes += '\xFF';
    bytes += static_cast<char>(frameMarker);
    bytes += std::string("\x00\x11\x08", 3);
    // Height and then width are written high byte first: 250 gives 0x00 then 0xFA.
    bytes += static_cast<char>(height >> 8);
    bytes += static_cast<char>(height & 0xFF);
    bytes += static_cast<char>(width >> 8);
    bytes += static_cast<char>(width & 0xFF);
    // Ten filler bytes follow the sizes so the frame header is not cut short.
    bytes += std::string(10, '\x01');
    return bytes;
}

TEST(JpegSizeTest, ReadsTheFrameHeaderAndRefusesOtherBytes) {
    EXPECT_EQ(jpegSize(jpegHeader(200, 250)), (PictureSize{200, 250}));
    EXPECT_EQ(jpegSize(jpegHeader(250, 200, 0xC2)), (PictureSize{250, 200}));
    EXPECT_FALSE(jpegSize(jpegHeader(200, 250, 0xC4)));  // a table, not a frame
    EXPECT_FALSE(jpegSize("\x89PNG\r\n\x1A\n"));
    // A 24-byte cut keeps the frame marker and its two length bytes but loses the precision,
    // height and width.
    EXPECT_FALSE(jpegSize(jpegHeader(200, 250).substr(0, 24)));  // cut inside the frame header
    EXPECT_FALSE(jpegSize(""));
}

}  // namespace
}  // namespace torlin::server
