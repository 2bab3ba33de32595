#pragma once
// Unit conversions: the record holds inches; metric entry and display go
// through these (39.37 inches per metre, 1000 mm per metre, 12 inches per foot).
#include "core/checked_math.h"

namespace veldar {

inline constexpr float kInchesPerMetre = 39.37f;
inline constexpr float kInchesPerFoot = 12.0f;

inline float feet(float inches) { return single(static_cast<double>(inches) / kInchesPerFoot); }
inline float metres(float inches) { return single(static_cast<double>(inches) / kInchesPerMetre); }
inline float millimetres(float inches) { return single(static_cast<double>(inches) * 1000.0 / kInchesPerMetre); }
inline float inches_from_metres(float m) { return single(static_cast<double>(m) * kInchesPerMetre); }
inline float inches_from_millimetres(float mm) { return single(static_cast<double>(mm) / 1000.0 * kInchesPerMetre); }

}  // namespace veldar
