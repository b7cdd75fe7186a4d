/*
 * Tests the resource writer: that its bytes depend only on the set of resources added, which
 * entries it refuses, and that the MinGW binutils accept its output. treeListing reduces objdump's
 * listing of the resource tree to name, id and leaf lines, which are compared with the order a
 * sorted tree must have. windres and ld must copy every sample resource into a new library that
 * ResourceLibrary reads back. The tool tests skip when the tools are absent.
 */
#include "respack/pe_resource_writer.h"

#include "library_fixture.h"

#include <algorithm>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <regex>
#include <sstream>

namespace torlin::respack {
namespace {

using presentation::ResourceType;
using namespace presentation::fixture;

TEST(PeResourceWriterTest, OutputDependsOnlyOnTheResourcesNotOnTheOrderOfAdding) {
    auto resources = sampleResources();
    PeResourceWriter forward;
    PeResourceWriter backward;
    for (const auto& r : resources) {
        ASSERT_TRUE(forward.add(r.type, r.name, r.bytes));
    }
    std::reverse(resources.begin(), resources.end());
    for (const auto& r : resources) {
        ASSERT_TRUE(backward.add(r.type, r.name, r.bytes));
    }
    // build is called again on forward, so the test also expects repeated builds to give the same
    // bytes.
    EXPECT_EQ(forward.build(), backward.build());
    EXPECT_EQ(forward.build(), sampleLibrary());
}

TEST(PeResourceWriterTest, RejectsWhatALibraryCannotHold) {
    PeResourceWriter writer;
    ASSERT_TRUE(writer.add(ResourceType::rcData(), "Ch06Med", "x"));
    struct Case {
        ResourceType type;
        std::string name;
        std::string bytes;
    };
    // Each case must be refused: a name equal to Ch06Med apart from case, an empty or non-ASCII
    // name, a type name with a control character, type number 0 with no name, and bitmap bytes
    // that do not parse as a .bmp file.
    const Case rejected[] = {
        {ResourceType::rcData(), "CH06med", "same name in other case"},
        {ResourceType::rcData(), "", "empty name"},
        {ResourceType::rcData(), "\xD0\xE8", "name not ASCII"},
        {ResourceType{0, "JP\tEG"}, "Fon", "type name with a control character"},
        {ResourceType{0, {}}, "Fon", "type number 0"},
        {ResourceType::bitmap(), "Ob01Mo", "not a .bmp file"},
    };
    for (const Case& c : rejected) {
        EXPECT_FALSE(writer.add(c.type, c.name, c.bytes)) << c.bytes;
    }
    // The same name under another type is a different resource.
    EXPECT_TRUE(writer.add(ResourceType::jpeg(), "ch06med", "y"));
}

// One line per entry of the resource tree as objdump lists it: "name:<text>", "id:<hex>" or
// "leaf:<size>", in the order of the file.
std::vector<std::string> treeListing(const std::string& objdumpOutput) {
    // Each pattern captures the value from one kind of objdump line; lines that match none of them
    // are dropped.
    static const std::regex named(R"(Entry: name: \[val: [0-9a-f]+ len \d+\]: (\S+), Value)");
    static const std::regex numbered(R"(Entry: ID: (?:0x)?([0-9a-f]+), Value)");
    static const std::regex leaf(R"(Leaf: Addr: 0x[0-9a-f]+, Size: (?:0x)?([0-9a-f]+), Codepage)");
    std::vector<std::string> listing;
    std::istringstream lines(objdumpOutput);
    std::string line;
    std::smatch match;
    while (std::getline(lines, line)) {
        if (std::regex_search(line, match, named)) {
            listing.push_back("name:" + match[1].str());
        } else if (std::regex_search(line, match, numbered)) {
            // IDs and sizes appear in hex, with or without 0x, and are written out in decimal, so
            // an ID of 0x000a becomes id:10.
            listing.push_back("id:" + std::to_string(std::stoul(match[1].str(), nullptr, 16)));
        } else if (std::regex_search(line, match, leaf)) {
            listing.push_back("leaf:" + std::to_string(std::stoul(match[1].str(), nullptr, 16)));
        }
    }
    return listing;
}

TEST(PeResourceWriterTest, ObjdumpReadsTheTreeInTheOrderWindowsSearchesIt) {
    const std::string objdump = toolPath(MINGW_OBJDUMP);
    if (objdump.empty()) {
        GTEST_SKIP() << "x86_64-w64-mingw32-objdump is not installed";
    }
    PeResourceWriter writer;
    // "A_B" sorts after "AB" by upper case, before it by lower case; the named type
    // "JPEG" comes before the numbered ones, which sort by number.
    ASSERT_TRUE(writer.add(ResourceType::rcData(), "a_b", "12345"));
    ASSERT_TRUE(writer.add(ResourceType::rcData(), "aB", "123"));
    // The bitmap's leaf is 70 - 14 = 56 bytes, because the writer stores it without the file
    // header. The 70000-byte JPEG needs a size above 65535, and the empty GIF checks a leaf of
    // size 0.
    ASSERT_TRUE(writer.add(ResourceType::bitmap(), "Ob01Mo", sampleBitmapFile()));
    ASSERT_TRUE(writer.add(ResourceType::jpeg(), "Fon07Ye", std::string(70000, 'j')));
    ASSERT_TRUE(writer.add(ResourceType::gif(), "Logo", ""));
    TemporaryFolder folder;
    writeFile(folder.path() / "QimTest.dll", writer.build().value());

    const CommandResult result = runCommand(objdump + " -p " + (folder.path() / "QimTest.dll").string());
    ASSERT_EQ(result.status, 0) << result.output;
    EXPECT_THAT(result.output, ::testing::HasSubstr("file format pei-x86-64"));
    // An optional-header magic of 020b marks a PE32+ image.
    EXPECT_THAT(result.output, ::testing::HasSubstr("Magic\t\t\t020b\t(PE32+)"));
    EXPECT_THAT(result.output, ::testing::Not(::testing::HasSubstr("corrupt")));
    EXPECT_THAT(result.output, ::testing::Not(::testing::HasSubstr("warning")));
    // Named types come first in name order, then numbered types by increasing number. Under each
    // name, the id:0 entry is the language level that holds the leaf. In upper case '_' (0x5F)
    // follows 'B' (0x42), so AB precedes A_B.
    const std::vector<std::string> expected = {
        "name:GIF",    "name:LOGO",    "id:0", "leaf:0",                         //
        "name:JPEG",   "name:FON07YE", "id:0", "leaf:70000",                     //
        "id:2",        "name:OB01MO",  "id:0", "leaf:" + std::to_string(70 - 14), //
        "id:10",       "name:AB",      "id:0", "leaf:3",     "name:A_B", "id:0", "leaf:5"};
    EXPECT_EQ(treeListing(result.output), expected);
}

TEST(PeResourceWriterTest, WindresCopiesEveryResourceOutOfOurLibrary) {
    const std::string windres = toolPath(MINGW_WINDRES);
    const std::string ld = toolPath(MINGW_LD);
    if (windres.empty() || ld.empty()) {
        GTEST_SKIP() << "the x86_64-w64-mingw32 binutils are not installed";
    }
    // windres turns our library into an object of its own, which ld links into a new one.
    TemporaryFolder folder;
    writeFile(folder.path() / "ours.dll", sampleLibrary());
    // windres reads the resources straight out of ours.dll, and ld links its object into a DLL
    // with entry 0 and symbols stripped. Because the steps are joined with &&, any failing step
    // makes the status non-zero.
    const CommandResult result = runCommand("cd " + folder.path().string() + " && " + windres +
                                            " -i ours.dll -o copy.o && " + ld + " --dll -e 0 -s -o copy.dll copy.o");
    ASSERT_EQ(result.status, 0) << result.output;
    // The copy must hold every sample resource, with the bitmap's file header stripped just as in
    // our own library.
    expectSampleResources(presentation::ResourceLibrary::openFile(folder.path() / "copy.dll"));
}

}  // namespace
}  // namespace torlin::respack
