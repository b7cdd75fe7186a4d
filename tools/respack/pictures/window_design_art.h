#pragma once

#include "respack/resource_set.h"

#include <QSize>

namespace torlin::respack::pictures {

// The ribbons of the third window design, named by their size ("GLenta280x090").
inline constexpr QSize optionsRibbon{280, 90};
inline constexpr QSize countRibbon{200, 100};
inline constexpr QSize supportRibbon{300, 100};

// The lilac title picture that sits centred on a ribbon, leaving the ribbon's edges and
// tails to frame it.
constexpr QSize ribbonTitleSize(QSize ribbon) { return {ribbon.width() - 64, ribbon.height() - 36}; }

// Every auxiliary window's title pictures in both designs, one set per resource code.
ResourceSet windowTitles();
// The language-free pieces of the window designs: the plates the windows letter their
// names on, the ribbons, the moving decorations and the purple window set.
ResourceSet windowDesignPieces();

}  // namespace torlin::respack::pictures
