/*
 * Makes the real POSIX calls behind each FileSystem method and keeps the process-wide switch that
 * lets a ScopedFileSystem substitute another implementation. fileSystem() returns the replacement
 * when one is set, else a function-local real instance; each ScopedFileSystem saves the previous
 * pointer and restores it on destruction, so nested scopes unwind in reverse order.
 */
#include "storage/file_system.h"

#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace torlin::storage {

namespace {

// Only ScopedFileSystem sets this; nothing else can reach it.
FileSystem* replaced = nullptr;

}  // namespace

int FileSystem::makeTemporary(char* pathTemplate) { return ::mkstemp(pathTemplate); }

int FileSystem::changeMode(int fd, mode_t mode) { return ::fchmod(fd, mode); }

ssize_t FileSystem::write(int fd, const void* data, std::size_t size) { return ::write(fd, data, size); }

int FileSystem::sync(int fd) { return ::fsync(fd); }

int FileSystem::close(int fd) { return ::close(fd); }

// On POSIX, std::rename replaces an existing target.
int FileSystem::rename(const char* from, const char* to) { return std::rename(from, to); }

// O_CLOEXEC keeps the descriptor from leaking into a child process started by exec.
int FileSystem::openFolder(const char* path) { return ::open(path, O_RDONLY | O_DIRECTORY | O_CLOEXEC); }

int FileSystem::unlink(const char* path) { return ::unlink(path); }

FileSystem& fileSystem() {
    // Created on first call and kept for the life of the process.
    static FileSystem real;
    return replaced ? *replaced : real;
}

ScopedFileSystem::ScopedFileSystem(FileSystem& replacement) : previous_(replaced) { replaced = &replacement; }

ScopedFileSystem::~ScopedFileSystem() { replaced = previous_; }

}  // namespace torlin::storage
