#include "storage/atomic_file.h"

#include "storage/file_system.h"

#include <cerrno>
#include <fstream>

namespace torlin::storage {

namespace {

bool writeAll(FileSystem& files, int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = files.write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        if (written == 0) return false;  // no progress: it would loop for ever
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// A rename is only on disk once the folder holding the name is synced too.
bool syncFolder(FileSystem& files, const std::filesystem::path& file) {
    const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : ".";
    const int fd = files.openFolder(folder.c_str());
    if (fd < 0) return false;
    const bool synced = files.sync(fd) == 0;
    return files.close(fd) == 0 && synced;
}

}  // namespace

bool writeFileAtomically(const std::filesystem::path& path, std::string_view bytes) {
    FileSystem& files = fileSystem();
    std::string temporary = path.string() + ".XXXXXX";
    const int fd = files.makeTemporary(temporary.data());
    if (fd < 0) return false;
    // mkstemp creates 0600; a record file should have the usual permissions.
    const bool ok = files.changeMode(fd, 0644) == 0 && writeAll(files, fd, bytes) && files.sync(fd) == 0;
    const bool closed = files.close(fd) == 0;
    if (ok && closed && files.rename(temporary.c_str(), path.c_str()) == 0) {
        // The new content is in place, but a power cut may still undo it: a failure the
        // caller reports like any other failed write.
        return syncFolder(files, path);
    }
    files.unlink(temporary.c_str());
    return false;
}

bool renameFile(const std::filesystem::path& from, const std::filesystem::path& to) {
    FileSystem& files = fileSystem();
    return files.rename(from.c_str(), to.c_str()) == 0 && syncFolder(files, to);
}

std::optional<std::string> readWholeFile(const std::filesystem::path& path) {
    // One read into a buffer of the file's size: libraries run to tens of megabytes. Folders
    // and other non-files have no size and read as nothing.
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::string content(static_cast<std::size_t>(size), '\0');
    if (!in.read(content.data(), static_cast<std::streamsize>(size))) return std::nullopt;
    return content;
}

}  // namespace torlin::storage
