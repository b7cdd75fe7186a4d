#pragma once

#include <array>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>

namespace torlin::records::testing {

// A club file written out by hand: three players (one with a Cyrillic name in
// Windows-1251), two empty slots, a top ten, the marker line and the sums of the
// 583 bytes of lines 1-16 worked out separately.
inline const std::array<std::string, 17> ClubLines = {
    "Ivan                  3,600000      1     36562563497497497",
    "\xCC\xE0\xF0\xE8\xFF                 1,200000      2     24578584566579581",
    "Oleg                 -0,500000      7    -35585497497497497",
    "##################################### #####################",
    "##################################### #####################",
    "Alexander              320",
    "Natalia                285",
    "Dmitry                 250",
    "Elena                  220",
    "Sergei                 190",
    "Olga                   160",
    "Mikhail                130",
    "Irina                  100",
    "Pavel                   70",
    "Tatiana                 40",
    "\x99}##########################",
    "0#####NoR#027108013732008914",
};

inline std::string clubBytes(const std::array<std::string, 17>& lines = ClubLines) {
    std::string bytes;
    for (const auto& line : lines) bytes += line + "\r\n";
    return bytes;
}

// A fresh program directory "<tmp>/<test>/Torlin" for each test; its parent takes the
// player file.
class RecordsFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        root = std::filesystem::temp_directory_path() /
               ("torlin-records-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(root);
        programDir = root / "Torlin";
        std::filesystem::create_directories(programDir);
    }
    void TearDown() override { std::filesystem::remove_all(root); }

    std::filesystem::path root;
    std::filesystem::path programDir;
};

}  // namespace torlin::records::testing
