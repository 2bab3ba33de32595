// The longest element: thin, reference and thick lengths, the unrounded ratio
// tests, and a zero diameter.
#include "calc/element_length.h"

#include <gtest/gtest.h>

#include "core/failure.h"

namespace veldar {
namespace {

TEST(ElementLength, ThinReferenceAndThickElements) {
    struct Case {
        float f1, dia, length;
    };
    const Case cases[] = {
        {100.0f, 0.5f, 60.2208f},   // ratio 120.4: thin
        {100.0f, 0.6f, 59.04f},     // 100.37 below 105, then 98.40: reference
        {100.0f, 0.7f, 57.8592f},   // 86.03, then 84.34 below 85: thick
        {14.0f, 0.75f, 430.1486f},  // ratio 573.5
        {14.0f, -0.75f, 413.28f},   // a negative diameter counts as thick
        // Quotients just below a threshold that would round to it in single
        // precision: compared unrounded, they still count as below.
        {20.0f, 2.86765718f, 295.2f},   // 301.104 / DIA = 104.9999998
        {20.0f, 3.4729414f, 289.296f},  // 295.2 / DIA = 84.9999981
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "F1 " << c.f1 << " DIA " << c.dia);
        EXPECT_FLOAT_EQ(longest_element(c.f1, c.dia), c.length);
    }
}

TEST(ElementLength, ZeroDiameterIsTheRunTimeFailure) { EXPECT_THROW(longest_element(14.0f, 0.0f), RuntimeFailure); }

}  // namespace
}  // namespace veldar
