#pragma once

#include "presentation/resources/resource_name.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace torlin::presentation {

// A resource-only PE/COFF library (PE32 or PE32+) held in memory while the object lives:
// open it, copy out what is needed, let it go. Damaged files never crash the reader; they
// open as Malformed, or the damaged resource reads as nothing.
class ResourceLibrary {
public:
    enum class Status { Open, Missing, Malformed };

    // The file at exactly this path.
    static ResourceLibrary openFile(const std::filesystem::path& file);
    // A library known by its bare file name: in the program directory, then in the current
    // directory, then in the current directory's parent, then in the program directory's
    // parent. A candidate that exists but is damaged is passed over; Malformed is reported
    // only when no candidate opens.
    static ResourceLibrary openByName(std::string_view fileName, const std::filesystem::path& programDir);
    // Bytes that outlive the object, such as the program's own embedded resources.
    static ResourceLibrary fromMemory(std::string_view bytes);

    Status status() const { return status_; }
    bool isOpen() const { return status_ == Status::Open; }

    // The bytes of the first language of the named resource, or nothing when the library
    // is not open, has no such resource or the resource lies outside the file.
    std::optional<std::string> read(const ResourceType& type, std::string_view name) const;
    // A bitmap resource as a complete .bmp file.
    std::optional<std::string> readBitmapFile(std::string_view name) const;

private:
    struct Section {
        std::uint32_t virtualAddress;
        std::uint32_t rawSize;
        std::uint32_t rawPointer;
    };

    explicit ResourceLibrary(Status status) : status_(status) {}
    static ResourceLibrary parse(std::unique_ptr<const std::string> owned, std::string_view bytes);

    bool readHeaders();
    std::optional<std::uint64_t> coffHeader() const;
    std::optional<std::uint32_t> resourceTreeRva(std::uint64_t optional, std::uint16_t optionalSize) const;
    bool readSections(std::uint64_t table, std::uint16_t count);
    bool locateTree(std::uint32_t rva);
    const Section* sectionOf(std::uint64_t rva) const;
    std::optional<std::uint64_t> fileOffsetOf(std::uint64_t rva, std::uint64_t size) const;
    // A table entry is identified by a number, or by a name when `name` is not empty.
    std::optional<std::uint32_t> subtable(std::uint32_t table, std::uint16_t number, std::string_view name) const;
    std::optional<std::uint32_t> firstDataEntry(std::uint32_t table) const;
    bool entryMatches(std::uint32_t nameField, std::uint16_t number, std::string_view name) const;
    std::optional<std::string> dataOf(std::uint32_t dataEntry) const;

    Status status_;
    std::unique_ptr<const std::string> owned_;  // heap-held so that moving keeps `bytes_` valid
    std::string_view bytes_;
    std::vector<Section> sections_;
    // The resource tree, from its root table to the end of its section's data in the file.
    std::string_view tree_;
};

}  // namespace torlin::presentation
