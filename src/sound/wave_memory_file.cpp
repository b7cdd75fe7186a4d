/*
 * Backs libsndfile's virtual I/O with a string held in memory. open hands the library one table of
 * static callbacks plus this object as the user pointer, and each callback casts that pointer back
 * to reach the bytes and a read/write position shared by reads, writes and seeks. Reads stop at
 * the end of the bytes; writes grow the string as needed.
 */
#include "sound/wave_memory_file.h"

#include <algorithm>
#include <cstring>

namespace torlin::sound {

namespace {
WaveMemoryFile& self(void* file) { return *static_cast<WaveMemoryFile*>(file); }
}  // namespace

SNDFILE* WaveMemoryFile::open(int mode, SF_INFO& info) {
    // One table serves every instance; the per-object data arrives through the user pointer.
    static SF_VIRTUAL_IO io{&WaveMemoryFile::length, &WaveMemoryFile::seek, &WaveMemoryFile::read,
                            &WaveMemoryFile::write, &WaveMemoryFile::tell};
    // A reopened file reads or writes again from the start.
    position_ = 0;
    return sf_open_virtual(&io, mode, &info, this);
}

sf_count_t WaveMemoryFile::length(void* file) { return static_cast<sf_count_t>(self(file).bytes_.size()); }

sf_count_t WaveMemoryFile::seek(sf_count_t offset, int whence, void* file) {
    WaveMemoryFile& memory = self(file);
    // Any whence other than SEEK_CUR or SEEK_END counts from 0, as SEEK_SET does; a seek past the
    // end is allowed.
    const sf_count_t base = whence == SEEK_CUR   ? memory.position_
                            : whence == SEEK_END ? length(file)
                                                 : 0;
    if (base + offset < 0) return -1;
    memory.position_ = base + offset;
    return memory.position_;
}

sf_count_t WaveMemoryFile::read(void* destination, sf_count_t count, void* file) {
    WaveMemoryFile& memory = self(file);
    // With 100 bytes and the position at 120, available is 0 and nothing is copied.
    const sf_count_t available = std::max<sf_count_t>(0, length(file) - memory.position_);
    const sf_count_t taken = std::clamp<sf_count_t>(count, 0, available);
    std::memcpy(destination, memory.bytes_.data() + memory.position_, static_cast<std::size_t>(taken));
    memory.position_ += taken;
    return taken;
}

sf_count_t WaveMemoryFile::write(const void* source, sf_count_t count, void* file) {
    WaveMemoryFile& memory = self(file);
    // A write starting past the end grows the string, and resize fills the gap with zero bytes.
    const auto end = static_cast<std::size_t>(memory.position_ + count);
    if (end > memory.bytes_.size()) memory.bytes_.resize(end);
    std::memcpy(memory.bytes_.data() + memory.position_, source, static_cast<std::size_t>(count));
    memory.position_ += count;
    return count;
}

sf_count_t WaveMemoryFile::tell(void* file) { return self(file).position_; }

}  // namespace torlin::sound
