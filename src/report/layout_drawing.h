#pragma once
// The layout drawing: the calculated array to scale, one line per element
// centred on the boom at x = 320, the rear element at y = 25, with a caption
// block and a scale caption.
#include <string_view>

#include "model/record.h"
#include "platform/console.h"

namespace veldar {

// The four scale tests on the rear element length and the boom length; the
// last one in the order 1:1, 2:1, 1:2, 1:4 that holds decides the scale.
struct LayoutScaleTests {
    bool full;     // 1:1  L(1) < 500
    bool twice;    // 2:1  boom < 160 and L(1) < 250
    bool half;     // 1:2  boom > 325 or L(1) >= 500
    bool quarter;  // 1:4  boom > 650 or L(1) >= 1000
};

struct LayoutScale {
    float length_divisor;      // half-length of element I = L(I) / divisor
    float boom_divisor;        // y of element I = X(I-1) / divisor + 25
    std::string_view caption;  // empty for 1:1
};

LayoutScaleTests layout_scale_tests(float rear_length, float boom);
LayoutScale layout_scale(float rear_length, float boom);

// Reached from the print/view menu; always ends in the main menu after Enter.
void run_layout_drawing(Console& con, Design& d);

}  // namespace veldar
