#include "platform/scene/Math.h"

namespace {

float Wrap360(float degrees) {
    const float wrapped = degrees - 360 * std::floor(degrees / 360);
    // Rounding noise just below zero must not come back as a full turn.
    return wrapped > 359.9995f ? 0 : wrapped;
}

}  // namespace

Quat FromEuler(Vec3 degrees) {
    const Vec3 angles = glm::radians(degrees);
    return glm::angleAxis(angles.y, Vec3(0, 1, 0)) * glm::angleAxis(angles.x, Vec3(1, 0, 0)) *
           glm::angleAxis(angles.z, Vec3(0, 0, 1));
}

Vec3 ToEuler(const Quat& rotation) {
    const glm::mat3 m = glm::mat3_cast(glm::normalize(rotation));
    const float sinX = std::clamp(-m[2][1], -1.f, 1.f);
    Vec3 angles(std::asin(sinX), std::atan2(m[2][0], m[2][2]), std::atan2(m[0][1], m[1][1]));
    if (std::abs(sinX) > 0.99999f) {
        // Looking straight up or down, y and z turn about the same axis: y takes all of it.
        angles.y = std::atan2(-m[0][2], m[0][0]);
        angles.z = 0;
    }
    angles = glm::degrees(angles);
    return {Wrap360(angles.x), Wrap360(angles.y), Wrap360(angles.z)};
}

float DeltaAngle(float from, float to) {
    const float turn = Wrap360(to - from);
    return turn > 180 ? turn - 360 : turn;
}
