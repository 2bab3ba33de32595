#include "model/record.h"

namespace veldar {

void start_up_values(Design& d) {
    d = Design{};
    d.HAVEPARAMS = false;
    d.HAVECALC = false;
    // log10(e) to six digits, the factor that turns a natural logarithm into a
    // base-10 one. Deliberately this coarse: TAU on the boom path is derived
    // with it, and a truer value changes TAU, and every length after it, in
    // the last printed digit.
    d.LOGE = 0.434294f;
    d.TITLE_s = " Untitled Design ";
}

}  // namespace veldar
