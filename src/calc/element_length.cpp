/*
 * Picks L(1) by trying the thin-element constant first, then the reference, then the thick one,
 * each time testing the length just stored. Example at F1 = 3: DIA 2 keeps 2007.36 (ratio 1003.7),
 * while DIA 20 gives ratio 100.4 < 105, so 1968 (ratio 98.4 ≥ 85) is kept.
 */
#include "calc/element_length.h"

#include "core/checked_math.h"

namespace veldar {
namespace {

constexpr float kThin = 6022.08f;      // inch-MHz, ratio 105 or more
constexpr float kReference = 5904.0f;  // inch-MHz
constexpr float kThick = 5785.92f;     // inch-MHz, ratio below 85
constexpr float kThinRatio = 105.0f;
constexpr float kThickRatio = 85.0f;

float length_for(float product, float F1) { return single(checked_div(product, F1)); }

bool ratio_below(float length, float DIA, float limit) { return checked_div(length, DIA) < limit; }

}  // namespace

float longest_element(float F1, float DIA) {
    float length = length_for(kThin, F1);
    if (ratio_below(length, DIA, kThinRatio)) length = length_for(kReference, F1);
    if (ratio_below(length, DIA, kThickRatio)) length = length_for(kThick, F1);
    return length;
}

}  // namespace veldar
