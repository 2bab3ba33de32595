// The design-parameter file: the exact line, and reading it back value by value.
#include "writers/lpa_file.h"

#include <gtest/gtest.h>

#include <sstream>

#include "core/failure.h"
#include "files/support.h"
#include "support/headless.h"
#include "support/record.h"

namespace veldar {
namespace {

TEST(LpaFile, ElevenElementDesignFixture) {
    EXPECT_EQ(lpa_file(test::eleven_element_design()), test::fixture("files/eleven.lpa"));
}

TEST(LpaFile, WorkedLineAndNegativeNumbers) {
    Design d;
    d.F1 = 14, d.FH = 30, d.TAU = 0.9f, d.SIGMA = 0.05f, d.BL = 240.5f, d.N = 12;
    d.D(1) = 20.5f, d.L(1) = 450.25f, d.DIA = 0.5f;
    const std::string line = " 14  30  .9  .05  240.5  12  20.5  450.25  .5 ";
    EXPECT_EQ(line.size(), 46u);
    EXPECT_EQ(lpa_file(d), line + "\r\n");

    d.TAU = -0.9f, d.SIGMA = -0.05f;  // a negative number follows after one blank
    EXPECT_EQ(lpa_file(d), " 14  30 -.9 -.05  240.5  12  20.5  450.25  .5 \r\n");
}

Design read(const std::string& text, Design d = Design{}) {
    std::istringstream in(text);
    read_lpa(in, d);
    return d;
}

TEST(LpaFile, ReadsBackWhatItWrites) {
    const Design saved = test::eleven_element_design();
    Design expected = saved;
    expected.L(1) = 430.1486f;  // written to 7 digits
    EXPECT_FLOAT_EQ(saved.L(1), 430.1486f);
    EXPECT_EQ(test::lpa_values(read(lpa_file(saved))), test::lpa_values(expected));
}

TEST(LpaFile, SeparatorsBlanksCommasAndLineEnds) {
    for (const char* text : {"1 2 3 4 5 6 7 8 9", "1,2,3,4,5,6,7,8,9\r\n", "  1 , 2\r\n3\n\n4,5 6\r\n7  ,8,9",
                             "1\n2\n3\n4\n5\n6\n7\n8\n9 trailing text is never read"}) {
        SCOPED_TRACE(text);
        const Design d = read(text);
        EXPECT_EQ(d.F1, 1);
        EXPECT_EQ(d.N, 6);
        EXPECT_EQ(d.DIA, 9);
    }
    const Design d = read("1E1 -2.5D0 .5 +3 0 0 0 0 0");
    EXPECT_EQ(d.F1, 10);
    EXPECT_EQ(d.FH, -2.5f);
    EXPECT_EQ(d.TAU, 0.5f);
    EXPECT_EQ(d.SIGMA, 3);
}

// A failed read stops at the bad item: everything before it is stored, nothing after.
TEST(LpaFile, EarlyEndOrNonNumberFailsKeepingValuesRead) {
    Design before;
    before.F1 = before.FH = before.TAU = before.SIGMA = before.BL = 77;
    struct Case {
        std::string text;
        float f1, fh, tau;
    } cases[] = {
        {"", 77, 77, 77},
        {" 14  30 \r\n", 14, 30, 77},
        {"14 30 abc .06", 14, 30, 77},
        {"14 30 1.2.3 .06", 14, 30, 77},
        {"14,,.9 .06", 14, 77, 77},           // an empty item between two commas
        {"14 30 1E99 .06", 14, 30, 77},       // beyond single precision
        {std::string(300, '7'), 77, 77, 77},  // longer than any number
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.substr(0, 20));
        Design d = before;
        std::istringstream in(c.text);
        EXPECT_THROW(read_lpa(in, d), RuntimeFailure);
        EXPECT_EQ(d.F1, c.f1);
        EXPECT_EQ(d.FH, c.fh);
        EXPECT_EQ(d.TAU, c.tau);
        EXPECT_EQ(d.SIGMA, 77);
    }
}

}  // namespace
}  // namespace veldar
