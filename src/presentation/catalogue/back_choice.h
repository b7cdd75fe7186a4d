#pragma once

#include "engine/random_source.h"

#include <QDate>

namespace torlin::presentation {

// The back shown during a deal (1..10): the weekday's back (Monday 1 … Sunday 7), the Sunday
// back when one back is always wanted, or any of ten at random for the ten-back styles,
// whatever the option says. The caller seeds the random source.
int chooseBackForDeal(QDate today, int backStyle, bool alwaysOneBack, engine::RandomSource& random);

}  // namespace torlin::presentation
