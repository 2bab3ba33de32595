#pragma once
// Comparing design records: the nine values a .LPA file holds, and every
// number of the record, arrays included, for "the record is as it was".
#include <array>
#include <vector>

#include "model/record.h"

namespace veldar::test {

// F1, FH, TAU, SIGMA, BL, N, D(1), L(1), DIA: the values of a .LPA line, in order.
inline std::array<float, 9> lpa_values(const Design& d) {
    return {d.F1, d.FH, d.TAU, d.SIGMA, d.BL, d.N, d.D(1), d.L(1), d.DIA};
}

// Every number of the record, the progress flags as 0 or 1, then L(), D() and X().
inline std::vector<float> record_numbers(const Design& d) {
    std::vector<float> out = {d.HAVEPARAMS ? 1.0f : 0.0f,
                              d.HAVECALC ? 1.0f : 0.0f,
                              d.LOGE,
                              d.F1,
                              d.FH,
                              d.FA,
                              d.TAU,
                              d.SIGMA,
                              d.N,
                              d.BL,
                              d.BLFT,
                              d.DFRONT,
                              d.DREAR,
                              d.DIA,
                              d.GAIN,
                              d.FB,
                              d.ZFEED,
                              d.NS,
                              d.SIGOPT,
                              d.LDREAR,
                              d.LDFRONT,
                              d.LSUM,
                              d.ZFRONT,
                              d.ZREAR,
                              d.SIGMAP,
                              d.RIN,
                              d.TUBOD,
                              d.FEEDSP};
    for (int i = 0; i <= 51; ++i) out.push_back(d.L(i));
    for (int i = 0; i <= 50; ++i) out.push_back(d.D(i));
    for (int i = 0; i <= 51; ++i) out.push_back(d.X(i));
    return out;
}

}  // namespace veldar::test
