#pragma once
#include <cstdint>
#include <string>

namespace Engine {

// A wall-clock moment as .NET keeps it: 100-nanosecond ticks since 0001-01-01 00:00 and a kind.
// Saves store it as one 64-bit word, the ticks in the low 62 bits and the kind in the top two.
class DateTime {
public:
    enum class Kind : std::uint8_t { Unspecified = 0, Utc = 1, Local = 2 };

    static constexpr std::int64_t kMaxTicks = 3155378975999999999;  // 9999-12-31 23:59:59.9999999
    static constexpr std::int64_t kTicksPerSecond = 10'000'000;
    static constexpr std::int64_t kUnixEpochTicks = 621355968000000000;  // 1970-01-01

    constexpr DateTime() = default;
    constexpr DateTime(std::int64_t ticks, Kind kind) : ticks_(ticks), kind_(kind) {}

    // The local date and time now (kind Local), as a phone's clock shows it.
    static DateTime Now();
    static DateTime UtcNow();
    // A civil date and time of the proleptic Gregorian calendar.
    static DateTime FromCivil(int year, int month, int day, int hour, int minute, int second, Kind kind);

    std::int64_t ticks() const { return ticks_; }  // [0, kMaxTicks]
    Kind kind() const { return kind_; }

    // The stored word. Kind value 3 (a local time in a repeated daylight-saving hour) reads as Local.
    std::uint64_t ToRaw() const;
    // False when the ticks are out of range.
    static bool FromRaw(std::uint64_t raw, DateTime& out);

    // Seconds from `earlier` to this moment, ignoring the kinds.
    double SecondsSince(const DateTime& earlier) const;
    // "yyyy-MM-dd HH:mm:ss".
    std::string ToString() const;

    friend bool operator==(const DateTime&, const DateTime&) = default;

private:
    std::int64_t ticks_ = 0;
    Kind kind_ = Kind::Unspecified;
};

}  // namespace Engine
