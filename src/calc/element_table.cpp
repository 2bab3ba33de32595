/*
 * Fills the element table from D(1), L(1) and TAU. Each step multiplies the previous value by TAU
 * and adds to the running sum in index order, rounding to single.
 */
#include "calc/element_table.h"

#include <cmath>

#include "core/checked_math.h"

namespace veldar {

int loop_limit(float limit) {
    // A limit of 1e6 or more, or NaN, fails rather than making a huge loop.
    if (!(limit < 1.0e6f)) fail("loop limit out of range");
    if (limit < -1.0e6f) return -1000000;  // no loop of ours starts that low; keeps the conversion in range
    // Example: a limit of 10.5 gives 10, so a loop over N stops before L(11).
    return static_cast<int>(std::floor(limit));
}

bool whole_element_count(const Design& d) { return d.N == std::floor(d.N); }

void compute_spacings(Design& d) {
    d.NS = single(static_cast<double>(d.N) - 1.0);
    d.BL = d.D(1);
    const int last = loop_limit(d.NS);
    // An NS below 2 runs no steps, leaving BL = D(1).
    for (int i = 2; i <= last; ++i) {
        d.D(i) = single(static_cast<double>(d.D(i - 1)) * d.TAU);
        d.BL = single(static_cast<double>(d.D(i)) + d.BL);
    }
}

void compute_positions(Design& d) {
    d.X(0) = 0.0f;
    const int last = loop_limit(d.NS);
    for (int i = 1; i <= last; ++i) d.X(i) = single(static_cast<double>(d.X(i - 1)) + d.D(i));
}

void compute_lengths(Design& d) {
    d.LSUM = d.L(1);
    // An N below 2 leaves LSUM = L(1).
    const int last = loop_limit(d.N);
    for (int i = 2; i <= last; ++i) {
        compute_length(d, i);
        d.LSUM = single(static_cast<double>(d.L(i)) + d.LSUM);
    }
}

float rear_ratio(const Design& d) { return single(checked_div(d.L(1), d.DREAR)); }

float front_ratio(const Design& d) { return single(checked_div(d.L(d.N), d.DFRONT)); }

bool termination_recommended(const Design& d) {
    // Both lengths are compared in double; the boom must exceed half of L(N) and TAU must be
    // strictly below 0.93.
    return static_cast<double>(d.BL) > static_cast<double>(d.L(d.N)) / 2.0 && d.TAU < 0.93f;
}

}  // namespace veldar
