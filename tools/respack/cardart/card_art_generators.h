#pragma once

#include "respack/resource_set.h"

namespace torlin::respack::cardart {

// The program's own faces, suit symbols and backs, and its default background.
ResourceSet ownCardArt();
ResourceSet ownTableBackground();

// The card libraries: faces and suit symbols of their deck styles; the second also holds
// every library back style and the narrow forms of the program's own backs.
ResourceSet cardLibraryA();
ResourceSet cardLibraryB();
ResourceSet cardLibraryC();

// The background library: every set in every tint, for the small and the larger windows.
ResourceSet backgroundLibrary();

}  // namespace torlin::respack::cardart
