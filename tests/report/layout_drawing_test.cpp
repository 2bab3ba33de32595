// The layout drawing: the scale class, the element and boom lines in whole
// pixels, the caption block and the scale caption.
#include "report/layout_drawing.h"

#include <gtest/gtest.h>

#include <string>

#include "core/failure.h"
#include "design/calc_scripts.h"
#include "frontends/headless/headless_console.h"
#include "platform/key_script.h"
#include "support/headless.h"

namespace veldar {
namespace {

// Each scale class is checked on both sides of its boundaries, for the rear length and for the
// boom. The divisors of all four classes are checked after the captions.
TEST(LayoutScale, DecidedInOrderWithLaterClassesWinning) {
    struct Case {
        float rear, boom;
        std::string_view caption;  // "" is 1:1
    };
    const Case cases[] = {
        {200, 150, "Scale = 2:1"},
        {400, 300, ""},
        // L(1) boundaries 250, 500, 1000
        {249.9f, 100, "Scale = 2:1"},
        {250, 100, ""},
        {499.9f, 100, ""},
        {500, 100, "Scale = 1:2"},
        {999.9f, 100, "Scale = 1:2"},
        {1000, 100, "Scale = 1:4"},
        // boom boundaries 160, 325, 650
        {200, 159.9f, "Scale = 2:1"},
        {200, 160, ""},
        {400, 325, ""},
        {400, 325.1f, "Scale = 1:2"},
        {400, 650, "Scale = 1:2"},
        {400, 650.1f, "Scale = 1:4"},
        // a long boom overrides a short element, a long element a short boom
        {100, 700, "Scale = 1:4"},
        {1200, 10, "Scale = 1:4"},
    };
    // The rear and boom are streamed after a failed check, which shows the table row that broke.
    for (const Case& c : cases) EXPECT_EQ(layout_scale(c.rear, c.boom).caption, c.caption) << c.rear << " " << c.boom;
    // Each class doubles both divisors of the class before it. The boom divisor stays at 0.65
    // times the length divisor, so 1:2 gives 4 and 2.6.
    const LayoutScale twice = layout_scale(200, 150), full = layout_scale(400, 300);
    const LayoutScale half = layout_scale(500, 0), quarter = layout_scale(1000, 0);
    EXPECT_EQ(twice.length_divisor, 1.0f);
    EXPECT_EQ(twice.boom_divisor, 0.65f);
    EXPECT_EQ(full.length_divisor, 2.0f);
    EXPECT_EQ(full.boom_divisor, 1.3f);
    EXPECT_EQ(half.length_divisor, 4.0f);
    EXPECT_EQ(half.boom_divisor, 2.6f);
    EXPECT_EQ(quarter.length_divisor, 8.0f);
    EXPECT_EQ(quarter.boom_divisor, 5.2f);
}

// Three elements with the given lengths and boom positions, drawn after Enter
// has been typed for the return prompt.
struct Drawn {
    // shapes holds one LINE per element and then the boom line. screen holds the 25-row text dump.
    std::string shapes, screen;
};

// With no keys, input runs out at the return prompt. The InputExhausted is swallowed, so both
// dumps show the finished drawing.
Drawn draw(float l1, float l2, float l3, float x1, float x2, std::string_view keys = "") {
    Design d;
    start_up_values(d);
    // The record is filled as after a calculation: HAVECALC, the title, three elements, and the
    // values that the caption block prints.
    d.HAVECALC = true, d.TITLE_s = "UNTITLED DESIGN ", d.N = 3, d.NS = 2;
    d.TAU = 0.9f, d.SIGMA = 0.06f, d.F1 = 14, d.FH = 30;
    // X(1) and X(2) place elements 2 and 3 along the boom. Each element's y is 25 + X /
    // boom_divisor, and its line spans 320 ± L / length_divisor.
    d.L(1) = l1, d.L(2) = l2, d.L(3) = l3, d.X(1) = x1, d.X(2) = x2;
    HeadlessConsole con(parse_key_script(keys));
    try {
        run_layout_drawing(con, d);
    } catch (const InputExhausted&) {
    }
    return {con.screen().shapes_dump(), con.screen().text_dump()};
}

TEST(LayoutDrawing, WorkedValuesTwiceAndFullSize) {
    const std::string lines =
        "LINE 120 25 520 25\n"
        "LINE 140 148 500 148\n"
        "LINE 158 256 482 256\n"
        "LINE 320 25 320 256\n";
    // At 2:1 (divisors 1 and 0.65), element 1 spans 320 ± 200 at y 25. Element 2 sits at 25 + 80 /
    // 0.65 = 148.08, drawn at 148. Element 3 sits at 25 + 150 / 0.65 = 255.77, drawn at 256.
    // Doubling every value moves the scale to 1:1, where both divisors double, so the pixels stay
    // the same.
    EXPECT_EQ(draw(200, 180, 162, 80, 150).shapes, lines);
    EXPECT_EQ(draw(400, 360, 324, 160, 300).shapes, lines);

    // Nineteen blank rows come first. The caption block fills rows 20 to 24, with the scale and
    // the prompt starting at column 60.
    std::string screen(19, '\n');
    screen +=
        "   UNTITLED DESIGN                                         Scale = 2:1\n"
        "   3  elements\n"
        "   TAU= 0.90                                               Press 'ENTER' to\n"
        "   SIGMA= 0.06                                             return to Main Menu\n"
        "   14  -  30  MHz\n"
        "\n";
    EXPECT_EQ(draw(200, 180, 162, 80, 150).screen, screen);
}

TEST(LayoutDrawing, PixelsRoundHalvesToEven) {
    // 1:1: half-lengths 150.5 and 50.5 put both ends on halves, 1.95 / 1.3 + 25 puts y on 26.5.
    EXPECT_EQ(draw(301, 101, 10, 1.95f, 3.9f).shapes,
              "LINE 170 25 470 25\n"
              "LINE 270 26 370 26\n"
              "LINE 315 28 325 28\n"
              "LINE 320 25 320 28\n");
}

TEST(LayoutDrawing, ScaleCaptionAtRowTwentyColumnSixty) {
    struct Case {
        float l1, x2;
        const char* row20_tail;  // from column 60
    };
    const Case cases[] = {
        {400, 300, ""}, {500, 300, "Scale = 1:2"}, {1000, 300, "Scale = 1:4"}, {400, 700, "Scale = 1:4"}};
    for (const Case& c : cases) {
        // Only row 20 is taken. If the row is too short to reach column 60, it counts as an empty
        // tail.
        const std::string row20 = test::rows(draw(c.l1, 100, 90, 50, c.x2).screen, 20, 20);
        EXPECT_EQ(row20.size() > 60 ? row20.substr(59) : "\n", std::string(c.row20_tail) + "\n") << c.l1 << " " << c.x2;
    }
}

TEST(LayoutDrawing, CoordinatesBeyondAnyScreenAreTheRunTimeFailure) {
    // A boom of 1e9 sets the scale to 1:4 and puts element 3 near y = 1e9 / 5.2 ≈ 1.9e8, which the
    // drawing reports as the run-time failure. A boom of 9000 gives y ≈ 1756, off the screen but
    // still written. A rear of 2400 at 1:4 spans 320 ± 300.
    EXPECT_THROW(draw(400, 360, 324, 160, 1.0e9f), RuntimeFailure);
    // Far beyond the screen but still coordinates: drawn as they are.
    EXPECT_EQ(draw(2400, 100, 100, 50, 9000).shapes.substr(0, 19), "LINE 20 25 620 25\nL");
}

TEST(LayoutDrawing, EndToEndAfterTheReport) {
    using namespace test;
    const std::string keys = std::string(kToMenuInches) + std::string(kElevenElementsInches);
    // Before any calculation: the guard, with its question mark.
    const test::Run guard = run_keys(keys + "PL");
    EXPECT_EQ(rows(guard.screen, 1, 4),
              " You must calculate the design before you view it.\n"
              "\n"
              "Press 'ENTER' to return to the Main Menu.?\n"
              "\n");
    EXPECT_EQ(run_keys(keys + "PL\n").screen.substr(0, 20), "                    ");  // main menu

    // The report makes the drawing available: L(1) 430.149, boom 336.198 is 1:2.
    const test::Run r = run_keys(keys + "PV\n\n200\n\nPL");
    EXPECT_TRUE(r.design.HAVECALC);
    // At 1:2 (divisors 4 and 2.6), 430.149 / 4 = 107.54 gives ends 212 and 428. The boom line ends
    // at 25 + 336.198 / 2.6 = 154.3, drawn at 154.
    EXPECT_EQ(r.shapes,
              "LINE 212 25 428 25\n"
              "LINE 223 45 417 45\n"
              "LINE 233 63 407 63\n"
              "LINE 242 79 398 79\n"
              "LINE 249 93 391 93\n"
              "LINE 257 106 383 106\n"
              "LINE 263 118 377 118\n"
              "LINE 269 129 371 129\n"
              "LINE 274 138 366 138\n"
              "LINE 278 147 362 147\n"
              "LINE 283 154 357 154\n"
              "LINE 320 25 320 154\n");
    EXPECT_EQ(rows(r.screen, 20, 24),
              "   UNTITLED DESIGN                                         Scale = 1:2\n"
              "   11  elements\n"
              "   TAU= 0.90                                               Press 'ENTER' to\n"
              "   SIGMA= 0.06                                             return to Main Menu\n"
              "   14  -  30  MHz\n");
}

}  // namespace
}  // namespace veldar
