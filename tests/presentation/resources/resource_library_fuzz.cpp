// libFuzzer entry point for the resource-library reader. Seed it with a few libraries,
// for example one from the writer and one linked by the MinGW tools.
#include "presentation/resources/resource_library.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using torlin::presentation::ResourceLibrary;
    using torlin::presentation::ResourceType;
    const auto library = ResourceLibrary::fromMemory(std::string_view(reinterpret_cast<const char*>(data), size));
    const ResourceType types[] = {ResourceType::rcData(), ResourceType::bitmap(), ResourceType::jpeg(),
                                  ResourceType::gif(), ResourceType::aniCursor()};
    for (const char* name : {"Ch06Med", "Ch06", "Pi5A_B", "Ob01Mo", "Fon07Ye", "FonG", "GifMenu1", "Logo", "CurHand"}) {
        for (const ResourceType& type : types) {
            library.read(type, name);
        }
        library.readBitmapFile(name);
    }
    return 0;
}
