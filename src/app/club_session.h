#pragma once

#include "engine/engine.h"
#include "records/club_store.h"
#include "records/end_of_game.h"
#include "records/general_count.h"
#include "settings/settings_record.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace torlin::app {

// The club file of the current kind and the player at the table as that club knows them.
// The menu's list, the login, the end-of-game record, renaming and leaving all go through
// this one object, so they can never reach two different files.
class ClubSession {
public:
    ClubSession(std::filesystem::path programDir, const settings::Settings& settings);

    // The kind the menu shows: network clubs while the network-game option is on.
    records::ClubKind currentKind() const;
    std::optional<records::ClubFile> readClub() const;
    // The record in a club slot; nothing for an empty entry or a club that cannot be read.
    std::optional<records::PlayerRecord> player(int slot) const;

    // Seats a club player (slot 1..5, as read from the club now) or a new player (slot 6,
    // with the name and password of the login). Nothing when the club entry is gone.
    std::optional<engine::NewGame> seat(int slot, const std::string& name, std::string_view password,
                                        int initialScore);

    // The record of a finished game, for the club the game was started from.
    records::FinishedGame finishedGame(const engine::GameState& state) const;
    records::TCount gameCount(const engine::GameState& state) const;

    // Leaving a running game loses the player's record, as the question before it warns.
    records::ClubWrite leave(int slot) const;
    // New name and password; the record moves to keep the rating order.
    records::ClubStore::Renaming rename(int slot, std::string_view name, std::string_view password);

private:
    records::ClubStore store(records::ClubKind kind) const { return {programDir_, kind}; }

    std::filesystem::path programDir_;
    const settings::Settings& settings_;
    records::ClubKind seatedKind_ = records::ClubKind::Computer;
    std::string encodedPassword_;
    double ratingBefore_ = 0;
};

// Whether a club write left the player's record where the user expects it; a write-protected
// club is left alone on purpose and says nothing.
bool clubWriteFailed(records::ClubWrite write);

}  // namespace torlin::app
