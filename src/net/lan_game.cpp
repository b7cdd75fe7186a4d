#include "net/lan_game.h"

#include "net/game_message.h"

namespace torlin::net {

using engine::GameState;
using engine::StepMessage;
using engine::Send;
using engine::Stage;

void sendFromHost(LanLinks& links, int joinedPlayers, std::string_view text, int origin) {
    for (int index = 0; index <= joinedPlayers && index <= 2; ++index) {
        if (index != origin - 2) links.sendToClient(index, text);
    }
}

void LanStepSender::sendStep(const StepMessage& message) {
    const std::string text = encodeStep(message, state_.LocalPlayerNo);
    if (state_.LocalPlayerNo == 1) {
        sendFromHost(links_, state_.JoinedPlayers, text, state_.LocalPlayerNo);
    } else {
        links_.sendToHost(text);
    }
}

void LanStepSender::sendDeal(const engine::Deck& deck, int initialScore) {
    sendFromHost(links_, state_.JoinedPlayers, encodeDeal(deck, initialScore), state_.LocalPlayerNo);
}

namespace {

// The stage in which the table waits for a step of this kind.
Stage stageAwaiting(StepMessage::Kind kind) {
    switch (kind) {
        case StepMessage::Kind::Decision: return Stage::Decision;
        case StepMessage::Kind::ExchangeStart: return Stage::AllDecided;
        case StepMessage::Kind::Exchange: return Stage::Exchange;
        case StepMessage::Kind::Draw: return Stage::AllExchanged;
        case StepMessage::Kind::PlayStart: return Stage::AllDrawn;
        case StepMessage::Kind::Card: return Stage::TrickTurn;
        case StepMessage::Kind::TrickCleared: return Stage::TrickComplete;
        case StepMessage::Kind::SumUp: return Stage::DealPlayed;
    }
    return Stage::NoGame;
}

}  // namespace

bool applyStep(engine::Engine& engine, const StepMessage& message) {
    if (!engine.state().Phase.is(stageAwaiting(message.kind))) return false;
    switch (message.kind) {
        case StepMessage::Kind::Decision: engine.decisionStep(message.mover, message.choice, Send::No); break;
        case StepMessage::Kind::ExchangeStart: engine.exchangeStart(Send::No); break;
        case StepMessage::Kind::Exchange: engine.exchangeStep(message.mover, message.slots, Send::No); break;
        case StepMessage::Kind::Draw: engine.drawStep(Send::No); break;
        case StepMessage::Kind::PlayStart: engine.playStart(Send::No); break;
        case StepMessage::Kind::Card: engine.cardStep(message.slot, Send::No); break;
        case StepMessage::Kind::TrickCleared: engine.clearTrick(Send::No); break;
        case StepMessage::Kind::SumUp: engine.sumUpDeal(Send::No); break;
    }
    return true;
}

void hostReceive(engine::Engine& engine, LanLinks& links, std::string_view read) {
    while (read.size() >= GameMessageLength && read.front() == 'h') {
        const DecodeResult decoded = decodeStep(read);
        if (decoded.status == DecodeStatus::BadDigit) return;
        sendFromHost(links, engine.state().JoinedPlayers, read.substr(0, GameMessageLength),
                     decoded.step.origin);
        if (decoded.status == DecodeStatus::Ok) applyStep(engine, decoded.step.message);
        read.remove_prefix(GameMessageLength);
    }
}

void clientReceive(engine::Engine& engine, std::string_view read) {
    if (read.empty()) return;
    if (read.front() == 'b') {
        if (const auto deal = decodeDeal(read, true)) engine.receiveDeal(deal->deck, deal->initialScore);
        return;
    }
    while (read.size() >= GameMessageLength && read.front() == 'h') {
        const DecodeResult decoded = decodeStep(read);
        if (decoded.status == DecodeStatus::BadDigit) return;
        if (decoded.status == DecodeStatus::Ok) applyStep(engine, decoded.step.message);
        read.remove_prefix(GameMessageLength);
    }
}

}  // namespace torlin::net
