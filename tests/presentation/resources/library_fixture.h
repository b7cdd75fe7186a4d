#pragma once

#include "presentation/resources/resource_library.h"

#include <filesystem>
#include <string>
#include <vector>

namespace torlin::presentation::fixture {

struct SampleResource {
    ResourceType type;
    std::string name;
    std::string bytes;  // for a bitmap, the whole .bmp file
};

// A 2 × 2 24-bit .bmp file.
std::string sampleBitmapFile();

// One resource of every type the game reads, with names in mixed case.
std::vector<SampleResource> sampleResources();

// The sample resources packed by our writer.
std::string sampleLibrary();

// Checks that every sample resource reads back byte for byte, whatever the case of its name.
void expectSampleResources(const ResourceLibrary& library);

// A fresh folder, removed with everything in it when the object goes.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

// Writes a file, failing the current test when it cannot.
void writeFile(const std::filesystem::path& file, const std::string& bytes);

struct CommandResult {
    int status;
    std::string output;  // standard output and standard error together
};

CommandResult runCommand(const std::string& command);

// A tool path found at configure time, or empty when the tool is missing.
std::string toolPath(const char* configured);

}  // namespace torlin::presentation::fixture
