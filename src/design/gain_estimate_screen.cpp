/*
 * Runs the gain estimate and prints its limit message on the console only when one comes back.
 */
#include "design/gain_estimate_screen.h"

#include "calc/gain_chart.h"

namespace veldar {

void run_gain_estimate(Console& con, Design& d) {
    const std::string_view message = gain_limit_message(estimate_gain(d));
    if (!message.empty()) con.print_line(message);
}

}  // namespace veldar
