/*
 * Converts between counts of seconds and calendar fields by arithmetic that knows no time zone.
 * The zone enters only through the device: ToLocal adds its offset before the count is split, and
 * ToUnixTime hands it the local reading as a count.
 */
#include "platform/device/Clock.h"

#include <fmt/format.h>

#include <ctime>
#include <stdexcept>

#include "platform/device/Device.h"

namespace chrono = std::chrono;

DateTime DateTime::FromSeconds(std::int64_t seconds) {
    const chrono::sys_seconds moment{chrono::seconds(seconds)};
    // Flooring, unlike truncation, keeps the time of day non-negative before 1970: -1 becomes
    // 1969-12-31 23:59:59.
    const chrono::sys_days midnight = chrono::floor<chrono::days>(moment);
    const chrono::year_month_day date(midnight);
    const chrono::hh_mm_ss time(moment - midnight);
    return {
        .year = static_cast<int>(date.year()),
        .month = static_cast<int>(static_cast<unsigned>(date.month())),
        .day = static_cast<int>(static_cast<unsigned>(date.day())),
        .dayOfYear = static_cast<int>((midnight - chrono::sys_days(date.year() / 1 / 1)).count()) + 1,
        .hour = static_cast<int>(time.hours().count()),
        .minute = static_cast<int>(time.minutes().count()),
        .second = static_cast<int>(time.seconds().count()),
    };
}

DateTime DateTime::Parse(std::string_view text) {
    // strptime needs a terminating null, which a string_view may lack.
    const std::string terminated(text);
    std::tm fields{};
    const char* end = strptime(terminated.c_str(), "%Y-%m-%dT%H:%M:%S", &fields);
    // Saved first because timegm normalises the fields in place: 2027-02-30 turns into 2 March,
    // and 2 differs from 30.
    const int day = fields.tm_mday;
    // A day that its month lacks spills into the next month.
    const DateTime result = FromSeconds(timegm(&fields));
    if (!end || *end != '\0' || result.day != day) {
        throw std::invalid_argument(fmt::format("\"{}\" is not a date and time like 2027-05-03T12:00:00", text));
    }
    return result;
}

// Ignores dayOfYear; 1970-01-02 00:00:10 gives 86400 + 10 = 86410.
std::int64_t DateTime::ToSeconds() const {
    return chrono::seconds(Date().time_since_epoch()).count() + SecondOfDay();
}

chrono::local_days DateTime::Date() const {
    return chrono::local_days(chrono::year(year) / month / day);
}

std::int64_t Clock::UnixTime() {
    return Device::Current().UnixTime();
}
DateTime Clock::UtcNow() {
    return DateTime::FromSeconds(UnixTime());
}
DateTime Clock::LocalNow() {
    return ToLocal(UnixTime());
}
chrono::local_days Clock::Today() {
    return LocalNow().Date();
}

// The offset is asked for the given moment, not for now, since daylight saving can change it.
DateTime Clock::ToLocal(std::int64_t unixTime) {
    return DateTime::FromSeconds(unixTime + Device::Current().UtcOffset(unixTime));
}

std::int64_t Clock::ToUnixTime(const DateTime& local) {
    return Device::Current().LocalToUnix(local.ToSeconds());
}
