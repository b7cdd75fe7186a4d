/*
 * Tests the fixed tables that turn style numbers into resource name parts. These are face style
 * codes, library names and proportions, back style codes and counts, background names, and the
 * slot numbers of cards with their file stems. Every check compares against literal values, so a
 * changed table entry fails as a single case.
 */
#include "presentation/catalogue/card_slot.h"
#include "presentation/catalogue/styles.h"

#include <gtest/gtest.h>

namespace torlin::presentation {
namespace {

TEST(FaceStyles, CodesLibrariesAndProportions) {
    struct Case {
        int style;
        std::string_view base, pip, ace, symbol, library;
        bool wide;
    };
    // Style 0 has empty codes and no library yet counts as wide. Among these cases, styles 28, 31,
    // 32 and 47 are narrow and all the others wide.
    const Case cases[] = {
        {0, "", "", "", "", "", true},
        {1, "Med", "Med", "Med", "Med", "QimCards06A.dll", true},
        {6, "Cor", "Mod", "Cor", "Mod", "QimCards06A.dll", true},
        {11, "Nat", "Nat", "Nat", "Mod", "QimCards06A.dll", true},
        {13, "Par", "Mod", "Mod", "Mod", "QimCards06A.dll", true},
        {20, "Hea", "Hea", "Hea", "Hea", "QimCards06A.dll", true},
        {25, "Boy", "Rhi", "Boy", "Rhi", "QimCards06A.dll", true},
        {27, "USR", "Big", "USR", "Big", "QimCards06A.dll", true},
        {28, "Pla", "Pla", "Pla", "Pla", "QimCards06A.dll", false},
        {31, "SkF", "SkF", "SkF", "SkF", "QimCards06A.dll", false},
        {32, "Bel", "Bel", "Bel", "Bel", "QimCards06B.dll", false},
        {40, "Fra", "Fra", "Fra", "Fra", "QimCards06C.dll", true},
        {45, "Chi", "Chi", "Chi", "Chi", "QimCards06C.dll", true},
        {47, "Cze", "Cze", "Cze", "Cze", "QimCards06C.dll", false},
    };
    for (const Case& c : cases) {
        // Tags every failure in the loop with the style being checked.
        SCOPED_TRACE(c.style);
        const FaceStyleCodes codes = faceStyleCodes(c.style);
        EXPECT_EQ(codes.base, c.base);
        EXPECT_EQ(codes.pip, c.pip);
        EXPECT_EQ(codes.ace, c.ace);
        EXPECT_EQ(codes.symbol, c.symbol);
        EXPECT_EQ(faceLibraryName(c.style), c.library);
        EXPECT_EQ(isWideFaceStyle(c.style), c.wide);
    }
    // Style 48 is past the table, so it gets no library name.
    EXPECT_TRUE(faceLibraryName(48).empty());
}

TEST(BackStyles, CodesAndCounts) {
    EXPECT_EQ(backStyleCode(0), "");
    EXPECT_EQ(backStyleCode(1), "Cl1");
    EXPECT_EQ(backStyleCode(12), "Rus");
    EXPECT_EQ(backStyleCode(13), "");
    // Styles 8 to 11 have ten back pictures and every other style has seven.
    for (int style = 0; style < BackStyleCount; ++style) {
        EXPECT_EQ(backPictureCount(style), style >= 8 && style <= 11 ? 10 : 7) << style;
    }
}

TEST(Backgrounds, NamesBySetAndTint) {
    // A name joins Fon, the two-digit set and a two-letter tint code. Set 2 with tint 0 instead
    // gives the single name FonG, while set 2 with tint 1 follows the usual pattern.
    EXPECT_EQ(backgroundName(7, 3), "Fon07Ye");
    EXPECT_EQ(backgroundName(10, 6), "Fon10Fi");
    EXPECT_EQ(backgroundName(2, 0), "FonG");
    EXPECT_EQ(backgroundName(2, 1), "Fon02Re");
}

TEST(CardSlots, RankMajorInSuitOrder) {
    // Slots count rank first, so the four suits of one rank take consecutive slots. The first
    // rank's hearts is 1, its spades 4, and the last rank's hearts 33. The empty card has slot 0.
    EXPECT_EQ(cardSlot(engine::CardCode{engine::rank::Six, engine::suit::Hearts}), 1);
    EXPECT_EQ(cardSlot(engine::CardCode{engine::rank::Six, engine::suit::Spades}), 4);
    EXPECT_EQ(cardSlot(engine::CardCode{engine::rank::Ace, engine::suit::Hearts}), 33);
    EXPECT_EQ(cardSlot(engine::EmptyCard), 0);
    EXPECT_EQ(cardStem(1), "Ch06");
    EXPECT_EQ(cardStem(23), "Kr2J");
    EXPECT_EQ(cardStem(36), "Pi5A");
}

}  // namespace
}  // namespace torlin::presentation
