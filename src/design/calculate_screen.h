#pragma once
#include <string_view>

#include "model/record.h"
#include "platform/console.h"

namespace veldar {

// The C key: element table, feeder and input impedance, feedline utility.
void run_calculation(Console& con, Design& d);

}  // namespace veldar
