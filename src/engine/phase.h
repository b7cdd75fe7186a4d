#pragma once

#include <cstdint>
#include <optional>

namespace torlin::engine {

// The step a table is in. Four of the stages belong to one seat.
enum class Stage : std::uint8_t {
    NoGame,
    Decision,       // the seat decides to play or pass
    AllDecided,
    Exchange,       // the seat exchanges cards
    AllExchanged,
    Draw,           // the seat draws from the stock (only inside the draw step)
    AllDrawn,
    TrickTurn,      // the seat plays its card of the trick
    TrickComplete,
    DealPlayed,
    DealScored,
    GameOver,
    GameResultShown,
};

// A stage and, for the seat stages, its seat. The one-byte phase code that the tick's rules
// and a network peer speak of is worked out here and nowhere else.
class Phase {
public:
    constexpr Phase() = default;
    // A stage without a seat; implicit, so that such a stage compares as its phase.
    constexpr Phase(Stage stage) : stage_(stage) {}

    static constexpr Phase decision(int seat) { return {Stage::Decision, seat}; }
    static constexpr Phase exchange(int seat) { return {Stage::Exchange, seat}; }
    static constexpr Phase draw(int seat) { return {Stage::Draw, seat}; }
    static constexpr Phase trickTurn(int seat) { return {Stage::TrickTurn, seat}; }

    constexpr Stage stage() const { return stage_; }
    // The seat of a seat stage, 0 for the others.
    constexpr int seat() const { return seat_; }
    constexpr bool is(Stage stage) const { return stage_ == stage; }

    constexpr int code() const {
        switch (stage_) {
            case Stage::NoGame: return 0;
            case Stage::Decision: return seat_;
            case Stage::AllDecided: return 46;
            case Stage::Exchange: return 50 + seat_;
            case Stage::AllExchanged: return 65;
            case Stage::Draw: return 70 + seat_;
            case Stage::AllDrawn: return 69;
            case Stage::TrickTurn: return 80 + seat_;
            case Stage::TrickComplete: return 85;
            case Stage::DealPlayed: return 90;
            case Stage::DealScored: return 91;
            case Stage::GameOver: return 93;
            case Stage::GameResultShown: return 94;
        }
        return 0;
    }

    // Nothing for a code the game never uses.
    static constexpr std::optional<Phase> fromCode(int code) {
        const auto seatOf = [code](int base) { return code - base; };
        if (code >= 1 && code <= 4) return decision(code);
        if (code >= 51 && code <= 54) return exchange(seatOf(50));
        if (code >= 71 && code <= 74) return draw(seatOf(70));
        if (code >= 81 && code <= 84) return trickTurn(seatOf(80));
        for (Stage stage : {Stage::NoGame, Stage::AllDecided, Stage::AllExchanged, Stage::AllDrawn,
                            Stage::TrickComplete, Stage::DealPlayed, Stage::DealScored, Stage::GameOver,
                            Stage::GameResultShown}) {
            if (Phase(stage).code() == code) return Phase(stage);
        }
        return std::nullopt;
    }

    constexpr bool operator==(const Phase&) const = default;

private:
    constexpr Phase(Stage stage, int seat) : stage_(stage), seat_(static_cast<std::uint8_t>(seat)) {}

    Stage stage_ = Stage::NoGame;
    std::uint8_t seat_ = 0;
};

}  // namespace torlin::engine
