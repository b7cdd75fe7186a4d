#pragma once

// Each step of a durable write failing in turn, for the tests of the storage and of the
// records kept through it.
#include "storage/file_system.h"

#include <cerrno>

namespace torlin::storage::testing {

enum class Step { Create, Mode, Write, FileSync, Close, Rename, FolderOpen, FolderSync };

struct Fault {
    const char* name;
    Step step;
    bool renamed;  // the new content was already in place when the step failed
};

inline constexpr Fault WriteFaults[] = {
    {"create", Step::Create, false},     {"mode", Step::Mode, false},
    {"write", Step::Write, false},       {"file sync", Step::FileSync, false},
    {"close", Step::Close, false},       {"rename", Step::Rename, false},
    {"folder open", Step::FolderOpen, true}, {"folder sync", Step::FolderSync, true},
};

// The real file system with one step failing as a full or broken disk would.
class FailingStep : public FileSystem {
public:
    explicit FailingStep(Step step) : step_(step) {}

    int makeTemporary(char* pathTemplate) override {
        return step_ == Step::Create ? fail(ENOSPC) : FileSystem::makeTemporary(pathTemplate);
    }
    int changeMode(int fd, mode_t mode) override {
        return step_ == Step::Mode ? fail(EPERM) : FileSystem::changeMode(fd, mode);
    }
    ssize_t write(int fd, const void* data, std::size_t size) override {
        return step_ == Step::Write ? fail(ENOSPC) : FileSystem::write(fd, data, size);
    }
    int sync(int fd) override {
        return step_ == (fd == folder_ ? Step::FolderSync : Step::FileSync) ? fail(EIO) : FileSystem::sync(fd);
    }
    int close(int fd) override {
        const bool ofFolder = fd == folder_;
        if (ofFolder) folder_ = -1;
        const int closed = FileSystem::close(fd);  // the descriptor is gone either way
        return step_ == Step::Close && !ofFolder ? fail(EIO) : closed;
    }
    int rename(const char* from, const char* to) override {
        return step_ == Step::Rename ? fail(EXDEV) : FileSystem::rename(from, to);
    }
    int openFolder(const char* path) override {
        if (step_ == Step::FolderOpen) return fail(EACCES);
        folder_ = FileSystem::openFolder(path);
        return folder_;
    }

private:
    static int fail(int error) {
        errno = error;
        return -1;
    }

    Step step_;
    int folder_ = -1;
};

}  // namespace torlin::storage::testing
