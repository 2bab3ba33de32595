#include "design/gain_estimate_screen.h"

#include "calc/gain_chart.h"

namespace veldar {

void run_gain_estimate(Console& con, Design& d) {
    switch (estimate_gain(d)) {
        case GainLimit::BelowLimit: con.print_line(kSigmaBelowLimit); break;
        case GainLimit::AboveLimit: con.print_line(kSigmaAboveLimit); break;
        case GainLimit::None: break;
    }
}

}  // namespace veldar
