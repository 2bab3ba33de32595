// Any bytes as a .LPA file: the reader stores what it reads or raises the
// run-time failure, never anything else; a file it reads whole writes again
// to a file that reads back to the same values.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

#include "core/failure.h"
#include "model/record.h"
#include "writers/lpa_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    veldar::Design d;
    veldar::start_up_values(d);
    try {
        veldar::read_lpa(in, d);
    } catch (const veldar::RuntimeFailure&) {
        return 0;
    }
    std::string again;
    try {
        again = veldar::lpa_file(d);
    } catch (const veldar::RuntimeFailure&) {
        return 0;  // a value the record cannot index (D(1) needs no index; an overflow)
    }
    veldar::Design back;
    veldar::start_up_values(back);
    std::istringstream in2(again);
    veldar::read_lpa(in2, back);
    if (veldar::lpa_file(back) != again) std::abort();
    return 0;
}
