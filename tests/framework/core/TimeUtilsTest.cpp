/*
 * Checks the conversion between calendar dates and Unix seconds in both directions, then the
 * functions that read the current time. The latter can't be compared exactly, so they are held to
 * a two-second tolerance or to bounds.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <ctime>

#include "framework/core/TimeUtils.h"

using Orvane::DateTime;
using Orvane::TimeUtils;

TEST(TimeUtils, DatesAndTimestampsRoundTrip) {
    struct Case {
        DateTime date;
        double timestamp;
    };
    const Case cases[] = {
        {{1970, 1, 1, 0, 0, 0}, 0.0},
        {{2000, 2, 29, 12, 34, 56}, 951827696.0},
        {{2024, 12, 31, 23, 59, 59}, 1735689599.0},
        {{1969, 12, 31, 23, 0, 0}, -3600.0},
    };
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(TimeUtils::GetUnixTimestampFromDateTime(c.date), c.timestamp);
        EXPECT_EQ(TimeUtils::GetDateTimeFromUnixTime(c.timestamp), c.date) << c.timestamp;
    }
}

TEST(TimeUtils, NowIsReadOnTheLocalClock) {
    const std::time_t t = std::time(nullptr);
    std::tm local{};
    localtime_r(&t, &local);
    // The current timestamp counts local wall-clock time as if it were UTC, so the zone offset is
    // added to the real Unix time.
    const double expected = static_cast<double>(t) + static_cast<double>(local.tm_gmtoff);
    const double now = TimeUtils::GetCurrentUnixTimestamp();
    EXPECT_NEAR(now, expected, 2.0);

    const double day = TimeUtils::GetCurrentDayUnixTimestamp();
    EXPECT_EQ(std::fmod(day, 86400.0), 0.0);
    EXPECT_LE(day, TimeUtils::GetCurrentUnixTimestamp());
    // Comparing with the earlier reading keeps this true even if midnight passes between the
    // calls.
    EXPECT_GT(day + 86400.0, now);
    // 694861 = 604800 + 86400 + 3600 + 60 + 1: a week, a day, an hour, a minute and a second.
    EXPECT_NEAR(TimeUtils::GetCurrentUnixTimestampWithExtraTime(1, 1, 1, 1, 1) - now, 694861.0, 2.0);
}
