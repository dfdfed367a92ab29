/*
 * Turns numbers, texts and positions into the forms the game shows. The two duration functions
 * share DurationText, which cuts the seconds to a whole number through ToInt, splits them into
 * units and lets LocalizationManager word each one. Replace is built on Record, splitting the text
 * and joining it again.
 */
#include "core/ExtensionMethods.h"

#include <array>
#include <limits>
#include <numeric>

#include "core/Record.h"
#include "core/localization/LocalizationManager.h"
#include "platform/graphics/Camera.h"
#include "platform/widgets/Canvas.h"

namespace {

std::string DurationText(float duration, std::size_t units) {
    static const std::array<std::string, 4> UNITS{"Time_Days", "Time_Hours", "Time_Minutes", "Time_Seconds"};
    const int seconds = ExtensionMethods::ToInt(duration);
    const std::array amounts{seconds / 86400, seconds / 3600 % 24, seconds / 60 % 60, seconds % 60};

    // Skips leading zero units but stops at the seconds, so a duration of 0 still gives a text.
    // For 3725 seconds the amounts are 0, 1, 2 and 5: two units give hours and minutes, one gives
    // hours alone.
    std::size_t first = 0;
    while (first + 1 < amounts.size() && amounts[first] == 0) ++first;
    std::string text;
    for (std::size_t unit = first; unit < std::min(first + units, amounts.size()); ++unit) {
        const std::string amount = LocalizationManager::Format(UNITS[unit], amounts[unit]);
        text = text.empty() ? amount : LocalizationManager::Format("Time_Pair", text, amount);
    }
    return text;
}

unsigned LowerLetter(unsigned letter) {
    // These Cyrillic capitals lie 0x50 below their small letters; those in the ranges that follow
    // lie 0x20 below.
    if (letter >= U'Ѐ' && letter <= U'Џ') return letter + 0x50;
    const bool capital = (letter >= U'A' && letter <= U'Z') || (letter >= U'А' && letter <= U'Я') ||
                         (letter >= U'À' && letter <= U'Þ' && letter != U'×');
    return capital ? letter + 0x20 : letter;
}

}  // namespace

int ExtensionMethods::ToInt(double value) {
    using Limits = std::numeric_limits<int>;
    // Clamp passes NaN through, and casting NaN to int is undefined, so it becomes 0 first.
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

std::string ExtensionMethods::SecondsToTime(float seconds) {
    return DurationText(seconds, 2);
}

std::string ExtensionMethods::TimeLeft(float seconds) {
    return LocalizationManager::Format("Time_Left", DurationText(seconds, 1));
}

std::string ExtensionMethods::ToLower(std::string_view text) {
    std::string lower(text);
    for (std::size_t i = 0; i < lower.size(); ++i) {
        const auto lead = static_cast<unsigned char>(lower[i]);
        if (lead < 0x80) {
            lower[i] = static_cast<char>(LowerLetter(lead));
        } else if ((lead & 0xE0) == 0xC0 && i + 1 < lower.size()) {
            // Every letter changed here still takes two bytes, so the text can be rewritten in
            // place. Я, bytes D0 AF, is 0x42F; it becomes 0x44F, written as D1 8F.
            const unsigned letter = LowerLetter((lead & 0x1Fu) << 6 | (lower[i + 1] & 0x3Fu));
            lower[i] = static_cast<char>(0xC0 | letter >> 6);
            lower[++i] = static_cast<char>(0x80 | (letter & 0x3F));
        }
    }
    return lower;
}

std::string ExtensionMethods::Replace(std::string_view text, std::string_view from, std::string_view to) {
    return Record::JoinList(to, Record(text, from));
}

std::vector<int> ExtensionMethods::RandomSequence(int inputCount, int saveCount) {
    std::vector<int> indices(std::max(inputCount, 0));
    std::iota(indices.begin(), indices.end(), 0);
    // Erasing at random, instead of picking, leaves the survivors in ascending order without a
    // sort.
    while (std::ssize(indices) > std::max(saveCount, 0)) {
        indices.erase(indices.begin() + Random::Range(0, static_cast<int>(indices.size())));
    }
    return indices;
}

Vec3 ExtensionMethods::WorldToUISpace(const Canvas& parentCanvas, Vec3 worldPosition, const Camera& camera) {
    return parentCanvas.ScreenToWorld(camera.WorldToScreenPoint(worldPosition));
}
