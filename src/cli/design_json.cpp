/*
 * Builds the JSON document of a design, using a json type on ordered_map so keys come out in
 * insertion order and numbers as float. The document has four sections: inputs, derived, elements
 * and impedances. Which inputs appear depends on the path: the TAU path writes tau and sigma, the
 * elements path writes elements and boom, and an .LPA file writes neither. The tubing and feedline
 * keys appear only when TUBOD is above zero.
 */
#include "cli/design_json.h"

#include <cstdint>
#include <map>
#include <nlohmann/json.hpp>
#include <vector>

#include "calc/element_table.h"
#include "calc/gain_chart.h"
#include "calc/impedance.h"
#include "core/checked_math.h"

namespace veldar {
namespace {

// Numbers held as singles, so that they are written in the digits of a single.
using Json =
    nlohmann::basic_json<nlohmann::ordered_map, std::vector, std::string, bool, std::int64_t, std::uint64_t, float>;

const char* design_path(const DesignOptions& o) {
    // An .LPA file wins over the other options; any design with no TAU option counts as the
    // elements path.
    if (!o.lpa_in.empty()) return "lpa-file";
    return o.tau ? "tau" : "elements";
}

}  // namespace

std::string design_json(const Design& d, const DesignOptions& o) {
    // Only the display-units label follows the metric setting; every value stays in inches.
    const bool metric = d.metric();
    const std::string path = design_path(o);
    Json doc = Json::object();
    doc["program"] = "veldar";
    doc["display_units"] = metric ? "metric" : "inches";

    Json& inputs = doc["inputs"] = Json::object();
    inputs["path"] = path;
    inputs["metric"] = metric;
    inputs["f_low_mhz"] = d.F1;
    inputs["f_high_mhz"] = d.FH;
    inputs["dia_in"] = d.DIA;
    inputs["dia_front_in"] = d.DFRONT;
    inputs["dia_rear_in"] = d.DREAR;
    inputs["zfeed_ohm"] = d.ZFEED;
    if (path == "tau") {
        inputs["tau"] = d.TAU;
        inputs["sigma"] = d.SIGMA;
    } else if (path == "elements") {
        inputs["elements"] = d.N;
        inputs["boom_in"] = d.BL;
    }
    if (d.TUBOD > 0.0f) {
        inputs["tubing_in"] = d.TUBOD;
        inputs["square_tubing"] = d.SQ_s == "Y";
    }

    Json& derived = doc["derived"] = Json::object();
    derived["f_top_mhz"] = d.FA;
    derived["tau"] = d.TAU;
    derived["sigma"] = d.SIGMA;
    // The optimum SIGMA is written only for a design made on the TAU path.
    if (path == "tau") derived["sigma_optimum"] = d.SIGOPT;
    derived["elements"] = d.N;
    derived["boom_in"] = d.BL;
    derived["boom_ft"] = d.BLFT;
    derived["first_spacing_in"] = d.D(1);
    derived["longest_element_in"] = d.L(1);
    derived["element_length_sum_in"] = d.LSUM;
    derived["rear_length_to_diameter"] = d.LDREAR;
    derived["front_length_to_diameter"] = d.LDFRONT;
    derived["gain_dbi"] = d.GAIN;
    derived["gain_dbd"] = gain_dbd(d);
    derived["front_to_back_db"] = d.FB;
    derived["front_to_back_low_db"] = front_to_back_low(d);
    derived["front_to_back_high_db"] = front_to_back_high(d);
    if (d.TUBOD > 0.0f) derived["feedline_spacing_in"] = d.FEEDSP;
    derived["termination_recommended"] = termination_recommended(d);

    Json& elements = doc["elements"] = Json::array();
    const int n = loop_limit(d.N);
    for (int i = 1; i <= n; ++i) {
        Json& e = elements.emplace_back(Json::object());
        e["number"] = i;
        e["length_in"] = d.L(i);
        // Elements are numbered from 1, but positions index from 0, so element 1 sits at X(0).
        e["position_in"] = d.X(i - 1);
        // The last element has no spacing to a next element, so it gets no spacing key.
        if (i < n) e["spacing_to_next_in"] = d.D(i);
    }

    Json& impedances = doc["impedances"] = Json::object();
    impedances["feeder_ohm"] = d.ZFEED;
    impedances["front_dipole_ohm"] = d.ZFRONT;
    impedances["rear_dipole_ohm"] = d.ZREAR;
    impedances["mean_spacing_factor"] = d.SIGMAP;
    impedances["input_resistance_ohm"] = d.RIN;
    // substr(1) drops the leading space of the advice line.
    impedances["balun"] = balun_advice(d.RIN).substr(1);
    impedances["anomalous_resonance_risk"] = anomalous_resonance_risk(d);

    // The document is indented by two spaces, and a final newline ends the file.
    std::string out = doc.dump(2);
    out += '\n';
    return out;
}

}  // namespace veldar
