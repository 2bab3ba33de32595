/*
 * Renders a calculated design's files and report to strings. Each renderer fills an Answers record
 * as the save dialogues would fill it and hands it to the matching writer. Where a writer needs NS
 * changed, the renderer changes a copy, so the caller's const design stays as it was. The report
 * runs through PrinterRunScreen in place of the interactive screen.
 */
#include "cli/design_files.h"

#include <string_view>

#include "calc/design_checks.h"
#include "cli/design_options.h"
#include "core/checked_math.h"
#include "format/channel.h"
#include "model/answers.h"
#include "writers/ao_mn_file.h"
#include "writers/design_report.h"
#include "writers/lpa_file.h"
#include "writers/nec_deck.h"
#include "writers/nec_wires_file.h"

namespace veldar {
namespace {

// The report's screen side on a printer run: no pauses; the feeder question
// cannot come (a calculated design has its feeder); the estimate's message,
// which goes to the screen, is left out (veldar design says it as a note).
class PrinterRunScreen : public ReportScreen {
public:
    void pause(Design&) override {}
    // Calls fail, because a calculated design already carries its feeder impedance and should
    // never need to ask for it.
    void ask_feeder_impedance(Design&) override { fail("the design has no feeder impedance"); }
    void gain_limit_message(std::string_view) override {}
};

// A missing comment line becomes an empty string, so fewer than three --comment options still fill
// all three CM lines.
std::string text_or_empty(const std::vector<std::string>& v, std::size_t i) { return i < v.size() ? v[i] : ""; }

}  // namespace

void check_short_distance(const Design& d, float shortd, const std::string& option) {
    // An empty view means the distance is accepted.
    const std::string_view problem = short_distance_check(shortd, d);
    if (!problem.empty()) throw DesignRefused{option + ": " + std::string(problem)};
}

std::string lpa_text(const Design& d) { return lpa_file(d); }

std::string nec_text(const Design& design, const FileAnswers& f) {
    Design d = design;
    Answers a;
    a.ANSK_s = f.commas ? "Y" : "N";
    a.CM1_s = text_or_empty(f.comments, 0);
    a.CM2_s = text_or_empty(f.comments, 1);
    a.CM3_s = text_or_empty(f.comments, 2);
    a.CE_s = f.ce;
    a.FMODEL = f.fmodel;
    // NS becomes N − 1 on this copy; the terminated Wires branch below instead keeps NS as
    // calculated.
    d.NS = single(static_cast<double>(d.N) - 1.0);
    return nec_deck(d, a, f.commas ? NecSeparator::Commas : NecSeparator::Spaces);
}

std::string nec_wires_text(const Design& design, const FileAnswers& f) {
    Design d = design;
    Answers a;
    a.NWDESC_s = f.nw_desc;
    a.NWGND_s = "FREE SPACE SYMMETRIC";
    a.FMODEL = f.fmodel;
    WiresShape shape;
    shape.swept = f.nw_sweep.has_value();
    a.SWEEP_s = shape.swept ? "Y" : "N";
    if (shape.swept) a.SWANG = *f.nw_sweep;
    shape.terminated = f.nw_short.has_value();
    a.TERM_s = shape.terminated ? "Y" : "N";
    if (shape.terminated) {
        // The short distance is checked before rendering; a bad one throws DesignRefused naming
        // the option.
        check_short_distance(d, *f.nw_short, "--nw-short");
        a.SHORTD = *f.nw_short;
    } else {
        d.NS = single(static_cast<double>(d.N) - 1.0);
    }
    return nec_wires_file(d, a, shape);
}

std::string ao_mn_text(const Design& d, const FileAnswers& f) {
    Answers a;
    a.AODESC_s = f.ao_desc;
    a.AOGND_s = "FREE SPACE ";
    a.FMODEL = f.fmodel;
    a.FEEDCC = f.ao_feed_cc;
    a.FEEDTD = f.ao_feed_dia;
    const bool terminated = f.ao_short.has_value();
    a.TERM_s = terminated ? "Y" : "N";
    if (terminated) {
        check_short_distance(d, *f.ao_short, "--ao-short");
        a.SHORTD = *f.ao_short;
    }
    return ao_mn_file(d, a, terminated);
}

std::string report_text(const Design& design) {
    Design d = design;
    // The report is written into an in-memory channel and taken out whole as a string.
    ByteChannel out(true);
    PrinterRunScreen screen;
    write_design_report(out, d, screen, false);
    return out.take();
}

}  // namespace veldar
