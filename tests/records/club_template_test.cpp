/*
 * Tests the club template table. readTemplateTable turns a tab-separated table, with a header row
 * first, into top-ten entries keyed by club file name, and clubFileBytes builds the bytes of a
 * club file from one entry. The delivered table is checked by parsing both built files with
 * ClubFile. Hand-made tables check the top-ten lines, and faulty tables must throw
 * std::runtime_error.
 */
#include "club_template.h"
#include "records/club_file.h"
#include "records/club_validation.h"
#include "records/player_record.h"
#include "storage/atomic_file.h"

#include <gtest/gtest.h>
#include <stdexcept>

#ifndef TORLIN_CLUB_TEMPLATE_TABLE
#error "the test needs the path of the installation's club template table"
#endif

namespace torlin::clubtemplate {
namespace {

TEST(ClubTemplate, DeliveredTableMakesTwoIntactEmptyClubs) {
    const auto table = storage::readWholeFile(TORLIN_CLUB_TEMPLATE_TABLE);
    ASSERT_TRUE(table);
    const auto topTens = readTemplateTable(*table);
    // The delivered table must name exactly two club files, and at() below throws if either of
    // these names is missing.
    ASSERT_EQ(topTens.size(), 2u);
    for (const char* name : {"Torlin.clb", "Torlin.net"}) {
        const auto club = records::ClubFile::parse(clubFileBytes(topTens.at(name)));
        ASSERT_TRUE(club) << name;
        EXPECT_TRUE(club->isIntact()) << name;
        EXPECT_FALSE(club->selectsRussian());
        EXPECT_EQ(club->reportMarker(), records::NoReportMarker);
        for (int slot = 1; slot <= records::PlayerSlots; ++slot) {
            EXPECT_EQ(club->playerLine(slot), records::EmptySlotLine);
        }
    }
}

TEST(ClubTemplate, TopTenLinesComeFromTheTable) {
    std::string table = "file\tname\tscore\r\n";
    for (int place = 1; place <= 10; ++place) {
        // Scores fall by ten, from 100 at place 1 to 10 at place 10.
        table += "Torlin.clb\tName" + std::to_string(place) + "\t" + std::to_string(110 - place * 10) + "\r\n";
    }
    const auto club = records::ClubFile::parse(clubFileBytes(readTemplateTable(table).at("Torlin.clb")));
    // The score ends in the same column whether the name has five or six letters.
    EXPECT_EQ(club->topTenLine(1), "Name1                  100");
    EXPECT_EQ(club->topTenLine(10), "Name10                  10");
}

TEST(ClubTemplate, FaultyTablesAreRefused) {
    const auto tenRows = [](const std::string& tenth) {
        std::string table = "file\tname\tscore\n";
        // Nine valid rows score 199 down to 191, so each faulty table differs from a good one only
        // in its tenth row.
        for (int place = 1; place <= 9; ++place) table += "Torlin.clb\tN\t" + std::to_string(200 - place) + "\n";
        return table + tenth;
    };
    const std::string faulty[] = {
        tenRows(""),                                      // nine entries
        tenRows("Torlin.clb\tN\t500\n"),                  // score rises
        tenRows("Torlin.clb\tN\tmany\n"),                 // not a number
        tenRows("Torlin.clb\tN\t1234567\n"),              // does not fit six characters
        tenRows("Torlin.clb\tA name of twenty-one c\t1\n"),
        tenRows("Torlin.clb\t\t1\n"),
        tenRows("Torlin.clb\tN\n"),
    };
    for (const auto& table : faulty) EXPECT_THROW(readTemplateTable(table), std::runtime_error) << table;
}

}  // namespace
}  // namespace torlin::clubtemplate
