#include "design/entry_dialogue.h"

namespace veldar {

// Not built yet: back to the main menu.
void run_parameter_entry(Console&, Design&) {}

}  // namespace veldar
