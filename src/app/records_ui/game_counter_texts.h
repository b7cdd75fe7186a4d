#pragma once

#include <QString>
#include <cstdint>

namespace torlin::app {

enum class CounterGameKind { Computer, Network, Account, Online };

// The hint of the table's game counter: "Game: 7 / 20" ("/ 1" online).
QString gameCounterHint(CounterGameKind kind, std::int64_t gameNo, int language);

// The balloon over the game counter, titled "Current game". An account game takes its
// place in the cycle from the account's count of games.
QString gameCounterBalloonTitle(int language);
QString gameCounterBalloonText(CounterGameKind kind, std::int64_t gameNo, std::int64_t accountGames,
                               int language);

}  // namespace torlin::app
