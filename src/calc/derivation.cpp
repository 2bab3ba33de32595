/*
 * Derives the array geometry on the boom path (N and BL given) and on the TAU path (TAU and SIGMA
 * given). Each function computes in double and stores its result into the Design rounded to
 * single.
 */
#include "calc/derivation.h"

#include "calc/element_length.h"
#include "calc/element_table.h"
#include "calc/units.h"
#include "core/checked_math.h"
#include "format/rounding.h"

namespace veldar {
namespace {

constexpr float kTopFactor = 1.3f;

double dbl(float v) { return static_cast<double>(v); }

}  // namespace

void set_design_top_frequency(Design& d) { d.FA = single(dbl(kTopFactor) * d.FH); }

void derive_tau_from_elements(Design& d) {
    // F1 below FA makes the logarithm negative, so TAU comes out below 1.
    const double exponent = checked_div(checked_log(checked_div(d.F1, d.FA)) * d.LOGE, dbl(d.N) - 1.0);
    d.TAU = single(checked_pow(10.0, exponent));
}

void derive_first_spacing_from_boom(Design& d) {
    // N = 2 or TAU = 1 makes the divisor zero, which is left to checked_div.
    const double series = checked_div(checked_pow(d.TAU, dbl(d.N) - 1.0) - 1.0, dbl(d.TAU) - 1.0);
    d.D(1) = single(checked_div(d.BL, series));
}

void derive_longest_element(Design& d) { d.L(1) = longest_element(d.F1, d.DIA); }

void derive_sigma(Design& d) { d.SIGMA = single(checked_div(d.D(1), dbl(d.L(1)) * 2.0)); }

void derive_elements_from_tau(Design& d) {
    const double count = checked_div(checked_log(checked_div(d.F1, d.FA)), checked_log(d.TAU)) + 1.0;
    // A halfway count such as 10.5 rounds to 10 and 11.5 to 12.
    d.N = single(round_half_even(count));
}

void derive_boom_from_tau(Design& d) {
    // compute_spacings reads D(1), N and TAU, so D(1) must be stored first.
    d.D(1) = single(dbl(d.SIGMA) * 2.0 * d.L(1));
    compute_spacings(d);  // NS = N - 1; D(I) = D(I-1) * TAU; BL summed in order
    d.BLFT = feet(d.BL);
}

}  // namespace veldar
