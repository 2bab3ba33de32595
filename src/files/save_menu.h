#pragma once
#include "model/record.h"
#include "platform/console.h"

namespace veldar {

// The S key: the save guard, the save menu and its four writers.
void run_save(Console& con, Design& d);

}  // namespace veldar
