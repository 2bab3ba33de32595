// The design report as bytes: every line, its recomputations and the moments
// at which it turns to the screen.
#include "writers/design_report.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/failure.h"
#include "support/headless.h"

namespace veldar {
namespace {

// The 11-element design as the entry dialogue leaves it (TAU path), with
// ZFEED 200 and 0.5 inch round tubing from the feedline utility.
Design eleven_elements() {
    // L(1) = 6022.08 / 14 ≈ 430.149 inches and D(1) = 2 * SIGMA * L(1) ≈ 51.618 inches, the first
    // spacing in the report.
    Design d;
    start_up_values(d);
    d.HAVEPARAMS = true;
    d.F1 = 14, d.FH = 30;
    d.DFRONT = 0.5f, d.DREAR = 0.75f, d.DIA = 0.75f;
    d.TAU = 0.9f, d.SIGMA = 0.06f, d.N = 11;
    d.L(1) = 6022.08f / 14.0f;
    d.D(1) = 0.06f * 2.0f * d.L(1);
    d.ZFEED = 200;
    d.TUBOD = 0.5f, d.SQ_s = "N", d.FEEDSP = 1.3708415f;
    return d;
}

// Records the screen-side moments with the number of bytes written before each.
struct RecordingScreen : ReportScreen {
    // Each callback records how many bytes the channel held when it was called, so a test can tell
    // exactly where in the report a pause or question fell; asking for the feeder impedance stores
    // typed_zfeed in the design as if it had been typed.
    explicit RecordingScreen(const ByteChannel& channel, float zfeed = 200) : out(channel), typed_zfeed(zfeed) {}
    void pause(Design&) override { events.push_back("pause@" + std::to_string(out.bytes().size())); }
    void ask_feeder_impedance(Design& d) override {
        events.push_back("zfeed@" + std::to_string(out.bytes().size()));
        d.ZFEED = typed_zfeed;
    }
    void gain_limit_message(std::string_view m) override { events.push_back(std::string(m)); }
    const ByteChannel& out;
    float typed_zfeed;
    std::vector<std::string> events;
};

// The report as a printer takes it (no pauses), or as the screen takes it.
std::string report(Design& d, std::vector<std::string>* events = nullptr, bool pauses = false) {
    // Every screen-side moment goes to the RecordingScreen, and pauses happen only when the caller
    // passes true.
    ByteChannel out(true);
    RecordingScreen screen(out);
    write_design_report(out, d, screen, pauses);
    if (events) *events = screen.events;
    return out.take();
}

// Removes the first copy of the line together with its CR LF, and records a test failure when the
// line is absent.
std::string erase(std::string text, const std::string& line) {
    const auto at = text.find(line + "\r\n");
    EXPECT_NE(at, std::string::npos) << line;
    return text.erase(at, line.size() + 2);
}

std::string inches_fixture() { return test::fixture("report/eleven_elements_inches.prn"); }

TEST(DesignReport, PrinterReportOfTheElevenElementDesign) {
    Design d = eleven_elements();
    std::vector<std::string> events;
    EXPECT_EQ(report(d, &events), inches_fixture());
    EXPECT_TRUE(events.empty());  // no pause, no question, no message on a printer
    EXPECT_TRUE(d.HAVECALC);
    // With 11 elements there are 10 spacings.
    EXPECT_EQ(d.NS, 10.0f);
    EXPECT_FLOAT_EQ(d.BL, 336.198f);
    EXPECT_EQ(d.X(10), d.BL);
    // L(11) = L(1) * TAU^10 = 430.149 * 0.34868 ≈ 149.98 inches.
    EXPECT_FLOAT_EQ(d.L(11), 149.98351f);
    EXPECT_FLOAT_EQ(d.RIN, 117.29131f);
    EXPECT_EQ(d.GAIN, 7.0f);
    EXPECT_EQ(d.FB, 20.0f);
}

TEST(DesignReport, FeedlineBlock) {
    const std::string tubing = "Feedline tubing O.D. =  .5  inches";
    const std::string spacing = "Feedline spacing = 1.371 inches";
    const std::string square = "Square tubing used in feedline";
    struct Case {
        float tubod;
        const char* sq;
        std::string expected;
    };
    const std::string full = inches_fixture();
    // The cases show that a TUBOD of 0.0099 or less drops both the tubing and the spacing lines,
    // and that the square-tubing line appears just before the spacing line only for an uppercase
    // "Y".
    const Case cases[] = {
        {0.0f, "N", erase(erase(full, tubing), spacing)},
        {0.0099f, "Y", erase(erase(full, tubing), spacing)},
        {0.5f, "y", full},  // only "Y" marks square tubing
        {0.5f, "Y", std::string(full).insert(full.find(spacing), square + "\r\n")},
    };
    for (const Case& c : cases) {
        Design d = eleven_elements();
        d.TUBOD = c.tubod, d.SQ_s = c.sq;
        EXPECT_EQ(report(d), c.expected) << c.tubod << " " << c.sq;
    }
}

TEST(DesignReport, ScreenReportPausesAfterEachTable) {
    Design d = eleven_elements();
    std::vector<std::string> events;
    const std::string text = report(d, &events, true);
    EXPECT_EQ(text, inches_fixture());
    // The + 4 steps past the first "  \r\n", so the first pause falls between the two blank lines
    // that follow the spacing table; the second comes after the length table, right before
    // "Characteristic Z".
    const auto after_spacings = text.find("  \r\n  \r\nL( 1 )") + 4;
    const auto after_lengths = text.find("Characteristic Z");
    EXPECT_EQ(events, (std::vector<std::string>{"pause@" + std::to_string(after_spacings),
                                                "pause@" + std::to_string(after_lengths)}));
}

TEST(DesignReport, FeederImpedanceBelowOneIsAskedOnceBeforeItsLine) {
    // Zero, 0.99 and a negative value are each asked about exactly once, just before the feedline
    // line, and the typed 200 gives the unchanged report; a held value of 1 is not asked about.
    for (float held : {0.0f, 0.99f, -5.0f}) {
        Design d = eleven_elements();
        d.ZFEED = held;
        std::vector<std::string> events;
        EXPECT_EQ(report(d, &events), inches_fixture()) << held;
        const auto before_line = inches_fixture().find("Characteristic Z");
        EXPECT_EQ(events, std::vector<std::string>{"zfeed@" + std::to_string(before_line)}) << held;
    }
    Design d = eleven_elements();
    d.ZFEED = 1;
    std::vector<std::string> events;
    report(d, &events);
    EXPECT_TRUE(events.empty());
}

TEST(DesignReport, TypedFeederImpedanceOfZeroGivesZeroInputResistance) {
    Design d = eleven_elements();
    d.ZFEED = 0;
    ByteChannel out(true);
    // The screen answers 0 when asked, so the zero is what the report calculates with.
    RecordingScreen screen(out, 0.0f);
    write_design_report(out, d, screen, false);
    EXPECT_EQ(d.RIN, 0.0f);
    EXPECT_NE(out.bytes().find("Characteristic Z of Feedline =   0 ohms\r\nFeedline"), std::string::npos);
    EXPECT_NE(out.bytes().find("Input Resistance =   0 ohms\r\n"), std::string::npos);
}

TEST(DesignReport, SigmaBelowTheChartShowsItsMessageOnTheScreenOnly) {
    Design d = eleven_elements();
    // D(1) is recomputed from the new SIGMA so that the spacing still matches it.
    d.SIGMA = 0.02f;
    d.D(1) = 0.02f * 2.0f * d.L(1);
    std::vector<std::string> events;
    const std::string text = report(d, &events);
    // The message goes only to the screen callback; the report itself shows gain 0 dBi (-2.15 dBd)
    // and front-to-back -3 to 3 dB.
    EXPECT_EQ(events, std::vector<std::string>{" SIGMA IS BELOW LIMIT, GAIN AND F/B SET TO ZERO "});
    EXPECT_EQ(text.find("SIGMA IS"), std::string::npos);
    EXPECT_NE(text.find("SIGMA = 0.02\r\nApproximate Gain =  0  dBi ( -2.15  dBd )\r\n"
                        "Front-to-Back = -3  to  3  dB\r\n"),
              std::string::npos);
}

// Feet and length-to-diameter ratios always describe the table just listed,
// never a boom length or ratios held from an earlier design.
TEST(DesignReport, FeetAndRatiosFollowTheTableJustComputed) {
    Design d = eleven_elements();
    d.BLFT = 41.7f, d.LDREAR = 12.0f, d.LDFRONT = 9.5f;
    EXPECT_EQ(report(d), inches_fixture());
    // BLFT = BL / 12 = 336.198 / 12 = 28.0165 feet; LDREAR = L(1) / DREAR = 430.149 / 0.75 ≈
    // 573.53.
    EXPECT_FLOAT_EQ(d.BLFT, 28.0165f);
    EXPECT_FLOAT_EQ(d.LDREAR, 573.53143f);
}

TEST(DesignReport, FourElementsAndWideValues) {
    Design d;
    start_up_values(d);
    d.F1 = 2, d.FH = 3, d.DFRONT = 1, d.DREAR = 2, d.TAU = 0.95f, d.SIGMA = 0.2f, d.N = 4;
    d.L(1) = 3011.04f, d.D(1) = 600, d.ZFEED = 200;
    // Values too wide for their template are printed in full after a "%"; D 2 = 600 * 0.95 = 570,
    // the boom is 600 + 570 + 541.5 = 1711.5 inches (142.6 feet), and the rear L/D is 3011.04 / 2
    // = 1505.5.
    const std::string expected =
        " \r\n"
        "Calculation of Design: \r\n"
        "  \r\n"
        "Element Spacing:          Cumulative Spacing:     \r\n"
        "D 1  = 600.000 inches    600.000 inches\r\n"
        "D 2  = 570.000 inches    %1170.000 inches\r\n"
        "D 3  = 541.500 inches    %1711.500 inches\r\n"
        "  \r\n"
        "  \r\n"
        "L( 1 ) = %3011.040 inches\r\n"
        "L( 2 ) = %2860.488 inches\r\n"
        "L( 3 ) = %2717.464 inches\r\n"
        "L( 4 ) = %2581.590 inches\r\n"
        "  \r\n"
        "Characteristic Z of Feedline = 200 ohms\r\n"
        "Ave. Z of front dipole = 672.7 ohms\r\n"
        "Ave. Z of rear dipole = 608.0 ohms\r\n"
        "Mean Spacing Factor = 0.205\r\n"
        "Input Resistance = 171 ohms\r\n"
        "  \r\n"
        "TAU = 0.95\r\n"
        "SIGMA = 0.20\r\n"
        "Approximate Gain =  10  dBi (  7.85  dBd )\r\n"
        "Front-to-Back =  22  to  28  dB\r\n"
        "Number of Elements =  4 \r\n"
        "Boomlength = %1711.500 inches ( %142.6 feet )\r\n"
        "Rear-Element Diameter = 2.000 inches ,L/D = %1505.5\r\n"
        "Front-Element Diameter = 1.000 inches ,L/D = %2581.6\r\n"
        "Lowest Frequency =  2  MHz\r\n"
        "Highest Frequency =  3  MHz\r\n"
        "  \r\n";
    EXPECT_EQ(report(d), expected);
}

TEST(DesignReport, TerminationLine) {
    const std::string line = "A feedline termination is recommended for this design!";
    struct Case {
        float tau;
        float d1;  // boom length, with N = 2
        bool shown;
    };
    // L(2) = 100 * TAU, so half the front element is 50 * TAU.
    const Case cases[] = {
        {0.9f, 46.0f, true}, {0.9f, 45.0f, false}, {0.9f, 44.0f, false}, {0.93f, 60.0f, false}, {0.92f, 60.0f, true},
    };
    // In these cases the line needs the boom longer than 50 * TAU (46 shows at TAU 0.9, 45 does
    // not) and a TAU no higher than 0.92 (at 60 it shows for 0.92 but not for 0.93).
    for (const Case& c : cases) {
        Design d = eleven_elements();
        d.N = 2, d.TAU = c.tau, d.L(1) = 100, d.D(1) = c.d1, d.DFRONT = 0.1f, d.DREAR = 0.1f;
        EXPECT_EQ(report(d).find(line) != std::string::npos, c.shown) << c.tau << " " << c.d1;
    }
}

TEST(DesignReport, ArithmeticFailureLeavesTheDesignUncalculated) {
    Design d = eleven_elements();
    d.DFRONT = 0;
    ByteChannel out(true);
    RecordingScreen screen(out);
    // With a zero front diameter an arithmetic step of the report fails and raises the run-time
    // failure.
    EXPECT_THROW(write_design_report(out, d, screen, false), RuntimeFailure);
    EXPECT_FALSE(d.HAVECALC);
    EXPECT_EQ(out.bytes().find("Characteristic Z"), std::string::npos);  // lines before it stay written
    // The length table is already written before the failure, while the feedline block never is.
    EXPECT_NE(out.bytes().find("L( 11 )"), std::string::npos);
}

}  // namespace
}  // namespace veldar
