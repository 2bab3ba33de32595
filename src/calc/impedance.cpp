/*
 * Derives the front and rear dipole impedances, the mean spacing factor and the input resistance
 * into the design record, and picks advice from the results. compute_dipole_impedances must run
 * before compute_input_resistance, because the latter reads the SIGMAP and ZFRONT it writes. The
 * arithmetic runs in double through the checked helpers, and each result is stored back through
 * single.
 */
#include "calc/impedance.h"

#include <cmath>

#include "core/checked_math.h"

namespace veldar {

void compute_dipole_impedances(Design& d) {
    // The front dipole uses element N with DFRONT; the rear dipole uses element 1 with DREAR.
    d.ZFRONT = single(120.0 * (checked_log(checked_div(d.L(d.N), d.DFRONT)) - 2.25));
    d.ZREAR = single(120.0 * (checked_log(checked_div(d.L(1), d.DREAR)) - 2.25));
    d.SIGMAP = single(checked_div(d.SIGMA, checked_sqrt(d.TAU)));
}

void compute_input_resistance(Design& d) {
    const double ratio = checked_div(d.ZFEED, 4.0 * static_cast<double>(d.SIGMAP) * d.ZFRONT);
    d.RIN = single(checked_div(d.ZFEED, checked_sqrt(ratio + 1.0)));
}

std::optional<double> feeder_for_input_resistance(double rin, double sigmap, double zfront) {
    const double a = 4.0 * sigmap * zfront;
    // The negated comparisons also turn away NaN, which a plain `<= 0` test would let through.
    if (!(rin > 0.0) || !(a > 0.0)) return std::nullopt;
    const double b = rin * rin / a;
    return b / 2.0 + std::sqrt(b * b / 4.0 + rin * rin);
}

std::string_view balun_advice(float rin) {
    // The bounds are strict: an RIN of 75.9 still gets the 1:1 line, and 76 gets the 2:1 line.
    if (rin < 30.0f) return " Smaller element diameters will give a higher input resistance.";
    if (rin < 76.0f) return " A 50 ohm 1:1 balun should be used.";
    if (rin < 125.0f) return " Use a 2:1 balun or select a different feeder impedance.";
    return " A 4:1 balun should be used.";
}

bool anomalous_resonance_risk(const Design& d) { return d.ZFEED < 120.0f && d.TAU < 0.91f; }

}  // namespace veldar
