/*
 * Tests how ResourceLibrary reads: the writer's library from memory and from a file,
 * case-insensitive lookup of types and names, exact matching, rejection of bytes that are not a
 * library, MinGW-linked libraries as 64-bit and 32-bit images, and the search order of openByName.
 * LibraryLookupTest moves the process into a temporary work folder for each test and back again.
 * It tells which copy of a library was found by the text stored inside it.
 */
#include "presentation/resources/resource_library.h"

#include "library_fixture.h"
#include "presentation/resources/little_endian.h"
#include "respack/pe_resource_writer.h"
#include "storage/atomic_file.h"

#include <gtest/gtest.h>

namespace torlin::presentation {
namespace {

namespace fs = std::filesystem;
using namespace fixture;

TEST(ResourceLibraryTest, WrittenLibraryReadsBackFromMemoryAndFromAFile) {
    const std::string bytes = sampleLibrary();
    expectSampleResources(ResourceLibrary::fromMemory(bytes));

    TemporaryFolder folder;
    writeFile(folder.path() / "QimCards06A.dll", bytes);
    ResourceLibrary opened = ResourceLibrary::openFile(folder.path() / "QimCards06A.dll");
    // Reading through the moved-to object checks that moving keeps the opened data usable.
    const ResourceLibrary moved = std::move(opened);
    expectSampleResources(moved);
}

TEST(ResourceLibraryTest, NamedTypesMatchWithoutRegardToCase) {
    const std::string bytes = sampleLibrary();
    const auto library = ResourceLibrary::fromMemory(bytes);
    // Type names compare the way resource names do, so jpeg matches the JPEG type.
    EXPECT_EQ(library.read(ResourceType{0, "jpeg"}, "fon07ye"), library.read(ResourceType::jpeg(), "Fon07Ye"));
    EXPECT_TRUE(library.read(ResourceType{0, "AniCursor"}, "CURHAND").has_value());
}

TEST(ResourceLibraryTest, OnlyTheExactNameUnderTheExactTypeIsFound) {
    const std::string bytes = sampleLibrary();
    const auto library = ResourceLibrary::fromMemory(bytes);
    // Each pair must miss: a name one character short or long, an empty name, the right name under
    // the wrong type, a named type spelled RCDATA that is not the numbered RC data type, a prefix
    // of a type name, an unused number, and the bitmap's name under RC data.
    const std::pair<ResourceType, std::string> absent[] = {
        {ResourceType::rcData(), "Ch07Med"},      {ResourceType::rcData(), "Ch06Me"},
        {ResourceType::rcData(), "Ch06MedB"},     {ResourceType::rcData(), ""},
        {ResourceType::jpeg(), "Ch06Med"},        {ResourceType{0, "RCDATA"}, "Ch06Med"},
        {ResourceType{0, "JPE"}, "Fon07Ye"},      {ResourceType{5, {}}, "Ch06Med"},
        {ResourceType::rcData(), "Ob01Mo"},
    };
    for (const auto& [type, name] : absent) {
        EXPECT_EQ(library.read(type, name), std::nullopt) << type.number << type.name << "/" << name;
    }
    // readBitmapFile finds only bitmap resources, not RC data with the same name.
    EXPECT_EQ(library.readBitmapFile("Ch06Med"), std::nullopt);
}

TEST(ResourceLibraryTest, WhatIsNotALibraryDoesNotOpen) {
    TemporaryFolder folder;
    // A file that does not exist is Missing rather than Malformed.
    EXPECT_EQ(ResourceLibrary::openFile(folder.path() / "absent.dll").status(), ResourceLibrary::Status::Missing);
    const std::string notALibrary = "MZ this is only text, long enough to hold a header pointer........";
    // Empty bytes, text that starts with MZ, and a real library cut to 0x180 bytes must all be
    // Malformed and answer every read with nothing.
    for (const std::string& bytes : {std::string(), notALibrary, sampleLibrary().substr(0, 0x180)}) {
        const auto library = ResourceLibrary::fromMemory(bytes);
        EXPECT_EQ(library.status(), ResourceLibrary::Status::Malformed);
        EXPECT_EQ(library.read(ResourceType::rcData(), "Ch06Med"), std::nullopt);
    }
}

// The sample resources as a resource script for windres, one data file per resource.
std::string resourceScript(const fs::path& folder) {
    std::string script;
    int index = 0;
    for (const SampleResource& resource : sampleResources()) {
        // Data files are named r0.bin, r1.bin and so on, so the script needs no quoting for them.
        const std::string file = "r" + std::to_string(index++) + ".bin";
        writeFile(folder / file, resource.bytes);
        // Named types are written in quotes and numbered ones as RCDATA. Bitmaps are written as
        // BITMAP, so windres takes the whole .bmp file and expectSampleResources then expects its
        // file header to be gone.
        std::string type = resource.type.isNamed() ? "\"" + resource.type.name + "\"" : "RCDATA";
        if (resource.type.isBitmap()) {
            type = "BITMAP";
        }
        script += resource.name + " " + type + " " + file + "\n";
    }
    return script;
}

// Libraries linked by the MinGW tools, as 64-bit and, converted by objcopy, as 32-bit images.
class ForeignLibraryTest : public ::testing::TestWithParam<bool> {};

TEST_P(ForeignLibraryTest, LibraryLinkedByMingwReadsBack) {
    const bool as32Bit = GetParam();
    const std::string windres = toolPath(MINGW_WINDRES);
    const std::string ld = toolPath(MINGW_LD);
    const std::string objcopy = toolPath(MINGW_OBJCOPY);
    if (windres.empty() || ld.empty() || objcopy.empty()) {
        GTEST_SKIP() << "the x86_64-w64-mingw32 binutils are not installed";
    }
    TemporaryFolder folder;
    writeFile(folder.path() / "library.rc", resourceScript(folder.path()));
    // The preprocessor is cpp with RC_INVOKED defined, and ld links the object into a DLL with
    // entry 0 and symbols stripped.
    std::string command = "cd " + folder.path().string() + " && " + windres +
                          " --preprocessor=cpp --preprocessor-arg=-DRC_INVOKED -i library.rc -o library.o && " + ld +
                          " --dll -e 0 -s -o library.dll library.o";
    if (as32Bit) {
        // objcopy rewrites the DLL in place as a 32-bit PE image.
        command += " && " + objcopy + " -O pei-i386 library.dll library.dll";
    }
    const CommandResult result = runCommand(command);
    ASSERT_EQ(result.status, 0) << result.output;

    const auto bytes = storage::readWholeFile(folder.path() / "library.dll");
    ASSERT_TRUE(bytes.has_value());
    // The offset of the PE header is stored at 0x3C. Twenty-four bytes past it (4 of signature, 20
    // of file header) lies the optional header's magic: 0x10B for PE32 and 0x20B for PE32+.
    const auto peHeader = readU32(*bytes, 0x3C).value_or(0);
    ASSERT_EQ(readU16(*bytes, peHeader + 24), as32Bit ? 0x10B : 0x20B);
    expectSampleResources(ResourceLibrary::fromMemory(*bytes));
}

INSTANTIATE_TEST_SUITE_P(Images, ForeignLibraryTest, ::testing::Values(false, true),
                         [](const auto& test) { return test.param ? "Pe32" : "Pe32Plus"; });

// root/install/program holds the program, root/work is the current directory.
class LibraryLookupTest : public ::testing::Test {
protected:
    void SetUp() override {
        fs::create_directories(program());
        fs::create_directories(work());
        // Relative lookups now start in work. TearDown restores the start folder before the folder
        // member's destructor deletes this tree.
        fs::current_path(work());
    }
    void TearDown() override { fs::current_path(startFolder); }

