// Loop limits and the whole element count the table needs.
#include "calc/element_table.h"

#include <gtest/gtest.h>

#include "core/failure.h"

namespace veldar {
namespace {

TEST(LoopLimit, LastWholeValueNotAbove) {
    const std::pair<float, int> cases[] = {
        {10.0f, 10}, {3.5f, 3}, {3.99f, 3}, {0.0f, 0}, {-0.5f, -1}, {-1.0e30f, -1000000},  // no loop passes
    };
    for (const auto& [limit, last] : cases) EXPECT_EQ(loop_limit(limit), last) << limit;
    EXPECT_THROW(loop_limit(1.0e30f), RuntimeFailure);
}

TEST(ElementTable, WholeElementCount) {
    const std::pair<float, bool> cases[] = {{11.0f, true}, {2.0f, true}, {4.5f, false}, {4.6f, false}, {49.9f, false}};
    for (const auto& [n, whole] : cases) {
        Design d;
        d.N = n;
        EXPECT_EQ(whole_element_count(d), whole) << n;
    }
}

// N = 2: the one spacing D(1) is the boom; L(2) is the only length computed.
TEST(ElementTable, TwoElements) {
    Design d;
    d.N = 2;
    d.TAU = 0.76f;
    d.D(1) = 51.6178f;
    d.L(1) = 430.1486f;
    d.D(2) = 99.0f;  // left over from an earlier, larger design
    compute_spacings(d);
    compute_positions(d);
    compute_lengths(d);
    EXPECT_EQ(d.NS, 1.0f);
    EXPECT_EQ(d.BL, d.D(1));
    EXPECT_EQ(d.X(1), d.D(1));
    EXPECT_EQ(d.D(2), 99.0f);
    EXPECT_EQ(d.L(2), 430.1486f * 0.76f);
    EXPECT_EQ(d.LSUM, d.L(1) + d.L(2));
}

}  // namespace
}  // namespace veldar
