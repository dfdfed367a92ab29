#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/device/Clock.h"
#include "platform/device/Random.h"
#include "platform/scene/Math.h"

class Camera;
class Canvas;

/// Small functions that the whole game uses: time stamps, durations as text, shuffling.
class ExtensionMethods {
public:
    static DateTime GetUnixTimeFromStart() { return {}; }
    static DateTime GetDateTimeCurrentUnixTime() { return Clock::UtcNow(); }
    /// The unit of every stored time stamp.
    static int GetCurrentUnixTime() { return static_cast<int>(Clock::UnixTime()); }

    static int CurrentDayOfYear() { return Clock::LocalNow().dayOfYear; }
    static int CurrentDayOfTheYear() { return CurrentDayOfYear(); }
    static int CurrentDay() { return Clock::LocalNow().day; }
    static int CurrentHour() { return Clock::LocalNow().hour; }
    static int CurrentMinute() { return Clock::LocalNow().minute; }

    /// Cuts toward zero. Unlike a cast it is safe for any number, such as one from a damaged record.
    static int ToInt(double value);
    static int SecondsToMinutes(float seconds) { return ToInt(seconds) / 60; }
    static int SecondsToHours(float seconds) { return SecondsToMinutes(seconds) / 60; }
    static int SecondsToDays(float seconds) { return SecondsToHours(seconds) / 24; }
    static int MinutesToSeconds(int minutes) { return minutes * 60; }
    static int HoursToSeconds(int hours) { return hours * 3600; }
    static int DaysToSeconds(int days) { return days * HoursToSeconds(24); }

    /// The largest unit that is not zero and the one after it: "1h 2m ".
    static std::string SecondsToTime(float seconds);
    /// The time that is left, by its largest unit alone, for a timer that stands on its own: "11d", and "あと11日",
    /// which cannot read as a date.
    static std::string TimeLeft(float seconds);

    /// Lower case for the Latin and Cyrillic letters of a UTF-8 text.
    static std::string ToLower(std::string_view text);
    static std::string Replace(std::string_view text, std::string_view from, std::string_view to);

    template <class T>
    static void Shuffle(std::vector<T>& list) {
        for (int i = static_cast<int>(list.size()) - 1; i > 0; --i) {
            std::iter_swap(list.begin() + i, list.begin() + Random::Range(0, i + 1));
        }
    }
    /// `saveCount` different numbers below `inputCount`, ascending; all of them when there are no more.
    static std::vector<int> RandomSequence(int inputCount, int saveCount);

    /// The point of the canvas, in world space, that covers what `camera` shows at `worldPosition`.
    static Vec3 WorldToUISpace(const Canvas& parentCanvas, Vec3 worldPosition, const Camera& camera);
};
