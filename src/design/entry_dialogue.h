#pragma once
#include "design/record.h"
#include "platform/console.h"

namespace veldar {

// The D key: the parameter entry dialogue, then the geometry derivation.
void run_parameter_entry(Console& con, Design& d);

}  // namespace veldar
