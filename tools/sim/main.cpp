// torlin-sim: the computer plays every seat through the same engine as the game window.
#include "sim/deal_output.h"
#include "sim/lan_play.h"
#include "sim/seeded_random.h"
#include "sim/self_play.h"
#include "sim/sim_options.h"

#include <QCoreApplication>
#include <chrono>
#include <exception>
#include <iostream>

using namespace torlin::sim;

// Parses the arguments, then either answers at once, hands a local-network game to the socket
// player, or runs self-play: one deal of a fixed deck when --deck is given, otherwise a series of
// shuffled games from the seed. Every finished deal reaches the sink, which counts it and prints
// it as JSON or as text unless quiet is set. A quiet run ends with one summary line instead. The
// exit code is 0 on success or after help or version output, 2 for bad arguments, and 1 when the
// table throws.
int main(int argc, char** argv) {
    const ParsedOptions parsed = parseSimOptions(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.options && !parsed.error.empty()) {
        std::cerr << "torlin-sim: " << parsed.error << '\n';
        return 2;
    }
    if (!parsed.options) {
        std::cout << parsed.output;
        return 0;
    }
    const SimOptions& options = *parsed.options;
    if (options.lan) {
        // The application object is created only for a network game and outlives playLanGame,
        // which needs a running Qt application.
        QCoreApplication application(argc, argv);
        return playLanGame(*options.lan, options.initialScore, options.seed);
    }
    std::ios::sync_with_stdio(false);
    long deals = 0;
    // The sink counts every deal, printed or not, so the quiet summary still has a total.
    const DealSink print = [&](const DealRecord& deal) {
        ++deals;
        if (options.quiet) return;
        if (options.readable) {
            writeDealText(std::cout, deal);
        } else {
            writeDealJson(std::cout, deal);
        }
    };
    const auto start = std::chrono::steady_clock::now();
    try {
        if (options.deck) {
            // SelfPlay takes a random source even here, although dealFrom is handed the cards of
            // the given deck.
            SeededRandom unused(options.seed);
            SelfPlay table(unused, print);
            const int score = options.initialScore;
            // Without --scores every seat starts the deal from the initial score, e.g. 25 gives
            // {25, 25, 25, 25}.
            table.playDeal(*options.deck, options.gameNo, options.dealNo, score,
                           options.scores.value_or(std::array<int, 4>{score, score, score, score}));
        } else {
            SeededRandom random(options.seed);
            SelfPlay table(random, print);
            for (int game = 1; game <= options.games; ++game) {
                // Game numbers run on from --first-game-no: with 5 and three games they are 5, 6
                // and 7, while the index passed first stays 1, 2 and 3.
                table.playGame(game, options.firstGameNo + game - 1, options.initialScore);
            }
        }
    } catch (const std::exception& error) {
        std::cerr << "torlin-sim: " << error.what() << '\n';
        return 1;
    }
    if (options.quiet) {
        const std::chrono::duration<double> seconds = std::chrono::steady_clock::now() - start;
        // A --deck run always counts as one game.
        const int games = options.deck ? 1 : options.games;
        std::cout << "games " << games << ", deals " << deals << ", deals per second "
                  << static_cast<long>(static_cast<double>(deals) / seconds.count()) << '\n';
    }
    return 0;
}
