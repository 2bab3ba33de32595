// The deck model, the checks made before the engine runs, the sweep put in
// place of the deck's own frequency and pattern cards, and the analysis
// deck's segmentation.
#include <gtest/gtest.h>

#include <string>

#include "analysis/deck_checks.h"
#include "analysis/nec_deck_model.h"
#include "analysis/sweep_deck.h"
#include "support/headless.h"

namespace veldar {
namespace {

// A half-wave dipole for 300 MHz and a reflector, fed in the centre.
constexpr const char* kGood =
    "CM two elements\n"
    "CE\n"
    "GW 1 11 0 -0.25 0 0 0.25 0 0.001\n"
    "GW 2 11 -0.2 -0.26 0 -0.2 0.26 0 0.001\n"
    "GE 0\n"
    "EX 0 1 6 0 1. 0.\n"
    "FR 0 1 0 0 300 0\n"
    "EN\n";

// Replaces the first occurrence only. If the text is absent, the test fails and the deck comes
// back unchanged, so a mistyped edit cannot silently test the good deck.
std::string with(std::string deck, const std::string& from, const std::string& to) {
    const std::size_t at = deck.find(from);
    if (at == std::string::npos) ADD_FAILURE() << from;
    else deck.replace(at, from.size(), to);
    return deck;
}

// The refusal message, or "" when the deck passes.
std::string refusal(const std::string& text, std::vector<double> freqs = {300.0}, bool strict = false) {
    // The check's result is discarded here, so a deck that only draws warnings counts as passing.
    // The default 300 MHz matches kGood's FR card.
    try {
        check_deck(parse_nec_deck(text), freqs, strict);
    } catch (const DeckRefused& e) {
        return e.message;
    }
    return "";
}

// Checks at one frequency with strict off. A refusal here is itself a test failure and yields no
// warnings.
std::vector<std::string> warnings_of(const std::string& text, double f) {
    try {
        return check_deck(parse_nec_deck(text), {f}, false).warnings;
    } catch (const DeckRefused& e) {
        ADD_FAILURE() << e.message;
        return {};
    }
}

TEST(DeckChecks, RefuseWhatTheEngineMishandlesSilently) {
    const std::string g = kGood;
    // "CM " plus 130 characters plus the newline makes 133, one over the 132-character limit.
    const std::string long_line = "CM " + std::string(130, 'x') + "\n";
    struct Case {
        std::string deck;
        std::vector<double> freqs;
        bool strict;
        const char* message;
    };
    // The "CE\n\n" case shows that an empty line is refused as a line not starting in column 1.
    const Case cases[] = {
        {g, {0.0}, false, "a frequency of 0. MHz: frequencies must be above zero"},
        {g, {100.0, -5.0}, false, "a frequency of -5. MHz: frequencies must be above zero"},
        {with(g, "GW 1 11", "GW 1 1"),
         {300.0},
         true,
         "line 3 (GW): segments of 0.5 m are longer than a tenth of the wavelength (0.9993 m at 300. MHz)"},
        {with(g, "0 0.25 0 0.001", "0 0.25 0 0.05"),
         {300.0},
         false,
         "line 3 (GW): the wire radius 0.05 m is not small against its segment length 0.04545 m (a segment needs "
         "at least two radii, eight for 1 % accuracy)"},
        {with(g, "0 0.25 0 0.001", "0 0.25 0 -0.001"), {300.0}, false, "line 3 (GW): a wire radius below zero"},
        {with(g, "0 0 0.25 0 0.001", "0 0 -0.25 0 0.001"),
         {300.0},
         false,
         "line 3 (GW): the wire has no length (its two ends are the same point)"},
        {with(g, "GW 2 11 -0.2 -0.26 0 -0.2 0.26 0", "GW 2 11 0 0.25 0 0 -0.25 0"),
         {300.0},
         false,
         "line 4 (GW): the wire lies on the wire of line 3 (the same two ends)"},
        {with(g, "GW 1 11", "GW 1 0"), {300.0}, false, "line 3 (GW): a wire of 0 segments; it needs at least one"},
        {with(g, "EX 0 1 6", "EX 0 1 12"),
         {300.0},
         false,
         "line 6 (EX): the source is on segment 12 of tag 1, which has segments 1 to 11"},
        {with(g, "EX 0 1 6", "EX 0 3 6"),
         {300.0},
         false,
         "line 6 (EX): the source is on tag 3, but no wire has that tag"},
        {with(g, "EX 0 1 6", "EX 0 0 23"),
         {300.0},
         false,
         "line 6 (EX): the source is on segment 23, but the structure has segments 1 to 22"},
        {with(g, "FR", "TL 1 6 2 0 -50 0\nFR"),
         {300.0},
         false,
         "line 7 (TL): the transmission line is on segment 0 of tag 2, which has segments 1 to 11"},
        {with(g, "EX 0 1 6 0 1. 0.\n", ""),
         {300.0},
         false,
         "the deck has no voltage source (EX card of type 0 or 5): there is no input impedance to report"},
        {with(g, "GE 0\n", ""), {300.0}, false, "the deck has no GE card ending its geometry"},
        {with(g, "CE\n", " CE\n"),
         {300.0},
         false,
         "line 2 does not start in column 1: the engine does not read it as a card"},
        {with(g, "CE\n", "CE\n\n"),
         {300.0},
         false,
         "line 3 does not start in column 1: the engine does not read it as a card"},
        {with(g, "CM two elements\n", long_line),
         {300.0},
         false,
         "line 1 is 133 characters long; a card holds at most 132"},
        {with(g, "GE 0", "GE 0\nLD 5 0 0 0 2.5x7"), {300.0}, false, "line 6 (LD): field 5 '2.5x7' is not a number"},
        {with(g, "EX 0 1 6", "EX 0 1 6.5"), {300.0}, false, "line 6 (EX): field 3 '6.5' is not a whole number"},
        {with(g, "FR", "NX\nFR"), {300.0}, false, "line 7 (NX): the deck holds more than one structure"},
    };
    // The deck text is printed with each failure, since the cases have no names.
    for (const Case& c : cases) EXPECT_EQ(refusal(c.deck, c.freqs, c.strict), c.message) << c.deck;
}

// The comma-and-tab deck gives its wire ends in thousandths: -250 to 250, scaled by GS 0 0 0.001,
// is the same -0.25 to 0.25 m as kGood.
TEST(DeckChecks, PassWhatModellersAccept) {
    EXPECT_EQ(refusal(kGood), "");
    // Commas, tabs, CR LF line ends, lower-case names and a scale card all read as the engine reads them.
    EXPECT_EQ(refusal("CM x\r\nCE\r\ngw,1,11,0,-250,0,0,250,0,1\r\nGW\t2\t11\t-200\t-260\t0\t-200\t260\t0\t1\r\n"
                      "GS 0 0 0.001\r\nGE 0\r\nex 0 1 6 0 1 0\r\nEN\r\n"),
              "");
    // A long segment is only a warning without --strict.
    EXPECT_EQ(warnings_of(with(with(kGood, "GW 1 11", "GW 1 1"), "EX 0 1 6", "EX 0 1 1"), 300.0),
              std::vector<std::string>{"line 3 (GW): segments of 0.5 m are longer than a tenth of the wavelength "
                                       "(0.9993 m at 300. MHz)"});
    // The saved deck of the 11-element design passes at the top of its band.
    EXPECT_TRUE(warnings_of(test::fixture("files/eleven_spaces.nec"), 30.0).empty());
    // Lines after EN are not read.
    EXPECT_EQ(refusal(std::string(kGood) + "   anything\n"), "");
}

// The RP and XQ cards added here show what gets replaced. The expected text has a new FR card and
// a new RP card in place of the deck's own, and no XQ card. Every other card is kept as written.
TEST(SweepDeck, ReplacesFrequencyAndPatternCardsKeepingEveryOtherCard) {
    const NecDeck deck =
        parse_nec_deck(with(kGood, "FR 0 1 0 0 300 0\n", "FR 0 1 0 0 300 0\nRP 0 1 1 1000 90 0 0 0\nXQ\n"));
    // The expected FR card for this part is three points from 300 MHz in 10 MHz steps. The RP card
    // is 73 azimuth points, 5 degrees apart, at theta 90.
    const Sweep part = Sweep::between(280.0, 320.0, 5).part(2, 3);
    EXPECT_EQ(sweep_deck_text(deck, part),
              "CM two elements\n"
              "CE\n"
              "GW 1 11 0 -0.25 0 0 0.25 0 0.001\n"
              "GW 2 11 -0.2 -0.26 0 -0.2 0.26 0 0.001\n"
              "GE 0\n"
              "EX 0 1 6 0 1. 0.\n"
              "FR 0 3 0 0 300. 10.\n"
              "RP 0 1 73 1000 90. 0. 0. 5.\n"
              "EN\n");
    // 14 to 30 MHz in 7 points gives steps of 16/6 MHz. The second part starts one step up, at 14
    // + 16/6.
    const Sweep thirds = Sweep::between(14.0, 30.0, 7);
    EXPECT_EQ(thirds.part(1, 2).from, 14.0 + 16.0 / 6.0);
    EXPECT_EQ(exact_number(thirds.part(1, 2).from), "16.666666666666668");  // stated exactly, as computed
    // FR type 1 multiplies the frequency by the step, so 100 MHz with step 2 gives 100, 200 and
    // 400.
    const std::optional<Sweep> own = deck_sweep(parse_nec_deck(with(kGood, "FR 0 1 0 0 300 0", "FR 1 3 0 0 100 2")));
    ASSERT_TRUE(own);
    EXPECT_EQ(own->frequencies(), (std::vector<double>{100.0, 200.0, 400.0}));
}

// In these three cases segment counts are odd, so each wire has a centre segment. A whole
// wavelength at 30 MHz gives 21.
TEST(Resegmentation, ScalesEachElementAndKeepsFeedAndLinesOnTheCentre) {
    EXPECT_EQ(scaled_segments(0.1, 300.0), 5);   // short wires keep five
    EXPECT_EQ(scaled_segments(0.5, 300.0), 11);  // a half wave: ten, made odd
    EXPECT_EQ(scaled_segments(kLightSpeed / 30.0, 30.0), 21);
    const NecDeck saved = parse_nec_deck(test::fixture("files/eleven_spaces.nec"));
    const NecDeck cut = resegmented(saved, 30.0);
    const DeckGeometry g = deck_geometry(cut);
    ASSERT_EQ(g.wires.size(), 11u);
    EXPECT_EQ(g.wires.front().segments, 23);  // 10.9 m at 30 MHz
    EXPECT_EQ(g.wires.back().segments, 9);    // 3.8 m
    // The feed and every TL end are moved to the centre segment of their wire under its new count.
    // Tag 1 now has 23 segments, so it uses segment 12. Tag 11 has 9, so segment 5.
    std::string feed_and_lines;
    for (const DeckCard& c : cut.cards)
        if (c.name == "EX" || c.name == "TL") feed_and_lines += c.text + "\n";
    EXPECT_EQ(feed_and_lines,
              "EX 0 11 5 00 1. 0.\n"
              "TL 1 12 2 11 -200 0. 0. 0. 0. 0.\n"
              "TL 2 11 3 10 -200 0. 0. 0. 0. 0.\n"
              "TL 3 10 4 9 -200 0. 0. 0. 0. 0.\n"
              "TL 4 9 5 8 -200 0. 0. 0. 0. 0.\n"
              "TL 5 8 6 7 -200 0. 0. 0. 0. 0.\n"
              "TL 6 7 7 7 -200 0. 0. 0. 0. 0.\n"
              "TL 7 7 8 6 -200 0. 0. 0. 0. 0.\n"
              "TL 8 6 9 6 -200 0. 0. 0. 0. 0.\n"
              "TL 9 6 10 5 -200 0. 0. 0. 0. 0.\n"
              "TL 10 5 11 5 -200 0. 0. 0. 0. 0.\n");
    // Everything else is the saved deck's own lines.
    for (std::size_t i = 0; i < saved.cards.size(); ++i) {
        // Comparing by index relies on resegmented keeping the saved deck's card count and order.
        if (saved.cards[i].name != "GW" && saved.cards[i].name != "EX" && saved.cards[i].name != "TL") {
            EXPECT_EQ(cut.cards[i].text, saved.cards[i].text);
        }
    }
}

}  // namespace
}  // namespace veldar