    fs::path program() const { return folder.path() / "install" / "program"; }
    fs::path work() const { return folder.path() / "work"; }

    // A library whose one resource says where it was put.
    static void place(const fs::path& dir, const std::string& where) {
        respack::PeResourceWriter writer;
        ASSERT_TRUE(writer.add(ResourceType::rcData(), "Where", where));
        writeFile(dir / fileName, writer.build().value());
    }

    std::string found() const {
        const auto library = ResourceLibrary::openByName(fileName, program());
        switch (library.status()) {
        case ResourceLibrary::Status::Open:
            // The lower-case "where" relies on name lookup ignoring case; a library that opens but
            // lacks the resource gives "unreadable".
            return library.read(ResourceType::rcData(), "where").value_or("unreadable");
        case ResourceLibrary::Status::Missing:
            return "missing";
        case ResourceLibrary::Status::Malformed:
            return "malformed";
        }
        // Reached only for a status outside the three cases above.
        return {};
    }

    static constexpr const char* fileName = "QimBackG03.dll";
    // Initialised when the fixture is constructed, before SetUp changes directory.
    fs::path startFolder = fs::current_path();
    TemporaryFolder folder;
};

TEST_F(LibraryLookupTest, ProgramDirectoryThenCurrentDirectoryThenEachParent) {
    // work()/.. is the root folder and program()/.. is install, so the four copies sit in four
    // different folders.
    const std::pair<fs::path, std::string> places[] = {{program(), "program"},
                                                       {work(), "current"},
                                                       {work() / "..", "current's parent"},
                                                       {program() / "..", "program's parent"}};
    for (const auto& [dir, where] : places) {
        place(dir, where);
    }
    for (const auto& [dir, where] : places) {
        // Removing the copy just found must expose the next place in the list.
        EXPECT_EQ(found(), where);
        fs::remove(dir / fileName);
    }
    // The test expects no other folder on the search path to hold this file name.
    EXPECT_EQ(found(), "missing");
}

TEST_F(LibraryLookupTest, DamagedCandidateIsPassedOver) {
    writeFile(program() / fileName, "MZ damaged");
    // With only a damaged copy present, its Malformed status is what comes back.
    EXPECT_EQ(found(), "malformed");
    place(work(), "current");
    // A later valid copy is still found, so a malformed candidate does not end the search.
    EXPECT_EQ(found(), "current");
}

}  // namespace
}  // namespace torlin::presentation
