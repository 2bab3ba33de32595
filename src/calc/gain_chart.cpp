/*
 * Estimates an array's gain and front-to-back by looking values up in step tables, with no
 * interpolation. SIGMA picks a column of the gain chart, and TAU picks a band both in that column
 * and in the separate front-to-back table. estimate_gain writes GAIN and FB into the design and
 * returns which chart limit, if any, SIGMA fell outside. gain_limit_message turns that result into
 * the screen line.
 */
#include "calc/gain_chart.h"

#include <span>

namespace veldar {
namespace {

// A band starts at `from` (included) and runs to the next band's start.
struct Band {
    float from;
    float value;
};

// The first band of every table starts here, so any TAU, including zero or a negative value, lands
// in some band.
constexpr float kBelowAll = -1.0e30f;

// Example: TAU 0.91 reaches the starts 0.80, 0.85 and 0.90 but not 0.93, so FB is 20.
constexpr Band kFrontToBack[] = {{kBelowAll, 8}, {0.80f, 12}, {0.85f, 16}, {0.90f, 20}, {0.93f, 25}, {0.96f, 30}};

constexpr Band kColumnA[] = {{kBelowAll, 6.0f}, {0.86f, 6.5f}, {0.895f, 7.0f},
                             {0.92f, 7.5f},     {0.95f, 8.0f}, {0.97f, 8.5f}};
constexpr Band kColumnB[] = {{kBelowAll, 6.0f}, {0.80f, 6.25f}, {0.84f, 6.5f}, {0.86f, 7.0f},
                             {0.90f, 7.5f},     {0.92f, 8.0f},  {0.95f, 8.5f}, {0.96f, 9.0f}};
constexpr Band kColumnC[] = {{kBelowAll, 6.5f}, {0.82f, 7.0f}, {0.86f, 7.5f}, {0.90f, 8.0f},
                             {0.93f, 8.5f},     {0.95f, 9.0f}, {0.96f, 9.5f}};
constexpr Band kColumnD[] = {{kBelowAll, 6.5f}, {0.80f, 7.0f}, {0.85f, 7.5f}, {0.89f, 8.0f},
                             {0.91f, 8.5f},     {0.93f, 9.0f}, {0.95f, 9.5f}, {0.96f, 10.0f}};
constexpr Band kColumnE[] = {{kBelowAll, 6.0f}, {0.80f, 6.5f},  {0.84f, 7.0f}, {0.86f, 7.5f},  {0.89f, 8.0f},
                             {0.91f, 8.5f},     {0.925f, 9.0f}, {0.94f, 9.5f}, {0.95f, 10.0f}, {0.96f, 10.5f}};

// A SIGMA column holds designs up to and including `upto`.
struct Column {
    float upto;
    std::span<const Band> bands;
};

// The columns must stay in ascending `upto` order, because estimate_gain takes the first column
// that holds SIGMA. Example: SIGMA 0.13 is above 0.08 and 0.12, so it lands in kColumnC.
constexpr Column kColumns[] = {
    {0.08f, kColumnA}, {0.12f, kColumnB}, {0.14f, kColumnC}, {0.16f, kColumnD}, {0.20f, kColumnE},
};

constexpr float kSigmaLow = 0.03f;

// Walks every band and keeps the value of the last band whose start TAU reaches, so the bands must
// ascend. Example: TAU 0.895 in kColumnA gives 7.0, because a band's start is included. A NaN TAU
// fails every comparison and keeps the first band's value. `bands` must not be empty, since
// front() is read.
float lookup(std::span<const Band> bands, float tau) {
    float value = bands.front().value;
    for (const Band& b : bands)
        if (tau >= b.from) value = b.value;
    return value;
}

}  // namespace

GainLimit estimate_gain(Design& d) {
    // A NaN SIGMA fails this test and every `upto` test below, so it ends as AboveLimit.
    if (d.SIGMA < kSigmaLow) {
        d.GAIN = 0.0f;
        d.FB = 0.0f;
        return GainLimit::BelowLimit;
    }
    // FB is set before the column search, so a design above the chart still gets its front-to-back
    // value.
    d.FB = lookup(kFrontToBack, d.TAU);
    for (const Column& c : kColumns) {
        // The test is inclusive, so SIGMA 0.20 exactly still lands in kColumnE.
        if (d.SIGMA <= c.upto) {
            d.GAIN = lookup(c.bands, d.TAU);
            return GainLimit::None;
        }
    }
    // Beyond the chart there is no estimate: show none rather than the gain
    // of whatever design was estimated before.
    d.GAIN = 0.0f;
    return GainLimit::AboveLimit;
}

std::string_view gain_limit_message(GainLimit limit) {
    switch (limit) {
        case GainLimit::BelowLimit: return kSigmaBelowLimit;
        case GainLimit::AboveLimit: return kSigmaAboveLimit;
        case GainLimit::None: break;
    }
    // GainLimit::None gives an empty view; callers test for it with empty().
    return {};
}

}  // namespace veldar
