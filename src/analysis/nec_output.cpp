/*
 * Turns the engine's printed output into one record per frequency, reading it line by line. A line
 * with FREQUENCY, then ':' or '=', then MHz opens a new FrequencyOutput. The input-parameter and
 * radiation-pattern titles then choose how the numeric rows after them are read. Rows are
 * recognised by how many numbers lead them, never by column. Error words are gathered from every
 * line after the comments section.
 */
#include "analysis/nec_output.h"

#include <system_error>

#include <charconv>
#include <cmath>
#include <limits>
#include <optional>

namespace veldar {
namespace {

// Only spaces and tabs separate tokens, so a trailing '\r' stays in the last token, and number()
// then rejects that token.
std::vector<std::string_view> tokens(std::string_view line) {
    std::vector<std::string_view> out;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
        const std::size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t') ++i;
        if (i > start) out.push_back(line.substr(start, i - start));
    }
    return out;
}

// A number as the engine prints it (E notation or fixed; "nan" and "inf" read as such).
std::optional<double> number(std::string_view t) {
    // from_chars takes no leading '+', so it is dropped first: "+1.5E+01" reads as 15, while a '-'
    // is left for from_chars.
    if (!t.empty() && t.front() == '+') t.remove_prefix(1);
    double v = 0;
    const auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), v, std::chars_format::general);
    // The whole token must be consumed, so "12ohms" is no number and leading_numbers stops there.
    if (end != t.data() + t.size()) return std::nullopt;
    // Every out-of-range result, large or tiny, of either sign, becomes positive infinity, so the
    // token still counts toward a row's number count.
    if (ec == std::errc::result_out_of_range) return std::numeric_limits<double>::infinity();
    if (ec != std::errc()) return std::nullopt;
    return v;
}

// The leading numbers of a line, as many as there are before the first word.
std::vector<double> leading_numbers(std::string_view line) {
    std::vector<double> out;
    // Stops at the first token that is not a number: "1 2 TAG 3" gives {1, 2}.
    for (std::string_view t : tokens(line)) {
        const std::optional<double> v = number(t);
        if (!v) break;
        out.push_back(*v);
    }
    return out;
}

bool blank(std::string_view line) { return line.find_first_not_of(" \t\r") == std::string_view::npos; }

std::string_view trimmed(std::string_view line) {
    const std::size_t a = line.find_first_not_of(" \t\r");
    if (a == std::string_view::npos) return {};
    const std::size_t b = line.find_last_not_of(" \t\r");
    return line.substr(a, b - a + 1);
}

bool error_line(std::string_view line) {
    for (std::string_view word : {"ERROR", "FAULT", "IMPROPER", "CHECK DATA", "MAY NOT BE USED"})
        if (line.find(word) != std::string_view::npos) return true;
    return false;
}

// A section title of the engine's output: "------ POWER BUDGET ------".
bool is_title(std::string_view line) {
    const std::string_view t = trimmed(line);
    // A title needs at least seven characters with three dashes at each end, so a bare "------" is
    // not one.
    return t.size() > 6 && t.substr(0, 3) == "---" && t.substr(t.size() - 3) == "---";
}

enum class Section { None, Input, Pattern };

}  // namespace

EngineOutput parse_nec_output(std::string_view text) {
    EngineOutput out;
    Section section = Section::None;
    // Until a section's first data row, blank lines (those around its headings) are skipped
    // instead of ending the section.
    bool rows_started = false;
    bool past_comments = false;  // comments echo the deck's own text: no error words are looked for there
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t end = text.find('\n', pos);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view line = text.substr(pos, end - pos);
        // A last line without '\n' is still read; pos then passes the end and the loop stops.
        pos = end + 1;

        // The deck's comments stand under a title of their own; the next
        // title (the geometry's) ends them.
        if (!past_comments && is_title(line) && line.find("COMMENTS") == std::string_view::npos) past_comments = true;
        // Lines before the first title other than the comments title are never searched for
        // errors.
        if (past_comments && error_line(line)) out.errors.emplace_back(trimmed(line));

        const std::size_t f = line.find("FREQUENCY");
        // Example: "FREQUENCY= 1.4200E+01 MHz" finds '=', sees MHz after it, and its first token
        // gives 14.2.
        const std::size_t colon = f == std::string_view::npos ? f : line.find_first_of(":=", f);
        if (colon != std::string_view::npos && line.find("MHz", colon) != std::string_view::npos) {
            const std::vector<std::string_view> t = tokens(line.substr(colon + 1));
            FrequencyOutput fo;
            // A missing or unreadable value is stored as NaN, but the entry is still opened so
            // that later rows attach to it.
            fo.freq_mhz = t.empty() ? std::nan("") : number(t[0]).value_or(std::nan(""));
            out.frequencies.push_back(fo);
            // Rows between a frequency line and the next section title belong to no section and
            // are ignored.
            section = Section::None;
            continue;
        }
        if (line.find("ANTENNA INPUT PARAMETERS") != std::string_view::npos) {
            section = Section::Input;
            rows_started = false;
            continue;
        }
        if (line.find("RADIATION PATTERNS") != std::string_view::npos) {
            section = Section::Pattern;
            rows_started = false;
            continue;
        }
        // Rows seen before any frequency line have no record to go to and are dropped.
        if (section == Section::None || out.frequencies.empty()) continue;
        FrequencyOutput& current = out.frequencies.back();
        if (blank(line)) {
            if (rows_started) section = Section::None;
            continue;
        }
        const std::vector<double> n = leading_numbers(line);
        if (section == Section::Input) {
            // tag, segment, voltage, current, impedance (real, imaginary), ...
            if (n.size() < 8) continue;
            rows_started = true;
            // Only the first row of each frequency, the first source, sets the impedance; any
            // later sources are ignored.
            if (!current.have_impedance) {
                current.have_impedance = true;
                current.r = n[6];
                current.x = n[7];
            }
        } else if (n.size() >= 5) {
            // theta, phi, two gain components, total
            rows_started = true;
            // Keeps theta, phi and the fifth number, the total gain.
            current.pattern.push_back({n[0], n[1], n[4]});
        }
    }
    return out;
}

}  // namespace veldar
