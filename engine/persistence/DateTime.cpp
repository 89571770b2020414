/*
 * Converts between clock time, calendar fields, 100-nanosecond ticks and the packed 64-bit word.
 * Calendar work goes through a count of days from 1970-01-01, with one helper for each direction,
 * and kUnixEpochTicks shifts between that origin and year 1.
 */
#include "engine/persistence/DateTime.h"

#include <chrono>
#include <ctime>

#include <fmt/format.h>

namespace Engine {
namespace {

std::int64_t UnixNowTicks() {
    using namespace std::chrono;
    const auto since = duration_cast<nanoseconds>(system_clock::now().time_since_epoch()).count();
    // One tick is 100 nanoseconds, hence the division.
    return DateTime::kUnixEpochTicks + since / 100;
}

// Days since 1970-01-01 of a civil date (proleptic Gregorian).
std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d) {
    // Years are counted from March, so a leap day falls at the very end of a year and January and
    // February belong to the year before.
    y -= m <= 2;
    // Rounds down for negative years too: -1 gives era -1 and yoe 399.
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // 1970-01-01 becomes year 1969 with era 4, yoe 369, doy 306 and doe 135080; 4 * 146097 +
    // 135080 - 719468 is 0.
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

// The inverse of DaysFromCivil. Day 0 gives era 4, yoe 369, doy 306 and mp 10, which is 1 January,
// and the last line moves the year from 1969 to 1970.
void CivilFromDays(std::int64_t z, std::int64_t& y, unsigned& m, unsigned& d) {
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    y = static_cast<std::int64_t>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    d = doy - (153 * mp + 2) / 5 + 1;
    m = mp < 10 ? mp + 3 : mp - 9;
    y += m <= 2;
}

}  // namespace

DateTime DateTime::UtcNow() { return DateTime(UnixNowTicks(), Kind::Utc); }

DateTime DateTime::Now() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // tm_gmtoff is in seconds east of UTC, so one hour ahead adds 36,000,000,000 ticks.
    const std::int64_t offsetTicks = static_cast<std::int64_t>(local.tm_gmtoff) * kTicksPerSecond;
    return DateTime(UnixNowTicks() + offsetTicks, Kind::Local);
}

// The fields are not range-checked; 31 April comes out as 1 May.
DateTime DateTime::FromCivil(int year, int month, int day, int hour, int minute, int second, Kind kind) {
    const std::int64_t days = DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day));
    const std::int64_t seconds = days * 86400 + hour * 3600 + minute * 60 + second;
    return DateTime(kUnixEpochTicks + seconds * kTicksPerSecond, kind);
}

std::uint64_t DateTime::ToRaw() const {
    // The ticks must lie in [0, kMaxTicks], which is below 2^62, or they would run into the kind
    // bits.
    return static_cast<std::uint64_t>(ticks_) | (static_cast<std::uint64_t>(kind_) << 62);
}

bool DateTime::FromRaw(std::uint64_t raw, DateTime& out) {
    const auto ticks = static_cast<std::int64_t>(raw & 0x3FFF'FFFF'FFFF'FFFFull);
    // On failure out is left as it was.
    if (ticks > kMaxTicks) return false;
    const unsigned kind = static_cast<unsigned>(raw >> 62);
    out = DateTime(ticks, kind == 0 ? Kind::Unspecified : kind == 1 ? Kind::Utc : Kind::Local);
    return true;
}

double DateTime::SecondsSince(const DateTime& earlier) const {
    return static_cast<double>(ticks_ - earlier.ticks_) / static_cast<double>(kTicksPerSecond);
}

std::string DateTime::ToString() const {
    const std::int64_t seconds = ticks_ / kTicksPerSecond - kUnixEpochTicks / kTicksPerSecond;
    std::int64_t days = seconds / 86400;
    std::int64_t rest = seconds % 86400;
    // Division rounds toward zero, so times before 1970 need a step back: -1 second gives day 0
    // and rest -1, corrected to day -1 and 86399, or 1969-12-31 23:59:59.
    if (rest < 0) {
        rest += 86400;
        --days;
    }
    std::int64_t y;
    unsigned m, d;
    CivilFromDays(days, y, m, d);
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", y, m, d, rest / 3600, rest / 60 % 60, rest % 60);
}

}  // namespace Engine
