/*
 * Turns one frequency's parsed engine output into figures, refusing with a fault message when the
 * impedance is absent or not finite, or the horizontal pattern lacks phi 0 and 180. Gamma is
 * |(Z−z0)/(Z+z0)| and realized gain subtracts mismatch loss. For example, Z = 100+j0 against z0 =
 * 50 gives gamma 1/3, SWR 2, 8/9 of the power delivered, and realized gain 0.51 dB below gain.
 */
#include "analysis/figures.h"

#include <cmath>
#include <complex>
#include <limits>

namespace veldar {
namespace {

// The difference is taken modulo 360 and folded into 0..180, so -180 and 180 match, as do
// 359.9999999 and 0.
bool near_angle(double a, double b) {
    double d = std::fmod(std::fabs(a - b), 360.0);
    if (d > 180.0) d = 360.0 - d;
    return d < 1e-6;
}

// The first pattern point in the horizontal plane (theta 90) at azimuth `phi`, or null when the
// pattern did not sample it.
const PatternPoint* at(const FrequencyOutput& out, double phi) {
    for (const PatternPoint& p : out.pattern)
        if (near_angle(p.theta, 90.0) && near_angle(p.phi, phi)) return &p;
    return nullptr;
}

}  // namespace

FiguresOrFault figures_of(const FrequencyOutput& out, double z0) {
    FiguresOrFault result;
    if (!out.have_impedance) {
        result.fault = "no input impedance";
        return result;
    }
    if (!std::isfinite(out.r) || !std::isfinite(out.x)) {
        result.fault = "an input impedance that is not a number";
        return result;
    }
    const PatternPoint* front = at(out, 0.0);
    const PatternPoint* back = at(out, 180.0);
    if (!front || !back) {
        result.fault = "no radiation pattern forward and back";
        return result;
    }
    // Starts at -infinity, but the phi 180 point already found lies in the rear range, so rear is
    // finite once the loop completes.
    double rear = -std::numeric_limits<double>::infinity();
    for (const PatternPoint& p : out.pattern) {
        if (!std::isfinite(p.gain_db) || !std::isfinite(p.theta) || !std::isfinite(p.phi)) {
            result.fault = "a radiation pattern gain that is not a number";
            return result;
        }
        // Folds phi into [0, 360) so -90 counts as 270 and falls in the rear half.
        const double phi = std::fmod(std::fmod(p.phi, 360.0) + 360.0, 360.0);
        if (near_angle(p.theta, 90.0) && phi >= 90.0 - 1e-6 && phi <= 270.0 + 1e-6) rear = std::max(rear, p.gain_db);
    }
    Figures f;
    f.freq_mhz = out.freq_mhz;
    f.r = out.r;
    f.x = out.x;
    const std::complex<double> z(out.r, out.x);
    f.gamma = std::abs((z - z0) / (z + z0));
    // A gamma of 1 or more, as with a negative resistance, gives infinite SWR instead of a
    // negative or divided-by-zero value.
    f.swr = f.gamma < 1.0 ? (1.0 + f.gamma) / (1.0 - f.gamma) : std::numeric_limits<double>::infinity();
    f.gain_dbi = front->gain_db;
    const double delivered = 1.0 - f.gamma * f.gamma;
    f.realized_dbi =
        delivered > 0.0 ? f.gain_dbi + 10.0 * std::log10(delivered) : -std::numeric_limits<double>::infinity();
    f.fb_db = front->gain_db - back->gain_db;
    f.fr_db = front->gain_db - rear;
    result.figures = f;
    return result;
}

}  // namespace veldar
