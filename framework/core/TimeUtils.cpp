/*
 * Converts between calendar fields and seconds counted on the local wall clock. The current time
 * is the system clock plus the local offset, and the other current-time methods build on it.
 * Calendar conversion goes through a day count from 1970-01-01 and applies no time zone, so both
 * directions use the same scale.
 */
#include "framework/core/TimeUtils.h"

#include <chrono>
#include <cmath>
#include <ctime>

namespace Orvane {
namespace {

constexpr double kSecondsPerDay = 86400.0;

// Days from 1970-01-01 of a civil date (proleptic Gregorian).
long long DaysFromCivil(int y, int m, int d) {
    // January and February count as the end of the previous year, which puts the leap day last.
    // 1970-01-01 becomes year 1969, era 4, doy 306 and doe 135080, and 4 * 146097 + 135080 -
    // 719468 = 0.
    y -= m <= 2;
    const long long era = (y >= 0 ? y : y - 399) / 400;
    const long long yoe = y - era * 400;
    const long long doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const long long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

void CivilFromDays(long long z, int& y, int& m, int& d) {
    // Undoes DaysFromCivil through the same March-based year, so the two must change together.
    z += 719468;
    const long long era = (z >= 0 ? z : z - 146096) / 146097;
    const long long doe = z - era * 146097;
    const long long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const long long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const long long mp = (5 * doy + 2) / 153;
    d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    y = static_cast<int>(yoe + era * 400 + (m <= 2));
}

}  // namespace

double TimeUtils::GetCurrentUnixTimestamp() {
    const auto now = std::chrono::system_clock::now();
    const double utc = std::chrono::duration<double>(now.time_since_epoch()).count();
    const std::time_t t = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&t, &local);
    // tm_gmtoff is seconds east of UTC, so a clock two hours ahead adds 7200.
    return utc + static_cast<double>(local.tm_gmtoff);
}

double TimeUtils::GetCurrentUnixTimestampWithExtraTime(int weeks, int days, int hours, int minutes, int seconds) {
    // Weeks are widened to double first, so large arguments do not overflow int.
    const double extra = ((static_cast<double>(weeks) * 7 + days) * 24 + hours) * 3600.0 + minutes * 60.0 + seconds;
    return GetCurrentUnixTimestamp() + extra;
}

double TimeUtils::GetCurrentDayUnixTimestamp() {
    return std::floor(GetCurrentUnixTimestamp() / kSecondsPerDay) * kSecondsPerDay;
}

double TimeUtils::GetUnixTimestampFromDateTime(const DateTime& dt) {
    const double days = static_cast<double>(DaysFromCivil(dt.year, dt.month, dt.day));
    return days * kSecondsPerDay + dt.hour * 3600.0 + dt.minute * 60.0 + dt.second;
}

DateTime TimeUtils::GetDateTimeFromUnixTime(double timestamp) {
    // floor, not truncation, keeps rest at zero or above before 1970: -1 gives day -1 and rest
    // 86399, which is 1969-12-31 23:59:59.
    const double dayStart = std::floor(timestamp / kSecondsPerDay);
    double rest = timestamp - dayStart * kSecondsPerDay;
    DateTime dt;
    CivilFromDays(static_cast<long long>(dayStart), dt.year, dt.month, dt.day);
    dt.hour = static_cast<int>(rest / 3600.0);
    rest -= dt.hour * 3600.0;
    dt.minute = static_cast<int>(rest / 60.0);
    dt.second = rest - dt.minute * 60.0;
    return dt;
}

}  // namespace Orvane
