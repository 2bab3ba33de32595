/*
 * Gives the two-tube feedline spacing for an impedance. Example: zfeed 120 gives a = 1, so O.D. /
 * 2 * (e + 1/e) ≈ 1.543 times the O.D.
 */
#include "calc/feedline.h"

#include "core/checked_math.h"

namespace veldar {

float effective_tubing_od(float tubing, bool square) {
    return square ? single(static_cast<double>(tubing) * kSquareTubingFactor) : tubing;
}

float feedline_spacing(float zfeed, float od) {
    const double half = static_cast<double>(od) / 2.0;
    if (zfeed < kFeedlineSwitchOver) {
        const double a = static_cast<double>(zfeed) / 120.0;
        return single(half * (checked_pow(kNaturalBase, a) + checked_pow(kNaturalBase, 0.0 - a)));
    }
    return single(half * checked_pow(10.0, static_cast<double>(zfeed) / 276.0));
}

}  // namespace veldar
