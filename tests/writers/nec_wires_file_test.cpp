// The NEC-for-Wires model: the exact bytes of the 11-element design, the
// worked lines, and the wire numbering of every shape.
#include "writers/nec_wires_file.h"

#include <gtest/gtest.h>

#include "files/support.h"
#include "support/headless.h"

namespace veldar {
namespace {

using test::lines_of;

TEST(NecWiresFile, ElevenElementDesignFixtures) {
    const Design d = test::eleven_element_design();
    const Answers a = test::eleven_element_answers();
    EXPECT_EQ(nec_wires_file(d, a, {false, false}), test::fixture("files/eleven_wires_plain.ant"));
    EXPECT_EQ(nec_wires_file(d, a, {false, true}), test::fixture("files/eleven_wires_plain_terminated.ant"));
    EXPECT_EQ(nec_wires_file(d, a, {true, true}), test::fixture("files/eleven_wires_swept_terminated.ant"));
}

TEST(NecWiresFile, WorkedLinesPlainTwelveElements) {
    Design d = test::round_number_design(12);
    Answers a;
    a.NWDESC_s = "test";
    a.NWGND_s = "FREE SPACE SYMMETRIC";
    a.FMODEL = 14.5f;
    const auto lines = lines_of(nec_wires_file(d, a, {false, false}));
    ASSERT_EQ(lines.size(), 5u + 12 + 4 + 1 + 11);
    EXPECT_EQ(lines[0], "test");
    EXPECT_EQ(lines[1], "FREE SPACE SYMMETRIC");
    EXPECT_EQ(lines[2], " 14.5 MHz");
    EXPECT_EQ(lines[3], " 12 6061-T6 Wires, Inches");
    EXPECT_EQ(lines[4], "  ");
    EXPECT_EQ(lines[5], " 1  0 -63.5  0  0  63.5  0  .5 ");
    EXPECT_EQ(lines[17], "  ");
    EXPECT_EQ(lines[18], "1 SOURCE");
    EXPECT_EQ(lines[19], "Wire  12 , Center");
    EXPECT_EQ(lines[20], "  ");
    EXPECT_EQ(lines[21], " 11  transmission lines");
    EXPECT_EQ(lines[22], "Wire  1  center to wire  2  center  z= 200 ");
    EXPECT_EQ(lines[32], "Wire  11  center to wire  12  center  z= 200 ");
}

// For N = 12: the wire count, the source wire, the count of line entries, and
// the first and last feeder sections of each shape.
TEST(NecWiresFile, WireNumberingOfEveryShape) {
    Design d = test::round_number_design(12);
    Answers a;
    a.SHORTD = 10;
    struct Case {
        WiresShape shape;
        const char* count;
        const char* source;
        const char* lines;
        const char* first;
        const char* last;
    } cases[] = {
        {{false, false},
         " 12 ",
         "Wire  12 , Center",
         " 11  transmission lines",
         "Wire  1  center to wire  2 ",
         "Wire  11  center to wire  12 "},
        {{false, true},
         " 13 ",
         "Wire  13 , Center",
         " 12  transmission lines",
         "Wire  2  center to wire  3 ",
         "Wire  12  center to wire  13 "},
        {{true, false},
         " 36 ",
         "Wire  34 , Center",
         " 11  transmission lines",
         "Wire  1  center to wire  4 ",
         "Wire  31  center to wire  34 "},
        {{true, true},
         " 37 ",
         "Wire  35 , Center",
         " 12  transmission lines",
         "Wire  2  center to wire  5 ",
         "Wire  32  center to wire  35 "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        const auto lines = lines_of(nec_wires_file(d, a, c.shape));
        const std::size_t wires = std::stoul(c.count);
        EXPECT_EQ(lines[3], std::string(c.count) + "6061-T6 Wires, Inches");
        const std::size_t source = 5 + wires + 2;
        EXPECT_EQ(lines[source], c.source);
        EXPECT_EQ(lines[source + 2], c.lines);
        const std::size_t sections_at = source + 3 + (c.shape.terminated ? 1 : 0);
        EXPECT_EQ(lines.size(), sections_at + 11);
        EXPECT_EQ(lines[sections_at].rfind(c.first, 0), 0u) << lines[sections_at];
        EXPECT_EQ(lines.back().rfind(c.last, 0), 0u) << lines.back();
        if (c.shape.terminated) {
            EXPECT_EQ(lines[5], " 1 -10 -6.35  0 -10  6.35  0  .5 ");
            EXPECT_EQ(lines[sections_at - 1], "Wire  1  center to wire  2  center  z= 200 short end1");
        }
    }
}

// Swept by 0 degrees: the arms run straight out along y from the ends of the
// centre section; by 30 degrees the tips move forward by L/2 sin a.
TEST(NecWiresFile, SweptElementWires) {
    Design d = test::round_number_design(2);
    Answers a;
    a.SWANG = 0;
    auto lines = lines_of(nec_wires_file(d, a, {true, false}));
    EXPECT_EQ(lines[5], " 1  0 -6.35  0  0  6.35  0  .5 ");
    EXPECT_EQ(lines[6], " 1  0 -6.35  0  0 -63.5  0  .5 ");
    EXPECT_EQ(lines[7], " 1  0  6.35  0  0  63.5  0  .5 ");
    a.SWANG = 30;  // a = 30 * 3.14 / 180: sin a = .4997701, cos a = .8661582
    lines = lines_of(nec_wires_file(d, a, {true, false}));
    EXPECT_EQ(lines[9], " 1  20.5 -6.1  0  50.98598 -52.83564  0  .5 ");
    EXPECT_EQ(lines[10], " 1  20.5  6.1  0  50.98598  52.83564  0  .5 ");
    // By 90 degrees the arms lie almost along the boom, where the single 3.14
    // shows: a = 90 * 3.1400001 / 180, cos a = 7.962743E-4 (with a double
    // 3.14 it would be 7.963267E-4 and the y ends 5.056675E-02 and 4.857593E-02).
    a.SWANG = 90;
    lines = lines_of(nec_wires_file(d, a, {true, false}));
    EXPECT_EQ(lines[6], " 1  0 -6.35  0  63.49998 -5.056341E-02  0  .5 ");
    EXPECT_EQ(lines[7], " 1  0  6.35  0  63.49998  5.056341E-02  0  .5 ");
    EXPECT_EQ(lines[9], " 1  20.5 -6.1  0  81.49998 -4.857273E-02  0  .5 ");
}

// A fractional N: the element loop stops at 4, the counts keep the fraction.
TEST(NecWiresFile, FractionalElementCount) {
    const Design d = test::round_number_design(4.5f);
    Answers a;
    const auto lines = lines_of(nec_wires_file(d, a, {false, false}));
    ASSERT_EQ(lines.size(), 5u + 4 + 4 + 1 + 3);
    EXPECT_EQ(lines[3], " 4.5 6061-T6 Wires, Inches");
    EXPECT_EQ(lines[11], "Wire  4.5 , Center");
    EXPECT_EQ(lines[13], " 3.5  transmission lines");
    EXPECT_EQ(lines[16], "Wire  3  center to wire  4  center  z= 200 ");
}

}  // namespace
}  // namespace veldar
