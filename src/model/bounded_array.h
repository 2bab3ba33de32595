#pragma once
// The fixed-bound element arrays. An index is a single rounded to the nearest
// whole number, halves to even; an index outside the bounds is the run-time failure.
#include <array>
#include <cmath>
#include <string>

#include "core/failure.h"
#include "format/rounding.h"

namespace veldar {

template <int Last>
class BoundedArray {
public:
    float& operator()(double index) { return values_[checked(index)]; }
    float operator()(double index) const { return values_[checked(index)]; }
    static constexpr int last() { return Last; }
    void fill(float v) { values_.fill(v); }

private:
    static std::size_t checked(double index) {
        const double i = round_half_even(index);
        if (!(i >= 0.0 && i <= Last)) fail("subscript out of range");
        return static_cast<std::size_t>(i);
    }
    std::array<float, Last + 1> values_{};
};

}  // namespace veldar
