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
using Json = nlohmann::basic_json<nlohmann::ordered_map, std::vector, std::string, bool, std::int64_t, std::uint64_t, float>;

const char* design_path(const DesignOptions& o) {
    if (!o.lpa_in.empty()) return "lpa-file";
    return o.tau ? "tau" : "elements";
}

}  // namespace

std::string design_json(const Design& d, const DesignOptions& o) {
    const bool metric = d.metric();
    const std::string path = design_path(o);
    Json inputs = {
        {"path", path},
        {"metric", metric},
        {"f_low_mhz", d.F1},
        {"f_high_mhz", d.FH},
        {"dia_in", d.DIA},
        {"dia_front_in", d.DFRONT},
        {"dia_rear_in", d.DREAR},
        {"zfeed_ohm", d.ZFEED},
    };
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

    Json derived = {
        {"f_top_mhz", d.FA},
        {"tau", d.TAU},
        {"sigma", d.SIGMA},
        {"elements", d.N},
        {"boom_in", d.BL},
        {"boom_ft", d.BLFT},
        {"first_spacing_in", d.D(1)},
        {"longest_element_in", d.L(1)},
        {"element_length_sum_in", d.LSUM},
        {"rear_length_to_diameter", d.LDREAR},
        {"front_length_to_diameter", d.LDFRONT},
        {"gain_dbi", d.GAIN},
        {"gain_dbd", gain_dbd(d)},
        {"front_to_back_low_db", front_to_back_low(d)},
        {"front_to_back_high_db", front_to_back_high(d)},
        {"front_to_back_db", d.FB},
        {"termination_recommended", termination_recommended(d)},
    };
    if (path == "tau") derived["sigma_optimum"] = d.SIGOPT;
    if (d.TUBOD > 0.0f) derived["feedline_spacing_in"] = d.FEEDSP;

    Json elements = Json::array();
    const int n = loop_limit(d.N);
    for (int i = 1; i <= n; ++i) {
        Json e = {{"number", i}, {"length_in", d.L(i)}, {"position_in", d.X(i - 1)}};
        if (i < n) e["spacing_to_next_in"] = d.D(i);
        elements.push_back(std::move(e));
    }

    Json impedances = {
        {"feeder_ohm", d.ZFEED},
        {"front_dipole_ohm", d.ZFRONT},
        {"rear_dipole_ohm", d.ZREAR},
        {"mean_spacing_factor", d.SIGMAP},
        {"input_resistance_ohm", d.RIN},
        {"balun", std::string(balun_advice(d.RIN).substr(1))},
        {"anomalous_resonance_risk", anomalous_resonance_risk(d)},
    };

    Json doc = {
        {"program", "veldar"},
        {"display_units", metric ? "metric" : "inches"},
        {"inputs", std::move(inputs)},
        {"derived", std::move(derived)},
        {"elements", std::move(elements)},
        {"impedances", std::move(impedances)},
    };
    return doc.dump(2) + "\n";
}

}  // namespace veldar
