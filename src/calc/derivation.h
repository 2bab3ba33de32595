#pragma once
// The geometry of the array from the entered parameters, on both paths:
// from the number of elements and the boom length (TAU and SIGMA derived),
// or from TAU and SIGMA (the number of elements and the boom derived).
// Every function stores its results in the record as singles, in the order
// the summary screen shows them, so a failure part way leaves what was done.
#include "model/record.h"

namespace veldar {

// FA = 1.3 * FH, the design's highest frequency.
void set_design_top_frequency(Design& d);

// Boom path, before the boom length is asked:
// TAU = 10 ^ ((ln(F1 / FA) * LOGE) / (N - 1)), N used as stored.
void derive_tau_from_elements(Design& d);

// Boom path: D(1) = BL / ((TAU ^ (N - 1) - 1) / (TAU - 1)), the first term of
// a geometric series of N - 1 spacings summing to BL.
void derive_first_spacing_from_boom(Design& d);

// L(1) by the element-length rule (DIA = 0 is the run-time failure).
void derive_longest_element(Design& d);

// Boom path: SIGMA = D(1) / (L(1) * 2).
void derive_sigma(Design& d);

// TAU path: N = ln(F1 / FA) / ln(TAU) + 1, rounded half to even.
void derive_elements_from_tau(Design& d);

// TAU path: D(1) = SIGMA * 2 * L(1), then D(2) .. D(N-1) by TAU with BL their
// running sum, then BLFT = BL / 12.
void derive_boom_from_tau(Design& d);

// The lowest TAU that makes a usable array on the boom path.
inline constexpr float kLowestUsableTau = 0.78f;
// The longest practical boom, in feet.
inline constexpr float kLongestPracticalBoomFeet = 100.0f;

}  // namespace veldar
