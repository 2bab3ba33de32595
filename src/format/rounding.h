#pragma once
// Rounding to a whole number with halves going to the even neighbour, as
// used for element counts and every array index held in a single.
#include <cmath>

namespace veldar {

inline double round_half_even(double v) { return std::nearbyint(v); }  // default mode: to nearest, ties to even

}  // namespace veldar
