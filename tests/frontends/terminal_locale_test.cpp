// The terminal front-end takes the user's character set, never the user's
// numeric conventions: a decimal comma would change every number shown,
// typed or written to a file.
#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <string>

#include "format/free_format.h"
#include "format/line_entry.h"
#include "format/template_format.h"
#include "frontends/terminal/terminal_console.h"

namespace veldar {
namespace {

// A locale installed here whose decimal separator is a comma, or "".
std::string comma_locale() {
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "fr_FR.utf8", "nl_NL.UTF-8"}) {
        if (locale_t l = newlocale(LC_ALL_MASK, name, static_cast<locale_t>(0))) {
            freelocale(l);
            return name;
        }
    }
    return "";
}

TEST(TerminalLocale, NumbersKeepTheirPointUnderADecimalCommaLocale) {
    const std::string name = comma_locale();
    if (name.empty()) GTEST_SKIP() << "no locale with a decimal comma is installed";
    const char* old = std::getenv("LC_ALL");
    const std::string saved = old ? old : "";
    ::setenv("LC_ALL", name.c_str(), 1);
    adopt_terminal_character_set();
    EXPECT_EQ(free_format(2.5f), " 2.5 ");
    EXPECT_EQ(free_format(0.012345678f), " 1.234568E-02 ");
    EXPECT_EQ(template_format(-12.5f, "####.###,"), " -12.500,");
    EXPECT_EQ(parse_number_entry("2.5"), 2.5f);
    std::setlocale(LC_ALL, "C");
    if (old) ::setenv("LC_ALL", saved.c_str(), 1);
    else ::unsetenv("LC_ALL");
}

}  // namespace
}  // namespace veldar
