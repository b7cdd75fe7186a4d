#pragma once

#include "engine/engine.h"

namespace torlin::testing {

// The person at seat 4 of one table: plays with a trump, keeps trumps and aces at the
// exchange, plays the first allowed card, and otherwise presses the enabled action button
// (never in `stopStage`). Returns false when there was nothing to do.
inline bool actAsPerson(engine::Engine& engine, engine::Stage stopStage) {
    using namespace engine;
    const GameState& s = engine.state();
    const ButtonState& action = engine.actionButton();
    if (s.Phase == Phase::decision(LocalSeat) && s.Started == DealStart::Begun && action.enabled) {
        if (s.hands[LocalSeat].containsSuit(s.Trump) || !engine.secondButton().enabled) {
            engine.pressAction();
        } else {
            engine.pressSecond();
        }
        return true;
    }
    if (s.Phase == Phase::exchange(LocalSeat) && action.enabled) {
        for (int slot = 1; slot < HandSize; ++slot) {
            const CardCode card = s.hands[LocalSeat].cards[slot];
            if (!s.isTrump(card) && card.rank != rank::Ace) engine.clickOwnCard(slot);
        }
        engine.pressAction();
        return true;
    }
    if (s.Phase == Phase::trickTurn(LocalSeat) && s.Plays[LocalSeat]) {
        for (int slot = 1; slot <= HandSize; ++slot) {
            if (engine.mayPlay(slot)) return engine.clickOwnCard(slot) == CardClick::Played;
        }
    }
    if (action.enabled && !s.Phase.is(stopStage)) {
        engine.pressAction();
        return true;
    }
    return false;
}

}  // namespace torlin::testing
