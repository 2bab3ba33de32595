/*
 * Renders an AnalysisReport as an aligned table, CSV, JSON or Touchstone text, writing rows in
 * stored order. Numbers go through std::to_chars, which ignores the locale. The shortest helper
 * gives the shortest text that reads back to the same value and is used for frequencies and z0.
 * fixed_text gives a set number of decimals. Values that are not finite become "nan" or "inf" in
 * text, and null in JSON for SWR and realized gain.
 */
#include "analysis/analysis_report.h"

#include <system_error>

#include <charconv>
#include <cmath>
#include <complex>
#include <nlohmann/json.hpp>

namespace veldar {
namespace {

// The shortest text that reads back as `value` ("50", "0.1", "1e-05").
std::string shortest(double value) {
    // 64 characters hold any shortest double; a failure yields an empty string.
    char buf[64];
    const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
    return ec == std::errc() ? std::string(buf, end) : std::string();
}

std::string padded(const std::string& text, std::size_t width) {
    // Right-aligns; text already at least `width` is returned whole, so a wide number pushes the
    // column over rather than being cut.
    return text.size() >= width ? text : std::string(width - text.size(), ' ') + text;
}

// JSON has no NaN or infinity.
nlohmann::json number_or_null(double v) { return std::isfinite(v) ? nlohmann::json(v) : nlohmann::json(nullptr); }

}  // namespace

std::string fixed_text(double value, int decimals) {
    if (std::isnan(value)) return "nan";
    if (std::isinf(value)) return value > 0 ? "inf" : "-inf";
    char buf[64];
    const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, decimals);
    std::string text = ec == std::errc() ? std::string(buf, end) : std::string();
    // Applies when the text holds only '-', '0' and '.', that is when it rounds to zero: -0.001
    // with 2 decimals gives "-0.00", written "0.00"; the empty-text guard keeps erase off an empty
    // string.
    if (text == "-0" || text.find_first_not_of("-0.") == std::string::npos) {
        if (!text.empty() && text[0] == '-') text.erase(0, 1);  // no "-0.00"
    }
    return text;
}

std::string table_text(const AnalysisReport& r) {
    std::string out;
    out += "source:    " + r.source + "\n";
    if (!r.segmentation.empty()) out += "segments:  " + r.segmentation + "\n";
    out += "SWR against " + fixed_text(r.z0, 2) + " ohms; gains in dBi, power gain forward (theta 90, phi 0)\n";
    if (r.chart)
        out += "chart estimate: gain " + fixed_text(r.chart->gain_dbi, 2) + " dBi, front-to-back " +
               fixed_text(r.chart->fb_db, 2) + " dB\n";
    if (r.feeder)
        out += "feeder for an input resistance of " + fixed_text(r.feeder->rin, 2) +
               " ohms: " + fixed_text(r.feeder->zfeed, 2) + " ohms\n";
    out += "\n";
    // Each heading and each value below it are padded to the same width, so the columns line up;
    // "realized" needs 9.
    const std::vector<std::pair<std::string, std::size_t>> heads = {{"MHz", 10},   {"R ohm", 10}, {"X ohm", 10},
                                                                    {"SWR", 8},    {"gain", 8},   {"realized", 9},
                                                                    {"F/B dB", 8}, {"F/R dB", 8}};
    for (const auto& [h, w] : heads) out += padded(h, w);
    out += "\n";
    for (const Figures& f : r.rows) {
        // Frequency to 4 decimals, every other figure to 2.
        out += padded(fixed_text(f.freq_mhz, 4), 10);
        out += padded(fixed_text(f.r, 2), 10);
        out += padded(fixed_text(f.x, 2), 10);
        out += padded(fixed_text(f.swr, 2), 8);
        out += padded(fixed_text(f.gain_dbi, 2), 8);
        out += padded(fixed_text(f.realized_dbi, 2), 9);
        out += padded(fixed_text(f.fb_db, 2), 8);
        out += padded(fixed_text(f.fr_db, 2), 8);
        out += "\n";
    }
    return out;
}

std::string csv_text(const AnalysisReport& r) {
    // Realized gain and front-to-rear follow F/B here, unlike the table's order.
    std::string out = "freq_mhz,r_ohm,x_ohm,swr,gain_dbi,fb_db,realized_gain_dbi,fr_db";
    if (r.chart) out += ",chart_gain_dbi,chart_fb_db";
    out += "\n";
    for (const Figures& f : r.rows) {
        out += shortest(f.freq_mhz) + "," + fixed_text(f.r, 4) + "," + fixed_text(f.x, 4) + "," + fixed_text(f.swr, 4) +
               "," + fixed_text(f.gain_dbi, 2) + "," + fixed_text(f.fb_db, 2) + "," + fixed_text(f.realized_dbi, 4) +
               "," + fixed_text(f.fr_db, 2);
        // The chart estimate is one pair for the design, repeated on every row.
        if (r.chart) out += "," + fixed_text(r.chart->gain_dbi, 2) + "," + fixed_text(r.chart->fb_db, 2);
        out += "\n";
    }
    return out;
}

std::string json_text(const AnalysisReport& r) {
    nlohmann::json j;
    j["source"] = r.source;
    j["segmentation"] = r.segmentation;
    j["z0_ohm"] = r.z0;
    if (r.chart) j["chart_estimate"] = {{"gain_dbi", r.chart->gain_dbi}, {"fb_db", r.chart->fb_db}};
    if (r.feeder) j["feeder_for_rin"] = {{"rin_ohm", r.feeder->rin}, {"zfeed_ohm", r.feeder->zfeed}};
    // Warnings and segmentation are always present, as an empty array or string when there are
    // none.
    j["warnings"] = r.warnings;
    nlohmann::json rows = nlohmann::json::array();
    for (const Figures& f : r.rows) {
        rows.push_back({{"freq_mhz", f.freq_mhz},
                        {"r_ohm", f.r},
                        {"x_ohm", f.x},
                        {"reflection", f.gamma},
                        {"swr", number_or_null(f.swr)},
                        {"gain_dbi", f.gain_dbi},
                        {"realized_gain_dbi", number_or_null(f.realized_dbi)},
                        {"fb_db", f.fb_db},
                        {"fr_db", f.fr_db}});
    }
    j["frequencies"] = rows;
    return j.dump(2) + "\n";
}

std::string s1p_text(const AnalysisReport& r) {
    std::string out = "! VELDAR analysis: " + r.source + "\n";
    // Touchstone option line: MHz, S parameters, real and imaginary parts, reference resistance
    // z0.
    out += "# MHZ S RI R " + shortest(r.z0) + "\n";
    for (const Figures& f : r.rows) {
        const std::complex<double> z(f.r, f.x);
        // S11 = (Z − Z0)/(Z + Z0); Z = 100 + j0 against 50 ohms gives 50/150 = 0.333…, imaginary
        // part 0.
        const std::complex<double> s11 = (z - r.z0) / (z + r.z0);
        out += shortest(f.freq_mhz) + " " + shortest(s11.real()) + " " + shortest(s11.imag()) + "\n";
    }
    return out;
}

}  // namespace veldar
