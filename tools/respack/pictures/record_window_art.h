#pragma once

#include "respack/resource_set.h"

namespace torlin::respack::pictures {

// The end-of-game window's animations, medal and place numbers (own resources).
ResourceSet endGameArt();
// The club emblems, scroll, lamps and counter animation of the general count window (own resources).
ResourceSet countArt();

}  // namespace torlin::respack::pictures
