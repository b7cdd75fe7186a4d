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

bool applyStep(engine::Engine& engine, const StepMessage& message) {
    const engine::Phase phase = engine.state().Phase;
    switch (message.kind) {
        case StepMessage::Kind::Decision:
            if (!phase.is(Stage::Decision)) return false;
            engine.decisionStep(message.mover, message.choice, Send::No);
            return true;
        case StepMessage::Kind::ExchangeStart:
            if (!phase.is(Stage::AllDecided)) return false;
            engine.exchangeStart(Send::No);
            return true;
        case StepMessage::Kind::Exchange:
            if (!phase.is(Stage::Exchange)) return false;
            engine.exchangeStep(message.mover, message.slots, Send::No);
            return true;
        case StepMessage::Kind::Draw:
            if (!phase.is(Stage::AllExchanged)) return false;
            engine.drawStep(Send::No);
            return true;
        case StepMessage::Kind::PlayStart:
            if (!phase.is(Stage::AllDrawn)) return false;
            engine.playStart(Send::No);
            return true;
        case StepMessage::Kind::Card:
            if (!phase.is(Stage::TrickTurn)) return false;
            engine.cardStep(message.slot, Send::No);
            return true;
        case StepMessage::Kind::TrickCleared:
            if (!phase.is(Stage::TrickComplete)) return false;
            engine.clearTrick(Send::No);
            return true;
        case StepMessage::Kind::SumUp:
            if (!phase.is(Stage::DealPlayed)) return false;
            engine.sumUpDeal(Send::No);
            return true;
    }
    return false;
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
