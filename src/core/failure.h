#pragma once
// The one run-time failure of the program: a file or device that fails, a
// division by zero, a logarithm or square root out of its domain, an overflow,
// an array index outside its bounds. Whatever raises it, the activity under
// way is abandoned and the main menu comes back with the record as it is.
#include <stdexcept>
#include <string>

namespace veldar {

class RuntimeFailure : public std::runtime_error {
public:
    explicit RuntimeFailure(const std::string& what) : std::runtime_error(what) {}
};

[[noreturn]] inline void fail(const std::string& what) { throw RuntimeFailure(what); }

}  // namespace veldar
