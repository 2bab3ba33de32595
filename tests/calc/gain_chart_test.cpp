// The gain chart: every SIGMA column edge, the TAU band edges that matter,
// and both ends of the chart. Each line is a case.
#include "calc/gain_chart.h"

#include <gtest/gtest.h>

namespace veldar {
namespace {

struct Case {
    float tau, sigma;
    GainLimit limit;
    float gain, fb;
};

TEST(GainChart, BandEdges) {
    const Case cases[] = {
        {0.90f, 0.03f, GainLimit::None, 7.0f, 20},  // 0.03 exactly: column A
        {0.90f, 0.08f, GainLimit::None, 7.0f, 20},  // column A up to 0.08
        {0.90f, 0.12f, GainLimit::None, 7.5f, 20},  // column B up to 0.12
        {0.90f, 0.14f, GainLimit::None, 8.0f, 20},  // column C up to 0.14
        {0.90f, 0.16f, GainLimit::None, 8.0f, 20},  // column D up to 0.16
        {0.90f, 0.20f, GainLimit::None, 8.0f, 20},  // column E up to 0.20
        {0.93f, 0.14f, GainLimit::None, 8.5f, 25},  // 0.14 in column C, where D would give 9.0
        {0.95f, 0.16f, GainLimit::None, 9.5f, 25},  // 0.16 in column D, where E would give 10.0
        {0.90f, 0.17f, GainLimit::None, 8.0f, 20},
        {0.96f, 0.15f, GainLimit::None, 10.0f, 30},
        {0.9599f, 0.15f, GainLimit::None, 9.5f, 25},
        {0.86f, 0.05f, GainLimit::None, 6.5f, 16},  // a typed 0.86 equals the threshold
        {0.8599f, 0.05f, GainLimit::None, 6.0f, 16},
        {0.97f, 0.05f, GainLimit::None, 8.5f, 30},
        {0.97f, 0.10f, GainLimit::None, 9.0f, 30},  // column B tops out at 0.96
        {0.895f, 0.05f, GainLimit::None, 7.0f, 16},
        {0.925f, 0.18f, GainLimit::None, 9.0f, 20},
        {0.82f, 0.13f, GainLimit::None, 7.0f, 12},
        {0.80f, 0.10f, GainLimit::None, 6.25f, 12},
        {0.79f, 0.15f, GainLimit::None, 6.5f, 8},  // column D above column E at low TAU
        {0.79f, 0.18f, GainLimit::None, 6.0f, 8},
        {0.70f, 0.05f, GainLimit::None, 6.0f, 8},    // below every band
        {0.99f, 0.18f, GainLimit::None, 10.5f, 30},  // above every band
        {0.85f, 0.0299f, GainLimit::BelowLimit, 0.0f, 0},
        {0.95f, 0.21f, GainLimit::AboveLimit, 0.0f, 25},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "TAU " << c.tau << " SIGMA " << c.sigma);
        Design d;
        d.GAIN = 99;  // left by an earlier design
        d.FB = 99;
        d.TAU = c.tau;
        d.SIGMA = c.sigma;
        EXPECT_EQ(estimate_gain(d), c.limit);
        EXPECT_EQ(d.GAIN, c.gain);
        EXPECT_EQ(d.FB, c.fb);
    }
}

}  // namespace
}  // namespace veldar
