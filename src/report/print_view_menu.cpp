#include "report/print_view_menu.h"

namespace veldar {

// Not built yet: back to the main menu.
void run_print_view(Console&, Design&) {}

}  // namespace veldar
