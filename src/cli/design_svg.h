#pragma once
// A dimensioned workshop drawing of the array to true scale, as SVG text: the
// boom, every element centred on it, the feed point at the front element, and
// each element's length and position along the boom from the rear element,
// in the design's units (inches, or metres for a metric design).
#include <string>

#include "model/record.h"

namespace veldar {

std::string design_svg(const Design& d);

}  // namespace veldar
