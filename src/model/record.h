#pragma once
// The design record: every quantity of the design, the working values of the
// calculations and the progress flags. What the dialogues typed for files and
// menus lives beside it, in Answers (model/answers.h).
// Lengths are inches and frequencies MHz inside, whatever the display units.
// Numbers are single precision; a string field ends in _s.
#include <string>

#include "model/bounded_array.h"

namespace veldar {

struct Design {
    // Progress flags.
    bool HAVEPARAMS = false;  // design parameters exist
    bool HAVECALC = false;    // the element table has been calculated for them

    float LOGE = 0;  // turns a natural logarithm into a base-10 one

    // Identity and units.
    std::string TITLE_s;
    std::string M_s;                            // the metric answer as typed ("y" stored as "Y")
    bool metric() const { return M_s == "Y"; }  // metric entry and display

    // Design quantities.
    float F1 = 0, FH = 0, FA = 0;
    float TAU = 0, SIGMA = 0;
    float N = 0;
    float BL = 0, BLFT = 0;
    float DFRONT = 0, DREAR = 0, DIA = 0;
    float GAIN = 0, FB = 0;
    float ZFEED = 0;

    // Element arrays.
    BoundedArray<51> L;  // element lengths, L(1) the rear (longest)
    BoundedArray<50> D;  // spacings, D(n) between elements n and n + 1
    BoundedArray<51> X;  // boom positions, X(I-1) of element I from the rear

    // Working values of the calculations.
    float NS = 0;
    float SIGOPT = 0;  // the optimum SIGMA for the typed TAU
    float LDREAR = 0, LDFRONT = 0, LSUM = 0;
    float ZFRONT = 0, ZREAR = 0, SIGMAP = 0, RIN = 0;

    // The feedline geometry: tubing size as typed, square tubing, spacing.
    float TUBOD = 0, FEEDSP = 0;
    std::string SQ_s;
};

// The values every run starts from.
void start_up_values(Design& d);

}  // namespace veldar
