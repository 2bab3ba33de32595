#pragma once
// The two-tube feedline along the boom: the centre-to-centre spacing that
// gives a chosen characteristic impedance for a tubing size.
namespace veldar {

// Square tubing acts as round tubing of 1.18 times its side length.
inline constexpr float kSquareTubingFactor = 1.18f;

// Below this impedance the spacing follows the cosh form, from it on the power of ten.
inline constexpr float kFeedlineSwitchOver = 300.0f;

// The base of the exponential in the cosh form, held as a single of its
// seven-digit text rather than std::exp's exact e: the spacings printed and
// saved are computed with this value, and a truer e moves their last digit.
inline constexpr float kNaturalBase = 2.718282f;

// The effective round O.D. of the tubing: the side length of square tubing times 1.18.
float effective_tubing_od(float tubing, bool square);

// Centre-to-centre spacing of two round tubes of the given O.D. for the impedance zfeed:
// below 300 ohms the O.D. times cosh(zfeed / 120), from 300 on O.D. / 2 * 10 ^ (zfeed / 276).
float feedline_spacing(float zfeed, float od);

}  // namespace veldar
