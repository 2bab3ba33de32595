#pragma once
#include "design/record.h"
#include "platform/console.h"
#include "shell/activities.h"

namespace veldar {

// Run the program from start-up to the exit screen on the given console.
// Returns when the user leaves; InputExhausted from the console passes through.
void run_program(Console& con, Design& d, const Activities& activities = standard_activities());

}  // namespace veldar
