/*
 * Checks the one-decimal text of float and double values against a table of halves, carries and
 * signs.
 */
#include <gtest/gtest.h>

#include "framework/core/NumberText.h"

using Orvane::NumberText;

TEST(NumberText, RoundsHalvesAwayFromZeroOnTheShownDigits) {
    struct Case {
        float value;
        const char* text;
    };
    const Case cases[] = {
        {0.25f, "0.3"},   {-1.25f, "-1.3"}, {2.0f, "2.0"},     {9.96f, "10.0"},   {0.05f, "0.1"},
        {0.04f, "0.0"},   {-0.04f, "0.0"},  {0.0f, "0.0"},     {2.675f, "2.7"},   {123.45f, "123.5"},
        {0.9f, "0.9"},    {1.1f, "1.1"},    {99.95f, "100.0"}, {-0.05f, "-0.1"},  {1e-30f, "0.0"},
    };
    // Rounding follows the short decimal digits: 123.45f is stored as about 123.449997 yet gives
    // 123.5. A negative that rounds to zero loses its sign.
    for (const Case& c : cases) EXPECT_EQ(NumberText::OneDecimal(c.value), c.text) << c.value;
    EXPECT_EQ(NumberText::OneDecimalDouble(0.15), "0.2");  // 0.1499999999999999944 to 15 digits
}
