#pragma once

#include <vector>

#include "platform/scene/Math.h"

class FieldValue;

// clang-format off
enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InElastic, OutElastic, InOutElastic,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce,
};
// clang-format on

/// How far a motion has come at `time` from 0 to 1. Back and elastic eases overshoot.
float Evaluate(Ease ease, float time);

/// A smooth line through authored points, which never swings past them. With no points it is linear.
class Curve {
public:
    Curve() = default;
    /// Points are (time, value), by ascending time.
    explicit Curve(std::vector<Vec2> points) : _points(std::move(points)) {}

    float Evaluate(float time) const;

private:
    float SlopeAt(std::size_t index) const;

    std::vector<Vec2> _points;
};

/// "time value" pairs separated by commas: "0 0, 0.6 1.2, 1 1".
void ReadField(const FieldValue& source, Curve& curve);
