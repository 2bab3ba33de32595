#pragma once
// The whole calculated design as a JSON document: the inputs, the derived
// values, the element table and the impedances, each number the record's
// single-precision value written in the fewest digits that read back to it.
// Lengths are inches and frequencies MHz, whatever the display units.
#include <string>

#include "cli/design_options.h"
#include "model/record.h"

namespace veldar {

// `o` names the path the design was made on (TAU, elements or an .LPA file).
std::string design_json(const Design& d, const DesignOptions& o);

}  // namespace veldar
