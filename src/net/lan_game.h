#pragma once

#include "engine/engine.h"

#include <string_view>

namespace torlin::net {

// The connections of one table: a host reaches its clients by index 0..2 (in the order they
// joined), a client reaches its host.
class LanLinks {
public:
    virtual ~LanLinks() = default;
    virtual void sendToClient(int index, std::string_view text) = 0;
    virtual void sendToHost(std::string_view text) = 0;
};

// From the host to every client that exists except the one the text came from
// (origin is the sender's player number; the host's own texts reach everybody).
void sendFromHost(LanLinks& links, int joinedPlayers, std::string_view text, int origin);

// Puts this table's steps and deals on the local network.
class LanStepSender : public engine::StepSender {
public:
    LanStepSender(LanLinks& links, const engine::GameState& state) : links_(links), state_(state) {}

    void sendStep(const engine::StepMessage& message) override;
    void sendDeal(const engine::Deck& deck, int initialScore) override;
    void requestNextDeal() override {}
    void sendResults(const std::array<int, 4>&) override {}

private:
    LanLinks& links_;
    const engine::GameState& state_;
};

// Runs a received step on the table with the send flag off. A step that does not fit the
// table's phase (a confused or hostile peer) is ignored; returns whether it ran.
bool applyStep(engine::Engine& engine, const engine::StepMessage& message);

// One read on the host from a client: each game message in it is relayed to the other
// clients, then applied, in order.
void hostReceive(engine::Engine& engine, LanLinks& links, std::string_view read);

// One read on a client from the host: a deal message starts the next deal; game messages
// are applied in order.
void clientReceive(engine::Engine& engine, std::string_view read);

}  // namespace torlin::net
