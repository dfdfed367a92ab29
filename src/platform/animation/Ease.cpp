#include "platform/animation/Ease.h"

#include <numbers>

#include "platform/content/Fields.h"

namespace {

constexpr float PI = std::numbers::pi_v<float>;

/// A ball let go at 0 that comes to rest at 1: four arcs, each a quarter as high as the one before.
float Bounces(float t) {
    const float x = t * 2.75f;
    const auto arc = [x](float top, float height) { return (x - top) * (x - top) + 1 - height; };
    if (x < 1) return arc(0, 1);
    if (x < 2) return arc(1.5f, 1.f / 4);
    if (x < 2.5f) return arc(2.25f, 1.f / 16);
    return arc(2.625f, 1.f / 64);
}

/// The "in" form of each family, in the order of `Ease`. The other two forms are its mirror images.
constexpr float (*EASE_IN[])(float) = {
    [](float t) { return 1 - std::cos(t * PI / 2); },
    [](float t) { return t * t; },
    [](float t) { return t * t * t; },
    [](float t) { return t * t * t * t; },
    [](float t) { return t * t * t * t * t; },
    [](float t) { return std::exp2(10 * (t - 1)); },
    [](float t) { return 1 - std::sqrt(1 - t * t); },
    [](float t) { return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * PI / 0.3f); },
    [](float t) { return t * t * (t + 1.70158f * (t - 1)); },
    [](float t) { return 1 - Bounces(1 - t); },
};

}  // namespace

float Evaluate(Ease ease, float time) {
    if (ease == Ease::Linear || time <= 0 || time >= 1) return Clamp01(time);
    const int index = static_cast<int>(ease) - 1;
    const auto in = EASE_IN[index / 3];
    if (index % 3 == 0) return in(time);
    if (index % 3 == 1) return 1 - in(1 - time);
    return time < 0.5f ? in(2 * time) / 2 : 1 - in(2 - 2 * time) / 2;
}

float Curve::Evaluate(float time) const {
    if (_points.empty()) return time;
    if (time <= _points.front().x) return _points.front().y;
    if (time >= _points.back().x) return _points.back().y;

    std::size_t next = 1;
    while (_points[next].x < time) ++next;
    const Vec2 from = _points[next - 1];
    const Vec2 span = _points[next] - from;
    const float t = (time - from.x) / span.x;
    const float bend = SlopeAt(next - 1) * (1 - t) - SlopeAt(next) * t;
    return from.y + span.y * t * t * (3 - 2 * t) + span.x * t * (1 - t) * bend;
}

float Curve::SlopeAt(std::size_t index) const {
    const auto slopeAfter = [this](std::size_t i) {
        const Vec2 span = _points[i + 1] - _points[i];
        return span.y / span.x;
    };
    const float before = slopeAfter(index == 0 ? 0 : index - 1);
    const float after = slopeAfter(std::min(index, _points.size() - 2));
    // Level at a peak, and elsewhere the harmonic mean, which is never steep enough to overshoot.
    return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

void ReadField(const FieldValue& source, Curve& curve) {
    std::vector<Vec2> points;
    for (const FieldValue& item : source.Items()) {
        const std::vector<float> pair = item.Numbers(2, 2);
        if (!points.empty() && pair[0] <= points.back().x) source.Fail("the times of a curve must ascend");
        points.emplace_back(pair[0], pair[1]);
    }
    curve = Curve(std::move(points));
}
