#pragma once
#include "model/record.h"
#include "platform/console.h"

namespace veldar {

// The R key: list the .LPA files and read one back.
void run_recall(Console& con, Design& d);

}  // namespace veldar
