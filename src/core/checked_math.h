#pragma once
// Arithmetic that never lets an infinity or a NaN flow on: each operation
// checks its domain and raises the run-time failure instead.
#include <cmath>
#include <limits>

#include "core/failure.h"

namespace veldar {

// Store a computed value in single precision; a value beyond its range is an overflow.
//
// Every value the record holds is a single, and every stored step of a
// calculation is rounded to single before the next step reads it: element
// lengths multiply down one stored length at a time, the boom sums one stored
// spacing at a time. Keeping a step in double instead changes the last digit
// of printed lengths and of the numbers in saved files, which users compare
// with files saved years ago. Do not "improve" a chain by keeping it in double.
inline float single(double v) {
    if (!std::isfinite(v) || std::fabs(v) > static_cast<double>(std::numeric_limits<float>::max())) fail("overflow");
    return static_cast<float>(v);
}

inline double checked_div(double a, double b) {
    if (b == 0.0) fail("division by zero");
    double q = a / b;
    if (!std::isfinite(q)) fail("overflow");
    return q;
}

inline double checked_log(double x) {
    if (!(x > 0.0)) fail("logarithm of a number that is not positive");
    return std::log(x);
}

inline double checked_sqrt(double x) {
    if (x < 0.0 || std::isnan(x)) fail("square root of a negative number");
    return std::sqrt(x);
}

inline double checked_pow(double base, double exponent) {
    double r = std::pow(base, exponent);
    if (!std::isfinite(r)) fail("illegal function call or overflow in a power");
    return r;
}

}  // namespace veldar
