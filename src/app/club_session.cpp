/*
 * Keeps the club file of the kind chosen in settings, together with what the seated player's
 * record held when the game began. seat must be called first: it fixes the club kind, the encoded
 * password and the rating before the game. finishedGame, gameCount, leave and rename then use
 * those, even if the network option changes meanwhile. readClub and player always follow the
 * current setting.
 */
#include "app/club_session.h"

#include "engine/names.h"
#include "records/club_password.h"

namespace torlin::app {

ClubSession::ClubSession(std::filesystem::path programDir, const settings::Settings& settings)
    : programDir_(std::move(programDir)), settings_(settings) {}

// Read on every call, so a settings change shows in the menu at once.
records::ClubKind ClubSession::currentKind() const {
    return settings_.networkGame ? records::ClubKind::Network : records::ClubKind::Computer;
}

// A new ClubStore is made for each call; nothing read from the file is kept between calls.
std::optional<records::ClubFile> ClubSession::readClub() const { return store(currentKind()).read(); }

std::optional<records::PlayerRecord> ClubSession::player(int slot) const {
    // Slots outside 1..PlayerSlots get nothing, before the file is even read.
    if (slot < 1 || slot > records::PlayerSlots) return std::nullopt;
    const auto club = readClub();
    if (!club) return std::nullopt;
    return records::PlayerRecord::fromLine(club->playerLine(slot));
}

std::optional<engine::NewGame> ClubSession::seat(int slot, const std::string& name, std::string_view password,
                                                 int initialScore) {
    // Stored before any check, so the kind stays recorded even when nothing is returned.
    seatedKind_ = currentKind();
    // A new player starts with rating 0, and the password is encoded here from the login's text.
    // Game number and general base keep NewGame's defaults.
    if (slot == records::NewPlayerSlot) {
        encodedPassword_ = records::encodePassword(password);
        ratingBefore_ = 0;
        return engine::NewGame{.playerSlot = slot, .initialScore = initialScore, .playerName = name};
    }
    const auto record = player(slot);
    if (!record) return std::nullopt;
    encodedPassword_ = record->encodedPassword;
    ratingBefore_ = record->rating;
    // For a club player the next game number is one past the games played; for example, 41
    // recorded games give game 42.
    return engine::NewGame{.playerSlot = slot,
                           .gameNo = static_cast<int>(record->games) + 1,
                           .generalBase = static_cast<int>(record->generalScore),
                           .initialScore = initialScore,
                           .playerName = name};
}

namespace {

// A network game with other people is recorded under the people's names, from seat 4 down.
std::string historyName(const engine::GameState& state) {
    std::string names;
    int people = 0;
    // Counts down from the highest seat, and only people in a LAN game count. With two or more,
    // their right-trimmed names are joined by "/"; otherwise the local seat's trimmed name is
    // used.
    for (int seat = engine::SeatCount; seat >= 1; --seat) {
        if (!state.LanGame || !state.HumanSeat[seat]) continue;
        names += (names.empty() ? "" : "/") + engine::trimmedRight(state.seatNames[seat]);
        ++people;
    }
    return people >= 2 ? names : engine::trimmedRight(state.seatNames[engine::LocalSeat]);
}

}  // namespace

records::FinishedGame ClubSession::finishedGame(const engine::GameState& state) const {
    // The record gets the local seat's name untrimmed, unlike the history name.
    const std::string& name = state.seatNames[engine::LocalSeat];
    return {.club = seatedKind_,
            .playerSlot = state.PlayerSlot,
            .name = name,
            .encodedPassword = encodedPassword_,
            .ratingBefore = ratingBefore_,
            .gameNo = state.GameNo,
            .result = state.Scores[engine::LocalSeat],
            .generalScore = state.GeneralScore,
            .historyName = historyName(state)};
}

records::TCount ClubSession::gameCount(const engine::GameState& state) const {
    return records::clubGameCount(state.GameNo, state.GeneralBase, state.RunningResult, ratingBefore_);
}

records::ClubWrite ClubSession::leave(int slot) const { return store(seatedKind_).removePlayer(slot); }

records::ClubStore::Renaming ClubSession::rename(int slot, std::string_view name, std::string_view password) {
    records::ClubStore::Renaming renaming{.write = records::ClubWrite::Unchanged, .slot = slot};
    // A slot outside the club keeps Unchanged, which is not a failure, so the new password is
    // still taken.
    if (slot >= 1 && slot <= records::PlayerSlots) renaming = store(seatedKind_).renamePlayer(slot, name, password);
    // The game's own record keeps the old password when the club could not take the new one.
    if (!clubWriteFailed(renaming.write)) encodedPassword_ = records::encodePassword(password);
    return renaming;
}

// Only these two results count as failures; every other write result passes.
bool clubWriteFailed(records::ClubWrite write) {
    return write == records::ClubWrite::Failed || write == records::ClubWrite::Unreadable;
}

}  // namespace torlin::app
