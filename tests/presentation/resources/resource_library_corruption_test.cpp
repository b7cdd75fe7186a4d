/*
 * Damages the writer's sample library in 8000 seeded ways and reads every sample resource back
 * from each copy. Whatever a read returns must be bytes present in the damaged copy. Truncation
 * may lose resources but must not alter them, and appended bytes must change no result at all.
 * readAll gives readings in sampleResources order, so index i always lines up with expected[i].
 */
#include "presentation/resources/resource_library.h"

#include "library_fixture.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <random>

namespace torlin::presentation {
namespace {

using namespace fixture;

// Count ends the list and serves only to cycle through the four kinds of damage.
enum class Damage { FlipBytes, Truncate, Grow, PlantWord, Count };

// Words that make offsets and counts absurd, or point back into the tree to make cycles.
std::uint32_t plantedWord(std::mt19937& random) {
    const auto low = static_cast<std::uint32_t>(random() % 0x100);
    // The choices are the two extremes, the top bit alone or over a small value, a small value
    // alone, and a fully random word.
    const std::uint32_t choices[] = {0, 0xFFFFFFFF, 0x80000000, 0x7FFFFFFF, 0x80000000 | low, low,
                                     static_cast<std::uint32_t>(random())};
    return choices[random() % std::size(choices)];
}

std::string damaged(const std::string& original, Damage damage, std::mt19937& random) {
    std::string bytes = original;
    switch (damage) {
    case Damage::FlipBytes:
        for (int flips = 1 + random() % 8; flips > 0; --flips) {
            // XOR with 1 to 255 always changes the chosen byte, though a byte that is hit twice
            // can change back.
            bytes[random() % bytes.size()] ^= static_cast<char>(1 + random() % 255);
        }
        break;
    case Damage::Truncate:
        // The new length is always shorter, anywhere from 0 to size - 1.
        bytes.resize(random() % bytes.size());
        break;
    case Damage::Grow:
        for (int extra = 1 + random() % 2000; extra > 0; --extra) {
            bytes.push_back(static_cast<char>(random()));
        }
        break;
    case Damage::PlantWord: {
        // Headers and the tree fill the first 0x400 bytes of the sample.
        const std::size_t at = (random() % std::min<std::size_t>(0x400, bytes.size())) & ~std::size_t{3};
        const std::uint32_t word = plantedWord(random);
        for (std::size_t i = 0; i < 4 && at + i < bytes.size(); ++i) {
            // The word is written little-endian, low byte first; the bound cuts it off at the end
            // of a short copy.
            bytes[at + i] = static_cast<char>(word >> (8 * i));
        }
        break;
    }
    case Damage::Count:
        break;
    }
    return bytes;
}

struct Reading {
    std::optional<std::string> bytes;
    std::optional<std::string> bitmapFile;
};

std::vector<Reading> readAll(const ResourceLibrary& library) {
    std::vector<Reading> readings;
    for (const SampleResource& resource : sampleResources()) {
        readings.push_back({library.read(resource.type, resource.name), library.readBitmapFile(resource.name)});
    }
    return readings;
}

TEST(ResourceLibraryCorruptionTest, DamagedCopiesNeverReadOutsideTheirBytes) {
    const std::string original = sampleLibrary();
    const std::vector<Reading> expected = readAll(ResourceLibrary::fromMemory(original));
    // A fixed seed makes any failing variant number reproducible.
    std::mt19937 random(20261212);
    for (int variant = 0; variant < 8000; ++variant) {
        // variant % 4 gives 2000 copies of each kind of damage.
        const auto damage = static_cast<Damage>(variant % static_cast<int>(Damage::Count));
        const std::string copy = damaged(original, damage, random);
        // A heap block of exactly the file's size, so that a sanitizer sees any read past its end.
        const auto block = std::make_unique<char[]>(copy.size());
        std::copy(copy.begin(), copy.end(), block.get());
        const std::string_view bytes(block.get(), copy.size());

        const std::vector<Reading> readings = readAll(ResourceLibrary::fromMemory(bytes));
        for (std::size_t i = 0; i < readings.size(); ++i) {
            const Reading& reading = readings[i];
            if (reading.bytes) {
                // find succeeds only if the returned bytes occur somewhere in the damaged buffer,
                // so invented bytes fail; an empty reading always passes.
                EXPECT_NE(bytes.find(*reading.bytes), std::string_view::npos) << "variant " << variant;
            }
            // Cutting the file can lose resources but never change one; bytes after the
            // end of the image change nothing at all.
            if (damage == Damage::Truncate && reading.bytes) {
                EXPECT_EQ(reading.bytes, expected[i].bytes) << "variant " << variant;
                EXPECT_EQ(reading.bitmapFile, expected[i].bitmapFile) << "variant " << variant;
            }
            // The comparison runs whether or not the read succeeded, so a missing result must also
            // stay missing.
            if (damage == Damage::Grow) {
                EXPECT_EQ(reading.bytes, expected[i].bytes) << "variant " << variant;
                EXPECT_EQ(reading.bitmapFile, expected[i].bitmapFile) << "variant " << variant;
            }
        }
    }
}

}  // namespace
}  // namespace torlin::presentation
