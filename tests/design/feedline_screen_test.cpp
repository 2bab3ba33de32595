// The feedline geometry utility through the keys: its sketch, both unit
// modes, round and square tubing.
#include <gtest/gtest.h>

#include <string>

#include "design/calc_scripts.h"
#include "support/headless.h"

namespace veldar::test {
namespace {

// The 11-element design with a 200 ohm feeder, up to the square-tubing question.
std::string to_utility(std::string_view menu, std::string_view design) {
    return std::string(menu) + std::string(design) + std::string(kCalculateToFeeder) + "200\nY";
}

TEST(FeedlineScreen, Screens) {
    struct Case {
        const char* name;
        std::string keys;
        const char* screen;
        const char* square;
    };
    const Case cases[] = {
        {"round", to_utility(kToMenuInches, kElevenElementsInches) + "\n.5\n", "feedline_inches.txt", ""},
        {"square", to_utility(kToMenuInches, kElevenElementsInches) + "y\n.5\n", "feedline_square.txt", "Y"},
        {"metric", to_utility(kToMenuMetric, kElevenElementsMetric) + "\n12.7\n", "feedline_metric.txt", ""},
    };
    for (const Case& c : cases) {
        const test::Run r = run_keys(c.keys);
        EXPECT_EQ(r.screen, fixture(c.screen)) << c.name;
        EXPECT_EQ(r.shapes, fixture("feedline_shapes.txt")) << c.name;
        EXPECT_EQ(r.design.SQ_s, c.square) << c.name;
    }
}

TEST(FeedlineScreen, RecordKeepsTheSizeAsEntered) {
    const test::Run square = run_keys(to_utility(kToMenuInches, kElevenElementsInches) + "Y\n.5\n");
    EXPECT_EQ(square.design.TUBOD, 0.5f);
    EXPECT_NEAR(square.design.FEEDSP, 1.618, 0.0005);
    // Multiplying by 1.18 and dividing again would leave .8749999 for the report to print.
    const test::Run seven_eighths = run_keys(to_utility(kToMenuInches, kElevenElementsInches) + "Y\n.875\n");
    EXPECT_EQ(seven_eighths.design.TUBOD, 0.875f);

    const test::Run metric = run_keys(to_utility(kToMenuMetric, kElevenElementsMetric) + "\n12.7\n");
    EXPECT_NEAR(metric.design.TUBOD, 0.499999, 1e-6);  // 12.7 mm held in inches: 12.7 * 39.37 / 1000
    EXPECT_NEAR(metric.design.FEEDSP, 1.371, 0.0005);
}

// Only Y and y mean square: the word yes is round tubing.
TEST(FeedlineScreen, WordYesIsRoundTubing) {
    const test::Run r = run_keys(to_utility(kToMenuInches, kElevenElementsInches) + "yes\n.5\n");
    EXPECT_EQ(r.design.SQ_s, "yes");
    EXPECT_EQ(rows(r.screen, 16, 17), rows(fixture("feedline_inches.txt"), 16, 17));
    EXPECT_EQ(r.transcript.find("Square tubing"), std::string::npos);
}

TEST(FeedlineScreen, EnterReturnsToTheMainMenu) {
    const test::Run r = run_keys(to_utility(kToMenuInches, kElevenElementsInches) + "\n.5\n\n");
    EXPECT_EQ(rows(r.screen, 1, 1), "                             VELDAR 2.3   MAIN MENU\n");
    EXPECT_TRUE(r.design.HAVECALC);
}

}  // namespace
}  // namespace veldar::test
