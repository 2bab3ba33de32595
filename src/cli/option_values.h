#pragma once
// Options whose values are read the way the dialogues read a typed line: a
// number to single precision (blanks around it allowed, E or D exponents; an
// empty value is 0). A text is kept as given, as the dialogue keeps a text
// typed in double quotes: printable ASCII, at most 253 characters. A value
// the dialogue would answer with "Redo from start" is a usage error.
#include <optional>
#include <string>
#include <string_view>

namespace CLI {
class App;
class Option;
}  // namespace CLI

namespace veldar {

CLI::Option* add_number_option(CLI::App& app, const std::string& name, std::optional<float>& target,
                               const std::string& type_name, const std::string& description);

CLI::Option* add_text_option(CLI::App& app, const std::string& name, std::optional<std::string>& target,
                             const std::string& description);

// Reads the command line of veldar analyse or veldar optimise: its help goes
// to standard output (status 0), a parse error to standard error as
// "veldar: WHAT (see veldar analyse --help)" (status 2). Nothing when the
// options were read and the command goes on. (veldar design words its parse
// errors in two lines of its own.)
std::optional<int> parse_command_line(CLI::App& app, int argc, char** argv);

// The typed line read as a number or a text item, or a usage error naming the option.
float number_value(std::string_view option, std::string_view text);
std::string text_value(std::string_view option, std::string_view text);

}  // namespace veldar
