#pragma once
#include "model/answers.h"
#include "model/record.h"
#include "platform/console.h"

namespace veldar {

// The P key: the print/view menu, the design report and the layout drawing.
void run_print_view(Console& con, Design& d, Answers& a);

}  // namespace veldar
