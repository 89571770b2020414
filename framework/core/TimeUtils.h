#pragma once

namespace Orvane {

// Calendar values on the device's local wall clock, as plain numbers.
struct DateTime {
    int year = 1970;
    int month = 1;   // 1..12
    int day = 1;     // 1..31
    int hour = 0;    // 0..23
    int minute = 0;  // 0..59
    double second = 0;  // [0, 60)
    friend bool operator==(const DateTime&, const DateTime&) = default;
};

// Timestamps in seconds from 1970-01-01 00:00:00 read on the local clock (local time, not
// universal time): a day changes at local midnight.
class TimeUtils {
public:
    static double GetCurrentUnixTimestamp();
    static double GetCurrentUnixTimestampWithExtraTime(int weeks, int days, int hours, int minutes, int seconds);
    // The start of the current local day.
    static double GetCurrentDayUnixTimestamp();
    static double GetUnixTimestampFromDateTime(const DateTime& dateTime);
    static DateTime GetDateTimeFromUnixTime(double timestamp);
};

}  // namespace Orvane
