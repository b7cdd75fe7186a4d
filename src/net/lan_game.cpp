/*
 * Ties the game engine to the local network. LanStepSender encodes this machine's steps and deals:
 * the host sends them to every client, and a client sends them to the host. HostTable splits each
 * connection's bytes into messages, seats greeting clients in order, and checks a client's step
 * against the host's table. It then relays the step to the other clients and runs it on the host's
 * engine. ClientTable handles the host's stream and holds back later messages until an engine
 * exists for a newly granted seat. Each receive collects the events in order, passes each one at
 * once to the handler, and calls the observer after every message.
 */
#include "net/lan_game.h"

#include "engine/computer_player.h"
#include "engine/names.h"
#include "engine/seating.h"
#include "net/game_message.h"

#include <algorithm>
#include <utility>

namespace torlin::net {

using engine::GameState;
using engine::Phase;
using engine::Send;
using engine::Stage;
using engine::StepMessage;

void sendFromHost(LanLinks& links, int joinedPlayers, std::string_view text, int origin) {
    // A client's index is its player number minus 2. joinedPlayers is the client count minus 1, so
    // with players 2 and 3 it is 1 and indices 0 and 1 are reached. The sender's own index, origin
    // minus 2, is skipped. The host's origin 1 gives -1, which skips nobody.
    for (int index = 0; index <= joinedPlayers && index <= 2; ++index) {
        if (index != origin - 2) links.sendToClient(index, text);
    }
}

void LanStepSender::sendStep(const StepMessage& message) {
    const std::string text = encodeStep(message, state_.LocalPlayerNo);
    // Player 1 is the host. A client's step goes only to the host, which relays it to the other
    // clients.
    if (state_.LocalPlayerNo == 1) {
        sendFromHost(links_, state_.JoinedPlayers, text, state_.LocalPlayerNo);
    } else {
        links_.sendToHost(text);
    }
}

void LanStepSender::sendDeal(const engine::Deck& deck, int initialScore) {
    // The local player number is the origin. From the host (player 1) that reaches every joined
    // client.
    sendFromHost(links_, state_.JoinedPlayers, encodeDeal(deck, initialScore), state_.LocalPlayerNo);
}

namespace {

// The stage in which the table waits for a step of this kind.
Stage stageAwaiting(StepMessage::Kind kind) {
    // applyStep runs a step only while the table is in the stage returned here. NoGame is returned
    // only for a value outside the enumeration.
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

// Discards the table would let the seat's owner mark: cards of the hand, none twice, never
// the ace of spades.
bool isExchangeAllowed(const GameState& state, int seat, const std::array<int, 4>& slots) {
    // Indexed by slot 1..HandSize. A 0 in `slots` means no mark and is skipped, so fewer than four
    // discards pass. A repeated slot is refused.
    std::array<bool, engine::HandSize + 1> marked{};
    for (const int slot : slots) {
        if (slot == 0) continue;
        if (slot < 1 || slot > engine::HandSize || marked[static_cast<std::size_t>(slot)]) return false;
        marked[static_cast<std::size_t>(slot)] = true;
        const engine::CardCode card = state.hands[seat].cards[slot];
        // An empty card means that hand position holds nothing to discard.
        if (card == engine::EmptyCard || card == engine::AceOfSpades) return false;
    }
    return true;
}

}  // namespace

bool applyStep(engine::Engine& engine, const StepMessage& message) {
    const GameState& state = engine.state();
    // A client waiting for its first deal already shows the opening seat's decision, but holds no cards.
    if (state.Started == engine::DealStart::NotDealt || !state.Phase.is(stageAwaiting(message.kind))) return false;
    switch (message.kind) {
        // Send::No keeps the engine from sending the step out again. On the host the relay is done
        // by HostTable with the original text.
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

bool acceptsClientStep(const GameState& host, int player, const StepMessage& message) {
    // Only players 2 to 4 are clients. The seat is taken as the host (player 1) numbers it, the
    // same seats the host's state uses.
    if (player < 2 || player > 4 || !host.GameRunning || host.Started == engine::DealStart::NotDealt) return false;
    const int seat = engine::seatOfPlayer(player, 1);
    if (!host.HumanSeat[seat]) return false;
    switch (message.kind) {
        case StepMessage::Kind::Decision: {
            if (host.Phase != Phase::decision(seat)) return false;
            // A seat must play if it already plays, or if StepCount is 3 and no seat plays yet. In
            // that case a pass is refused unless the decision is marked as a computer's.
            const bool mustPlay = host.Plays[seat] || (host.StepCount == 3 && host.playingSeats() == 0);
            return !mustPlay || message.choice == engine::Choice::Play || message.mover == engine::Mover::Computer;
        }
        case StepMessage::Kind::Exchange:
            // An exchange marked as a computer's skips the discard check; a human one must pass
            // isExchangeAllowed.
            return host.Phase == Phase::exchange(seat) && host.Plays[seat] &&
                   (message.mover == engine::Mover::Computer || isExchangeAllowed(host, seat, message.slots));
        case StepMessage::Kind::Card:
            // The slot range is checked first, so isPlayAllowed only sees slots 1..HandSize.
            return host.Phase == Phase::trickTurn(seat) && host.Plays[seat] && message.slot >= 1 &&
                   message.slot <= engine::HandSize && engine::isPlayAllowed(host, seat, message.slot);
        default: return false;
    }
}

void seatPlayers(engine::Engine& engine, int localPlayer, int joinedPlayers, const PlayerNames& names) {
    engine.setTable({.kind = localPlayer == 1 ? engine::GameKind::LanHost : engine::GameKind::LanClient,
                     .localPlayerNo = localPlayer,
                     .joinedPlayers = joinedPlayers});
    // names[p-1] belongs to player p. seatOfPlayer places each player relative to the local
    // player, so each machine numbers the seats from its own.
    for (int player = 1; player <= engine::SeatCount; ++player) {
        engine.setSeatName(engine::seatOfPlayer(player, localPlayer),
                           engine::trimmedRight(names[static_cast<std::size_t>(player - 1)]));
    }
}

// ---------------------------------------------------------------------------------------------
// Host

HostTable::HostTable(LanLinks& links, std::string_view hostName) : links_(links) {
    // Seats nobody has greeted for keep the computer name; the host is always player 1.
    names_.fill(std::string(ComputerName));
    names_[0] = fourCharacters(hostName);
}

LanEvents HostTable::receive(int connection, std::string_view bytes) {
    events_.clear();
    // operator[] creates the connection's entry on its first bytes, with player 0 until it greets.
    connections_[connection].stream.append(bytes);
    // Looked up anew each time: a handler may close connections.
    for (auto found = connections_.find(connection); found != connections_.end(); found = connections_.find(connection)) {
        const auto message = found->second.stream.next();
        // The loop stops when the stream holds no whole message; a partial one stays buffered for
        // the next read.
        if (!message) break;
        handle(found->second, connection, *message);
        if (observer_) observer_();
    }
    // Hands back the collected events and leaves events_ empty for the next call.
    return std::exchange(events_, {});
}

void HostTable::report(const LanEvent& event) {
    events_.push_back(event);
    if (eventHandler_) eventHandler_(event);
}

void HostTable::handle(Connection& from, int connectionId, const std::string& message) {
    switch (message.front()) {
        case 's': {
            const auto chat = parseChat(message);
            // Chat from a connection that has not greeted (player 0) is dropped.
            if (!chat || from.player == 0) return;
            // The line goes on with the number of the player who sent it, whatever it claims.
            sendFromHost(links_, joinedPlayers(), encodeChat(from.player, chat->text), from.player);
            report({LanEvent::Kind::Chat, from.player, chat->text});
            return;
        }
        case 'q':
            if (const auto name = parseGreeting(message)) {
                if (from.player != 0) return;  // a second greeting changes nothing
                // clients_ of 3 means players 2, 3 and 4 are taken. The RefusedPeer event tells
                // the window to close the connection.
                if (!joining_ || clients_ == 3) {
                    report({.kind = LanEvent::Kind::RefusedPeer, .connection = connectionId});
                    return;
                }
                // This uses clients_ before greet raises it, so the first client gets index 0,
                // which is player 2.
                connectionOfPlayer_[static_cast<std::size_t>(clients_)] = connectionId;
                greet(from, *name);
            }
            return;
        case 'h': {
            if (from.player == 0 || engine_ == nullptr) return;
            const DecodeResult decoded = decodeStep(message);
            // A step whose position-5 player digit differs from the connection's player is dropped
            // silently, as is one the host's table would not accept.
            if (decoded.status != DecodeStatus::Ok || decoded.step.origin != from.player ||
                !acceptsClientStep(engine_->state(), from.player, decoded.step.message)) {
                return;
            }
            // Relayed unchanged before the host runs it, to every client but the sender.
            sendFromHost(links_, joinedPlayers(), message, from.player);
            applyStep(*engine_, decoded.step.message);
            return;
        }
        default: return;  // deals, grants and "abort" are never a client's to send
    }
}

// Players are numbered in the order they greet; the new one gets its seat, the earlier ones
// learn its name.
void HostTable::greet(Connection& from, const std::string& name) {
    // For example, the first greeting takes clients_ to 1, gives player 2 and sends the grant to
    // index 0. The second gives player 3, sends its grant to index 1 and a roster update to index
    // 0.
    ++clients_;
    const int player = clients_ + 1;
    from.player = player;
    names_[static_cast<std::size_t>(player - 1)] = fourCharacters(name);
    links_.sendToClient(player - 2, encodeSeatGrant(player, names_));
    for (int earlier = 2; earlier < player; ++earlier) {
        links_.sendToClient(earlier - 2, encodeRosterUpdate(player, names_));
    }
    report({LanEvent::Kind::PlayerJoined, player});
}

int HostTable::connectionClosed(int connection) {
    const auto found = connections_.find(connection);
    // A connection never seen gives 0, the same as one that never greeted.
    if (found == connections_.end()) return 0;
    const int player = found->second.player;
    connections_.erase(found);
    // Only the player-to-connection entry is cleared. clients_ and the names stay, so a later
    // greeting gets the next higher number.
    if (player != 0) connectionOfPlayer_[static_cast<std::size_t>(player - 2)] = -1;
    return player;
}

std::string HostTable::sendChat(std::string_view text) {
    const std::string line = encodeChat(1, text);
    sendFromHost(links_, joinedPlayers(), line, 1);
    // Drops the 's' and the author digit, leaving the text already cut to ChatTextLimit.
    return line.substr(2);
}

// ---------------------------------------------------------------------------------------------
// Client

LanEvents ClientTable::receive(std::string_view bytes) {
    events_.clear();
    // After an abort, incoming bytes are discarded and never buffered.
    if (!aborted_) stream_.append(bytes);
    // While awaitingEngine_ is set, the messages after the seat grant stay in stream_ until
    // setEngine clears it and receive is called again.
    while (!aborted_ && !awaitingEngine_) {
        const auto message = stream_.next();
        if (!message) break;
        handle(*message);
        if (observer_) observer_();
    }
    return std::exchange(events_, {});
}

void ClientTable::report(const LanEvent& event) {
    events_.push_back(event);
    if (eventHandler_) eventHandler_(event);
}

void ClientTable::handle(const std::string& message) {
    switch (message.front()) {
        case 's':
            if (const auto chat = parseChat(message)) report({LanEvent::Kind::Chat, chat->author, chat->text});
            return;
        case 'a':
            aborted_ = true;
            report({LanEvent::Kind::Aborted});
            return;
        case 'c':
            if (!seated_) {
                if (const auto grant = parseSeatGrant(message)) {
                    seated_ = true;
                    localPlayerNo_ = grant->player;
                    // Player 2 gives 0, player 3 gives 1. This matches the host's clients_ minus 1
                    // at the moment the seat was granted.
                    joinedPlayers_ = localPlayerNo_ - 2;
                    names_ = grant->names;
                    // The deal that may follow in the same read needs the table the seat starts.
                    awaitingEngine_ = engine_ == nullptr;
                    report({LanEvent::Kind::Seated, localPlayerNo_});
                }
            } else if (const auto update = parseRosterUpdate(message); update && update->player > localPlayerNo_) {
                joinedPlayers_ = update->player - 2;
                names_ = update->names;
                // The table is reseated with the new count and names when an engine already
                // exists.
                if (engine_ != nullptr) seatPlayers(*engine_, localPlayerNo_, joinedPlayers_, names_);
                report({LanEvent::Kind::RosterChanged, update->player});
            }
            return;
        case 'b':
            if (!seated_ || engine_ == nullptr) return;
            // From the host a deal always carries the score, so the full 111 characters are
            // required.
            if (const auto deal = decodeDeal(message, true)) {
                engine_->receiveDeal(deal->deck, deal->initialScore);
                report({LanEvent::Kind::Dealt});
            }
            return;
        case 'h': {
            if (!seated_ || engine_ == nullptr) return;
            const DecodeResult decoded = decodeStep(message);
            // Unknown and BadDigit steps are ignored, and applyStep also refuses a step out of
            // phase.
            if (decoded.status == DecodeStatus::Ok) applyStep(*engine_, decoded.step.message);
            return;
        }
        default: return;
    }
}

}  // namespace torlin::net
