// The NEC-2 deck in both variants: the exact bytes of the 11-element design,
// the worked cards, the card counts and the overflow mark.
#include "writers/nec_deck.h"

#include <gtest/gtest.h>

#include "files/support.h"
#include "support/headless.h"

namespace veldar {
namespace {

using test::lines_of;

TEST(NecDeck, ElevenElementDesignFixtures) {
    const Design d = test::eleven_element_design();
    const Answers a = test::eleven_element_answers();
    EXPECT_EQ(nec_deck(d, a, NecSeparator::Spaces), test::fixture("files/eleven_spaces.nec"));
    EXPECT_EQ(nec_deck(d, a, NecSeparator::Commas), test::fixture("files/eleven_commas.nec"));
}

TEST(NecDeck, WorkedCardsSpaces) {
    Design d = test::round_number_design(12);
    Answers a;
    d.L(2) = 115.2f;
    const auto lines = lines_of(nec_deck(d, a, NecSeparator::Spaces));
    EXPECT_EQ(lines[4], "GW 1  15  0. -63.5  0.  0.  63.5  0.  .25 ");
    EXPECT_EQ(lines[5], "GW 2  15  20.5 -57.6  0.  20.5  57.6  0.  .25 ");
    EXPECT_EQ(lines[18], "EX 0 12 8 00 1. 0.");
    EXPECT_EQ(lines[19], "FR 0 1 0 0 0 0.");
    EXPECT_EQ(lines[21], "TL 1 8 2 8 -200 0. 0. 0. 0. 0.");
    EXPECT_EQ(lines[31], "TL 11 8 12 8 -200 0. 0. 0. 0. 0.");  // the same sign on every line
}

TEST(NecDeck, WorkedCardsCommas) {
    Design d = test::round_number_design(12);
    Answers a;
    d.L(2) = 115.2f;
    a.FMODEL = 14.25f;
    const auto lines = lines_of(nec_deck(d, a, NecSeparator::Commas));
    EXPECT_EQ(lines[4], "GW, 1, 15, 0.000, -63.500, 0.000, 0.000,  63.500, 0.000, .25 ");
    EXPECT_EQ(lines[5], "GW, 2,15,  20.500, -57.600, 0.000,  20.500,  57.600, 0.000, 0.250");
    EXPECT_EQ(lines[18], "EX,0,12,8,00,1.,0.");
    EXPECT_EQ(lines[19], "FR,0,1,0,0,  14.250, 0.0");
    EXPECT_EQ(lines[21], "TL, 1,8, 2,8,-200.0,0.,0.,0.,0.,0.");
    EXPECT_EQ(lines[31], "TL,11,8,12,8,-200.0,0.,0.,0.,0.,0.");
}

// 2 N + 10 lines: four comments, N GW cards, GS, GE, EX, FR, PT, N - 1 TL cards, RP, EN.
TEST(NecDeck, FourElementsCardByCard) {
    const Design d = test::round_number_design(4);
    Answers a;
    for (NecSeparator sep : {NecSeparator::Spaces, NecSeparator::Commas}) {
        std::string kinds;
        for (const std::string& l : lines_of(nec_deck(d, a, sep))) kinds += l.substr(0, 2) + " ";
        EXPECT_EQ(kinds, "CM CM CM CE GW GW GW GW GS GE EX FR PT TL TL TL RP EN ");
    }
    EXPECT_EQ(lines_of(nec_deck(d, a, NecSeparator::Spaces))[10], "EX 0 4 8 00 1. 0.");
}

TEST(NecDeck, CommentsAsTypedEmptyOnesIncluded) {
    Design d = test::round_number_design(4);
    Answers a;
    a.CM1_s = "LPDA, 14 to 30 MHz";
    const auto lines = lines_of(nec_deck(d, a, NecSeparator::Commas));
    EXPECT_EQ(lines[0], "CM  LPDA, 14 to 30 MHz");
    EXPECT_EQ(lines[1], "CM  ");
    EXPECT_EQ(lines[3], "CE  ");
}

// An element longer than 2000 inches overflows "####.###," and is written in full after "%".
TEST(NecDeck, WideValuesGetTheOverflowMark) {
    Design d = test::round_number_design(2);
    Answers a;
    d.L(1) = 2500;
    d.X(1) = 12345.5f;
    const auto lines = lines_of(nec_deck(d, a, NecSeparator::Commas));
    EXPECT_EQ(lines[4], "GW, 1, 15, 0.000,%-1250.000, 0.000, 0.000,1250.000, 0.000, .25 ");
    EXPECT_EQ(lines[5], "GW, 2,15,%12345.500, -61.000, 0.000,%12345.500,  61.000, 0.000, 0.250");
}

// Loops stop at the last whole number not above their limit; indices from N
// round half to even; N itself is written with its fraction.
TEST(NecDeck, FractionalElementCount) {
    const Design d = test::round_number_design(4.5f);
    Answers a;
    const auto spaces = lines_of(nec_deck(d, a, NecSeparator::Spaces));
    ASSERT_EQ(spaces.size(), 4u + 4 + 5 + 3 + 2);
    EXPECT_EQ(spaces[7], "GW 4  15  61.5 -56  0.  61.5  56  0.  .25 ");
    EXPECT_EQ(spaces[10], "EX 0 4.5 8 00 1. 0.");
    EXPECT_EQ(spaces[15], "TL 3 8 4 8 -200 0. 0. 0. 0. 0.");
    const auto commas = lines_of(nec_deck(d, a, NecSeparator::Commas));
    EXPECT_EQ(commas[10], "EX,0, 5,8,00,1.,0.");  // "##" rounds the half away from zero
}

}  // namespace
}  // namespace veldar
