#pragma once

#include <sndfile.h>

#include <string>

namespace torlin::sound {

// A wave file held in memory, which libsndfile reads and writes through its virtual I/O:
// sounds come out of resource libraries and go into them without touching the disk.
class WaveMemoryFile {
public:
    explicit WaveMemoryFile(std::string bytes = {}) : bytes_(std::move(bytes)) {}

    // Opens the bytes for libsndfile; `mode` is SFM_READ or SFM_WRITE. The handle must be
    // closed before this object goes.
    SNDFILE* open(int mode, SF_INFO& info);

    const std::string& bytes() const { return bytes_; }

private:
    static sf_count_t length(void* self);
    static sf_count_t seek(sf_count_t offset, int whence, void* self);
    static sf_count_t read(void* destination, sf_count_t count, void* self);
    static sf_count_t write(const void* source, sf_count_t count, void* self);
    static sf_count_t tell(void* self);

    std::string bytes_;
    sf_count_t position_ = 0;
};

}  // namespace torlin::sound
