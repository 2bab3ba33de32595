#pragma once
// What the user typed at the dialogues, kept beside the design record: the
// names and comments of the saved files, the model-file parameters, and the
// keys answered to menus and questions. Numbers are single precision like
// the record's; a string field ends in _s.
#include <string>

namespace veldar {

struct Answers {
    // The key answered to the instructions question; it decides where the
    // instruction pages lead for the rest of the run.
    std::string INSTR_s;

    // Menu keys and questions.
    std::string K_s;     // main menu
    std::string QUIT_s;  // exit screen
    std::string TS_s;    // design on TAU and SIGMA?
    std::string EDIT_s;  // review screen: edit?
    std::string ANSK_s;  // feedline utility? / commas in the NEC-2 deck?
    std::string PV_s;    // print/view menu
    std::string SV_s;    // save menu

    // File names.
    std::string LPAF_s, NWF_s, AOF_s, NECF_s;

    // Model files: descriptions, comment lines, ground lines.
    std::string NWDESC_s, NWGND_s, AODESC_s, AOGND_s;
    std::string CM1_s, CM2_s, CM3_s, CE_s;

    // Model-file parameters.
    float FMODEL = 0;     // model frequency, MHz
    std::string SWEEP_s;  // "Y": elements swept forward
    float SWANG = 0;      // sweep angle, degrees
    std::string TERM_s;   // rear termination?
    float SHORTD = 0;     // distance of the rear short behind element 1, inches
    float FEEDCC = 0;     // feeder centre-to-centre spacing, inches
    float FEEDTD = 0;     // feeder tubing diameter, inches (asked, not written)
};

}  // namespace veldar
