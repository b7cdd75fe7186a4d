#pragma once

namespace torlin::engine {

// Where player p (1 = host or online seat 1) sits on the table of player `localPlayer`:
// every table is turned so that its own player sits at seat 4.
constexpr int seatOfPlayer(int player, int localPlayer) {
    constexpr int hostSeat[] = {0, 4, 2, 1, 3};
    constexpr int turn[] = {0, 0, 2, 3, 1};
    return (hostSeat[player] + turn[localPlayer] - 1) % 4 + 1;
}

constexpr int playerAtSeat(int seat, int localPlayer) {
    for (int player = 1; player <= 4; ++player) {
        if (seatOfPlayer(player, localPlayer) == seat) return player;
    }
    return 0;
}

// The player who opens deal `dealNo` of a network or online game.
constexpr int openingPlayer(int dealNo) {
    constexpr int byDeal[] = {1, 3, 2, 4};
    return byDeal[((dealNo % 4) + 4) % 4];
}

}  // namespace torlin::engine
