/*
 * Reads and rewrites one club file of each kind in the program folder. Every change goes through
 * update, which reads the file anew and stops unless it parses and is intact. It then runs the
 * caller's change on that copy, and only afterwards checks write protection and writes the whole
 * content atomically. removePlayer and renamePlayer are changes passed to update.
 */
#include "records/club_store.h"

#include "records/club_password.h"
#include "storage/atomic_file.h"

#include <sys/stat.h>
#include <unistd.h>

namespace torlin::records {

std::string_view clubFileName(ClubKind kind) { return kind == ClubKind::Computer ? "Torlin.clb" : "Torlin.net"; }

bool isWriteProtected(const std::filesystem::path& file) {
    struct stat status {};
    // A file that cannot be stat'ed, such as a missing one, does not count as protected; reading
    // it is what fails then.
    if (::stat(file.c_str(), &status) != 0) return false;
    const bool noWriteBits = (status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0;
    const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : ".";
    // Three ways count as protected: no write bit for anyone, no write access to the file for this
    // process, or no write and search access to its folder.
    return noWriteBits || ::access(file.c_str(), W_OK) != 0 || ::access(folder.c_str(), W_OK | X_OK) != 0;
}

ClubStore::ClubStore(const std::filesystem::path& programDir, ClubKind kind)
    : path_(programDir / clubFileName(kind)) {}

std::optional<ClubFile> ClubStore::read() const {
    const auto bytes = storage::readWholeFile(path_);
    if (!bytes) return std::nullopt;
    auto club = ClubFile::parse(*bytes);
    if (!club || !club->isIntact()) return std::nullopt;
    return club;
}

ClubWrite ClubStore::update(const std::function<bool(ClubFile&)>& change) const {
    // A file edited since the start is not blessed with fresh sums.
    auto club = read();
    if (!club) return ClubWrite::Unreadable;
    // An unchanged club skips both the protection check and the write.
    if (!change(*club)) return ClubWrite::Unchanged;
    // The change is still worked out, so the caller learns the top ten place reached.
    if (isWriteProtected(path_)) return ClubWrite::WriteProtected;
    return storage::writeFileAtomically(path_, club->bytes()) ? ClubWrite::Written : ClubWrite::Failed;
}

ClubWrite ClubStore::removePlayer(int slot) const {
    return update([slot](ClubFile& club) {
        if (slot < 1 || slot > PlayerSlots) return false;
        club.removePlayer(slot);
        return true;
    });
}

ClubStore::Renaming ClubStore::renamePlayer(int slot, std::string_view name, std::string_view password) const {
    Renaming renaming;
    // renaming is captured by reference, so the slot set inside the change is kept even when the
    // write is then refused as protected.
    renaming.write = update([&](ClubFile& club) {
        if (slot < 1 || slot > PlayerSlots) return false;
        // A slot whose line does not parse as a record counts as nothing to change.
        auto record = PlayerRecord::fromLine(club.playerLine(slot));
        if (!record) return false;
        record->name = name;
        record->encodedPassword = encodePassword(password);
        // The record is removed first so it is not listed twice; false is the flag recordEndOfGame
        // sets only when a game closes a cycle.
        club.removePlayer(slot);
        renaming.slot = club.insertPlayer(*record, false).slot;
        return true;
    });
    return renaming;
}

}  // namespace torlin::records
