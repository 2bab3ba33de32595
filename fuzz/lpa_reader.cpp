// Any bytes as a .LPA file: the reader stores what it reads or raises the
// run-time failure, never anything else. What it stores writes to a file that
// reads back to values within the file's seven significant digits, and after
// one more write and read the text no longer changes.
//
// Seven digits do not name every single-precision number: 1.00000018E+28 is
// written "1E+28", which reads back as 9.99999944E+27, written
// "9.999999E+27". So the first text may differ from the second; the second is
// the fixed point.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

#include "core/failure.h"
#include "model/record.h"
#include "writers/lpa_file.h"

namespace {

veldar::Design read_text(const std::string& text) {
    veldar::Design d;
    veldar::start_up_values(d);
    std::istringstream in(text);
    veldar::read_lpa(in, d);
    return d;
}

// The written value reads back within half a unit of its seventh digit (and a
// little for the single-precision rounding of the reading).
bool close(float written, float read) {
    if (written == read) return true;
    return std::fabs(static_cast<double>(written) - read) <= 6e-7 * std::fabs(static_cast<double>(written));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    veldar::Design d;
    std::string first;
    try {
        d = read_text(std::string(reinterpret_cast<const char*>(data), size));
        first = veldar::lpa_file(d);
    } catch (const veldar::RuntimeFailure&) {
        return 0;  // not a file the reader takes, or a value the record cannot index
    }
    const veldar::Design back = read_text(first);
    const float written[] = {d.F1, d.FH, d.TAU, d.SIGMA, d.BL, d.N, d.D(1), d.L(1), d.DIA};
    const float again[] = {back.F1, back.FH, back.TAU, back.SIGMA, back.BL, back.N, back.D(1), back.L(1), back.DIA};
    for (std::size_t i = 0; i < std::size(written); ++i)
        if (!close(written[i], again[i])) std::abort();
    const std::string second = veldar::lpa_file(back);
    if (veldar::lpa_file(read_text(second)) != second) std::abort();
    return 0;
}
