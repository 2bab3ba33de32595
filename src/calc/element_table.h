#pragma once
// The element table: every spacing, boom position and element length from
// D(1), L(1) and TAU by repeated single-precision multiplication, summed in
// order. Loops run over whole I while I does not exceed their limit; an array
// index is the value rounded half to even.
#include <string_view>

#include "core/checked_math.h"
#include "model/record.h"

namespace veldar {

// NS = N - 1; D(I) = D(I-1) * TAU for I = 2 .. NS; BL = D(1) + D(2) + ... in that order.
void compute_spacings(Design& d);

// X(0) = 0; X(I) = X(I-1) + D(I) for I = 1 .. NS.
void compute_positions(Design& d);

// L(I) = L(I-1) * TAU for I = 2 .. N; LSUM = L(1) + L(2) + ... in that order.
void compute_lengths(Design& d);

// One step of that loop: L(i) from L(i-1). The report lists each length as
// it computes it, through this same step.
inline void compute_length(Design& d, int i) { d.L(i) = single(static_cast<double>(d.L(i - 1)) * d.TAU); }

// The length-to-diameter ratios of the rear and the front element.
float rear_ratio(const Design& d);   // L(1) / DREAR
float front_ratio(const Design& d);  // L(N) / DFRONT

// The table needs a whole number of elements: a fractional N (the boom path
// keeps it as typed) would stop the loops before the front element L(N) names.
bool whole_element_count(const Design& d);

// The last whole loop value not above `limit` (a fractional N stops the loops early).
int loop_limit(float limit);

// A feedline termination is advised when the boom is longer than half the front element and TAU < 0.93.
bool termination_recommended(const Design& d);
inline constexpr std::string_view kTerminationAdvice = "A feedline termination is recommended for this design!";

}  // namespace veldar
