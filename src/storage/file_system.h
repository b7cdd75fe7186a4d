#pragma once

#include <cstddef>
#include <sys/types.h>

namespace torlin::storage {

// The system calls behind a durable write, one virtual call each, so that a test can make
// any single one of them fail. Each has the meaning and the return value of the POSIX call
// it names; this base class makes the real calls.
class FileSystem {
public:
    virtual ~FileSystem() = default;

    virtual int makeTemporary(char* pathTemplate);  // mkstemp
    virtual int changeMode(int fd, mode_t mode);    // fchmod
    virtual ssize_t write(int fd, const void* data, std::size_t size);
    virtual int sync(int fd);  // fsync
    virtual int close(int fd);
    virtual int rename(const char* from, const char* to);
    virtual int openFolder(const char* path);  // open(O_RDONLY | O_DIRECTORY)
    virtual int unlink(const char* path);
};

// The real file system, unless a ScopedFileSystem has put another one in place.
FileSystem& fileSystem();

// Puts `replacement` in place of the real file system while it lives. For tests: not
// thread-safe, and the previous one comes back when it ends.
class ScopedFileSystem {
public:
    explicit ScopedFileSystem(FileSystem& replacement);
    ~ScopedFileSystem();
    ScopedFileSystem(const ScopedFileSystem&) = delete;
    ScopedFileSystem& operator=(const ScopedFileSystem&) = delete;

private:
    FileSystem* previous_;
};

}  // namespace torlin::storage
