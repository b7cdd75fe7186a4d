#include "respack/pictures/picture_generators.h"
#include "respack/pictures/resource_encoding.h"

namespace torlin::respack::pictures {

// The blank that resized pictures are made from.
ResourceSet blankPicture() { return {pngResource("GFree", transparentCanvas(10, 10))}; }

}  // namespace torlin::respack::pictures
