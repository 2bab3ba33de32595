#include "model/record.h"

namespace veldar {

void start_up_values(Design& d) {
    d = Design{};
    d.HAVEPARAMS = false;
    d.HAVECALC = false;
    d.LOGE = 0.434294f;
    d.TITLE_s = " Untitled Design ";
}

}  // namespace veldar
