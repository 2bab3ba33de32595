#include "frontends/terminal/terminal_restore.h"

#include <curses.h>
#include <termios.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <initializer_list>
#include <term.h>

namespace veldar {
namespace {

constexpr int kSignals[] = {SIGTERM, SIGHUP, SIGINT, SIGQUIT, SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};
constexpr int kSignalCount = sizeof kSignals / sizeof kSignals[0];

// Filled before the handlers are installed and only read by them.
struct termios g_modes;
bool g_have_modes = false;
char g_sequence[512];
std::size_t g_sequence_length = 0;
struct sigaction g_previous[kSignalCount];
bool g_armed = false;

extern "C" void restore_and_raise(int sig) {
    // Only async-signal-safe calls: write, tcsetattr, raise.
    if (g_sequence_length > 0) {
        ssize_t ignored = ::write(STDOUT_FILENO, g_sequence, g_sequence_length);
        (void)ignored;
    }
    if (g_have_modes) ::tcsetattr(STDIN_FILENO, TCSANOW, &g_modes);
    // The handler was reset to the default on entry and the signal is not
    // blocked: raising it again ends the program as the signal would have.
    ::raise(sig);
}

void append(const char* capability) {
    const char* s = tigetstr(const_cast<char*>(capability));
    // tigetstr gives (char*)-1 for a name that is not a string capability.
    if (s == nullptr || s == reinterpret_cast<const char*>(-1)) return;  // NOLINT(performance-no-int-to-ptr)
    const std::size_t n = std::strlen(s);
    if (g_sequence_length + n > sizeof g_sequence) return;
    // The sequence is written with its length, never read as a C string.
    std::memcpy(g_sequence + g_sequence_length, s, n);  // NOLINT(bugprone-not-null-terminated-result)
    g_sequence_length += n;
}

}  // namespace

void save_terminal_modes() { g_have_modes = ::tcgetattr(STDIN_FILENO, &g_modes) == 0; }

void arm_terminal_restore() {
    g_sequence_length = 0;
    // What endwin sends: attributes and colours off, the cursor shown, the
    // keypad back in its normal mode, the screen the shell was using.
    for (const char* cap : {"sgr0", "op", "cnorm", "rmkx", "rmcup"}) append(cap);
    struct sigaction action {};
    action.sa_handler = restore_and_raise;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESETHAND | SA_NODEFER;
    for (int i = 0; i < kSignalCount; ++i) ::sigaction(kSignals[i], &action, &g_previous[i]);
    g_armed = true;
}

void disarm_terminal_restore() {
    if (!g_armed) return;
    for (int i = 0; i < kSignalCount; ++i) ::sigaction(kSignals[i], &g_previous[i], nullptr);
    g_armed = false;
}

}  // namespace veldar
