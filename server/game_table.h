#pragma once

#include "server/store.h"

#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace torlin::server {

inline constexpr std::size_t RecordLength = 50;

// What a table needs from outside: its connections, a shuffled deal, the lobby's seats
// and the standings. The TCP listener implements it; tests record it.
class TableHost {
public:
    virtual ~TableHost() = default;
    virtual void send(int connection, const std::string& bytes) = 0;
    // Sends what is queued, then closes; the table has already forgotten the connection.
    virtual void close(int connection) = 0;
    // "b", 36 card codes and 36 rank values, shuffled by a cryptographic source.
    virtual std::string shuffledDeal() = 0;
    virtual std::optional<SeatPlayer> lobbySeat(int seat) = 0;
    virtual void freeLobbySeat(int seat) = 0;
    virtual void recordGame(const std::array<SeatPlayer, SeatsPerTable>& players,
                            const std::array<long long, SeatsPerTable>& results) = 0;
};

// One game table of the game server: a state machine fed by the bytes of its connections.
// A connection's seat is the one it greeted with; the seat written inside later records
// is never read.
class GameTable {
public:
    explicit GameTable(TableHost& host) : host_(host) {}

    void opened(int connection);
    void received(int connection, std::string_view bytes);
    void closed(int connection);
    // Run every few seconds: a lobby seat whose player has not connected since the last run
    // is freed, so a player that crashed after sitting down, or a restart, blocks no table.
    void freeUnclaimedSeats();

    bool playing() const { return playing_; }
    int connectedSeats() const;
    // The connection that greeted with that seat, if any.
    std::optional<int> connectionOf(int seat) const;

private:
    struct Connection {
        int seat = 0;  // 0 until greeted
        std::string pending;
    };

    void handle(int connection, const std::string& record);
    void greet(int connection, const std::string& record);
    void forgetPlayersThatLeftTheLobby();
    void play(int seat, const std::string& record);
    void deal();
    void sendToOthers(int seat, const std::string& record);
    void sendToAll(const std::string& record);
    void endGame();
    void drop(int connection);

    TableHost& host_;
    std::map<int, Connection> connections_;
    std::array<int, SeatsPerTable> seatConnection_{-1, -1, -1, -1};
    std::array<SeatPlayer, SeatsPerTable> players_{};
    // The nick key seen in each unconnected lobby seat at the last freeUnclaimedSeats().
    std::array<std::string, SeatsPerTable> unclaimed_{};
    bool playing_ = false;
};

// A server record: the text, "#" up to 50 characters, and the seat digit (if any) at
// position 50.
std::string serverRecord(std::string_view text, int seatAtEnd = 0);

// "o" and four results of five characters each, blanks on the left; nothing when malformed.
std::optional<std::array<long long, SeatsPerTable>> parseResults(std::string_view record);

}  // namespace torlin::server
