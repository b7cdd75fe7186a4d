/*
 * Paints table backgrounds as JPEG pairs: a small-window picture under a name and a large-window
 * one under that name plus "B". The default set and tint get their own fixed name, and the library
 * loop leaves that pair out.
 */
#include "respack/cardart/card_art_generators.h"
#include "respack/cardart/table_backgrounds.h"
#include "respack/pictures/resource_encoding.h"

namespace torlin::respack::cardart {

namespace {

void addBackground(ResourceSet& set, const std::string& name, int backgroundSet, int tint) {
    set.push_back(pictures::jpegResource(name, paintBackground(backgroundSet, tint, smallWindowBackground)));
    set.push_back(pictures::jpegResource(name + "B", paintBackground(backgroundSet, tint, largeWindowBackground)));
}

}  // namespace

ResourceSet ownTableBackground() {
    ResourceSet set;
    addBackground(set, "FonG", defaultBackgroundSet, defaultBackgroundTint);
    return set;
}

ResourceSet backgroundLibrary() {
    ResourceSet set;
    for (int backgroundSet = 1; backgroundSet <= backgroundSetCount; ++backgroundSet) {
        for (int tint = 0; tint < backgroundTintCount; ++tint) {
            // Skipped so the default pair is not produced a second time under a library name.
            if (backgroundSet == defaultBackgroundSet && tint == defaultBackgroundTint) continue;
            addBackground(set, backgroundName(backgroundSet, tint), backgroundSet, tint);
        }
    }
    return set;
}

}  // namespace torlin::respack::cardart
