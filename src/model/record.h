#pragma once
// The design record: every quantity of the design, the working values of the
// calculations, the progress flags and the answers carried between screens.
// Lengths are inches and frequencies MHz inside, whatever the display units.
// Numbers are single precision; a string field ends in _s.
#include <string>

#include "model/bounded_array.h"

namespace veldar {

struct Design {
    // Progress flags.
    float HAVEPARAMS = 0;  // design parameters exist
    float HAVECALC = 0;    // the element table has been calculated

    float LOGE = 0;  // turns a natural logarithm into a base-10 one

    // Identity and units.
    std::string TITLE_s;
    std::string M_s;  // "Y": metric entry and display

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
    float NS = 0, I = 0;
    float LDREAR = 0, LDFRONT = 0, LSUM = 0;
    float ZFRONT = 0, ZREAR = 0, SIGMAP = 0, RIN = 0;
    float TUBOD = 0, FEEDSP = 0;
    std::string SQ_s;

    // Values typed for the model files.
    std::string LPAF_s, NWF_s, NWDESC_s, NWGND_s, AOF_s, AODESC_s, AOGND_s, NECF_s;
    std::string CM1_s, CM2_s, CM3_s, CE_s;
    float FMODEL = 0;
    std::string SWEEP_s;
    float SWANG = 0;
    std::string TERM_s;
    float SHORTD = 0, FEEDCC = 0, FEEDTD = 0;

    // Answer strings of the dialogue.
    std::string INSTR_s, K_s, ANS_s, PAUSE_s, QUIT_s;
    std::string TS_s;
    float SIGOPT = 0;
    std::string EDIT_s, ANSK_s, PV_s, SV_s;
};

// The values every run starts from.
void start_up_values(Design& d);

}  // namespace veldar
