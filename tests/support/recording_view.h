/*
 * Test doubles for the engine's outward interfaces. RecordingView appends each window call to a
 * public vector in the order the engine makes them, so a test can check them after acting. It
 * answers the no-exchange question with a value the test sets beforehand. NullSender accepts every
 * network message and drops it.
 */
#pragma once

#include "engine/engine.h"

#include <string>
#include <vector>

namespace torlin::testing {

// Remembers what the engine asked the window to do, for assertions.
class RecordingView : public engine::TableView {
public:
    void playEffect(std::string_view name, bool wait) override {
        // A waiting effect is stored as its name plus " wait", so playEffect("deal", true) records
        // "deal wait" and one string compare checks both arguments.
        effects.push_back(std::string(name) + (wait ? " wait" : ""));
    }
    void drawSpeech(int seat, engine::Speech text, engine::SpeechColour colour) override {
        speeches.push_back({seat, text, colour});
    }
    // The sign carries the state: marking slot 3 stores 3 and unmarking it stores -3.
    void drawMark(int slot, bool marked) override { marks.push_back(marked ? slot : -slot); }
    void setHelpTopic(int topic) override { helpTopic = topic; }
    bool confirmNoExchange() override {
        ++noExchangeQuestions;
        return answerNoExchange;
    }

    struct SpeechCall {
        int seat;
        engine::Speech text;
        engine::SpeechColour colour;
    };

    std::vector<std::string> effects;
    std::vector<SpeechCall> speeches;
    std::vector<int> marks;
    int helpTopic = 0;
    int noExchangeQuestions = 0;
    // Defaults to true, so a test that never sets it gets a yes.
    bool answerNoExchange = true;
};

// Swallows every message: a table that sends nowhere.
class NullSender : public engine::StepSender {
public:
    void sendStep(const engine::StepMessage&) override {}
    void sendDeal(const engine::Deck&, int) override {}
    void requestNextDeal() override {}
    void sendResults(const std::array<int, 4>&) override {}
};

}  // namespace torlin::testing
