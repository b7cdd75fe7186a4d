/*
 * Checks whether a downloadable file is on disk. A .dll counts only if the resource library opens
 * it; any other file counts if it lies in the program folder or the one above.
 */
#include "app/options/resource_files.h"

#include "presentation/resources/resource_library.h"

namespace torlin::app {

bool resourceFilePresent(std::string_view fileName, const std::filesystem::path& programDir) {
    if (fileName.ends_with(".dll")) return presentation::ResourceLibrary::openByName(fileName, programDir).isOpen();
    // The error_code overloads make an unreadable path count as absent instead of throwing.
    std::error_code error;
    const std::filesystem::path name(fileName);
    return std::filesystem::exists(programDir / name, error) || std::filesystem::exists(programDir / ".." / name, error);
}

}  // namespace torlin::app
