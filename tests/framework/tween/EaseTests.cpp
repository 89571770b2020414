/*
 * Compares every easing curve with precomputed values at five points and checks the lookup from
 * type to function for gaps, repeats and numbers outside the range. The table feeds the
 * parameterized test, while the plain tests check the table's coverage and the lookup itself. A
 * new type needs a row in the table and a higher limit in place of the 31 used by all three plain
 * tests.
 */
#include <gtest/gtest.h>

#include <array>

#include "framework/tween/Ease.h"

namespace Orvane {
namespace {

// The quarter points matter because the ends and the middle cannot separate the symmetric curves:
// CubicInOut and QuartInOut both pass through 0.5, but give 0.0625 and 0.03125 at 0.25.
struct EaseRow {
    Ease::Type type;
    std::array<float, 5> values;  // at 0, 0.25, 0.5, 0.75, 1
};

// Worked out by hand from the curve definitions (in double precision, outside this code).
const EaseRow kRows[] = {
    {Ease::Type::Linear, {0.0f, 0.25f, 0.5f, 0.75f, 1.0f}},
    {Ease::Type::QuadIn, {0.0f, 0.0625f, 0.25f, 0.5625f, 1.0f}},
    {Ease::Type::QuadOut, {0.0f, 0.4375f, 0.75f, 0.9375f, 1.0f}},
    {Ease::Type::QuadOutIn, {0.0f, 0.125f, 0.5f, 0.875f, 1.0f}},
    {Ease::Type::CubicIn, {0.0f, 0.015625f, 0.125f, 0.421875f, 1.0f}},
    {Ease::Type::CubicOut, {0.0f, 0.578125f, 0.875f, 0.984375f, 1.0f}},
    {Ease::Type::CubicInOut, {0.0f, 0.0625f, 0.5f, 0.9375f, 1.0f}},
    {Ease::Type::QuartIn, {0.0f, 0.00390625f, 0.0625f, 0.3164062f, 1.0f}},
    {Ease::Type::QuartOut, {0.0f, 0.6835938f, 0.9375f, 0.9960938f, 1.0f}},
    {Ease::Type::QuartInOut, {0.0f, 0.03125f, 0.5f, 0.96875f, 1.0f}},
    {Ease::Type::QuintIn, {0.0f, 0.0009765625f, 0.03125f, 0.2373047f, 1.0f}},
    {Ease::Type::QuintOut, {0.0f, 0.7626953f, 0.96875f, 0.9990234f, 1.0f}},
    {Ease::Type::QuintInOut, {0.0f, 0.015625f, 0.5f, 0.984375f, 1.0f}},
    {Ease::Type::SineIn, {0.0f, 0.07612045f, 0.2928932f, 0.6173166f, 1.0f}},
    {Ease::Type::SineOut, {0.0f, 0.3826834f, 0.7071068f, 0.9238796f, 1.0f}},
    {Ease::Type::SineInOut, {0.0f, 0.1464466f, 0.5f, 0.8535534f, 1.0f}},
    {Ease::Type::CircIn, {0.0f, 0.03175416f, 0.1339746f, 0.3385622f, 1.0f}},
    {Ease::Type::CircOut, {0.0f, 0.6614378f, 0.8660254f, 0.9682458f, 1.0f}},
    {Ease::Type::CircInOut, {0.0f, 0.0669873f, 0.5f, 0.9330127f, 1.0f}},
    {Ease::Type::ExpoIn, {0.0f, 0.005524272f, 0.03125f, 0.1767767f, 1.0f}},
    {Ease::Type::ExpoOut, {0.0f, 0.8232233f, 0.96875f, 0.9944757f, 1.0f}},
    {Ease::Type::ExpoInOut, {0.0f, 0.015625f, 0.5f, 0.984375f, 1.0f}},
    {Ease::Type::ElasticIn, {0.0f, -0.005103761f, -0.0220971f, 0.0676494f, 1.0f}},
    {Ease::Type::ElasticOut, {0.0f, 0.9323503f, 1.022097f, 1.005104f, 1.0f}},
    {Ease::Type::ElastinInOut, {0.0f, -0.01104855f, 0.5f, 1.011049f, 1.0f}},
    {Ease::Type::BackIn, {0.0f, -0.1611517f, -0.375f, -0.1084551f, 1.0f}},
    {Ease::Type::BackOut, {0.0f, 1.108455f, 1.375f, 1.161152f, 1.0f}},
    {Ease::Type::BackInOut, {0.0f, -0.1875f, 0.5f, 1.1875f, 1.0f}},
    {Ease::Type::BounceIn, {0.0f, 0.04113573f, 0.28125f, 0.5273438f, 1.0f}},
    {Ease::Type::BounceOut, {0.0f, 0.4726562f, 0.71875f, 0.9588643f, 1.0f}},
    {Ease::Type::BounceInOut, {0.0f, 0.140625f, 0.5f, 0.859375f, 1.0f}},
};

// Prints the enum's number, the same one that appears in the test name.
void PrintTo(const EaseRow& row, std::ostream* os) { *os << "type " << static_cast<int>(row.type); }

class EaseTable : public ::testing::TestWithParam<EaseRow> {};

TEST_P(EaseTable, MatchesTheCurveAtQuarterSteps) {
    const EaseRow& row = GetParam();
    const Ease::EaseFunction fn = Ease::GetFunction(row.type);
    const float ps[] = {0.0f, 0.25f, 0.5f, 0.75f, 1.0f};
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(testing::Message() << "p = " << ps[i]);
        // Single precision: the elastic and back ends are off by a few 1e-7.
        EXPECT_NEAR(fn(ps[i]), row.values[static_cast<std::size_t>(i)], 1e-5f);
        // Compared exactly: Interpolate must go through the same function, so even the rounding
        // has to agree.
        EXPECT_EQ(Ease::Interpolate(ps[i], row.type), fn(ps[i]));
    }
}

// The number makes each name unique as long as a type has one row. A second row for it would
// produce a duplicate test name, which GoogleTest rejects.
INSTANTIATE_TEST_SUITE_P(AllCurves, EaseTable, ::testing::ValuesIn(kRows), [](const auto& info) {
    return "Type" + std::to_string(static_cast<int>(info.param.type));
});

TEST(Ease, EveryTypeIsInTheTableOnce) {
    bool seen[31] = {};
    for (const EaseRow& row : kRows) {
        const int i = static_cast<int>(row.type);
        // Asserted, not expected, because i indexes seen right after these checks.
        ASSERT_GE(i, 0);
        ASSERT_LT(i, 31);
        EXPECT_FALSE(seen[i]) << i;
        seen[i] = true;
    }
    // A type without a row has left its entry false.
    for (bool s : seen) EXPECT_TRUE(s);
}

// The value table cannot catch every such slip: QuintInOut and ExpoInOut have equal values at all
// five sampled points, so swapping one for the other would pass there.
TEST(Ease, EachTypeHasAFunctionOfItsOwn) {
    // A type that shares another's function (a slip in the table) eases with the wrong curve.
    for (int i = 0; i < 31; ++i)
        for (int j = i + 1; j < 31; ++j)
            EXPECT_NE(Ease::GetFunction(static_cast<Ease::Type>(i)), Ease::GetFunction(static_cast<Ease::Type>(j)))
                << i << " and " << j;
}

TEST(Ease, NumbersOutsideTheRangeAreLinear) {
    // -1 and 31 lie just outside the valid 0 to 30 and catch an off-by-one in the range check;
    // 1000 is far beyond it.
    for (int i : {-1, 31, 1000}) {
        const auto type = static_cast<Ease::Type>(i);
        EXPECT_EQ(Ease::GetFunction(type), Ease::GetFunction(Ease::Type::Linear)) << i;
        EXPECT_FLOAT_EQ(Ease::Interpolate(0.3f, type), 0.3f) << i;
    }
}

}  // namespace
}  // namespace Orvane
