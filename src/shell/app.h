#pragma once
#include "design/record.h"
#include "platform/console.h"

namespace veldar {

// Run the program from start-up to the exit screen on the given console.
// Returns when the user leaves; InputExhausted from the console passes through.
void run_program(Console& con, Design& d);

}  // namespace veldar
