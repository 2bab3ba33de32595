/*
 * Runs a key script to its end on a headless console and gathers the record, the answers, the
 * final screen text, the transcript and the shapes into a Run. fixture reads a named file whole
 * from the fixtures directory, and rows cuts a range of rows out of a screen dump.
 */
#include "support/headless.h"

#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>

#include "frontends/headless/headless_console.h"
#include "platform/key_script.h"
#include "shell/app.h"

namespace veldar::test {

Run run_keys(std::string_view script) {
    HeadlessConsole con(parse_key_script(script));
    Run r;
    run_session(con, r.design, r.answers);
    r.screen = con.screen().text_dump();
    r.transcript = con.screen().transcript();
    r.shapes = con.screen().shapes_dump();
    return r;
}

std::string fixture(std::string_view name) {
    const std::string path = std::string(VELDAR_FIXTURES) + "/" + std::string(name);
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("missing fixture " + path);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Rows count from 1 and both ends are included, so rows(s, 2, 23) gives 22 rows, each ending in
// "\n".
std::string rows(const std::string& screen, int from, int to) {
    std::istringstream in(screen);
    std::string line, out;
    for (int r = 1; std::getline(in, line); ++r)
        if (r >= from && r <= to) out += line + "\n";
    return out;
}

}  // namespace veldar::test
