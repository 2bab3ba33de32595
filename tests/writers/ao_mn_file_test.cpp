// The AO / MN model: the exact bytes of the 11-element design, the worked
// lines, the wire counts, the feeder levels and the block layout.
#include "writers/ao_mn_file.h"

#include <gtest/gtest.h>

#include "files/support.h"
#include "support/headless.h"

namespace veldar {
namespace {

using test::lines_of;

TEST(AoMnFile, ElevenElementDesignFixtures) {
    const Design d = test::eleven_element_design();
    const Answers a = test::eleven_element_answers();
    EXPECT_EQ(ao_mn_file(d, a, false), test::fixture("files/eleven_ao.ant"));
    EXPECT_EQ(ao_mn_file(d, a, true), test::fixture("files/eleven_ao_terminated.ant"));
}

TEST(AoMnFile, TwelveElementsWorkedLinesAndCounts) {
    Design d = test::round_number_design(12);
    Answers a;
    a.FEEDCC = 2;
    a.SHORTD = 10;
    auto lines = lines_of(ao_mn_file(d, a, false));
    // 5 header lines, 12 element blocks of 3, one more blank pair, 22 feeder
    // wires, the source wire, the source block of 4.
    ASSERT_EQ(lines.size(), 5u + 36 + 1 + 22 + 1 + 4);
    EXPECT_EQ(lines[3], " 47 6061-T6 Wires, Inches");
    EXPECT_EQ(lines[5], " 1  0 -63.5 -1  0  0 -1  .5 ");      // element 1: left half low
    EXPECT_EQ(lines[6], " 1  0  0  1  0  63.5  1  .5 ");      // right half high
    EXPECT_EQ(lines[8], " 1  20.5 -61  1  20.5  0  1  .5 ");  // element 2: left half high
    EXPECT_EQ(lines[40], "  ");
    EXPECT_EQ(lines[41], "  ");
    EXPECT_EQ(lines[42], " 1  0  0  1  20.5  0  1  .5 ");  // feeder section 1, upper then lower
    EXPECT_EQ(lines[43], " 1  0  0 -1  20.5  0 -1  .5 ");
    EXPECT_EQ(lines[64], " 1  225.5  0  1  225.5  0 -1  .5 ");  // the source wire at the front element
    EXPECT_EQ(lines[65], " ");
    EXPECT_EQ(lines[66], "1 SOURCE");
    EXPECT_EQ(lines[67], "Wire  47 , Center");
    EXPECT_EQ(lines[68], "  ");

    lines = lines_of(ao_mn_file(d, a, true));
    ASSERT_EQ(lines.size(), 5u + 5 + 36 + 1 + 22 + 1 + 4);
    EXPECT_EQ(lines[3], " 51 6061-T6 Wires, Inches");
    EXPECT_EQ(lines[5], " 1 -10 -6.35  1 -10  0  1  .5 ");
    EXPECT_EQ(lines[6], " 1 -10  0 -1 -10  6.35 -1  .5 ");
    EXPECT_EQ(lines[7], " 1 -10  0  1  0  0  1  .5 ");
    EXPECT_EQ(lines[8], " 1 -10  0 -1  0  0 -1  .5 ");
    EXPECT_EQ(lines[9], " ");
    EXPECT_EQ(lines[10], " 1  0 -63.5 -1  0  0 -1  .5 ");
    EXPECT_EQ(lines[72], "Wire  51 , Center");
}

TEST(AoMnFile, NoFeederSpacingPutsEverythingAtZero) {
    Design d = test::round_number_design(2);
    Answers a;
    a.FEEDCC = 0;
    const auto lines = lines_of(ao_mn_file(d, a, false));
    EXPECT_EQ(lines[5], " 1  0 -63.5  0  0  0  0  .5 ");
    EXPECT_EQ(lines[6], " 1  0  0  0  0  63.5  0  .5 ");
    EXPECT_EQ(lines[13], " 1  0  0  0  20.5  0  0  .5 ");
    EXPECT_EQ(lines[14], " 1  20.5  0  0  20.5  0  0  .5 ");
}

TEST(AoMnFile, FractionalElementCount) {
    Design d = test::round_number_design(4.5f);
    Answers a;
    a.FEEDCC = 2;
    const auto lines = lines_of(ao_mn_file(d, a, false));
    ASSERT_EQ(lines.size(), 5u + 12 + 1 + 6 + 1 + 4);
    EXPECT_EQ(lines[3], " 17 6061-T6 Wires, Inches");
    EXPECT_EQ(lines[22], " 1  41  0  1  61.5  0  1  .5 ");  // feeder section 3 is the last
    EXPECT_EQ(lines[24], " 1  82  0  1  82  0 -1  .5 ");    // X(N - 1) = X(3.5) is X(4)
    EXPECT_EQ(lines[27], "Wire  17 , Center");
}

}  // namespace
}  // namespace veldar
