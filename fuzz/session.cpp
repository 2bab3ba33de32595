// The whole program driven by a fuzzed key script, from start-up to the end
// of the keys, in a scratch directory: every menu, dialogue and file it can
// reach. It must never crash, and must end with a whole screen and a record
// whose flags agree. Slashes are taken out of the keys so that no typed name
// reaches outside the scratch directory.
#include <dirent.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "frontends/headless/headless_console.h"
#include "model/answers.h"
#include "model/record.h"
#include "platform/key_script.h"
#include "shell/app.h"

namespace {

std::string g_scratch;

// Removes what the last run saved (plain files only: no directory is ever created).
void empty_scratch() {
    DIR* dir = ::opendir(g_scratch.c_str());
    if (!dir) return;
    while (dirent* e = ::readdir(dir)) {
        const std::string name = e->d_name;
        if (name != "." && name != "..") ::unlink((g_scratch + "/" + name).c_str());
    }
    ::closedir(dir);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    char tmpl[] = "/tmp/veldar-fuzz-session-XXXXXX";
    if (!::mkdtemp(tmpl)) std::abort();
    g_scratch = tmpl;
    if (::chdir(tmpl) != 0) std::abort();
    std::atexit([] {
        empty_scratch();
        ::rmdir(g_scratch.c_str());
    });
    ::setenv("VELDAR_LPT1", "/dev/null", 1);
    ::setenv("VELDAR_LPT2", "/dev/null", 1);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string script(reinterpret_cast<const char*>(data), size);
    for (char& c : script)
        if (c == '/' || c == '\\') c = '_';
    std::vector<veldar::Key> keys;
    try {
        keys = veldar::parse_key_script(script);
    } catch (const veldar::KeyScriptError&) {
        return 0;
    }
    veldar::HeadlessConsole con(std::move(keys));
    con.screen().keep_transcript(false);
    veldar::Design d;
    veldar::Answers a;
    veldar::run_session(con, d, a);
    if (d.HAVECALC && !d.HAVEPARAMS) std::abort();
    if (con.screen().row() < 1 || con.screen().row() > 25) std::abort();
    empty_scratch();
    return 0;
}
