/*
 * Provides shared test helpers: sample resources and the library the writer builds from them, a
 * check that a library returns each sample, a temporary folder that removes itself, and a way to
 * run a shell command and capture its output and exit code. A helper that fails an ASSERT returns
 * only from itself, so the calling test carries on after the failure is recorded.
 */
#include "library_fixture.h"

#include "respack/pe_resource_writer.h"
#include "storage/atomic_file.h"

#include <array>
#include <cstdio>
#include <gtest/gtest.h>
#include <random>
#include <sys/wait.h>

namespace torlin::presentation::fixture {

namespace fs = std::filesystem;

std::string sampleBitmapFile() {
    // File header, 40-byte info header (2 × 2, 24 bits, uncompressed), two padded rows.
    return std::string("BM\x46\0\0\0\0\0\0\0\x36\0\0\0", 14) +
           std::string("\x28\0\0\0\x02\0\0\0\x02\0\0\0\x01\0\x18\0\0\0\0\0\x10\0\0\0", 24) + std::string(16, '\0') +
           std::string("\0\0\xFF\0\xFF\0\0\0\xFF\0\0\xFF\xFF\xFF\0\0", 16);
}

std::vector<SampleResource> sampleResources() {
    return {
        {ResourceType::rcData(), "Ch06Med", std::string("\x89PNG\r\n\x1A\n face", 13)},
        {ResourceType::rcData(), "Ch06", "own six of hearts"},
        {ResourceType::rcData(), "Pi5A_B", std::string(1000, '\x5A')},
        {ResourceType::bitmap(), "Ob01Mo", sampleBitmapFile()},
        {ResourceType::jpeg(), "Fon07Ye", std::string("\xFF\xD8\xFF\xE0 jpeg\0body", 14)},
        {ResourceType::gif(), "GifMenu1", "GIF89a frames"},
        {ResourceType::aniCursor(), "CurHand", "RIFF....ACON"},
    };
}

std::string sampleLibrary() {
    respack::PeResourceWriter writer;
    for (const SampleResource& resource : sampleResources()) {
        // EXPECT rather than ASSERT, so a rejected resource is reported while the rest are still
        // added.
        EXPECT_TRUE(writer.add(resource.type, resource.name, resource.bytes)) << resource.name;
    }
    const auto library = writer.build();
    EXPECT_TRUE(library.has_value());
    // A failed build yields empty bytes, which the reader reports as malformed.
    return library.value_or(std::string());
}

namespace {

std::string lowerAscii(std::string text) {
    for (char& c : text) {
        // Only A to Z change; bytes outside ASCII pass through untouched.
        c = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    }
    return text;
}

}  // namespace

void expectSampleResources(const ResourceLibrary& library) {
    ASSERT_TRUE(library.isOpen());
    for (const SampleResource& resource : sampleResources()) {
                // Bitmaps read back without their 14-byte file header, and readBitmapFile must put
                // that header back to give the whole sample file.
                const std::string stored = resource.type.isBitmap() ? resource.bytes.substr(14) : resource.bytes;
        // Each name is tried as given, upper-cased and lower-cased, so lookups must ignore ASCII
        // case.
        for (const std::string& name : {resource.name, upperAscii(resource.name), lowerAscii(resource.name)}) {
            EXPECT_EQ(library.read(resource.type, name), stored) << name;
        }
        if (resource.type.isBitmap()) {
            EXPECT_EQ(library.readBitmapFile(resource.name), resource.bytes);
        }
    }
}

TemporaryFolder::TemporaryFolder() {
    std::random_device random;
    // Two random_device draws form the name, so test processes running at the same time are
    // unlikely to share a folder.
    path_ = fs::temp_directory_path() / ("torlin-reslib-" + std::to_string(random()) + std::to_string(random()));
    fs::create_directories(path_);
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    // The error_code overload stops a removal failure from throwing out of the destructor.
    fs::remove_all(path_, ignored);
}

void writeFile(const fs::path& file, const std::string& bytes) {
    ASSERT_TRUE(storage::writeFileAtomically(file, bytes)) << file;
}

CommandResult runCommand(const std::string& command) {
    CommandResult result{-1, {}};
    // Standard error is redirected into the pipe, so output holds both streams.
    FILE* pipe = ::popen((command + " 2>&1").c_str(), "r");
    if (pipe == nullptr) {
        return result;
    }
    std::array<char, 4096> buffer{};
    std::size_t count = 0;
    while ((count = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0) {
        result.output.append(buffer.data(), count);
    }
    const int status = ::pclose(pipe);
    // -1 also marks a child that did not exit normally, such as one killed by a signal.
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

std::string toolPath(const char* configured) {
    const std::string path(configured);
    // A configured value ending in NOTFOUND marks a tool that was not found.
    return path.ends_with("NOTFOUND") ? std::string() : path;
}

}  // namespace torlin::presentation::fixture
