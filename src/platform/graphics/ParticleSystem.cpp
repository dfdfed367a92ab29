/*
 * Keeps a list of short-lived sprites, moves them on late updates and adds them to the draw list.
 * Play starts a round; Simulate then ages and moves the living particles before it emits new ones
 * from the burst and the rate, so a new particle first moves in the step after its birth. Stop
 * only ends the emission, and updates go on until the last particle has died. Positions stay local
 * to the object and meet its transform only in Draw.
 */
#include "platform/graphics/ParticleSystem.h"

#include <numbers>

#include "platform/scene/PerRun.h"
#include "platform/scene/Time.h"

REGISTER_COMPONENT(ParticleSystem);

namespace {

constexpr int MAX_PARTICLES = 1000;
constexpr float PREWARM_STEP = 0.05f;
constexpr float SWAY_RADIANS_PER_SECOND = 3;

PerRun<std::mt19937> seeds;

/// Rises from 0 to 1 as `value` goes from 0 to `length`.
float Ramp(float value, float length) {
    // With a length of 0, no value from 0 up reaches the division, so a fade of 0 means full
    // opacity.
    return value < length ? value / length : 1;
}

}  // namespace

void ParticleSystem::Describe(Fields& fields) {
    Drawable::Describe(fields);
    fields.Required("sprite", _sprites);
    fields.Optional("color", _colors);
    fields.Optional("additive", _additive);
    fields.Optional("playOnEnable", _playOnEnable);
    fields.Optional("loop", _loop);
    fields.Optional("prewarm", _prewarm);
    fields.Optional("duration", _duration);
    fields.Optional("burst", _burst);
    fields.Optional("rate", _rate);
    fields.Optional("area", _area);
    fields.Optional("direction", _direction);
    fields.Optional("spread", _spread);
    fields.Optional("lifetime", _lifetime);
    fields.Optional("speed", _speed);
    fields.Optional("size", _size);
    fields.Optional("rotation", _rotation);
    fields.Optional("spin", _spin);
    fields.Optional("gravity", _gravity);
    fields.Optional("drag", _drag);
    fields.Optional("sway", _sway);
    fields.Optional("endScale", _endScale);
    fields.Optional("fadeIn", _fadeIn);
    fields.Optional("fadeOut", _fadeOut);
    fields.Action("Play", &ParticleSystem::Play);
    fields.Action("Stop", &ParticleSystem::Stop);
    // Draw divides by a particle's lifetime and Simulate takes the round time modulo the duration,
    // so neither may be 0.
    fields.Check(_duration > 0 && _lifetime.x > 0 && _lifetime.y > 0, "duration and lifetime must be above 0");
    fields.Check(_burst > 0 || _rate > 0, "particles need a burst or a rate");
}

void ParticleSystem::OnCreate() {
    _random.seed((*seeds)());
}

void ParticleSystem::OnEnable() {
    if (_playOnEnable) Play();
}

void ParticleSystem::OnDisable() {
    Stop();
    _particles.clear();
}

void ParticleSystem::OnLateUpdate() {
    if (IsPlaying()) Simulate(Time::Delta());
}

void ParticleSystem::Play() {
    // A one-shot system played again in mid-round starts its round over, burst included, and keeps
    // its living particles.
    if (_emitting && _loop) return;
    _emitting = _burstDue = true;
    _roundTime = _owed = 0;
    if (!_prewarm || !_loop) return;
    // Steps through the longest lifetime, so that a loop starts already filled: about 40 steps for
    // lifetimes of up to 2 seconds.
    for (float time = 0; time < std::max(_lifetime.x, _lifetime.y); time += PREWARM_STEP) Simulate(PREWARM_STEP);
}

void ParticleSystem::Stop() {
    _emitting = false;
}

void ParticleSystem::Simulate(float seconds) {
    // Exponential decay makes two half steps damp as much as one whole step, whatever the frame
    // rate.
    const float damping = std::exp(-_drag * seconds);
    for (Particle& particle : _particles) {
        particle.age += seconds;
        particle.velocity = (particle.velocity + _gravity * seconds) * damping;
        particle.position += particle.velocity * seconds;
        particle.angle += particle.spin * seconds;
    }
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    if (!_emitting) return;

    if (std::exchange(_burstDue, false)) Emit(_burst);
    // A one-shot round earns only for the time it has left: at 0.95 of 1 second, a step of 0.1
    // counts as 0.05.
    _owed += _rate * (_loop ? seconds : std::min(seconds, _duration - _roundTime));
    Emit(static_cast<int>(_owed));
    // The fraction carries over: a rate of 10 with steps of 0.25 seconds owes 2.5, emits 2, then
    // owes 3 and emits 3.
    _owed -= std::floor(_owed);
    _roundTime += seconds;
    if (_roundTime >= _duration) {
        // A loop keeps the time by which it overshot, and its next burst waits for the next step.
        _roundTime = std::fmod(_roundTime, _duration);
        _emitting = _burstDue = _loop;
    }
}

void ParticleSystem::Emit(int count) {
    if (_sprites.empty()) return;
    // What exceeds the limit is dropped, not owed for later.
    for (count = std::min(count, MAX_PARTICLES - ParticleCount()); count > 0; --count) {
        const float heading = glm::radians(_direction + _spread * Between({-0.5f, 0.5f}));
        _particles.push_back({.sprite = _sprites[_random() % _sprites.size()],
                              .color = _colors.empty() ? Color::White() : _colors[_random() % _colors.size()],
                              .position = _area * Vec2{Between({-0.5f, 0.5f}), Between({-0.5f, 0.5f})},
                              .velocity = Vec2(std::cos(heading), std::sin(heading)) * Between(_speed),
                              .size = Between(_size),
                              .angle = Between(_rotation),
                              .spin = Between(_spin),
                              .swayPhase = Between({0, 2 * std::numbers::pi_v<float>}),
                              .lifetime = Between(_lifetime)});
    }
}

float ParticleSystem::Between(Vec2 range) {
    return Lerp(range.x, range.y, static_cast<float>(_random()) / static_cast<float>(std::minstd_rand::max()));
}

void ParticleSystem::Draw(DrawList& list, const Mat4& toScreen) {
    for (const Particle& particle : _particles) {
        const float life = particle.age / particle.lifetime;
        const float opacity = Ramp(life, _fadeIn) * Ramp(1 - life, _fadeOut);
        const float sway = _sway * std::sin(particle.swayPhase + particle.age * SWAY_RADIANS_PER_SECOND);
        const Vec2 picture = particle.sprite->Size();
        // The size is the drawn width, and the height follows the picture's shape: 64 by 32 at
        // size 32 gives halves of 16 and 8.
        const Vec2 half = picture / picture.x * (particle.size * Lerp(1.0f, _endScale, life) / 2);

        const float cos = std::cos(glm::radians(particle.angle)), sin = std::sin(glm::radians(particle.angle));
        const Mat4 placed(toScreen[0] * cos + toScreen[1] * sin, toScreen[1] * cos - toScreen[0] * sin, toScreen[2],
                          toScreen * Vec4(particle.position.x + sway, particle.position.y, 0, 1));
        list.AddSprite(particle.sprite, {-half, half}, placed, particle.color.WithAlpha(particle.color.a * opacity),
                       _additive ? Blend::Add : Blend::Normal);
    }
}
