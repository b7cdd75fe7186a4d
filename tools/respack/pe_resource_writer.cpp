/*
 * Packs added resources into a resource-only PE32+ image. add validates and normalises each
 * resource into `types_`, which keeps types in key order and names upper-cased in sorted order.
 * build asks resourceSection for the section bytes. That method checks the 16-bit count limits,
 * then lets layOut fix every offset in advance, and writes the tree, data entries, names and data
 * in that order. Then imageHeaders prefixes the headers sized to that section, and build pads the
 * result to the file alignment. Because every walk goes over the same sorted maps, the index of a
 * resource in Layout ties its language table, data entry, name and data together.
 */
#include "respack/pe_resource_writer.h"

#include "presentation/resources/bitmap_file.h"
#include "presentation/resources/little_endian.h"
#include "presentation/resources/pe_format.h"

#include <algorithm>
#include <vector>

namespace torlin::respack {

namespace pe = presentation::pe;
using presentation::appendLittleEndian;

namespace {

// The headers occupy exactly one block of this size, so the section's raw bytes start at file
// offset 0x200.
constexpr std::uint32_t fileAlignment = 0x200;
constexpr std::uint32_t sectionAlignment = 0x1000;
// The one section starts on the first page after the headers.
constexpr std::uint32_t sectionRva = sectionAlignment;
// Each resource's bytes start on an 8-byte boundary inside the section.
constexpr std::uint32_t dataAlignment = 8;
// Tree offsets give up their high bit to flags, which bounds the section.
constexpr std::uint64_t maxSectionSize = pe::resourceHighBit - 2 * std::uint64_t{sectionAlignment};
constexpr std::uint16_t neutralLanguage = 0;
// Entry counts and name lengths are 16-bit fields.
constexpr std::uint16_t maxTableEntries = 0xFFFF;
constexpr std::uint16_t maxNameLength = 0xFFFF;

// Accepts only non-empty printable ASCII from 0x20 to 0x7E, at most 65535 characters, so each
// character widens to one UTF-16 unit and the length fits the 16-bit count.
bool isResourceName(std::string_view name) {
    return !name.empty() && name.size() <= maxNameLength &&
           std::all_of(name.begin(), name.end(), [](char c) { return c >= 0x20 && c <= 0x7E; });
}

// Rounds up to a multiple of alignment. For example, alignUp(0x201, 0x200) = 0x400, alignUp(0x200,
// 0x200) = 0x200, and 0 stays 0.
std::uint64_t alignUp(std::uint64_t value, std::uint64_t alignment) {
    return (value + alignment - 1) / alignment * alignment;
}

// Size of a directory table header followed by `entries` eight-byte entries.
std::uint64_t tableSize(std::uint64_t entries) { return pe::resourceTableSize + entries * pe::resourceEntrySize; }

// Writes a table header whose named-entry count comes before the numbered-entry count.
void appendTable(std::string& out, std::uint16_t named, std::uint16_t numbered) {
    appendLittleEndian<std::uint32_t>(out, 0);  // characteristics
    appendLittleEndian<std::uint32_t>(out, 0);  // time stamp, left out for reproducible builds
    appendLittleEndian<std::uint32_t>(out, 0);  // version
    appendLittleEndian<std::uint16_t>(out, named);
    appendLittleEndian<std::uint16_t>(out, numbered);
}

void appendEntry(std::string& out, std::uint64_t nameField, std::uint64_t target) {
    // Both fields are cut to 32 bits; maxSectionSize keeps offsets below the flag bit, so only
    // flag and offset remain.
    appendLittleEndian<std::uint32_t>(out, static_cast<std::uint32_t>(nameField));
    appendLittleEndian<std::uint32_t>(out, static_cast<std::uint32_t>(target));
}

// Writes a 16-bit length and then each character as a 16-bit unit, taking 2 + 2 × length bytes.
// For example, "GFREE" takes 12 bytes.
void appendCountedName(std::string& out, std::string_view name) {
    appendLittleEndian<std::uint16_t>(out, static_cast<std::uint16_t>(name.size()));
    for (char c : name) {
        appendLittleEndian<std::uint16_t>(out, static_cast<std::uint16_t>(c));
    }
}

// Pads with zeros; given a size below the current length, resize would cut the string instead.
void padTo(std::string& out, std::uint64_t size) { out.resize(size, '\0'); }

// DOS header, PE signature, COFF header, PE32+ optional header and the one section header.
std::string imageHeaders(std::uint32_t sectionSize) {
    // The section's size on disk, rounded to the file alignment. For example, 0x1234 becomes
    // 0x1400.
    const std::uint32_t rawSize = static_cast<std::uint32_t>(alignUp(sectionSize, fileAlignment));
    const std::uint32_t headersSize = fileAlignment;
    std::string out;
    appendLittleEndian<std::uint16_t>(out, pe::dosMagic);
    padTo(out, pe::newHeaderPointerOffset);
    // The new-header pointer holds pe::dosHeaderSize, the offset at which the signature written
    // next begins.
    appendLittleEndian<std::uint32_t>(out, pe::dosHeaderSize);

    appendLittleEndian<std::uint32_t>(out, pe::signature);
    appendLittleEndian<std::uint16_t>(out, 0x8664);  // machine: x86-64
    appendLittleEndian<std::uint16_t>(out, 1);       // sections
    appendLittleEndian<std::uint32_t>(out, 0);       // time stamp
    appendLittleEndian<std::uint32_t>(out, 0);       // symbol table
    appendLittleEndian<std::uint32_t>(out, 0);       // symbols
    // The optional header's size runs up to the directory count field, adds its 4 bytes, then adds
    // every data directory.
    appendLittleEndian<std::uint16_t>(out, pe::pe32PlusDirectoryCountOffset + 4 +
                                               pe::standardDirectoryCount * pe::dataDirectorySize);
    appendLittleEndian<std::uint16_t>(out, 0x2022);  // executable image, large addresses, DLL

    appendLittleEndian<std::uint16_t>(out, pe::pe32PlusMagic);
    appendLittleEndian<std::uint16_t>(out, 0);              // linker version
    appendLittleEndian<std::uint32_t>(out, 0);              // code size
    appendLittleEndian<std::uint32_t>(out, rawSize);        // initialised data size
    appendLittleEndian<std::uint32_t>(out, 0);              // uninitialised data size
    appendLittleEndian<std::uint32_t>(out, 0);              // entry point: none
    appendLittleEndian<std::uint32_t>(out, 0);              // base of code
    appendLittleEndian<std::uint64_t>(out, 0x180000000);    // preferred base of a 64-bit DLL
    appendLittleEndian<std::uint32_t>(out, sectionAlignment);
    appendLittleEndian<std::uint32_t>(out, fileAlignment);
    appendLittleEndian<std::uint32_t>(out, 6);              // operating system version 6.0
    appendLittleEndian<std::uint32_t>(out, 0);              // image version
    appendLittleEndian<std::uint32_t>(out, 6);              // subsystem version 6.0
    appendLittleEndian<std::uint32_t>(out, 0);              // reserved
    // Image size is the section's RVA plus its size rounded to whole pages. For example, a
    // 0x1234-byte section gives 0x1000 + 0x2000 = 0x3000.
    appendLittleEndian<std::uint32_t>(out, static_cast<std::uint32_t>(sectionRva + alignUp(sectionSize, sectionAlignment)));
    // The same value is the section's raw data pointer further down, since the section follows the
    // headers directly.
    appendLittleEndian<std::uint32_t>(out, headersSize);
    appendLittleEndian<std::uint32_t>(out, 0);              // check sum, unchecked for DLLs
    appendLittleEndian<std::uint16_t>(out, 2);              // subsystem: Windows GUI
    appendLittleEndian<std::uint16_t>(out, 0x0100);         // compatible with no-execute data
    appendLittleEndian<std::uint64_t>(out, 0x100000);       // stack reserve
    appendLittleEndian<std::uint64_t>(out, 0x1000);         // stack commit
    appendLittleEndian<std::uint64_t>(out, 0x100000);       // heap reserve
    appendLittleEndian<std::uint64_t>(out, 0x1000);         // heap commit
    appendLittleEndian<std::uint32_t>(out, 0);              // loader flags
    appendLittleEndian<std::uint32_t>(out, pe::standardDirectoryCount);
    // Only the resource directory is filled in; every other directory is zero, because the image
    // has no code, imports or relocations.
    for (std::uint32_t directory = 0; directory < pe::standardDirectoryCount; ++directory) {
        const bool isResources = directory == pe::resourceDirectoryIndex;
        appendLittleEndian<std::uint32_t>(out, isResources ? sectionRva : 0);
        appendLittleEndian<std::uint32_t>(out, isResources ? sectionSize : 0);
    }

    // Section names are exactly eight bytes, with the unused ones zero.
    out.append(".rsrc\0\0\0", 8);
    appendLittleEndian<std::uint32_t>(out, sectionSize);
    appendLittleEndian<std::uint32_t>(out, sectionRva);
    appendLittleEndian<std::uint32_t>(out, rawSize);
    appendLittleEndian<std::uint32_t>(out, headersSize);
    appendLittleEndian<std::uint32_t>(out, 0);              // relocations
    appendLittleEndian<std::uint32_t>(out, 0);              // line numbers
    appendLittleEndian<std::uint32_t>(out, 0);              // their counts
    appendLittleEndian<std::uint32_t>(out, 0x40000040);     // initialised data, readable
    padTo(out, headersSize);
    return out;
}

}  // namespace

bool PeResourceWriter::add(const presentation::ResourceType& type, std::string_view name, std::string_view bytes) {
    // A numbered type must not be 0, and a named type's name obeys the same rules as resource
    // names.
    if (!isResourceName(name) || (type.isNamed() ? !isResourceName(type.name) : type.number == 0)) {
        return false;
    }
    std::optional<std::string> stored(bytes);
    // A bitmap arrives as a .bmp file and is converted; when conversion yields nothing, the
    // resource is rejected below.
    if (type.isBitmap()) {
        stored = presentation::bitmapResourceFromFile(bytes);
    }
    if (!stored) {
        return false;
    }
    // The leading bool is false for named types, so they sort before numbered ones. Named types
    // use number 0, so only their upper-cased name orders them.
    TypeKey key{!type.isNamed(), type.isNamed() ? 0 : type.number, presentation::upperAscii(type.name)};
    // emplace leaves an existing entry untouched on a duplicate upper-cased name and reports
    // false, so the first resource of that name is kept.
    return types_[std::move(key)].emplace(presentation::upperAscii(name), std::move(*stored)).second;
}

std::optional<std::string> PeResourceWriter::build() const {
    const auto section = resourceSection();
    if (!section) {
        return std::nullopt;
    }
    // The section length is what both the section header and the resource directory record.
    const auto sectionSize = static_cast<std::uint32_t>(section->size());
    std::string image = imageHeaders(sectionSize);
    image += *section;
    // Pads the section to the file alignment, adding alignUp(size) - size zero bytes, so the file
    // size matches the raw size in the headers.
    padTo(image, image.size() + alignUp(sectionSize, fileAlignment) - sectionSize);
    return image;
}

// Where every part of the section goes, worked out before anything is written so that
// each table can point forward. Order: the tree breadth first (root, type tables, language
// tables), the data entries, the names, then the data, each start aligned.
struct PeResourceWriter::Layout {
    // Offset of the first per-type table, right after the root table. This and the other offsets
    // count from the section's start.
    std::uint64_t typeTables = 0;
    // Offset of the first one-entry language table, after all per-type tables.
    std::uint64_t languageTables = 0;
    // Offset of the first 16-byte data entry, after one language table per resource.
    std::uint64_t dataEntries = 0;
    std::vector<const std::string*> data;
    std::string names;
    // Pushed for every type so that the index of a type in `types_` finds its slot.
    std::vector<std::uint64_t> typeNameAt;  // one per type, unused for numbered ones
    std::vector<std::uint64_t> nameAt;      // one per resource, like `data` and `dataAt`
    std::vector<std::uint64_t> dataAt;
    std::uint64_t end = 0;
};

// The first pass sums the per-type table sizes and collects data pointers in map order. For
// example, one type holding two resources puts the type table at tableSize(1) and the language
// tables at tableSize(1) + tableSize(2). The data entries then start after two more one-entry
// tables.
PeResourceWriter::Layout PeResourceWriter::layOut() const {
    Layout layout;
    std::uint64_t typeTablesSize = 0;
    for (const auto& [type, resources] : types_) {
        typeTablesSize += tableSize(resources.size());
        for (const auto& entry : resources) {
            layout.data.push_back(&entry.second);
        }
    }
    layout.typeTables = tableSize(types_.size());
    layout.languageTables = layout.typeTables + typeTablesSize;
    layout.dataEntries = layout.languageTables + layout.data.size() * tableSize(1);
    const std::uint64_t namesStart = layout.dataEntries + layout.data.size() * pe::resourceDataEntrySize;
    for (const auto& [type, resources] : types_) {
        layout.typeNameAt.push_back(namesStart + layout.names.size());
        // The bool is true for numbered types, which need no name string; only named types write
        // their type name here.
        if (!std::get<bool>(type)) {
            appendCountedName(layout.names, std::get<std::string>(type));
        }
        for (const auto& entry : resources) {
            layout.nameAt.push_back(namesStart + layout.names.size());
            appendCountedName(layout.names, entry.first);
        }
    }
    layout.end = namesStart + layout.names.size();
    for (const std::string* bytes : layout.data) {
        // Each data block starts at the previous end rounded up to 8. For example, an end of 0x13A
        // puts the data at 0x140.
        layout.dataAt.push_back(alignUp(layout.end, dataAlignment));
        layout.end = layout.dataAt.back() + bytes->size();
    }
    return layout;
}

bool PeResourceWriter::fitsOneImage() const {
    // The root table and each type table store their entry counts in 16 bits, so neither may list
    // more than 0xFFFF entries.
    return types_.size() <= maxTableEntries &&
           std::all_of(types_.begin(), types_.end(), [](const auto& type) { return type.second.size() <= maxTableEntries; });
}

std::optional<std::string> PeResourceWriter::resourceSection() const {
    if (!fitsOneImage()) {
        return std::nullopt;
    }
    const Layout layout = layOut();
    // The limit is checked on the final end, after names and padding, before any byte is written.
    if (layout.end > maxSectionSize) {
        return std::nullopt;
    }
    std::string out;
    appendTypeTables(out, layout);
    // Each resource's language table has one numbered entry for language 0. It points without the
    // flag bit, so the loader treats its target as a data entry rather than another table.
    for (std::size_t i = 0; i < layout.data.size(); ++i) {
        appendTable(out, 0, 1);
        appendEntry(out, neutralLanguage, layout.dataEntries + i * pe::resourceDataEntrySize);
    }
    for (std::size_t i = 0; i < layout.data.size(); ++i) {
        // Data entries record an RVA, not a section offset, so the section's RVA is added to each
        // data offset.
        appendLittleEndian<std::uint32_t>(out, static_cast<std::uint32_t>(sectionRva + layout.dataAt[i]));
        appendLittleEndian<std::uint32_t>(out, static_cast<std::uint32_t>(layout.data[i]->size()));
        appendLittleEndian<std::uint32_t>(out, 0);  // code page
        appendLittleEndian<std::uint32_t>(out, 0);  // reserved
    }
    // The names begin exactly at namesStart, as layOut assumed, because the tables and entries
    // before them have the sizes it computed.
    out += layout.names;
    for (std::size_t i = 0; i < layout.data.size(); ++i) {
        // Fills the alignment gap so each block lands at the offset its data entry records.
        padTo(out, layout.dataAt[i]);
        out += *layout.data[i];
    }
    return out;
}

// The root table, then one table of names per type.
void PeResourceWriter::appendTypeTables(std::string& out, const Layout& layout) const {
    // Named types lead the sorted map, so the root lists its named entries first, as the counts
    // written next declare.
    const auto namedTypes = std::count_if(types_.begin(), types_.end(), [](const auto& type) { return !std::get<bool>(type.first); });
    appendTable(out, static_cast<std::uint16_t>(namedTypes), static_cast<std::uint16_t>(types_.size() - namedTypes));
    std::uint64_t nextTable = layout.typeTables;
    std::size_t typeIndex = 0;
    for (const auto& [type, resources] : types_) {
        const std::uint64_t nameField =
            std::get<bool>(type) ? std::get<std::uint16_t>(type) : pe::resourceHighBit | layout.typeNameAt[typeIndex];
        // The flag bit on the target marks a subtable. nextTable advances by each type's table
        // size, retracing layOut's sum.
        appendEntry(out, nameField, pe::resourceHighBit | nextTable);
        nextTable += tableSize(resources.size());
        ++typeIndex;
    }
    std::size_t resourceIndex = 0;
    for (const auto& [type, resources] : types_) {
        // Every resource is stored by name, so each type table declares only named entries.
        appendTable(out, static_cast<std::uint16_t>(resources.size()), 0);
        for (std::size_t i = 0; i < resources.size(); ++i, ++resourceIndex) {
            // resourceIndex runs across all types, in the order layOut filled nameAt and the
            // language tables.
            appendEntry(out, pe::resourceHighBit | layout.nameAt[resourceIndex],
                        pe::resourceHighBit | (layout.languageTables + resourceIndex * tableSize(1)));
        }
    }
}

}  // namespace torlin::respack
