#pragma once

#include "presentation/resources/resource_name.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>

namespace torlin::respack {

// Builds a resource-only library: a PE32+ x86-64 DLL without code whose one section holds
// the resource tree. The output depends only on the resources added, never on the time or
// the order of adding, so a rebuild from the same art gives the same bytes.
class PeResourceWriter {
public:
    // Adds one resource; a bitmap is given as a .bmp file. Returns false, and adds nothing,
    // when the type or the name is not printable ASCII, the name is already taken for the
    // type (names are compared without regard to case) or a bitmap is not a sound .bmp file.
    bool add(const presentation::ResourceType& type, std::string_view name, std::string_view bytes);

    // The whole library, or nothing when the resources do not fit in one image.
    std::optional<std::string> build() const;

private:
    // Named types sort before numbered ones, as the loader's binary search expects.
    using TypeKey = std::tuple<bool, std::uint16_t, std::string>;
    // Upper-case name to bytes, in the order the loader expects.
    using Resources = std::map<std::string, std::string>;

    struct Layout;

    bool fitsOneImage() const;
    Layout layOut() const;
    std::optional<std::string> resourceSection() const;
    void appendTypeTables(std::string& out, const Layout& layout) const;

    std::map<TypeKey, Resources> types_;
};

}  // namespace torlin::respack
