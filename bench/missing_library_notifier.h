#pragma once

// Benchmarks need the built art libraries: a fallback would time the wrong pictures, so the
// catalogue's attention goes to stderr and marks the run.

#include "presentation/catalogue/notifier.h"

#include <iostream>
#include <string>
#include <vector>

namespace torlin::bench {

class FailingNotifier : public presentation::AttentionNotifier {
public:
    void showAttention(const std::vector<std::string>& lines) override {
        for (const std::string& line : lines) std::cerr << line << '\n';
        missing = true;
    }
    bool missing = false;
};

}  // namespace torlin::bench
