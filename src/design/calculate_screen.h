#pragma once
#include <string_view>

#include "model/answers.h"
#include "model/record.h"
#include "platform/console.h"

namespace veldar {

// The C key: element table, feeder and input impedance, feedline utility.
void run_calculation(Console& con, Design& d, Answers& a);

}  // namespace veldar
