// Feedline spacing for a feeder impedance and a tubing size.
#include "calc/feedline.h"

#include <gtest/gtest.h>

#include "format/template_format.h"

namespace veldar {
namespace {

TEST(FeedlineSpacing, ShownToThreeDecimals) {
    struct Case {
        float zfeed, tubing;
        bool square;
        const char* shown;
    };
    const Case cases[] = {
        {200.0f, 0.5f, false, "1.371"},     // cosh form
        {299.99f, 0.5f, false, "3.066"},    // just below the switch-over: still cosh
        {300.0f, 0.5f, false, "3.054"},     // power of ten from 300 on
        {500.0f, 0.5f, false, "%16.201"},   // too wide for the template, never truncated
        {200.0f, 0.5f, true, "1.618"},      // square side 0.5 acts as 0.59 round
        {200.0f, 0.0f, false, "0.000"},     // no check on the size
        {200.0f, -0.5f, false, "%-1.371"},  // a negative size gives a negative spacing
    };
    for (const Case& c : cases) {
        const float spacing = feedline_spacing(c.zfeed, effective_tubing_od(c.tubing, c.square));
        EXPECT_EQ(template_format(spacing, "#.###"), c.shown) << c.zfeed << " " << c.tubing << " " << c.square;
    }
}

TEST(FeedlineSpacing, SquareTubingFactor) {
    EXPECT_FLOAT_EQ(effective_tubing_od(0.5f, true), 0.59f);
    EXPECT_EQ(effective_tubing_od(0.5f, false), 0.5f);
}

}  // namespace
}  // namespace veldar
