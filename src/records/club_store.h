#pragma once

#include "records/club_file.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string_view>

namespace torlin::records {

enum class ClubKind { Computer, Network };

// "Torlin.clb" for games against the computer, "Torlin.net" for network games.
std::string_view clubFileName(ClubKind kind);

enum class ClubWrite {
    Written,
    Unchanged,       // nothing to change (no such player)
    WriteProtected,  // left alone on purpose
    Unreadable,      // missing, malformed or edited since the start: not overwritten
    Failed,          // the new file could not be written; the old one is intact
};

// A club file may not be written when it has no write permission at all (the read-only
// attribute of other systems) or when this process cannot replace it.
bool isWriteProtected(const std::filesystem::path& file);

// One club file on disk. Every change is read, applied and written in one go, so a
// failure leaves the file as it was before the whole change.
class ClubStore {
public:
    ClubStore(const std::filesystem::path& programDir, ClubKind kind);

    const std::filesystem::path& path() const { return path_; }

    // The content when the file is well-formed and intact.
    std::optional<ClubFile> read() const;

    // `change` returns whether it changed anything; a protected file sees the change
    // worked out but not written.
    ClubWrite update(const std::function<bool(ClubFile&)>& change) const;

    // Leaving a running game loses the player's record; slots outside 1..5 change nothing.
    ClubWrite removePlayer(int slot) const;

    struct Renaming {
        ClubWrite write = ClubWrite::Unchanged;
        int slot = 0;  // where the player stands now; it moves above players of an equal rating
    };

    // New name and password for the player in `slot`, then back in rating order.
    Renaming renamePlayer(int slot, std::string_view name, std::string_view password) const;

private:
    std::filesystem::path path_;
};

}  // namespace torlin::records
