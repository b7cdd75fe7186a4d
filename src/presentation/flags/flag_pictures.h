#pragma once

#include <QSize>

#include <string>

namespace torlin::presentation {

// Where the flags lie in the program's own resources: one picture list per continent, the
// flag of country number n at n times the small flag's width.
inline constexpr QSize smallFlagSize{14, 12};
inline constexpr QSize optionsFlagSize{64, 42};

inline std::string flagListName(int continent) { return "FlagList" + std::to_string(continent); }

}  // namespace torlin::presentation
