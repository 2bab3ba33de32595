/*
 * Reads option values with the same entry parser the dialogues use, and registers CLI11 options
 * that store into optional targets. Each option gets a callback that checks the raw string and
 * writes the target. A bad value therefore raises CLI::ValidationError during app.parse, and
 * parse_command_line reports it with status 2.
 */
#include "cli/option_values.h"

#include <CLI/CLI.hpp>
#include <iostream>

#include "format/line_entry.h"

namespace veldar {
namespace {

constexpr std::size_t kLongestText = 253;

}  // namespace

float number_value(std::string_view option, std::string_view text) {
    const std::optional<float> v = parse_number_entry(text);
    // parse_number_entry gives no value for text that is not a number, and that becomes a usage
    // error naming the option.
    if (!v) throw CLI::ValidationError(std::string(option), "'" + std::string(text) + "' is not a number");
    return *v;
}

std::string text_value(std::string_view option, std::string_view text) {
    // A typed line holds printable characters only, at most 255 with its quotes.
    if (text.size() > kLongestText)
        throw CLI::ValidationError(std::string(option), "longer than " + std::to_string(kLongestText) + " characters");
    for (char c : text) {
        // The cast to unsigned char keeps bytes above 127 from turning negative. Those bytes,
        // control characters such as tab, and DEL (127) are all refused.
        const auto u = static_cast<unsigned char>(c);
        if (u < 32 || u >= 127)
            throw CLI::ValidationError(std::string(option), "only printable ASCII characters can be written");
    }
    return std::string(text);
}

CLI::Option* add_number_option(CLI::App& app, const std::string& name, std::optional<float>& target,
                               const std::string& type_name, const std::string& description) {
    return app
        .add_option_function<std::string>(
            name, [&target, name](const std::string& text) { target = number_value(name, text); }, description)
        ->type_name(type_name);
}

CLI::Option* add_text_option(CLI::App& app, const std::string& name, std::optional<std::string>& target,
                             const std::string& description) {
    return app
        .add_option_function<std::string>(
            name, [&target, name](const std::string& text) { target = text_value(name, text); }, description)
        ->type_name("TEXT");
}

std::optional<int> parse_command_line(CLI::App& app, int argc, char** argv) {
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        std::cout << app.help();
        return 0;
    } catch (const CLI::ParseError& e) {
        std::cerr << "veldar: " << e.what() << " (see " << app.get_name() << " --help)\n";
        return 2;
    }
    // No value means the options were read and the command carries on.
    return std::nullopt;
}

}  // namespace veldar
