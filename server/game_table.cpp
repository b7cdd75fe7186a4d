/*
 * Runs one table of the card game over fixed 50-character records. received() cuts each
 * connection's bytes into records, and handle() passes an unseated connection's record to greet()
 * and a seated one's to play(). Greeting claims a lobby seat, and once every seat is connected the
 * game starts with a deal. During play, records are relayed between seats, seat 1 drives dealing
 * and reports results, and a seated player leaving mid-game ends the game. connections_,
 * seatConnection_ and players_ must agree, so closed(), drop() and endGame() update them together.
 */
#include "server/game_table.h"

#include "server/text_bytes.h"

#include <algorithm>
#include <vector>

namespace torlin::server {

namespace {

// A client sends 50-character records; more than this unread means it is not one.
constexpr std::size_t MaxPendingBytes = 16 * RecordLength;
// A greeting record starts with this word, and the seat digit follows directly after it.
constexpr std::string_view Greeting = "connect";

}  // namespace

// Cuts the text to 50 characters, then pads it with '#'; for example, "e" becomes "e" followed by
// 49 '#'. With seatAtEnd 3, the 50th character becomes '3', replacing whatever text or padding was
// there. Zero adds no digit.
std::string serverRecord(std::string_view text, int seatAtEnd) {
    std::string record(text.substr(0, RecordLength));
    record.resize(RecordLength, '#');
    if (seatAtEnd > 0) record.back() = static_cast<char>('0' + seatAtEnd);
    return record;
}

std::optional<std::array<long long, SeatsPerTable>> parseResults(std::string_view record) {
    constexpr std::size_t Width = 5;
    // Each field is five characters wide, so four seats need at least 21 characters after nothing
    // else but the leading 'o'.
    if (record.size() < 1 + Width * SeatsPerTable || record.front() != 'o') return std::nullopt;
    std::array<long long, SeatsPerTable> results{};
    for (std::size_t index = 0; index < results.size(); ++index) {
        std::string_view field = record.substr(1 + index * Width, Width);
        while (!field.empty() && field.front() == ' ') field.remove_prefix(1);
        if (!parseInteger(field, -9999, 99999, results[index])) return std::nullopt;
    }
    return results;
}

// Registers a new, unseated connection; opening an id that is already known resets its state.
void GameTable::opened(int connection) { connections_[connection] = Connection{}; }

int GameTable::connectedSeats() const {
    // A value of -1 marks a seat with no connection.
    return static_cast<int>(std::count_if(seatConnection_.begin(), seatConnection_.end(), [](int c) { return c >= 0; }));
}

std::optional<int> GameTable::connectionOf(int seat) const {
    // The seat must be 1 to SeatsPerTable, since it indexes the array without a check.
    const int connection = seatConnection_[static_cast<std::size_t>(seat - 1)];
    return connection >= 0 ? std::optional<int>(connection) : std::nullopt;
}

void GameTable::received(int connection, std::string_view bytes) {
    auto found = connections_.find(connection);
    if (found == connections_.end()) return;
    // Bytes are buffered until whole records exist; a peer with more than 16 records unread is
    // treated as having left.
    found->second.pending.append(bytes);
    if (found->second.pending.size() > MaxPendingBytes) {
        // Like a player that left: the others must not wait for it.
        closed(connection);
        host_.close(connection);
        return;
    }
    while (true) {
        // The lookup is repeated on every pass because handle() may call drop() or endGame(),
        // which erase entries and invalidate the earlier iterator.
        found = connections_.find(connection);  // a record may end the table and forget us
        if (found == connections_.end() || found->second.pending.size() < RecordLength) return;
        // The record is copied out before handling, since handling can erase the Connection that
        // owns `pending`.
        const std::string record = found->second.pending.substr(0, RecordLength);
        found->second.pending.erase(0, RecordLength);
        handle(connection, record);
    }
}

void GameTable::handle(int connection, const std::string& record) {
    const int seat = connections_.at(connection).seat;
    if (seat == 0) greet(connection, record);
    else play(seat, record);
}

// "connect" + seat: the seat must be taken in the lobby and not yet connected.
void GameTable::greet(int connection, const std::string& record) {
    // For example, "connect3" followed by '#' padding claims seat 3. A record too short to reach
    // that position yields '\0', which fails the check.
    const char digit = record.size() > Greeting.size() ? record[Greeting.size()] : '\0';
    const bool wellFormed = record.starts_with(Greeting) && digit >= '1' && digit <= '0' + SeatsPerTable;
    const int seat = digit - '0';
    // A greeting that arrives while a game is running is refused, because the table holds only one
    // game.
    if (!wellFormed || playing_) {
        drop(connection);
        return;
    }
    // Seats whose lobby occupant has changed are cleared first, so the test that follows sees them
    // as free.
    forgetPlayersThatLeftTheLobby();
    const std::optional<SeatPlayer> player = host_.lobbySeat(seat);
    // The lobby must have a player in that seat, and no other connection may already hold it.
    if (!player || connectionOf(seat)) {
        drop(connection);
        return;
    }
    connections_[connection].seat = seat;
    seatConnection_[static_cast<std::size_t>(seat - 1)] = connection;
    players_[static_cast<std::size_t>(seat - 1)] = *player;
    // The last seat to connect starts the game and triggers the first deal.
    if (connectedSeats() == SeatsPerTable) {
        playing_ = true;
        deal();
    }
}

namespace {

bool samePlayer(const std::optional<SeatPlayer>& lobby, const SeatPlayer& greeted) {
    // Nick keys are compared; a cleared lobby seat (nullopt) never matches.
    return lobby && nickKey(lobby->nick) == nickKey(greeted.nick);
}

}  // namespace

// A player whose lobby seat was cleared (its table's seat 1 left, or a connection error)
// may keep its connection open; it holds the seat no more, and the game must not start
// with it nor keep the next player of that seat out.
void GameTable::forgetPlayersThatLeftTheLobby() {
    for (int seat = 1; seat <= SeatsPerTable; ++seat) {
        const std::optional<int> connection = connectionOf(seat);
        if (connection && !samePlayer(host_.lobbySeat(seat), players_[static_cast<std::size_t>(seat - 1)])) {
            drop(*connection);
        }
    }
}

// A seat is freed only when the same nick key is seen unconnected on two runs in a row. For
// example, if run 1 notes "alice" in seat 2 and run 2 still finds her seated but unconnected, the
// lobby seat is freed. A new occupant only replaces the note.
void GameTable::freeUnclaimedSeats() {
    for (int seat = 1; seat <= SeatsPerTable; ++seat) {
        std::string& noted = unclaimed_[static_cast<std::size_t>(seat - 1)];
        // While the game runs or the seat is connected, the note is reset, so counting starts
        // again.
        if (playing_ || connectionOf(seat)) {
            noted.clear();
            continue;
        }
        const std::optional<SeatPlayer> player = host_.lobbySeat(seat);
        // An empty lobby seat gives an empty key, which is noted but never freed.
        const std::string key = player ? nickKey(player->nick) : std::string();
        if (!key.empty() && key == noted) {
            host_.freeLobbySeat(seat);
            noted.clear();
        } else {
            noted = key;
        }
    }
}

void GameTable::play(int seat, const std::string& record) {
    // "disA" during a game counts as leaving and ends the game. Before the game, it gives up the
    // lobby seat and drops only this connection.
    if (record.starts_with("disA")) {
        // The seat came from connections_, so connectionOf() holds a value here.
        const int connection = *connectionOf(seat);
        if (playing_) {
            closed(connection);
            host_.close(connection);
        } else {
            host_.freeLobbySeat(seat);
            drop(connection);
        }
        return;
    }
    // Before all seats have connected, "disA" is the only record acted on.
    if (!playing_) return;
    switch (record.front()) {
    case 'h':
    case 's':
        // Whatever the sender wrote at position 50, the others learn its real seat.
        sendToOthers(seat, serverRecord(record, seat));
        return;
    case 'b':
        // Only seat 1 may ask for the next deal.
        if (record.starts_with("bnext") && seat == 1) deal();
        return;
    case 'o':
        if (seat != 1) return;
        // Results are accepted only from seat 1; a malformed result record is ignored with no
        // reply.
        if (const auto results = parseResults(record)) {
            host_.recordGame(players_, *results);
            sendToAll(serverRecord("e"));
            endGame();
        }
        return;
    case 'T':
        if (record.starts_with("TOut")) {
            // The others learn the sender's seat from position 50 before the game ends.
            sendToOthers(seat, serverRecord("T", seat));
            endGame();
        }
        return;
    default:
        return;
    }
}

// The host supplies the whole deal as one string, which is sent unchanged to every connected seat.
void GameTable::deal() { sendToAll(host_.shuffledDeal()); }

void GameTable::sendToOthers(int seat, const std::string& record) {
    for (int other = 1; other <= SeatsPerTable; ++other) {
        if (other == seat) continue;
        if (const std::optional<int> connection = connectionOf(other)) host_.send(*connection, record);
    }
}

// Seat 0 matches no seat, so every connected seat receives the record.
void GameTable::sendToAll(const std::string& record) { sendToOthers(0, record); }

// Forgets a connection without closing it; callers that end the connection themselves call
// host_.close() afterwards.
void GameTable::closed(int connection) {
    const auto found = connections_.find(connection);
    if (found == connections_.end()) return;
    const int seat = found->second.seat;
    connections_.erase(found);
    // An unseated connection held no seat, so there is nothing more to undo.
    if (seat == 0) return;
    seatConnection_[static_cast<std::size_t>(seat - 1)] = -1;
    if (playing_) {
        // Position 6 names the player who left.
        std::string notice = "a####";
        // For example, seat 3 leaving sends "a####3", padded with '#' to 50 characters.
        notice += static_cast<char>('0' + seat);
        sendToAll(serverRecord(notice));
        endGame();
    } else {
        host_.freeLobbySeat(seat);
    }
}

// The game is over: the lobby's seats become free and every connection is closed.
void GameTable::endGame() {
    for (int seat = 1; seat <= SeatsPerTable; ++seat) host_.freeLobbySeat(seat);
    // The ids are copied first, because the state is cleared before host_.close() runs, so the
    // host only meets connections the table has already forgotten.
    std::vector<int> open;
    for (const auto& [connection, state] : connections_) open.push_back(connection);
    connections_.clear();
    seatConnection_.fill(-1);
    players_ = {};
    playing_ = false;
    for (int connection : open) host_.close(connection);
}

// Removes and closes one connection without touching the lobby seat or the game state.
void GameTable::drop(int connection) {
    const auto found = connections_.find(connection);
    if (found == connections_.end()) return;
    const int seat = found->second.seat;
    connections_.erase(found);
    if (seat > 0) seatConnection_[static_cast<std::size_t>(seat - 1)] = -1;
    host_.close(connection);
}

}  // namespace torlin::server
