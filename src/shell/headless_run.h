#pragma once
// One headless run: a key script through the whole program until the keys
// run out or the user leaves through the exit screen.
#include <string_view>

#include "design/record.h"
#include "platform/headless_console.h"

namespace veldar {

// Runs the program on `con` and returns when it has ended either way.
void run_headless(HeadlessConsole& con, Design& d);

}  // namespace veldar
