#pragma once
// The refusals every activity shares: a design that is not there yet, or one
// the calculation cannot take. Each shows its lines and waits for Enter; the
// caller then returns to the main menu.
#include <string_view>

#include "platform/console.h"

namespace veldar {

// E, C and P before any parameters exist.
void must_enter_parameters_first(Console& con);

// S before the element table exists.
void must_calculate_before_saving(Console& con);

// The layout drawing before the element table exists.
void must_calculate_before_viewing(Console& con);

// A design the calculation cannot take: the message, a blank line and the
// prompt back to the main menu.
void refuse_design(Console& con, std::string_view message);

}  // namespace veldar
