#pragma once
#include <string_view>

#include "design/record.h"
#include "platform/console.h"

namespace veldar {

// The C key: element table, feeder and input impedance, feedline utility.
void run_calculation(Console& con, Design& d);

// A design the calculation cannot take: the message, a blank line and the
// prompt back to the main menu.
void refuse_design(Console& con, std::string_view message);

// A fractional element count (the boom path keeps it as typed) names a front
// element that no loop computes: such a design is refused with this message.
inline constexpr std::string_view kWholeElementCount =
    " The number of elements must be a whole number, please re-enter.";

}  // namespace veldar
