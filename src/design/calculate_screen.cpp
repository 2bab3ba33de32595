#include "design/calculate_screen.h"

namespace veldar {

// Not built yet: back to the main menu.
void run_calculation(Console&, Design&) {}

}  // namespace veldar
