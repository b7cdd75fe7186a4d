#include "presentation/resources/resource_library.h"

#include "presentation/resources/bitmap_file.h"
#include "presentation/resources/little_endian.h"
#include "presentation/resources/pe_format.h"
#include "storage/atomic_file.h"
#include "storage/data_folders.h"

namespace torlin::presentation {

namespace fs = std::filesystem;

ResourceLibrary ResourceLibrary::openFile(const fs::path& file) {
    auto bytes = storage::readWholeFile(file);
    if (!bytes) {
        return ResourceLibrary(Status::Missing);
    }
    auto owned = std::make_unique<const std::string>(std::move(*bytes));
    const std::string_view view = *owned;
    return parse(std::move(owned), view);
}

ResourceLibrary ResourceLibrary::openByName(std::string_view fileName, const fs::path& programDir) {
    const fs::path name(fileName);
    Status failure = Status::Missing;
    // Downloaded libraries are stored beside the program's folder, which is the current
    // folder's parent only when the program was started from its own folder.
    std::vector<fs::path> candidates{programDir / name, name, ".." / name, programDir / ".." / name};
    // An installed game keeps its libraries in the shared data folders.
    for (const fs::path& folder : storage::installedDataFolders()) candidates.push_back(folder / name);
    for (const fs::path& candidate : candidates) {
        ResourceLibrary library = openFile(candidate);
        if (library.isOpen()) {
            return library;
        }
        if (library.status() == Status::Malformed) {
            failure = Status::Malformed;
        }
    }
    return ResourceLibrary(failure);
}

ResourceLibrary ResourceLibrary::fromMemory(std::string_view bytes) { return parse(nullptr, bytes); }

ResourceLibrary ResourceLibrary::parse(std::unique_ptr<const std::string> owned, std::string_view bytes) {
    ResourceLibrary library(Status::Open);
    library.owned_ = std::move(owned);
    library.bytes_ = bytes;
    if (!library.readHeaders()) {
        return ResourceLibrary(Status::Malformed);
    }
    return library;
}

// Finds the section table and the resource tree. Every offset is checked against the
// file, so a damaged header is rejected here rather than followed.
bool ResourceLibrary::readHeaders() {
    const auto coff = coffHeader();
    if (!coff) {
        return false;
    }
    const auto sectionCount = readU16(bytes_, *coff + pe::coffSectionCountOffset);
    const auto optionalSize = readU16(bytes_, *coff + pe::coffOptionalHeaderSizeOffset);
    if (!sectionCount || !optionalSize) {
        return false;
    }
    const std::uint64_t optional = *coff + pe::coffHeaderSize;
    const auto treeRva = resourceTreeRva(optional, *optionalSize);
    return treeRva && readSections(optional + *optionalSize, *sectionCount) && locateTree(*treeRva);
}

std::optional<std::uint64_t> ResourceLibrary::coffHeader() const {
    if (readU16(bytes_, 0) != pe::dosMagic) {
        return std::nullopt;
    }
    const auto peHeader = readU32(bytes_, pe::newHeaderPointerOffset);
    if (!peHeader || readU32(bytes_, *peHeader) != pe::signature) {
        return std::nullopt;
    }
    return std::uint64_t{*peHeader} + pe::signatureSize;
}

// The resource entry of the data directories, whose place depends on the header's format.
std::optional<std::uint32_t> ResourceLibrary::resourceTreeRva(std::uint64_t optional, std::uint16_t optionalSize) const {
    const auto magic = readU16(bytes_, optional);
    if (magic != pe::pe32Magic && magic != pe::pe32PlusMagic) {
        return std::nullopt;
    }
    const std::uint32_t countOffset =
        magic == pe::pe32Magic ? pe::pe32DirectoryCountOffset : pe::pe32PlusDirectoryCountOffset;
    const auto directoryCount = readU32(bytes_, optional + countOffset);
    const std::uint64_t entry = countOffset + 4 + std::uint64_t{pe::resourceDirectoryIndex} * pe::dataDirectorySize;
    if (!directoryCount || *directoryCount <= pe::resourceDirectoryIndex ||
        entry + pe::dataDirectorySize > optionalSize) {
        return std::nullopt;
    }
    return readU32(bytes_, optional + entry);
}

bool ResourceLibrary::readSections(std::uint64_t table, std::uint16_t count) {
    for (std::uint64_t i = 0; i < count; ++i) {
        const std::uint64_t header = table + i * pe::sectionHeaderSize;
        const auto address = readU32(bytes_, header + pe::sectionVirtualAddressOffset);
        const auto rawSize = readU32(bytes_, header + pe::sectionRawSizeOffset);
        const auto rawPointer = readU32(bytes_, header + pe::sectionRawPointerOffset);
        if (!address || !rawSize || !rawPointer) {
            return false;
        }
        sections_.push_back({*address, *rawSize, *rawPointer});
    }
    return true;
}

// The tree runs from its root table to the end of its section's data.
bool ResourceLibrary::locateTree(std::uint32_t rva) {
    if (rva == 0) {
        return true;  // a library without resources
    }
    const auto start = fileOffsetOf(rva, pe::resourceTableSize);
    if (!start) {
        return false;
    }
    const Section& section = *sectionOf(rva);
    tree_ = bytes_.substr(*start, section.rawSize - (rva - section.virtualAddress));
    return true;
}

const ResourceLibrary::Section* ResourceLibrary::sectionOf(std::uint64_t rva) const {
    for (const Section& section : sections_) {
        if (rva >= section.virtualAddress && rva - section.virtualAddress < section.rawSize) {
            return &section;
        }
    }
    return nullptr;
}

// Where `size` bytes at a virtual address lie in the file, if they lie wholly in one
// section's data and inside the file.
std::optional<std::uint64_t> ResourceLibrary::fileOffsetOf(std::uint64_t rva, std::uint64_t size) const {
    const Section* section = sectionOf(rva);
    if (section == nullptr) {
        return std::nullopt;
    }
    const std::uint64_t within = rva - section->virtualAddress;
    const std::uint64_t offset = std::uint64_t{section->rawPointer} + within;
    if (size > section->rawSize - within || offset > bytes_.size() || size > bytes_.size() - offset) {
        return std::nullopt;
    }
    return offset;
}

std::optional<std::string> ResourceLibrary::read(const ResourceType& type, std::string_view name) const {
    if (!isOpen() || name.empty()) {
        return std::nullopt;
    }
    // The tree has exactly three levels, so a damaged entry that points back up the tree
    // is met where a data entry or a table of the wrong level is expected, never looped on.
    const auto names = subtable(0, type.number, type.name);
    const auto languages = names ? subtable(*names, 0, name) : std::nullopt;
    const auto data = languages ? firstDataEntry(*languages) : std::nullopt;
    return data ? dataOf(*data) : std::nullopt;
}

std::optional<std::string> ResourceLibrary::readBitmapFile(std::string_view name) const {
    const auto resource = read(ResourceType::bitmap(), name);
    return resource ? bitmapFileFromResource(*resource) : std::nullopt;
}

namespace {

// The number of entries of a table, if the whole table lies inside the tree.
std::optional<std::uint32_t> entryCount(std::string_view tree, std::uint32_t table) {
    const auto named = readU16(tree, std::uint64_t{table} + pe::resourceTableNamedCountOffset);
    const auto numbered = readU16(tree, std::uint64_t{table} + pe::resourceTableIdCountOffset);
    if (!named || !numbered) {
        return std::nullopt;
    }
    const std::uint32_t count = std::uint32_t{*named} + *numbered;
    const std::uint64_t end = std::uint64_t{table} + pe::resourceTableSize + std::uint64_t{count} * pe::resourceEntrySize;
    if (end > tree.size()) {
        return std::nullopt;
    }
    return count;
}

std::uint64_t entryAt(std::uint32_t table, std::uint32_t index) {
    return std::uint64_t{table} + pe::resourceTableSize + std::uint64_t{index} * pe::resourceEntrySize;
}

}  // namespace

std::optional<std::uint32_t> ResourceLibrary::subtable(std::uint32_t table, std::uint16_t number,
                                                       std::string_view name) const {
    const auto count = entryCount(tree_, table);
    for (std::uint32_t i = 0; count && i < *count; ++i) {
        const std::uint64_t entry = entryAt(table, i);
        const auto nameField = readU32(tree_, entry);
        const auto target = readU32(tree_, entry + 4);
        if (nameField && target && entryMatches(*nameField, number, name)) {
            if ((*target & pe::resourceHighBit) == 0) {
                return std::nullopt;
            }
            return *target & ~pe::resourceHighBit;
        }
    }
    return std::nullopt;
}

std::optional<std::uint32_t> ResourceLibrary::firstDataEntry(std::uint32_t table) const {
    const auto count = entryCount(tree_, table);
    if (!count || *count == 0) {
        return std::nullopt;
    }
    const auto target = readU32(tree_, entryAt(table, 0) + 4);
    if (!target || (*target & pe::resourceHighBit) != 0) {
        return std::nullopt;
    }
    return *target;
}

bool ResourceLibrary::entryMatches(std::uint32_t nameField, std::uint16_t number, std::string_view name) const {
    const bool isName = (nameField & pe::resourceHighBit) != 0;
    if (name.empty()) {
        return !isName && nameField == number;
    }
    if (!isName) {
        return false;
    }
    // A counted UTF-16 string; only its ASCII characters can match the ASCII query.
    const std::uint64_t text = nameField & ~pe::resourceHighBit;
    const auto length = readU16(tree_, text);
    if (length != name.size()) {
        return false;
    }
    for (std::size_t i = 0; i < name.size(); ++i) {
        const auto unit = readU16(tree_, text + 2 + 2 * i);
        if (!unit || *unit > 0x7F || upperAscii(static_cast<char>(*unit)) != upperAscii(name[i])) {
            return false;
        }
    }
    return true;
}

std::optional<std::string> ResourceLibrary::dataOf(std::uint32_t dataEntry) const {
    const auto rva = readU32(tree_, dataEntry);
    const auto size = readU32(tree_, std::uint64_t{dataEntry} + 4);
    if (!rva || !size) {
        return std::nullopt;
    }
    if (*size == 0) {
        return std::string();  // needs no bytes, so its address does not matter
    }
    const auto offset = fileOffsetOf(*rva, *size);
    if (!offset) {
        return std::nullopt;
    }
    return std::string(bytes_.substr(*offset, *size));
}

}  // namespace torlin::presentation
