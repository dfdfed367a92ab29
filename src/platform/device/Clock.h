#pragma once

#include <chrono>
#include <cstdint>
#include <string_view>

/// A moment as a calendar and a wall clock show it.
struct DateTime {
    int year = 1970;
    int month = 1;      // 1 to 12
    int day = 1;        // 1 to 31
    int dayOfYear = 1;  // 1 to 366
    int hour = 0;
    int minute = 0;
    int second = 0;

    /// The calendar reading of a count of seconds since 1970-01-01 00:00:00.
    static DateTime FromSeconds(std::int64_t seconds);
    /// Reads "2027-05-03T12:00:00"; throws std::invalid_argument for anything else.
    static DateTime Parse(std::string_view text);

    std::int64_t ToSeconds() const;
    std::chrono::local_days Date() const;
    int SecondOfDay() const { return hour * 3600 + minute * 60 + second; }

    bool operator==(const DateTime&) const = default;
};

/// The device's wall clock. It is read once a frame, so all code in one frame sees the same moment.
class Clock {
public:
    /// Whole seconds since 1970-01-01 00:00:00 UTC.
    static std::int64_t UnixTime();
    static DateTime UtcNow();
    static DateTime LocalNow();
    /// The local calendar day: compare two, or add `std::chrono::days`.
    static std::chrono::local_days Today();

    static DateTime ToLocal(std::int64_t unixTime);
    static std::int64_t ToUnixTime(const DateTime& local);
};
