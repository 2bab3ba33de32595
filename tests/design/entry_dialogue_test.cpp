// The entry dialogue through the keys: every refusal and where it asks again,
// the stored values, F10 within a line, the zero diameter and the re-entry.
#include "design/entry_dialogue.h"

#include <gtest/gtest.h>

#include <string>

#include "frontends/headless/headless_console.h"
#include "platform/key_script.h"
#include "support/headless.h"
#include "support/transcript.h"
#include "ui/events.h"

namespace veldar {
namespace {

using test::between;
using test::kToMenuInches;
using test::kToMenuMetric;
using test::run_keys;

// Lowest frequency 14 and highest frequency 30, answering the first two prompts.
constexpr std::string_view kFrequencies = "14\n30\n";
// Front, rear and LP diameters, in the order the dialogue asks for them.
constexpr std::string_view kDiameters = ".5\n.75\n.75\n";
// The first screen row once the main menu is back.
constexpr std::string_view kMainMenuRow = "                             VELDAR 2.3   MAIN MENU\n";

// Builds one key script from any number of pieces, so constants and literals mix freely.
std::string cat(std::initializer_list<std::string_view> parts) {
    std::string s;
    for (auto p : parts) s += p;
    return s;
}

// Each case types `keys` after D and compares what was shown from `from` up
// to `to` (or to the end of the run).
struct Refusal {
    const char* what;
    std::string_view start;
    // Typed after the D that this test puts in front.
    std::string keys;
    const char* from;
    // An empty marker here makes the slice run to the last prompt, which waits with no answer
    // because the keys have run out.
    const char* to;
    const char* shown;
};

TEST(EntryDialogue, RefusalsAndWhereTheyAskAgain) {
    // Each script stops right after the answer under test, so the expected text ends at the next
    // prompt, with no newline. A refusal shows which question comes back.
    const Refusal cases[] = {
        {"lowest frequency below 2", kToMenuInches, "1.9\n2\n", "Enter Lowest", "",
         "Enter Lowest Frequency (MHz):1.9\n"
         " Enter Frequency greater than 2 MHz.\n"
         "Enter Lowest Frequency (MHz):2\n"
         "Enter Highest Frequency (MHz):"},
        {"ratio over 20, then not above the lowest, then exactly 20", kToMenuInches, "3\n61\n3\n60\n", "Enter Highest",
         "",
         "Enter Highest Frequency (MHz):61\n"
         " Frequency Ratio exceeds 20:1\n"
         "Enter Highest Frequency (MHz):3\n"
         " Highest Frequency must be greater than lowest!!\n"
         "Enter Highest Frequency (MHz):60\n"
         "Enter average front-element diameter (inches):"},
        {"2.1 stored as 2.0999999 makes 42 a ratio over 20", kToMenuInches, "2.1\n42\n41.9\n", "Enter Highest", "",
         "Enter Highest Frequency (MHz):42\n"
         " Frequency Ratio exceeds 20:1\n"
         "Enter Highest Frequency (MHz):41.9\n"
         "Enter average front-element diameter (inches):"},
        {"diameters in inches: rear over 8, front over 2, then 2 and 8", kToMenuInches,
         cat({kFrequencies, ".5\n8.01\n.75\n2.01\n8\n.75\n2\n8\n.75\n"}), "Enter average front", "",
         "Enter average front-element diameter (inches):.5\n"
         "Enter average rear-element diameter (inches):8.01\n"
         "Enter average LP element diameter (inches):.75\n"
         "Element diameters are too large! \n"
         "Enter average front-element diameter (inches):2.01\n"
         "Enter average rear-element diameter (inches):8\n"
         "Enter average LP element diameter (inches):.75\n"
         "Element diameters are too large! \n"
         "Enter average front-element diameter (inches):2\n"
         "Enter average rear-element diameter (inches):8\n"
         "Enter average LP element diameter (inches):.75\n"
         "Do you wish to base design on TAU and SIGMA? (Y/N)"},
        {"diameters in mm: rear 204 and front 51 refused, 203 and 50 taken", kToMenuMetric,
         cat({kFrequencies, "25\n204\n25\n51\n203\n25\n50\n203\n0\n"}), "Enter average front", "",
         "Enter average front-element diameter (mm):25\n"
         "Enter average rear-element diameter (mm):204\n"
         "Enter average LP element diameter (mm):25\n"
         "Element diameters are too large! \n"
         "Enter average front-element diameter (mm):51\n"
         "Enter average rear-element diameter (mm):203\n"
         "Enter average LP element diameter (mm):25\n"
         "Element diameters are too large! \n"
         "Enter average front-element diameter (mm):50\n"
         "Enter average rear-element diameter (mm):203\n"
         "Enter average LP element diameter (mm):0\n"
         "Do you wish to base design on TAU and SIGMA? (Y/N)"},
        {"the word yes takes the boom path", kToMenuInches, cat({kFrequencies, kDiameters, "yes\n"}), "Do you", "",
         "Do you wish to base design on TAU and SIGMA? (Y/N)yes\n"
         "The design will be based on the specified number of elements \n"
         "and the boom length. \n"
         "Enter number of elements:"},
        {"3 and 51 elements refused, 4 taken", kToMenuInches, cat({kFrequencies, kDiameters, "N\n3\n51\n4\n"}),
         "Enter number", "",
         "Enter number of elements:3\n"
         "The number of elements must be greater than 3 and less than 51.\n"
         "Enter number of elements:51\n"
         "The number of elements must be greater than 3 and less than 51.\n"
         "Enter number of elements:4\n"
         "Enter boomlength in inches: (Enter 0 to use Feet) "},
        {"50 elements taken", kToMenuInches, cat({kFrequencies, kDiameters, "\n50\n"}), "Enter number", "",
         "Enter number of elements:50\n"
         "Enter boomlength in inches: (Enter 0 to use Feet) "},
        {"boom of 0 inches asks for feet", kToMenuInches, cat({kFrequencies, kDiameters, "N\n11\n0\n28\n"}),
         "Enter boomlength", "TAU = ",
         "Enter boomlength in inches: (Enter 0 to use Feet) 0\n"
         "Enter boomlength in feet: 28\n"},
        {"boom of 0 metres asks for feet", kToMenuMetric, cat({kFrequencies, "12\n19\n19\n", "N\n11\n0\n28\n"}),
         "Enter boomlength", "TAU = ",
         "Enter boomlength in meters: 0\n"
         "Enter boomlength in feet: 28\n"},
        {"TAU and SIGMA outside their ranges asked again silently", kToMenuInches,
         cat({kFrequencies, kDiameters, "Y\n.75\n.99\n.9\n.25\n.02\n.06\n"}), "Enter 'TAU'", "Number of Elements",
         "Enter 'TAU' ( .76 - .98 ) :.75\n"
         "Enter 'TAU' ( .76 - .98 ) :.99\n"
         "Enter 'TAU' ( .76 - .98 ) :.9\n"
         "Optimum SIGMA is: 0.17\n"
         "Enter 'SIGMA' ( .03 - .20 ) :.25\n"
         "Enter 'SIGMA' ( .03 - .20 ) :.02\n"
         "Enter 'SIGMA' ( .03 - .20 ) :.06\n"},
        {"TAU .76 with SIGMA .2 taken", kToMenuInches, cat({kFrequencies, kDiameters, "Y\n.76\n.2\n"}), "Enter 'TAU'",
         "TAU = ",
         "Enter 'TAU' ( .76 - .98 ) :.76\n"
         "Optimum SIGMA is: 0.13\n"
         "Enter 'SIGMA' ( .03 - .20 ) :.2\n"
         "Number of Elements =  5 \n"
         "Boomlength = 477.736 inches\n"
         "           =  39.8 feet\n"},
        {"TAU .98 with SIGMA .03 taken", kToMenuInches, cat({"14\n15\n", kDiameters, "Y\n.98\n.03\n"}), "Enter 'TAU'",
         "Boomlength",
         "Enter 'TAU' ( .76 - .98 ) :.98\n"
         "Optimum SIGMA is: 0.19\n"
         "Enter 'SIGMA' ( .03 - .20 ) :.03\n"
         "Number of Elements =  17 \n"},
        {"more than 50 derived elements ask for TAU again", kToMenuInches,
         cat({"2\n40\n", kDiameters, "Y\n.98\n.05\n.9\n.06\n"}), "Enter 'TAU'", "Number of Elements",
         "Enter 'TAU' ( .76 - .98 ) :.98\n"
         "Optimum SIGMA is: 0.19\n"
         "Enter 'SIGMA' ( .03 - .20 ) :.05\n"
         "Number of elements exceeds 50.  Please choose a lower TAU. \n"
         "Enter 'TAU' ( .76 - .98 ) :.9\n"
         "Optimum SIGMA is: 0.17\n"
         "Enter 'SIGMA' ( .03 - .20 ) :.06\n"},
    };
    for (const Refusal& c : cases) {
        SCOPED_TRACE(c.what);
        // Every case begins with D from the main menu.
        const auto run = run_keys(cat({c.start, "D", c.keys}));
        EXPECT_EQ(between(test::shown_since_clear(run.transcript), c.from, c.to), c.shown);
    }
}

TEST(EntryDialogue, StoredValues) {
    {
        SCOPED_TRACE("metric diameters converted to inches, boom in feet");
        // Metric diameters 50, 203 and 19.05 mm, a boom-path count of 4.5, and a boom of 0 metres
        // followed by 28 feet.
        const test::Run run = run_keys(cat({kToMenuMetric, "D", kFrequencies, "50\n203\n19.05\nN\n4.5\n0\n28\n"}));
        const Design& d = run.design;
        // The millimetres are divided by 1000 and multiplied by 39.37 in double, then narrowed: 50
        // mm gives 1.9685 inches.
        EXPECT_EQ(d.DFRONT, static_cast<float>(50.0f / 1000.0 * 39.37f));
        // 203 mm gives 203 × 0.03937 = 7.99211 inches.
        EXPECT_NEAR(d.DREAR, 7.99211, 5e-6);
        EXPECT_NEAR(d.DIA, 0.75, 5e-6);
        // The boom path keeps a fractional count as typed.
        EXPECT_EQ(d.N, 4.5f);
        EXPECT_EQ(d.BLFT, 28.0f);
        // 28 feet gives 28 × 12 = 336 inches.
        EXPECT_EQ(d.BL, 336.0f);
        // The Y/N answer is kept as typed.
        EXPECT_EQ(run.answers.TS_s, "N");
    }
    {
        SCOPED_TRACE("metric boom in metres");
        // A blank Y/N answer takes the boom path, then 11 elements and an 8.5 metre boom.
        const test::Run run = run_keys(cat({kToMenuMetric, "D", kFrequencies, "12\n19\n19\n\n11\n8.5\n"}));
        const Design& d = run.design;
        // Metres are multiplied by 39.37 in double, then narrowed.
        EXPECT_EQ(d.BL, static_cast<float>(8.5f * static_cast<double>(39.37f)));
        // The blank answer is stored as empty.
        EXPECT_EQ(run.answers.TS_s, "");
    }
    {
        SCOPED_TRACE("the lowest frequency 2 and a ratio of exactly 20");
        // Both limits are accepted together, and a lowercase y takes the TAU path.
        const Design d = run_keys(cat({kToMenuInches, "D2\n40\n", kDiameters, "y\n.9\n.06\n"})).design;
        EXPECT_EQ(d.F1, 2.0f);
        EXPECT_EQ(d.FH, 40.0f);
        EXPECT_EQ(d.FA, 52.0f);
        EXPECT_EQ(d.N, 32.0f);
        EXPECT_TRUE(d.HAVEPARAMS);
    }
}

TEST(EntryDialogue, PauseDuringTheFrequencyLineContinuesWithTheTypedValue) {
    // F10 is pressed in the middle of the first line, after 14. C continues the dialogue with 14
    // kept and FH typed next.
    const auto run = run_keys(cat({kToMenuInches, "D14{F10}\nC\n30\n"}));
    EXPECT_EQ(test::shown_since_clear(run.transcript),
              "Enter Lowest Frequency (MHz):14\n"
              " MAIN MENU ? (M) EXIT ? (E) OR CONTINUE ? (C): C\n"
              "Enter Highest Frequency (MHz):30\n"
              "Enter average front-element diameter (inches):");
    EXPECT_EQ(run.design.F1, 14.0f);
    EXPECT_EQ(run.design.FH, 30.0f);
}

// A zero diameter fails the length-to-diameter test: back to the main menu,
// the lines already shown stay behind and HAVEPARAMS is as it was.
TEST(EntryDialogue, ZeroDiameterReturnsToTheMainMenu) {
    // A full TAU-path design, with its summary left by Enter, so HAVEPARAMS is already true before
    // the second D.
    const std::string earlier_design = cat({"D", kFrequencies, kDiameters, "Y\n.9\n.06\n\n"});
    struct Case {
        const char* what;
        std::string before;
        std::string path;
        const char* shown;
        bool have_params;
    };
    // The TAU path stops after the element count, and the boom path after D(1). The flag matches
    // what was set before this D.
    const Case cases[] = {
        {"TAU path", "", "Y\n.9\n.06\n",
         "Enter 'SIGMA' ( .03 - .20 ) :.06\n"
         "Number of Elements =  11 \n",
         0},
        {"boom path", "", "N\n11\n336\n",
         "Enter boomlength in inches: (Enter 0 to use Feet) 336\n"
         "TAU = 0.90\n"
         "Initial Spacing D(1) =  51.041 inches\n",
         0},
        {"TAU path after an earlier design", earlier_design, "Y\n.9\n.06\n",
         "Enter 'SIGMA' ( .03 - .20 ) :.06\n"
         "Number of Elements =  11 \n",
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The LP diameter is typed as 0; the front and rear diameters are normal.
        const auto run = run_keys(cat({kToMenuInches, c.before, "D", kFrequencies, ".5\n.75\n0\n", c.path}));
        const std::string dialogue = test::page_from_end(run.transcript, 1);
        // Only the tail of the dialogue page is compared, where the dialogue stopped.
        EXPECT_EQ(dialogue.substr(dialogue.size() - std::string_view(c.shown).size()), c.shown);
        EXPECT_EQ(test::rows(run.screen, 1, 1), kMainMenuRow);
        EXPECT_EQ(run.design.HAVEPARAMS, c.have_params);
        // The zero diameter is still stored, even though the dialogue was abandoned.
        EXPECT_EQ(run.design.DIA, 0.0f);
    }
}

// The review screen's edit choice: no clear, the title kept, HAVECALC cleared
// before the first question, so leaving there still leaves it cleared.
TEST(EntryDialogue, ReentryFromTheReviewScreen) {
    // 14 is typed, F10 pauses the line, and M asks for the main menu, which surfaces as a
    // MenuEvent.
    HeadlessConsole con(parse_key_script("14{F10}\nM\n"));
    Design d;
    start_up_values(d);
    // A title that is not the start-up one, so the check below can tell whether it was kept.
    d.TITLE_s = "C:\\ANT\\BEAM20.LPA";
    d.HAVEPARAMS = true;
    d.HAVECALC = true;
    Answers a;
    // If the entry cleared the screen, this line would not stay on row 1.
    con.print_line(" These are the current Design Parameters:");
    EXPECT_THROW(run_parameter_entry_from_review(con, d, a), MenuEvent);
    EXPECT_EQ(test::rows(con.screen().text_dump(), 1, 3),
              " These are the current Design Parameters:\n"
              "Enter Lowest Frequency (MHz):14\n"
              " MAIN MENU ? (M) EXIT ? (E) OR CONTINUE ? (C): M\n");
    EXPECT_EQ(d.TITLE_s, "C:\\ANT\\BEAM20.LPA");
    // It was true before the call, and it is cleared even though the entry was left at the first
    // question.
    EXPECT_FALSE(d.HAVECALC);
    EXPECT_TRUE(d.HAVEPARAMS);
    // The typed 14 is stored before the pause leaves the dialogue.
    EXPECT_EQ(d.F1, 14.0f);
}

}  // namespace
}  // namespace veldar
