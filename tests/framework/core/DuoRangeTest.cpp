#include <gtest/gtest.h>

#include <climits>
#include <map>
#include <stdexcept>

#include "engine/core/Random.h"
#include "framework/core/DuoDouble.h"
#include "framework/core/DuoFloat.h"
#include "framework/core/DuoInt.h"
#include "framework/core/DuoVector3.h"

using namespace Orvane;
using Engine::Random;
using Engine::Vector3;

TEST(DuoInt, DrawsEveryValueOfTheRangeEvenly) {
    struct Case {
        int first, second;
    };
    // Either order gives the same inclusive range.
    for (Case c : {Case{3, 5}, Case{5, 3}}) {
        Random::InitState(1234);
        std::map<int, int> counts;
        const int draws = 30000;
        for (int i = 0; i < draws; ++i) ++counts[DuoInt(c.first, c.second).RandomBetween()];
        ASSERT_EQ(counts.size(), 3u) << c.first << ".." << c.second;
        for (int v = 3; v <= 5; ++v) EXPECT_NEAR(counts[v], draws / 3, draws / 30) << "value " << v;
    }
}

TEST(DuoInt, SingleValueAndTopOfTheIntRange) {
    Random::InitState(7);
    for (int i = 0; i < 100; ++i) EXPECT_EQ(DuoInt(4).RandomBetween(), 4);
    // The exclusive end of the top range does not exist as an int; both values still come out.
    bool sawLow = false, sawHigh = false;
    for (int i = 0; i < 200; ++i) {
        const int v = DuoInt(INT_MAX - 1, INT_MAX).RandomBetween();
        ASSERT_TRUE(v == INT_MAX - 1 || v == INT_MAX) << v;
        (v == INT_MAX ? sawHigh : sawLow) = true;
    }
    EXPECT_TRUE(sawLow && sawHigh);
}

TEST(DuoInt, TheWholeIntRangeDrawsBothSignsWithoutOverflow) {
    // The span of INT_MIN..INT_MAX does not fit an int: a draw computed in int would wrap (and
    // fault under the sanitizers) or keep to one half.
    Random::InitState(11);
    int negatives = 0, positives = 0;
    for (int i = 0; i < 1000; ++i) {
        const int v = DuoInt(INT_MIN, INT_MAX).RandomBetween();
        (v < 0 ? negatives : positives) += 1;
    }
    EXPECT_GT(negatives, 400);
    EXPECT_GT(positives, 400);
}

TEST(DuoInt, ArithmeticIsPerComponentAndRefusesBadDivisors) {
    EXPECT_EQ(DuoInt(7, -7) / DuoInt(2, 2), DuoInt(3, -3));  // truncates toward zero
    EXPECT_EQ(DuoInt(3, 4) * DuoInt(5, 6), DuoInt(15, 24));
    EXPECT_EQ(DuoInt(INT_MAX, 1) * DuoInt(2, 1), DuoInt(-2, 1));  // wraps, no overflow fault
    EXPECT_THROW(DuoInt(1, 1) / DuoInt(1, 0), std::domain_error);
    EXPECT_THROW(DuoInt(INT_MIN, 1) / DuoInt(-1, 1), std::domain_error);
    EXPECT_THROW(DuoFloat(1, 1) / DuoFloat(0, 1), std::domain_error);
    EXPECT_THROW(DuoDouble(1, 1) / DuoDouble(1, 0), std::domain_error);
    EXPECT_THROW(DuoVector3(Vector3{1}) / DuoVector3(Vector3{1, 0, 1}, Vector3{1}), std::domain_error);
    EXPECT_EQ(DuoFloat(1, 9) / DuoFloat(2, 3), DuoFloat(0.5f, 3));
}

TEST(DuoFloat, BothEndsCanComeOut) {
    // Each end comes out once in about 2^24 draws; these seeds draw an end first (0 and 1 from
    // Random::value), and 6 - 4 * r is exact at both.
    const DuoFloat range(6.0f, 2.0f);
    Random::InitState(811067);
    EXPECT_EQ(range.RandomBetween(), 6.0f);
    Random::InitState(12534121);
    EXPECT_EQ(range.RandomBetween(), 2.0f);
    Random::InitState(99);
    for (int i = 0; i < 10000; ++i) {
        const float v = range.RandomBetween();
        ASSERT_GE(v, 2.0f);
        ASSERT_LE(v, 6.0f);
    }
}

TEST(DuoVector3, DrawsTheAxesInOrder) {
    const DuoVector3 range(Vector3{0, 10, 100}, Vector3{1, 20, 200});
    Random::InitState(5);
    const Vector3 v = range.RandomBetween();
    Random::InitState(5);
    const float x = Random::Range(0.0f, 1.0f);
    const float y = Random::Range(10.0f, 20.0f);
    const float z = Random::Range(100.0f, 200.0f);
    EXPECT_EQ(v, Vector3(x, y, z));
}

TEST(DuoDouble, StaysInsideTheHalfOpenRange) {
    Random::InitState(3);
    const DuoDouble range(10.0, 20.0);
    for (int i = 0; i < 10000; ++i) {
        const double v = range.RandomBetween();
        ASSERT_GE(v, 10.0);
        ASSERT_LT(v, 20.0);
    }
}

TEST(DuoText, RangesPrintOneDecimalWithAPoint) {
    EXPECT_EQ(DuoFloat(0.9f, 1.1f).ToString(), "(0.9, 1.1)");
    EXPECT_EQ(DuoInt(3, -5).ToString(), "(3, -5)");
    EXPECT_EQ(DuoDouble(2.25, 1000.0).ToString(), "(2.3, 1000.0)");
    EXPECT_EQ(DuoVector3(Vector3{0, 1.5f, -2}, Vector3{0.04f}).ToString(), "((0.0, 1.5, -2.0), (0.0, 0.0, 0.0))");
}
