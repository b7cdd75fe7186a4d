/*
 * Checks that Windows-1251 bytes and QString convert both ways without loss, and that characters
 * missing from the code page become question marks.
 */
#include "app/windows1251.h"

#include <gtest/gtest.h>

namespace torlin::app {

TEST(Windows1251Test, CyrillicAndPunctuationRoundTrip) {
    const std::string bytes = "\xC0\xFF \xA8\xB8 \x96 \x85 Torlin \xB9";
    const QString text = fromWindows1251(bytes);
    EXPECT_EQ(text, QString::fromUtf8("Ая Ёё – … Torlin №"));
    EXPECT_EQ(toWindows1251(text), bytes);
}

TEST(Windows1251Test, CharactersWithoutAByteBecomeQuestionMarks) {
    // The middle character has no Windows-1251 byte, so only it turns into "?".
    EXPECT_EQ(toWindows1251(QString::fromUtf8("a\u4E2Db")), "a?b");
}

}  // namespace torlin::app
